// The product query in the assembled program: the demo database, the
// program's own start-up and the demo login, then the window opened from
// the Cadastros menu finds a demo product by its code, with its supplier,
// and shows its details.

#include "shell/forms/ProgramaDemo.h"

#include "platform/settings/Paths.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Containers.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/Edits.h"
#include "registry/products/Cns_Produto.h"
#include "registry/products/fCns_ProdutoGenerico.h"
#include "shell/forms/f_Login.h"
#include "shell/forms/f_Main.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using shelltest::TPasso;

TfCns_ProdutoGenerico *consultaAberta()
{
    TfMain *m = shelltest::Principal();
    if (!m)
        return nullptr;
    for (QWidget *f : m->Filhos())
        if (auto *c = qobject_cast<TfCns_ProdutoGenerico *>(f))
            return c;
    return nullptr;
}

TEST(ProgramaConsultaProduto, TheQueryFromTheMenuFindsADemoProduct)
{
    QTemporaryDir pasta;
    QString banco, senha;
    ASSERT_TRUE(shelltest::PrepararProgramaDemo(pasta, banco, senha));
    Tf_Login::ArgumentosLinhaComando() = [&senha] { return QStringList({QStringLiteral("admin"), senha}); };
    QStringList mensagens;
    QStringList achados;
    QString detalhe;
    QString fornecedor;
    const int codigo = shelltest::RodarPrograma(
        {
            shelltest::Menu("MnIt_CnsProdutoGenerico"),
            [] { return consultaAberta() != nullptr; },
            [&] {
                TfCns_ProdutoGenerico *c = consultaAberta();
                c->CmbBox_Campo->setCurrentIndex(TfCns_ProdutoGenerico::CpCodInterno);
                c->CmbBox_Filtro->setCurrentIndex(Igual);
                c->Ed_Valor->clear();
                QTest::keyClicks(c->Ed_Valor, QStringLiteral("1"));
                QTest::mouseClick(c->Btn_Pesquisar, Qt::LeftButton);
                auto *d = c->Cns_Produtos()->DtSet();
                for (d->First(); !d->Eof(); d->Next())
                    achados << d->FieldByName(QStringLiteral("DESCRICAO"))->AsString();
                d->First();
                fornecedor = d->FieldByName(QStringLiteral("FORNECEDOR"))->AsString();
                d->First();
                c->PgCtrl_Principal->setActivePageIndex(TfCns_ProdutoGenerico::PgDetalhes);
                detalhe = c->findChild<nx::widgets::DBEdit *>(QStringLiteral("DBEd_DESCRICAO"))->text();
                return true;
            },
            [] {
                shelltest::Principal()->close();
                return true;
            },
        },
        mensagens);
    Tf_Login::ArgumentosLinhaComando() = nullptr;
    nx::Paths::SetBaseFolder(QString());
    EXPECT_EQ(codigo, 0) << mensagens.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(achados, QStringList{QStringLiteral("Refrigerante Cola Lata 350ml")});
    EXPECT_EQ(detalhe, achados.value(0));
    EXPECT_EQ(fornecedor, QStringLiteral("Distribuidora de Bebidas Modelo Ltda"));
}

} // namespace
