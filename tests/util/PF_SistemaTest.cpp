#include "common/Exceptions.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/RtlErrors.h"
#include "support/QtPrinters.h"
#include "util/PF_Sistema.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include <gtest/gtest.h>

#include <pty.h>
#include <termios.h>
#include <unistd.h>

// Takes the addresses handed to the desktop.
class ReceptorUrl : public QObject {
    Q_OBJECT
public:
    QList<QUrl> abertos;
    Q_INVOKABLE void abrir(const QUrl &u) { abertos.append(u); }
};

namespace {

void gravar(const QString &pArquivo, const QByteArray &pDados)
{
    QDir().mkpath(QFileInfo(pArquivo).absolutePath());
    QFile f(pArquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(pDados);
}

QByteArray ler(const QString &pArquivo)
{
    QFile f(pArquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(PF_Sistema, GuidsFoldersAndNames)
{
    const QString a = TPF_Sistema::GetUID(false);
    EXPECT_EQ(a.size(), 36);
    EXPECT_EQ(a, a.toUpper());
    EXPECT_EQ(a.count(QLatin1Char('-')), 4);
    EXPECT_NE(a, TPF_Sistema::GetUID(false));
    const QString b = TPF_Sistema::GetUID(true);
    EXPECT_EQ(b.size(), 38);
    EXPECT_TRUE(b.startsWith(QLatin1Char('{')) && b.endsWith(QLatin1Char('}')));

    EXPECT_TRUE(TPF_Sistema::GetTempDir().endsWith(QLatin1Char('/')));
    EXPECT_EQ(TPF_Sistema::GetWindowsDrive(), QLatin1Char('/'));
    EXPECT_LE(TPF_Sistema::GeNomeComputador().size(), 15);
    EXPECT_FALSE(TPF_Sistema::GetUsuarioWindows().isEmpty());
}

TEST(PF_Sistema, FileSizesTextsAndXmlTags)
{
    QTemporaryDir pasta;
    const QString vazio = pasta.filePath(QStringLiteral("vazio.txt"));
    gravar(vazio, {});
    EXPECT_EQ(TPF_Sistema::GetFileSize(vazio), 0);
    EXPECT_EQ(TPF_Sistema::GetFileSize(pasta.filePath(QStringLiteral("nada"))), -1);

    const QString utf8 = pasta.filePath(QStringLiteral("u.txt"));
    gravar(utf8, "linha ação\nsegunda");
    EXPECT_EQ(TPF_Sistema::getStrFromFile(utf8), QStringLiteral("linha ação\r\nsegunda\r\n"));
    const QString ansi = pasta.filePath(QStringLiteral("a.txt"));
    gravar(ansi, "a\xe7\xe3o\r\n");
    EXPECT_EQ(TPF_Sistema::getStrFromFile(ansi), QStringLiteral("ação\r\n"));
    EXPECT_EQ(TPF_Sistema::getStrFromFile(pasta.filePath(QStringLiteral("nada"))), QString());

    struct Caso {
        const char *xml, *tag, *valor;
    };
    for (const Caso &c : {Caso{"<a><b>x</b></a>", "b", "x"}, Caso{"<a><b>x</b></a>", "c", ""},
                          Caso{"<a></b><b>y", "b", ""}, Caso{"<b></b>", "b", ""}})
        EXPECT_EQ(TPF_Sistema::ExtrairStrXML(c.xml, QLatin1String(c.tag)), QLatin1String(c.valor)) << c.xml;
}

TEST(PF_Sistema, ListingFilesAndFolders)
{
    QTemporaryDir pasta;
    for (const char *n : {"a.xml", "b.XML", "c.txt", "sub/d.xml", "sub/e.txt"})
        gravar(pasta.filePath(QLatin1String(n)), "x");
    EXPECT_EQ(TPF_Sistema::ListarArquivos(pasta.path(), false, QStringLiteral("*.xml")),
              QStringList({"a.xml", "b.XML"}));
    EXPECT_EQ(TPF_Sistema::ListarArquivos(pasta.path(), false, QStringLiteral("*.xml"), 1).size(), 1);
    EXPECT_EQ(TPF_Sistema::ListarArquivos(pasta.path(), true, QStringLiteral("c.*")),
              QStringList({pasta.filePath(QStringLiteral("c.txt"))}));
    EXPECT_EQ(TPF_Sistema::ListarDiretorios(pasta.path(), false), QStringList({"sub"}));

    QStringList todos;
    TPF_Sistema::ListarArquivos(pasta.path(), todos, true, QStringLiteral("*"), false);
    EXPECT_EQ(todos, QStringList({"a.xml", "b.XML", "c.txt", pasta.filePath(QStringLiteral("sub")),
                                  pasta.filePath(QStringLiteral("sub/d.xml")), pasta.filePath(QStringLiteral("sub/e.txt"))}));
}

TEST(PF_Sistema, CopyingFoldersCopiesWhatDiffers)
{
    QTemporaryDir pasta;
    const QString origem = pasta.filePath(QStringLiteral("origem"));
    const QString destino = pasta.filePath(QStringLiteral("destino"));
    gravar(origem + QStringLiteral("/igual.txt"), "mesmo");
    gravar(origem + QStringLiteral("/mudou.txt"), "novo");
    gravar(origem + QStringLiteral("/sub/f.txt"), "f");
    gravar(destino + QStringLiteral("/igual.txt"), "mesmo");
    gravar(destino + QStringLiteral("/mudou.txt"), "velho");
    const QDateTime antes = QDateTime::currentDateTime().addDays(-3);
    {
        QFile igual(destino + QStringLiteral("/igual.txt"));
        ASSERT_TRUE(igual.open(QIODevice::ReadWrite));
        ASSERT_TRUE(igual.setFileTime(antes, QFileDevice::FileModificationTime));
    }
    TPF_Sistema::CopiarArquivos(origem, destino);
    EXPECT_EQ(ler(destino + QStringLiteral("/mudou.txt")), "novo");
    EXPECT_EQ(ler(destino + QStringLiteral("/sub/f.txt")), "f");
    EXPECT_EQ(QFileInfo(destino + QStringLiteral("/igual.txt")).lastModified().date(), antes.date())
        << "a file with the same MD5 is not copied again";

    // The same folder written differently, and a destination inside the
    // source, copy nothing into themselves.
    TPF_Sistema::CopiarArquivos(origem + QLatin1Char('/'), origem);
    EXPECT_EQ(QDir(origem).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 3);
    TPF_Sistema::CopiarArquivos(origem, origem + QStringLiteral("/copia"));
    EXPECT_TRUE(QFile::exists(origem + QStringLiteral("/copia/sub/f.txt")));
    EXPECT_FALSE(QFileInfo::exists(origem + QStringLiteral("/copia/copia")));

    TPF_Sistema::ApagarDiretorio(origem);
    EXPECT_FALSE(QFileInfo::exists(origem));
    EXPECT_THROW(TPF_Sistema::ApagarDiretorio(origem), nx::rtl::EInOutError);
}

TEST(PF_Sistema, RegistryValuesLiveInTheSettingsStore)
{
    QTemporaryDir pasta;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, pasta.path());
    const QString chave = QStringLiteral("Software\\Nolvex\\Teste");
    EXPECT_FALSE(TPF_Sistema::RegistroValorExiste(HKEY_CURRENT_USER, chave, QStringLiteral("Caminho")));
    TPF_Sistema::RegistroChaveSet(HKEY_CURRENT_USER, chave, QStringLiteral("Caminho"), QStringLiteral("/opt/x"));
    EXPECT_TRUE(TPF_Sistema::RegistroValorExiste(HKEY_CURRENT_USER, chave, QStringLiteral("Caminho")));
    EXPECT_EQ(TPF_Sistema::RegistroValor(HKEY_CURRENT_USER, chave, QStringLiteral("Caminho")), QStringLiteral("\"/opt/x\""));
    TPF_Sistema::RegistroChaveDel(HKEY_CURRENT_USER, chave, QStringLiteral("Caminho"));
    EXPECT_FALSE(TPF_Sistema::RegistroValorExiste(HKEY_CURRENT_USER, chave, QStringLiteral("Caminho")));
}

TEST(PF_Sistema, StartAtLogonWritesAnAutostartEntry)
{
    QTemporaryDir pasta;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(pasta.filePath(QStringLiteral("config"))));
    EXPECT_THROW(TPF_Sistema::ApplicativoInicializarAutomaticamente(pasta.filePath(QStringLiteral("nada"))),
                 TExceptionValidacao);
    const QString exe = pasta.filePath(QStringLiteral("pasta $x/nolvex"));
    gravar(exe, "#");
    TPF_Sistema::ApplicativoInicializarAutomaticamente(exe);
    const QString entrada = TPF_Sistema::ArquivoInicializacaoAutomatica(exe);
    EXPECT_EQ(QFileInfo(entrada).fileName(), QStringLiteral("Nolvexnolvex.desktop"));
    EXPECT_TRUE(entrada.startsWith(pasta.filePath(QStringLiteral("config/autostart/"))));
    const QString texto = QString::fromUtf8(ler(entrada));
    ASSERT_FALSE(texto.isEmpty()) << entrada.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Exec=\"") + pasta.path() + QStringLiteral("/pasta \\\\$x/nolvex\"")))
        << texto.toStdString();
    qunsetenv("XDG_CONFIG_HOME");
}

