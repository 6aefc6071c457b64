// The utilities in the assembled program, in this process: a base folder
// with the settings, Nolvex.ini, a demo database made by the database tool
// and this workstation's terminal row, then the program's own initialisers
// and start-up with the demo login on the command line. From the main
// window's menus the user prints the receipt printer's test page (to a
// fake raw queue), opens the browser window, and follows a link of the
// modular bar into it.

#include "common/ConfiguracaoInstalacao.h"
#include "common/TerminalCfgIni.h"
#include "platform/firebird/Attachment.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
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
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

const QString kBin = QStringLiteral(NX_BINARY_DIR "/bin");

using TPasso = std::function<bool()>;

TfMain *principal()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *m = qobject_cast<TfMain *>(w); m && m->isVisible())
            return m;
    return nullptr;
}

Tf_Navegador *navegadorAberto()
{
    TfMain *m = principal();
    if (!m)
        return nullptr;
    for (QWidget *f : m->Filhos())
        if (auto *n = qobject_cast<Tf_Navegador *>(f))
            return n;
    return nullptr;
}

TPasso menu(const char *pItem)
{
    return [pItem] {
        TfMain *m = principal();
        if (!m)
            return false;
        auto *acao = m->MainMenu->findChild<QAction *>(QLatin1String(pItem));
        EXPECT_NE(acao, nullptr) << pItem;
        if (acao)
            QMetaObject::invokeMethod(acao, [acao] { acao->trigger(); }, Qt::QueuedConnection);
        return true;
    };
}

class UtilitariosPrograma : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FPasta.isValid());
        nx::Paths::SetBaseFolder(FPasta.path());
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("NOLVEX_HOME"), FPasta.path());
        QProcess segredos;
        segredos.start(QStringLiteral("bash"),
                       {QStringLiteral(NX_SOURCE_DIR "/scripts/make-install-settings.sh"), FPasta.path()});
        ASSERT_TRUE(segredos.waitForFinished(30000));
        const QString banco = FPasta.filePath(QStringLiteral("DEMO.FDB"));
        QFile ini(nx::Paths::MainConfigFile());
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        QTextStream(&ini) << "[GERAL]\r\nQTDE_BASE=1\r\nBASE_DEFAULT=1\r\nEMPRESA_DEFAULT=1\r\nLOGIN_TIPO=0\r\n\r\n"
                          << "[BASE_01]\r\nDADOS_ALIAS=Demo\r\nDADOS_IP=\r\nDADOS_PATH=" << banco
                          << "\r\nEMPRESA_DEFAULT=1\r\n";
        ini.close();
        QProcess ferramenta;
        ferramenta.setProcessEnvironment(ambiente);
        ferramenta.start(kBin + QStringLiteral("/nolvex-db"), {QStringLiteral("create"), QStringLiteral("--demo"), banco});
        ASSERT_TRUE(ferramenta.waitForFinished(120000));
        ASSERT_EQ(ferramenta.exitCode(), 0) << ferramenta.readAllStandardError().toStdString();
        FSenha = nx::IniFile(nx::Paths::InstallSettingsFile(), nx::IniEncoding::Utf8)
                     .ReadString(QStringLiteral("DEMO"), QStringLiteral("SENHA"));

        // This workstation is terminal 1, whose receipt printer is the
        // queue "cupom_teste" speaking ESC/POS (Epson).
        nx::fb::ConnectParams p;
        p.database = banco;
        p.user = QStringLiteral("SYSDBA");
        p.password = GetTextoInternoLogin();
        nx::fb::Attachment a(p);
        nx::fb::Transaction tr(a);
        tr.start();
        nx::fb::Statement st(tr, QStringLiteral("insert into TERMINAL (ID, DESCRICAO, FK_EMPRESA, "
                                                "NAO_FISCAL_TIPO_IMP_RDPRINT, NAO_FISCAL_ACENTUACAO, "
                                                "IMPRESSORA_ECF_NAO_FISCAL) values (1, 'Caixa 1', 1, 8, 'S', "
                                                "'cupom_teste')"));
        st.execute(tr);
        tr.commit();

        static const bool iniciado = (TProgramaNolvex::InicializarSistema(), true);
        (void)iniciado;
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
    int rodar(QList<TPasso> pPassos)
    {
        int passo = 0;
        QTimer motorista;
        QObject::connect(&motorista, &QTimer::timeout, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (modal && modal->isVisible()) {
                if (auto *t = modal->findChild<QPlainTextEdit *>(QStringLiteral("Mm_Mensagem")))
                    FMensagens << t->toPlainText();
                else if (auto *l = modal->findChild<QLabel *>(QStringLiteral("Lbl_Mensagem")))
                    FMensagens << l->text();
                modal->close();
                return;
            }
            if (passo < pPassos.size() && pPassos[passo]())
                ++passo;
        });
        motorista.start(50);
        QTimer limite;
        limite.setSingleShot(true);
        QObject::connect(&limite, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        limite.start(90000);
        const int codigo = TProgramaNolvex::Executar(*static_cast<TAplicacaoNolvex *>(QCoreApplication::instance()));
        EXPECT_EQ(passo, pPassos.size()) << "steps reached: " << passo << "; messages: "
                                         << FMensagens.join(QStringLiteral(" | ")).toStdString();
        return codigo;
    }

    QTemporaryDir FPasta;
    QString FSenha;
    QStringList FMensagens;
    QStringList FExternos;
};

TEST_F(UtilitariosPrograma, PrinterTestBrowserAndLinksFromTheMenus)
{
    FilaFalsa fila;
    const int codigo = rodar({
        menu("MnIt_TesteImpressoraNaoFiscal"),
        [&] { return fila.Trabalhos() == 1; },
        menu("MnIt_Navegador"),
        [] { return navegadorAberto() != nullptr; },
        [] {
            // A link of the modular bar opens in the browser window.
            principal()->ShowLinks(2);
            return true;
        },
        [&] { return !FExternos.isEmpty(); },
        [] {
            principal()->close();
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
