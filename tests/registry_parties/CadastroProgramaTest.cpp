// The party registration in the assembled program: the demo database made
// by the database tool, the program's start-up and the demo login, then the
// user opens Cadastros > Cadastro Geral, finds a demo party, registers a
// new customer with its address and saves it.

#include "shell/forms/ProgramaDemo.h"

#include "platform/db/Field.h"
#include "platform/widgets/Edits.h"
#include "platform/settings/Paths.h"
#include "registry/parties/Cad_Cadastro.h"
#include "registry/parties/Cad_CadastroEndereco.h"
#include "registry/parties/Cns_Cadastro.h"
#include "registry/parties/fCad_Cadastro.h"
#include "shell/forms/f_Login.h"
#include "shell/forms/f_Main.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using shelltest::TPasso;

TfCad_Cadastro *cadastroAberto()
{
    TfMain *m = shelltest::Principal();
    if (!m)
        return nullptr;
    for (QWidget *f : m->Filhos())
        if (auto *c = qobject_cast<TfCad_Cadastro *>(f))
            return c;
    return nullptr;
}

class CadastroPrograma : public ::testing::Test {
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

TEST_F(CadastroPrograma, TheGeneralRegistrationOpensFromTheMenuAndSavesAParty)
{
    int encontrados = -1;
    const int codigo = shelltest::RodarPrograma(
        {
            shelltest::Menu("MnIt_CadastroGeral"),
            [] { return cadastroAberto() != nullptr; },
            [&] {
                // The demo parties are there to be found by their words.
                TfCad_Cadastro *f = cadastroAberto();
                f->Pesquisa()->ED_Consulta->setText(QStringLiteral("Bom Preço"));
                f->Pesquisa()->Pesquisar(TMdPsq_Simplificada);
                encontrados = f->FConsulta->DtSet()->RecordCount();
                return true;
            },
            [] {
                TfCad_Cadastro *f = cadastroAberto();
                QTest::keyClick(f, Qt::Key_F2);
                if (!f->EmEdicao())
                    return false;
                const auto valor = [](TBaseSistema *b, const char *c, const QVariant &v) {
                    b->Campo(QString::fromLatin1(c))->setValue(v);
                };
                valor(f->FCadastro, "RAZAO_SOCIAL", QStringLiteral("Cliente do Programa Ltda"));
                valor(f->FCadastro, "CNPJ_CPF", QStringLiteral("11.222.333/0001-81"));
                valor(f->FCadastro, "CHK_CLIENTE", QStringLiteral("S"));
                valor(f->FCad_EndFaturamento, "LOGRADOURO", QStringLiteral("RUA DO PROGRAMA"));
                valor(f->FCad_EndFaturamento, "NUMERO", QStringLiteral("10"));
                valor(f->FCad_EndFaturamento, "UF", QStringLiteral("SP"));
                valor(f->FCad_EndFaturamento, "CIDADE", QStringLiteral("Campinas"));
                QTest::keyClick(f, Qt::Key_F10);
                return true;
            },
            [] { return !cadastroAberto()->EmEdicao(); },
            [] {
                shelltest::Principal()->close();
                return true;
            },
        },
        FMensagens);
    EXPECT_EQ(codigo, 0) << FMensagens.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(encontrados, 1);
    const QVariant id = shelltest::ConsultarNoBanco(
        FBanco, QStringLiteral("select ID from CADASTRO where RAZAO_SOCIAL = 'Cliente do Programa Ltda'"));
    ASSERT_TRUE(id.isValid()) << FMensagens.join(QLatin1Char('\n')).toStdString();
    // New codes come after the demo parties.
    EXPECT_GT(id.toInt(), 15);
    EXPECT_EQ(shelltest::ConsultarNoBanco(FBanco,
                                          QStringLiteral("select count(*) from CADASTRO_ENDERECO where FK_CADASTRO = ? "
                                                         "and TIPO_ENDERECO = 0 and FK_UF_MUNICIPIO_IBGE = 3509502"),
                                          {id})
                  .toInt(),
              1);
    EXPECT_EQ(shelltest::ConsultarNoBanco(FBanco, QStringLiteral("select FK_USUARIO from CADASTRO where ID = ?"), {id})
                  .toInt(),
              1);
}

} // namespace
