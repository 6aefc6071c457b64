// The program as a user starts it: a base folder with Nolvex.ini and a demo
// database made by the database tool, the demo login on the command line,
// no screen. It logs in, opens the main window and leaves a picture of it.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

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

class ProgramaTest : public ::testing::Test {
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

        QFile ini(pasta.filePath(QStringLiteral("Nolvex.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        QTextStream(&ini) << "[GERAL]\r\nQTDE_BASE=1\r\nBASE_DEFAULT=1\r\nEMPRESA_DEFAULT=1\r\nLOGIN_TIPO=0\r\n\r\n"
                          << "[BASE_01]\r\nDADOS_ALIAS=Demo\r\nDADOS_IP=\r\nDADOS_PATH="
                          << pasta.filePath(QStringLiteral("DEMO.FDB")) << "\r\nEMPRESA_DEFAULT=1\r\n";
        ini.close();

        QProcess ferramenta;
        ferramenta.setProcessEnvironment(ambiente);
        ferramenta.start(kBin + QStringLiteral("/nolvex-db"),
                         {QStringLiteral("create"), QStringLiteral("--demo"), pasta.filePath(QStringLiteral("DEMO.FDB"))});
        ASSERT_TRUE(ferramenta.waitForFinished(120000));
        ASSERT_EQ(ferramenta.exitCode(), 0) << ferramenta.readAllStandardError().toStdString();
        saidaFerramenta = QString::fromUtf8(ferramenta.readAllStandardOutput());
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

    QTemporaryDir pasta;
    QProcessEnvironment ambiente;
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

    const QString imagem = pasta.filePath(QStringLiteral("principal.png"));
    QProcessEnvironment env = ambiente;
    env.insert(QStringLiteral("NOLVEX_SCREENSHOT"), imagem);
    QString erros;
    EXPECT_EQ(executar({QStringLiteral("admin"), senha}, env, &erros), 0) << erros.toStdString();

    QImage captura(imagem);
    ASSERT_FALSE(captura.isNull()) << erros.toStdString();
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
TEST_F(ProgramaTest, AMissingOrDamagedDatabaseIsToldBeforeTheLogin)
{
    const QString banco = pasta.filePath(QStringLiteral("DEMO.FDB"));
    struct Caso {
        const char *nome;
        QByteArray conteudo; // empty: no file
        const char *texto;
    } casos[] = {
        {"missing", QByteArray(), "não existe"},
        {"damaged", QByteArray(64 * 1024, 'x'), "não é um banco de dados válido"},
    };
    for (const Caso &c : casos) {
        QFile::remove(banco);
        if (!c.conteudo.isEmpty()) {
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
