// The assembled program with its demo database: the hooks its start-up sets
// and the windows and services reached from its menus.

#include "ProgramaDemo.h"
#include "shell/forms/LigacoesPrograma.h"
#include "shell/forms/ProgramaNolvex.h"
#include "shell/forms/f_Login.h"
#include "shell/forms/f_Main.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using shelltest::TPasso;

class LacunasPrograma : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(shelltest::PrepararProgramaDemo(FPasta, FBanco, FSenha));
        Tf_Login::ArgumentosLinhaComando() = [this] { return QStringList({QStringLiteral("admin"), FSenha}); };
    }

    void TearDown() override { Tf_Login::ArgumentosLinhaComando() = nullptr; }

    int rodar(const QList<TPasso> &pPassos, const std::function<bool(QWidget *)> &pResponder = {})
    {
        return shelltest::RodarPrograma(pPassos, FMensagens, pResponder);
    }

    static TPasso fechar()
    {
        return [] {
            if (TfMain *m = shelltest::Principal()) {
                m->close();
                return true;
            }
            return false;
        };
    }

    QTemporaryDir FPasta;
    QString FBanco;
    QString FSenha;
    QStringList FMensagens;
};

// An entry listed as missing its service must really be unset after the
// start-up; the browser, the dynamic menu and the screen search have theirs.
TEST_F(LacunasPrograma, TheHookTableNamesOnlyServicesThatAreMissing)
{
    TProgramaNolvex::Preparar();
    for (const auto &l : TLigacoesPrograma::Tabela())
        if (!l.Ligar)
            EXPECT_FALSE(l.Ligada()) << l.Nome << " is listed as missing but is set";
    for (const char *nome :
         {"TfMain::Servicos::AbrirNavegador", "TfMain::Servicos::MenuDinamico", "TfMain::Servicos::AbrirPesquisaGlobal"})
        EXPECT_FALSE(TLigacoesPrograma::Pendentes().contains(QLatin1String(nome))) << nome;
}

} // namespace
