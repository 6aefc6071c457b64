// The product extras in the assembled program: after start-up and login the
// user opens the product registration from the "Cadastros" menu, finds the
// new pages and opens the cost history of a product from its button.

#include "ProgramaDemo.h"
#include "data/AbsDtSet.h"
#include "platform/settings/Paths.h"
#include "platform/widgets/Containers.h"
#include "registry/products/Cad_Produto.h"
#include "registry/products/Cad_ProdutoPreco.h"

#include "registry/products/Cns_ProdutoCustos.h"
#include "registry/products/Frm_ProdutoExtras.h"
#include "registry/products/fCad_Produto.h"
#include "shell/forms/RegistroFormularios.h"
#include "shell/forms/f_Login.h"
#include "shell/forms/f_Main.h"
#include "ui/forms/fCad_Base.h"

#include <QApplication>
#include <QLineSeries>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <QTabWidget>

namespace {

using shelltest::TPasso;

class ProdutosExtrasPrograma : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(shelltest::PrepararProgramaDemo(FPasta, FBanco, FSenha));
        shelltest::ExecutarNoBanco(FBanco, QStringLiteral("insert into PRODUTO_VALOR_COMPRA (ID, FK_PRODUTO, DATA_HORA, ORIGEM, "
                                                          "VALOR) values (9001, (select min(ID) from PRODUTO), "
                                                          "current_timestamp, 1, 12.5)"));
        Tf_Login::ArgumentosLinhaComando() = [this] { return QStringList({QStringLiteral("admin"), FSenha}); };
    }
    void TearDown() override
    {
        Tf_Login::ArgumentosLinhaComando() = nullptr;
        nx::Paths::SetBaseFolder(QString());
    }

    QTemporaryDir FPasta;
    QString FBanco;
    QString FSenha;
    QStringList FMensagens;
};

TfCad_Produto *produtoAberto()
{
    const QMetaObject *classe = TRegistroFormularios::Classe(QStringLiteral("TfCad_Produto"));
    return classe ? qobject_cast<TfCad_Produto *>(TRegistroFormularios::Variavel(classe).data()) : nullptr;
}

TEST_F(ProdutosExtrasPrograma, TheCostHistoryOpensFromTheProductRegistration)
{
    const int produto = shelltest::ConsultarNoBanco(FBanco, QStringLiteral("select min(ID) from PRODUTO")).toInt();
    ASSERT_GT(produto, 0);
    QStringList paginas;
    int pontos = -1;
    int linhas = -1;
    const int codigo = shelltest::RodarPrograma(
        {
            shelltest::Menu("MnIt_CadProduto"),
            [&] {
                TfCad_Produto *f = produtoAberto();
                if (!f || !f->isVisible())
                    return false;
                for (int i = 0; i < f->PgCtrl_Cadastro->count(); ++i)
                    paginas << f->PgCtrl_Cadastro->tabText(i);
                f->getRegistro(produto, QVariant());
                QPushButton *b = f->Frm_ProdutoConsultas->Btn_HistoricoCustos;
                QMetaObject::invokeMethod(b, [b] { b->click(); }, Qt::QueuedConnection);
                return true;
            },
            [&] {
                auto *d = qobject_cast<TfCns_ProdutoCustos *>(QApplication::activeModalWidget());
                if (!d)
                    return false;
                linhas = d->Consulta()->DtSet()->RecordCount();
                pontos = int(d->Serie()->count());
                d->close();
                return true;
            },
            [] {
                if (TfCad_Produto *f = produtoAberto())
                    f->close();
                shelltest::Principal()->close();
                return true;
            },
        },
        FMensagens, [](QWidget *w) { return qobject_cast<TfCns_ProdutoCustos *>(w) != nullptr; });
    EXPECT_EQ(codigo, 0);
    EXPECT_TRUE(paginas.contains(QStringLiteral("Imagens")));
    EXPECT_TRUE(paginas.contains(QStringLiteral("eNolvex")));
    EXPECT_EQ(linhas, 1);
    EXPECT_EQ(pontos, 1);
    EXPECT_TRUE(FMensagens.isEmpty()) << FMensagens.join(QLatin1Char('|')).toStdString();
}

} // namespace
