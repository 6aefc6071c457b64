// The regions and the accountants in the assembled program: its real
// start-up and login over a demo database made by the database tool, then
// the user opens the region window from the "Cadastros" menu, registers a
// macro region, and opens the accountant window from its menu item.

#include "shell/forms/ProgramaDemo.h"

#include "data/AbsDtSet.h"
#include "platform/db/Field.h"
#include "registry/parties/Cad_Regiao.h"
#include "registry/parties/fCad_Contabilidade.h"
#include "registry/parties/fCad_Regiao.h"
#include "shell/forms/f_Login.h"
#include "shell/forms/f_Main.h"
#include "platform/settings/Paths.h"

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
            [] {
                shelltest::Principal()->close();
                return true;
            },
        },
        FMensagens);
    EXPECT_EQ(codigo, 0) << FMensagens.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(shelltest::ConsultarNoBanco(FBanco, QStringLiteral("select NIVEL from REGIAO where DESCRICAO = ?"),
                                          {QStringLiteral("Região Sul")})
                  .toInt(),
              1);
}

} // namespace
