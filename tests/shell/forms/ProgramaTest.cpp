// The program as a user starts it: a base folder with Nolvex.ini and a demo
// database made by the database tool, the demo login on the command line,
// no screen. It logs in, opens the main window and leaves a picture of it.

#include "platform/firebird/Attachment.h"
#include "support/FirebirdServer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>

namespace {

const QString kBin = QStringLiteral(NX_BINARY_DIR "/bin");

QString lerSenhaDemo(const QString &pArquivo)
{
    QFile f(pArquivo);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    bool naSecao = false;
    for (const QByteArray &linha : f.readAll().split('\n')) {
        const QString l = QString::fromUtf8(linha).trimmed();
        if (l.startsWith(QLatin1Char('[')))
            naSecao = l.compare(QStringLiteral("[DEMO]"), Qt::CaseInsensitive) == 0;
        else if (naSecao && l.startsWith(QStringLiteral("SENHA=")))
            return l.mid(6);
    }
    return {};
}

// A base folder with its installation settings, and the program and the
// database tool run in it.
class ProgramaBase : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("NOLVEX_HOME"), pasta.path());
        ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        ambiente.insert(QStringLiteral("XDG_CONFIG_HOME"), pasta.filePath(QStringLiteral("config")));

        QProcess segredos;
        segredos.start(QStringLiteral("bash"), {QStringLiteral(NX_SOURCE_DIR "/scripts/make-install-settings.sh"),
                                                pasta.path()});
        ASSERT_TRUE(segredos.waitForFinished(30000));
        ASSERT_EQ(segredos.exitCode(), 0);
    }

    // Runs the database tool; its standard output.
    QString ferramenta(const QStringList &pArgumentos, const QProcessEnvironment &pAmbiente)
    {
        QProcess processo;
        processo.setProcessEnvironment(pAmbiente);
        processo.start(kBin + QStringLiteral("/nolvex-db"), pArgumentos);
        EXPECT_TRUE(processo.waitForFinished(300000));
        EXPECT_EQ(processo.exitCode(), 0) << processo.readAllStandardError().toStdString();
        return QString::fromUtf8(processo.readAllStandardOutput());
    }

    // Runs the program with the arguments; its exit code.
    int executar(const QStringList &pArgumentos, QProcessEnvironment pAmbiente, QString *pErros = nullptr)
    {
        QProcess programa;
        programa.setProcessEnvironment(pAmbiente);
        programa.setWorkingDirectory(pasta.path());
        programa.start(kBin + QStringLiteral("/nolvex"), pArgumentos);
        EXPECT_TRUE(programa.waitForFinished(120000));
        if (programa.state() != QProcess::NotRunning) {
            programa.kill();
            programa.waitForFinished();
        }
        if (pErros)
            *pErros = QString::fromLocal8Bit(programa.readAllStandardError());
        return programa.exitStatus() == QProcess::NormalExit ? programa.exitCode() : -1;
    }

    // Starts the program with the demo login, which must reach the main
    // window; the picture it leaves.
    QImage abrirJanelaPrincipal()
    {
        const QString senha = lerSenhaDemo(pasta.filePath(QStringLiteral("nolvex-install.ini")));
        EXPECT_FALSE(senha.isEmpty());
        const QString imagem = pasta.filePath(QStringLiteral("principal.png"));
        QProcessEnvironment env = ambiente;
        env.insert(QStringLiteral("NOLVEX_SCREENSHOT"), imagem);
        QString erros;
        EXPECT_EQ(executar({QStringLiteral("admin"), senha}, env, &erros), 0) << erros.toStdString();
        QImage captura(imagem);
        EXPECT_FALSE(captura.isNull()) << erros.toStdString();
        return captura;
    }

    QTemporaryDir pasta;
    QProcessEnvironment ambiente;
};

