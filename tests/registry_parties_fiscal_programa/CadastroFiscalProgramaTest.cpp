// The regions and the accountants in the assembled program: its real
// start-up and login over a demo database made by the database tool, then
// the user opens the region window from the "Cadastros" menu, registers a
// macro region, opens the accountant window from its menu item, and finds
// the items of the postal-code search, the credit rates, the completion and
// the approval check of a customer.

#include "shell/forms/ProgramaDemo.h"

#include "data/AbsDtSet.h"
#include "data/AbsMemDataSet.h"
#include "registry/parties/Cad_Contabilidade.h"
#include "platform/db/Field.h"
#include "registry/parties/Cad_Regiao.h"
#include "registry/parties/fCad_Contabilidade.h"
#include "registry/parties/fCad_Regiao.h"
#include "shell/forms/f_Login.h"
#include "shell/forms/f_Main.h"
#include "platform/settings/Paths.h"

#include <QAction>
#include <QMenuBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using shelltest::TPasso;

template <class T>
T *janelaAberta()
{
    TfMain *m = shelltest::Principal();
    if (!m)
        return nullptr;
    for (QWidget *f : m->Filhos())
        if (auto *j = qobject_cast<T *>(f))
            return j;
    return nullptr;
}

class CadastroFiscalPrograma : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(shelltest::PrepararProgramaDemo(FPasta, FBanco, FSenha));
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

TEST_F(CadastroFiscalPrograma, RegionsAndAccountantsOpenFromTheMenus)
{
    int itens = 0;
    int contabilidades = 0;
    const int codigo = shelltest::RodarPrograma(
        {
            shelltest::Menu("MnIt_Regioes"),
            [] { return janelaAberta<TfCad_Regiao>() != nullptr; },
            [] {
                TfCad_Regiao *j = janelaAberta<TfCad_Regiao>();
                j->Novo();
                j->Regiao()->Campo(QStringLiteral("DESCRICAO"))->setAsString(QStringLiteral("Região Sul"));
                j->Gravar();
                return !j->EmEdicao();
            },
            shelltest::Menu("MnIt_ConsultaContabilidade"),
            [] { return janelaAberta<TfCad_Contabilidade>() != nullptr; },
            [&contabilidades] {
                TfCad_Contabilidade *j = janelaAberta<TfCad_Contabilidade>();
                j->Pesquisa()->Pesquisar(TMdPsq_Avancada);
                contabilidades = j->Consulta()->DtSet()->RecordCount();
                return true;
            },
            [&itens] {
                for (const char *nome : {"MnIt_ConsultaCep", "MnIt_CreditoIcmsSimples", "MnIt_CompletarCadastro",
                                         "MnIt_AprovacaoCliente"})
                    if (shelltest::Principal()->MainMenu->findChild<QAction *>(QLatin1String(nome)))
                        ++itens;
                return true;
            },
            [] {
                shelltest::Principal()->close();
                return true;
            },
        },
        FMensagens);
    EXPECT_EQ(codigo, 0) << FMensagens.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(itens, 4);
    // The demo data's accounting firm.
    EXPECT_EQ(contabilidades, 1);
    EXPECT_EQ(shelltest::ConsultarNoBanco(FBanco, QStringLiteral("select count(*) from REGIAO where NIVEL = 3")).toInt(), 2);
    EXPECT_EQ(shelltest::ConsultarNoBanco(FBanco, QStringLiteral("select NIVEL from REGIAO where DESCRICAO = ?"),
                                          {QStringLiteral("Região Sul")})
                  .toInt(),
              1);
}

} // namespace