TEST(PF_Sistema, WindowsOnlyServicesHaveTheirLinuxMeaning)
{
    TPF_Sistema::ConfiguracaoDeCertificadoNotaFiscal(0);
    const QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    EXPECT_EQ(tls.protocol(), QSsl::TlsV1_2OrLater);
    EXPECT_EQ(tls.peerVerifyMode(), QSslSocket::VerifyPeer);
    // The host's firewall is its administrator's: no rule is added or found.
    EXPECT_FALSE(TPF_Sistema::AbrirPortaFirewall(3050, QStringLiteral("Firebird"), {}, {}));
    EXPECT_FALSE(TPF_Sistema::VerificarPortaFirewall(3050));
    EXPECT_FALSE(TPF_Sistema::VerificarPortaFirewallNome(QStringLiteral("Firebird")));
    EXPECT_FALSE(TPF_Sistema::ExecuteExe64());
    EXPECT_FALSE(TPF_Sistema::IsWindowsVersionOlderThan10());
    QObject *form = reinterpret_cast<QObject *>(1);
    EXPECT_EQ(TPF_Sistema::ObterFrameworkAtivo(form), fwNenhum);
    EXPECT_EQ(form, nullptr);
}

TEST(PF_Sistema, BrazilianFormatSettings)
{
    EXPECT_TRUE(TPF_Sistema::SetFormatSettingPtBR());
    EXPECT_EQ(nx::rtl::FormatFloat(QStringLiteral(",0.00"), 1234.5), QStringLiteral("1.234,50"));
}

