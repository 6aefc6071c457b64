// The utilities in the assembled program, in this process: a base folder
// with the settings, Nolvex.ini, a demo database made by the database tool
// and this workstation's terminal row, then the program's own initialisers
// and start-up with the demo login on the command line. From the main
// window's menus the user prints the receipt printer's test page (to a
// fake raw queue), opens the browser window, and follows a link of the
// modular bar into it.

#include "support/ProgramaDemo.h"
#include "common/TerminalCfgIni.h"
#include "platform/settings/IniFile.h"
#include "platform/settings/Paths.h"
#include "services/FilaFalsa.h"
#include "services/browser/UnifiedBrowser.h"
#include "services/browser/f_Navegador.h"
#include "shell/forms/ProgramaNolvex.h"
#include "shell/forms/f_Login.h"
#include "shell/forms/f_Main.h"
#include "ui/ExcecaoAplicacao.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenuBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

using shelltest::TPasso;

Tf_Navegador *navegadorAberto()
{
    TfMain *m = shelltest::Principal();
    if (!m)
        return nullptr;
    for (QWidget *f : m->Filhos())
        if (auto *n = qobject_cast<Tf_Navegador *>(f))
            return n;
    return nullptr;
}

class UtilitariosPrograma : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString banco;
        ASSERT_TRUE(shelltest::PrepararProgramaDemo(FPasta, banco, FSenha));

        // This workstation is terminal 1, whose receipt printer is the
        // queue "cupom_teste" speaking ESC/POS (Epson).
        shelltest::ExecutarNoBanco(banco, QStringLiteral("insert into TERMINAL (ID, DESCRICAO, FK_EMPRESA, "
                                                 "NAO_FISCAL_TIPO_IMP_RDPRINT, NAO_FISCAL_ACENTUACAO, "
                                                 "IMPRESSORA_ECF_NAO_FISCAL) values (1, 'Caixa 1', 1, 8, 'S', "
                                                 "'cupom_teste')"));

        T_TerminalCfgIni::CriaTerminalIni(1);
        Tf_Login::ArgumentosLinhaComando() = [this] { return QStringList({QStringLiteral("admin"), FSenha}); };
        T_UnifiedBrowser::AbrirExterno() = [this](const QString &u) {
            FExternos << u;
            return true;
        };
    }

    void TearDown() override
    {
        Tf_Login::ArgumentosLinhaComando() = nullptr;
        T_UnifiedBrowser::AbrirExterno() = nullptr;
        nx::Paths::SetBaseFolder(QString());
    }

    // Runs the program with the steps; its exit code. Messages the program
    // shows are kept and closed.
    int rodar(const QList<TPasso> &pPassos) { return shelltest::RodarPrograma(pPassos, FMensagens); }

    QTemporaryDir FPasta;
    QString FSenha;
    QStringList FMensagens;
    QStringList FExternos;
};

TEST_F(UtilitariosPrograma, PrinterTestBrowserAndLinksFromTheMenus)
{
    FilaFalsa fila;
    const int codigo = rodar({
        shelltest::Menu("MnIt_TesteImpressoraNaoFiscal"),
        [&] { return fila.Trabalhos() == 1; },
        shelltest::Menu("MnIt_Navegador"),
        [] { return navegadorAberto() != nullptr; },
        [] {
            // A link of the modular bar opens in the browser window.
            shelltest::Principal()->ShowLinks(2);
            return true;
        },
        [&] { return !FExternos.isEmpty(); },
        [] {
            shelltest::Principal()->close();
            return true;
        },
    });
    EXPECT_EQ(codigo, 0);
    EXPECT_TRUE(fila.Argumentos().contains(QStringLiteral("cupom_teste")));
    const QByteArray pagina = fila.Bytes();
    EXPECT_TRUE(pagina.contains("MODELO: POS EPSON"));
    EXPECT_TRUE(pagina.contains("\x1B\x74\x10PERDER PARA A RAZ\xC3O")) << "accents in the Windows-1252 table";
    EXPECT_EQ(FExternos, QStringList({"http://www.sintegra.gov.br/"}));
}

} // namespace