class ProgramaTest : public ProgramaBase {
protected:
    void SetUp() override
    {
        ProgramaBase::SetUp();
        QFile ini(pasta.filePath(QStringLiteral("Nolvex.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        QTextStream(&ini) << "[GERAL]\r\nQTDE_BASE=1\r\nBASE_DEFAULT=1\r\nEMPRESA_DEFAULT=1\r\nLOGIN_TIPO=0\r\n\r\n"
                          << "[BASE_01]\r\nDADOS_ALIAS=Demo\r\nDADOS_IP=\r\nDADOS_PATH="
                          << pasta.filePath(QStringLiteral("DEMO.FDB")) << "\r\nEMPRESA_DEFAULT=1\r\n";
        ini.close();
        saidaFerramenta = ferramenta({QStringLiteral("create"), QStringLiteral("--demo"),
                                      pasta.filePath(QStringLiteral("DEMO.FDB"))},
                                     ambiente);
    }

    QString saidaFerramenta;
};

TEST_F(ProgramaTest, DemoLoginFromTheCommandLineOpensTheMainWindow)
{
    const QString arquivoSegredos = pasta.filePath(QStringLiteral("nolvex-install.ini"));
    const QString senha = lerSenhaDemo(arquivoSegredos);
    ASSERT_FALSE(senha.isEmpty());
    // The tool tells where the password is, never the password.
    EXPECT_TRUE(saidaFerramenta.contains(arquivoSegredos));
    EXPECT_FALSE(saidaFerramenta.contains(senha));

    const QImage captura = abrirJanelaPrincipal();
    ASSERT_FALSE(captura.isNull());
    EXPECT_GT(captura.width(), 300);
    EXPECT_GT(captura.height(), 200);
    // Not blank: the title panel, the menu and the bar put many colours on it.
    QSet<QRgb> cores;
    for (int y = 0; y < captura.height(); y += 2)
        for (int x = 0; x < captura.width(); x += 2)
            cores.insert(captura.pixel(x, y));
    EXPECT_GT(cores.size(), 20);
    // The title panel is the dark blue of the window's top.
    EXPECT_EQ(QColor(captura.pixel(captura.width() / 3, 3)), QColor(0x1F, 0x4E, 0x79));

    // The login synchronised the module registry into SYS_MODULO (in the
    // background); a second start finds it and the demo user logs in again.
    QFile::remove(pasta.filePath(QStringLiteral("principal.png")));
    EXPECT_FALSE(abrirJanelaPrincipal().isNull());
}

// SIGTERM and SIGINT end a logged-in program as closing its window would:
// exit code 0, the connections closed, and the database whole for the
// next one who opens it.
TEST_F(ProgramaTest, SigtermAndSigintEndTheLoggedInProgramCleanly)
{
    const QString senha = lerSenhaDemo(pasta.filePath(QStringLiteral("nolvex-install.ini")));
    const QString banco = pasta.filePath(QStringLiteral("DEMO.FDB"));
    for (const int sinal : {SIGTERM, SIGINT}) {
        const QString pronto = pasta.filePath(QStringLiteral("pronto"));
        QFile::remove(pronto);
        QProcessEnvironment env = ambiente;
        env.insert(QStringLiteral("NOLVEX_PRONTO"), pronto);
        QProcess programa;
        programa.setProcessEnvironment(env);
        programa.setWorkingDirectory(pasta.path());
        programa.start(kBin + QStringLiteral("/nolvex"), {QStringLiteral("ADMIN"), senha});
        ASSERT_TRUE(programa.waitForStarted(30000));
        // The user is in once the main window shows.
        const QDeadlineTimer prazo(120000);
        while (!QFile::exists(pronto) && programa.state() == QProcess::Running && !prazo.hasExpired())
            programa.waitForFinished(100);
        ASSERT_TRUE(QFile::exists(pronto)) << sinal << programa.readAllStandardError().toStdString();

        ASSERT_EQ(::kill(pid_t(programa.processId()), sinal), 0);
        const bool terminou = programa.waitForFinished(60000);
        if (!terminou) {
            programa.kill();
            programa.waitForFinished();
        }
        ASSERT_TRUE(terminou) << "signal " << sinal << ": the program did not end";
        EXPECT_EQ(programa.exitStatus(), QProcess::NormalExit) << sinal;
        EXPECT_EQ(programa.exitCode(), 0) << sinal << programa.readAllStandardError().toStdString();

        // Nothing half-written: the engine's full validation finds no error.
        QProcess validacao;
        validacao.setProcessEnvironment(ambiente);
        validacao.setProcessChannelMode(QProcess::MergedChannels);
        validacao.start(QStringLiteral("gfix"), {QStringLiteral("-v"), QStringLiteral("-full"), QStringLiteral("-user"),
                                                 QStringLiteral("SYSDBA"), banco});
        ASSERT_TRUE(validacao.waitForFinished(120000));
        EXPECT_EQ(validacao.exitCode(), 0) << validacao.readAll().toStdString();
        EXPECT_EQ(validacao.readAll().trimmed(), QByteArray()) << sinal;
    }
    // And the next start logs in as usual.
    QProcessEnvironment env = ambiente;
    env.insert(QStringLiteral("NOLVEX_SCREENSHOT"), pasta.filePath(QStringLiteral("depois.png")));
    EXPECT_EQ(executar({QStringLiteral("ADMIN"), senha}, env), 0);
}

TEST_F(ProgramaTest, WithoutNolvexIniTheStartStopsBeforeAnyLogin)
{
    QFile::remove(pasta.filePath(QStringLiteral("Nolvex.ini")));
    QString erros;
    EXPECT_NE(executar({QStringLiteral("ADMIN"), QStringLiteral("X")}, ambiente, &erros), 0);
    EXPECT_TRUE(erros.contains(QStringLiteral("Arquivo de configuração não localizado!"))) << erros.toStdString();
}

// The database is checked before the login: what happened, which file,
// what to do, in Portuguese, and no login dialog.
TEST_F(ProgramaTest, AMissingDamagedOrHeldDatabaseIsToldBeforeTheLogin)
{
    const QString banco = pasta.filePath(QStringLiteral("DEMO.FDB"));
    enum class Arquivo { Aberto, Nenhum, Conteudo };
    struct Caso {
        const char *nome;
        Arquivo arquivo;
        QByteArray conteudo;
        const char *texto;
    } casos[] = {
        // This test's process holds the database through its own engine,
        // as another program on the machine (or a server) would.
        {"held", Arquivo::Aberto, {}, "está aberto por outro programa"},
        {"missing", Arquivo::Nenhum, {}, "não existe"},
        {"damaged", Arquivo::Conteudo, QByteArray(64 * 1024, 'x'), "não é um banco de dados válido"},
    };
    for (const Caso &c : casos) {
        std::unique_ptr<nx::fb::Attachment> outroPrograma;
        if (c.arquivo == Arquivo::Aberto) {
            nx::fb::ConnectParams p;
            p.database = banco;
            p.user = QStringLiteral("SYSDBA");
            outroPrograma = std::make_unique<nx::fb::Attachment>(p);
        } else {
            QFile::remove(banco);
        }
        if (c.arquivo == Arquivo::Conteudo) {
            QFile f(banco);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.conteudo);
        }
        QString erros;
        EXPECT_EQ(executar({}, ambiente, &erros), 1) << c.nome;
        EXPECT_TRUE(erros.contains(QStringLiteral("Não foi possível abrir o banco de dados \"Demo\"."))) << erros.toStdString();
        EXPECT_TRUE(erros.contains(QString::fromUtf8(c.texto))) << c.nome << erros.toStdString();
        EXPECT_TRUE(erros.contains(QStringLiteral("Arquivo: ") + banco)) << erros.toStdString();
        EXPECT_FALSE(erros.contains(QStringLiteral("DatabaseError"))) << erros.toStdString();
        EXPECT_FALSE(erros.contains(QStringLiteral("I/O error"))) << c.nome << erros.toStdString();
    }
}

TEST_F(ProgramaTest, WithoutNolvexIniTheMessageNamesTheFileAndItsFolder)
{
    QFile::remove(pasta.filePath(QStringLiteral("Nolvex.ini")));
    QString erros;
    EXPECT_NE(executar({}, ambiente, &erros), 0);
    EXPECT_TRUE(erros.contains(QStringLiteral("Arquivo: Nolvex.ini"))) << erros.toStdString();
    EXPECT_TRUE(erros.contains(QStringLiteral("Pasta: ") + QDir(pasta.path()).canonicalPath())
                || erros.contains(QStringLiteral("Pasta: ") + pasta.path()))
        << erros.toStdString();
    EXPECT_FALSE(erros.contains(QStringLiteral("TExceptionErroInterno"))) << erros.toStdString();
}

TEST_F(ProgramaTest, TheDatabaseToolsHelpListsEveryCommand)
{
    QProcess ferramenta;
    ferramenta.setProcessEnvironment(ambiente);
    ferramenta.start(kBin + QStringLiteral("/nolvex-db"), {QStringLiteral("--help")});
    ASSERT_TRUE(ferramenta.waitForFinished(30000));
    EXPECT_EQ(ferramenta.exitCode(), 0);
    const QString ajuda = QString::fromUtf8(ferramenta.readAllStandardOutput());
    for (const char *comando : {"create", "upgrade", "demo", "version", "login-demo"})
        EXPECT_TRUE(ajuda.contains(QStringLiteral("\n  %1").arg(QLatin1String(comando)))) << comando << ajuda.toStdString();
    EXPECT_TRUE(ajuda.contains(QStringLiteral("Mostra o usuário de demonstração"))) << ajuda.toStdString();

    QProcess desconhecido;
    desconhecido.setProcessEnvironment(ambiente);
    desconhecido.start(kBin + QStringLiteral("/nolvex-db"), {QStringLiteral("nada")});
    ASSERT_TRUE(desconhecido.waitForFinished(30000));
    EXPECT_EQ(desconhecido.exitCode(), 2);
    EXPECT_TRUE(QString::fromUtf8(desconhecido.readAllStandardError()).contains(QStringLiteral("login-demo")));
}

} // namespace

namespace {

// A workstation of a shop whose database lives on a server: the
// administrator creates it and the technical account with the tool; the
// workstation's files hold no server password in clear, and the program
// starts, logs in and opens its main window through that account.
TEST_F(ProgramaBase, AServerWorkstationWorksThroughTheTechnicalAccount)
{
    const auto servidor = nx::test::FirebirdServer::fromEnvironment();
    if (!servidor)
        GTEST_SKIP() << "NX_FB_HOST is not set: no Firebird server for this run";
    const QString banco = servidor->newDatabase(QStringLiteral("programa")).database;
    QProcessEnvironment administrador = ambiente;
    administrador.insert(QStringLiteral("ISC_USER"), servidor->user);
    administrador.insert(QStringLiteral("ISC_PASSWORD"), servidor->password);
    const QStringList alvo{QStringLiteral("--host"), servidor->host, QStringLiteral("--port"),
                           QString::number(servidor->port), banco};
    ferramenta(QStringList{QStringLiteral("create"), QStringLiteral("--demo")} + alvo, administrador);
    ferramenta(QStringList{QStringLiteral("conta"), QStringLiteral("--ini"), pasta.filePath(QStringLiteral("Nolvex.ini"))} + alvo,
               administrador);

    for (const char *arquivo : {"Nolvex.ini", "nolvex-install.ini"}) {
        QFile f(pasta.filePath(QLatin1String(arquivo)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_FALSE(f.readAll().contains(servidor->password.toUtf8())) << arquivo;
    }
    // The workstation has no administrator's credentials at all.
    ambiente.remove(QStringLiteral("ISC_USER"));
    ambiente.remove(QStringLiteral("ISC_PASSWORD"));
    const QImage captura = abrirJanelaPrincipal();
    EXPECT_GT(captura.width(), 300);

    nx::fb::ConnectParams sysdba = servidor->params(QFileInfo(banco).fileName());
    nx::fb::Attachment(sysdba).dropDatabase();
}

} // namespace