TEST(PF_Sistema, DiskSerialsComeFromTheBlockDevices)
{
    QTemporaryDir pasta;
    TPF_Sistema::PastaDiscos() = pasta.path();
    EXPECT_EQ(TPF_Sistema::GetNroSerieHD(), QString());
    gravar(pasta.filePath(QStringLiteral("loop0/serial")), "LOOP");
    gravar(pasta.filePath(QStringLiteral("sda/device/model")), "disco");
    gravar(pasta.filePath(QStringLiteral("sdb/device/serial")), "  WD-123 \n");
    EXPECT_EQ(TPF_Sistema::GetNroSerieHD(), QStringLiteral("WD-123"));
    EXPECT_EQ(TPF_Sistema::GetNroSerieFisicoHD(QStringLiteral("C")), QStringLiteral("WD-123"));
    TPF_Sistema::PastaDiscos() = QStringLiteral("/sys/block");

    const QString volume = TPF_Sistema::GetNroSerieLogicoHD(QStringLiteral("C"));
    EXPECT_EQ(volume.size(), 8);
    EXPECT_EQ(volume, volume.toUpper());
    EXPECT_EQ(TPF_Sistema::GetNroSerieLogicoHD(pasta.filePath(QStringLiteral("nada"))), QStringLiteral("00000000"));
}

TEST(PF_Sistema, SerialPortDefaultsFromTheDevice)
{
    int mestre = -1, escravo = -1;
    char nome[256] = {};
    ASSERT_EQ(::openpty(&mestre, &escravo, nome, nullptr, nullptr), 0);
    termios t {};
    ASSERT_EQ(::tcgetattr(escravo, &t), 0);
    ::cfsetospeed(&t, B19200);
    ASSERT_EQ(::tcsetattr(escravo, TCSANOW, &t), 0);

    const auto c = TPF_Sistema::GetSerialConfig(QString::fromLatin1(nome) + QLatin1Char(':'));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Port, QString::fromLatin1(nome));
    EXPECT_EQ(c->BaudRate, 19200);
    // A pseudo-terminal keeps 8 data bits without parity.
    EXPECT_EQ(c->DataBits, 8);
    EXPECT_EQ(c->Parity, TSrPrt_None);
    EXPECT_EQ(c->HandShake, TSrHdSk_XON_XOFF);
    EXPECT_TRUE(c->SoftFlow);
    EXPECT_FALSE(c->HardFlow);
    ::close(escravo);
    ::close(mestre);
    EXPECT_EQ(TPF_Sistema::GetSerialConfig(QStringLiteral("COM99")), nullptr);
}

TEST(PF_Sistema, RunningProductAndLinks)
{
    EXPECT_EQ(TPF_Sistema::getSistema(), int(TpMdlSis_Nolvex));
    EXPECT_EQ(TPF_Sistema::getNomeSistema(), QStringLiteral("Nolvex Vendas"));

    ReceptorUrl r;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &r, "abrir");
    TPF_Sistema::LinkTo(QStringLiteral("HTTPS://WWW.Exemplo.com.br/Pagina"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    ASSERT_EQ(r.abertos.size(), 1);
    EXPECT_EQ(r.abertos.first(), QUrl(QStringLiteral("https://www.exemplo.com.br/pagina")));
    for (const char *recusado : {"file:///etc/passwd", "javascript:alert(1)", "/usr/bin/xterm"})
        EXPECT_THROW(TPF_Sistema::LinkTo(QLatin1String(recusado)), TExceptionValidacao) << recusado;
}

TEST(PF_Sistema, ProcessesStartAndStop)
{
    TProcessInformation p;
    ASSERT_TRUE(TPF_Sistema::ProcessStart(p, 0, QStringLiteral("sleep 30")));
    ASSERT_GT(p.dwProcessId, 0);
    EXPECT_TRUE(QFileInfo::exists(QStringLiteral("/proc/%1").arg(p.dwProcessId)));
    EXPECT_TRUE(TPF_Sistema::ProcessStop(p));
    EXPECT_FALSE(TPF_Sistema::ProcessStart(p, 0, QString()));
    QTemporaryDir pasta;
    EXPECT_TRUE(TPF_Sistema::ExecuteCMD(nullptr, {}, QStringLiteral("touch"), QStringLiteral("x.txt"), pasta.path(), 1,
                                        false, false));
    for (int i = 0; i < 100 && !QFile::exists(pasta.filePath(QStringLiteral("x.txt"))); ++i)
        QThread::msleep(20);
    EXPECT_TRUE(QFile::exists(pasta.filePath(QStringLiteral("x.txt"))));
    EXPECT_FALSE(TPF_Sistema::ExecuteCMD(nullptr, {}, QStringLiteral("/nao/existe"), {}, {}, 1, false, false));
}

} // namespace

#include "PF_SistemaTest.moc"
