#include "util/PF_Sistema.h"

#include "util/HardwareDisco.h"

#include "common/Constante.h"
#include "common/Exceptions.h"
#include "common/FormatSettings.h"
#include "platform/rtl/RtlErrors.h"
#include "platform/rtl/Win1252.h"
#include "util/PF_Criptografia.h"
#include "util/PF_Versao.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QHostInfo>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSettings>
#include <QSslConfiguration>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QSysInfo>
#include <QUrl>
#include <QUuid>
#include <QWidget>

#include <array>

#include <csignal>
#include <fcntl.h>
#include <pwd.h>
#include <sys/statvfs.h>
#include <termios.h>
#include <unistd.h>

namespace {

QString comBarra(const QString &pPasta)
{
    return pPasta.endsWith(QLatin1Char('/')) ? pPasta : pPasta + QLatin1Char('/');
}

// ------------------------------------------------------------ settings store

std::unique_ptr<QSettings> registro(HKEY pRaiz)
{
    return std::make_unique<QSettings>(QSettings::NativeFormat,
                                       pRaiz == HKEY_LOCAL_MACHINE ? QSettings::SystemScope : QSettings::UserScope,
                                       QStringLiteral("Nolvex"), QStringLiteral("Registro"));
}

QString chave(const QString &pChave, const QString &pValor)
{
    QString c = pChave;
    c.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (c.endsWith(QLatin1Char('/')))
        c.chop(1);
    return c + QLatin1Char('/') + pValor;
}

void gravarRegistro(QSettings &pRegistro)
{
    pRegistro.sync();
    if (pRegistro.status() != QSettings::NoError)
        throw nx::rtl::EInOutError(QStringLiteral("Não foi possível gravar em %1").arg(pRegistro.fileName()));
}

// ------------------------------------------------------------ files

QStringList entradas(const QString &pDir, const QString &pPadrao, QDir::Filters pFiltros)
{
    QDir d(pDir);
    d.setNameFilters({pPadrao.isEmpty() ? QStringLiteral("*") : pPadrao});
    d.setFilter(pFiltros | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    d.setSorting(QDir::Name);
    return d.entryList();
}

QString canonica(const QString &pPasta)
{
    const QString c = QFileInfo(pPasta).canonicalFilePath();
    return c.isEmpty() ? QDir::cleanPath(QDir(pPasta).absolutePath()) : c;
}

void copiarPasta(const QString &pOrigem, const QString &pDestino, const QString &pDestinoCanonico)
{
    if (!QDir().mkpath(pDestino))
        throw nx::rtl::EInOutError(QStringLiteral("Não foi possível criar a pasta %1").arg(pDestino));
    const QDir origem(pOrigem);
    for (const QString &nome : entradas(pOrigem, {}, QDir::Files)) {
        const QString de = origem.filePath(nome);
        const QString para = QDir(pDestino).filePath(nome);
        if (QFileInfo::exists(para)) {
            if (TPF_Criptografia::GetMD5Arquivo(de) == TPF_Criptografia::GetMD5Arquivo(para))
                continue;
            QFile::remove(para);
        }
        if (!QFile::copy(de, para))
            throw nx::rtl::EInOutError(QStringLiteral("Não foi possível copiar %1 para %2").arg(de, para));
    }
    for (const QString &nome : entradas(pOrigem, {}, QDir::Dirs)) {
        const QString sub = origem.filePath(nome);
        // A destination inside the source is not copied into itself.
        if (canonica(sub) == pDestinoCanonico)
            continue;
        copiarPasta(sub, QDir(pDestino).filePath(nome), pDestinoCanonico);
    }
}

// ------------------------------------------------------------ machine

QString lerLinha(const QString &pArquivo)
{
    QFile f(pArquivo);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(f.readAll()).trimmed();
}

// Physical disks: not loop, RAM or device-mapper devices.
QStringList discos()
{
    QStringList r;
    for (const QString &d : QDir(TPF_Sistema::PastaDiscos()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        if (!d.startsWith(QStringLiteral("loop")) && !d.startsWith(QStringLiteral("ram"))
            && !d.startsWith(QStringLiteral("dm-")) && !d.startsWith(QStringLiteral("zram")))
            r << d;
    return r;
}

QString serialDoDisco(const QString &pDisco)
{
    const QString pasta = QDir(TPF_Sistema::PastaDiscos()).filePath(pDisco);
    for (const char *arquivo : {"device/serial", "device/vpd_pg80", "serial"}) {
        QString s = lerLinha(QDir(pasta).filePath(QLatin1String(arquivo)));
        s.remove(QChar(0));
        s = s.trimmed();
        if (!s.isEmpty())
            return s;
    }
    return {};
}

int baudDe(speed_t v)
{
    static const std::pair<speed_t, int> tabela[] = {
        {B50, 50},       {B75, 75},       {B110, 110},     {B134, 134},       {B150, 150},
        {B200, 200},     {B300, 300},     {B600, 600},     {B1200, 1200},     {B1800, 1800},
        {B2400, 2400},   {B4800, 4800},   {B9600, 9600},   {B19200, 19200},   {B38400, 38400},
        {B57600, 57600}, {B115200, 115200}, {B230400, 230400},
    };
    for (const auto &[codigo, baud] : tabela)
        if (codigo == v)
            return baud;
    return 0;
}

const std::array<const char *, 66> &nomesProdutos()
{
    // Display names of the family's products; the positions whose product
    // is not known here have none.
    static const std::array<const char *, 66> nomes = [] {
        std::array<const char *, 66> n{};
        n.fill("");
        n[TpMdlSis_PDV] = "Nolvex PDV";
        n[TpMdlSis_Nolvex] = "Nolvex Vendas";
        return n;
    }();
    return nomes;
}

} // namespace

// ---------------------------------------------------------------- folders and names

QString TPF_Sistema::GetTempDir()
{
    return comBarra(QDir::tempPath());
}

QString TPF_Sistema::GetUID(bool pChaves)
{
    const QUuid id = QUuid::createUuid();
    if (id.isNull())
        return {};
    const QString texto = id.toString(pChaves ? QUuid::WithBraces : QUuid::WithoutBraces).toUpper();
    return texto;
}

QString TPF_Sistema::GetWindowsDir()
{
    return QDir::rootPath();
}

QChar TPF_Sistema::GetWindowsDrive()
{
    const QString d = GetWindowsDir();
    return d.isEmpty() ? QChar(0) : d.at(0);
}

QString TPF_Sistema::GetMeusDomentosDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString TPF_Sistema::GeNomeComputador()
{
    return QSysInfo::machineHostName().left(15);
}

QString TPF_Sistema::GetUsuarioWindows()
{
    if (const passwd *pw = ::getpwuid(::getuid()))
        return QString::fromLocal8Bit(pw->pw_name).left(255);
    return qEnvironmentVariable("USER").left(255);
}

QString TPF_Sistema::GetIP()
{
    const QHostInfo info = QHostInfo::fromName(QHostInfo::localHostName());
    for (const QHostAddress &a : info.addresses())
        if (a.protocol() == QAbstractSocket::IPv4Protocol)
            return a.toString();
    return {};
}

// ---------------------------------------------------------------- files

qint64 TPF_Sistema::GetFileSize(const QString &pFileName)
{
    const QFileInfo fi(pFileName);
    return fi.isFile() ? fi.size() : -1;
}

QString TPF_Sistema::getStrFromFile(const QString &pFilePath)
{
    QFile f(pFilePath);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = f.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString texto = utf8.decode(bytes);
    if (utf8.hasError())
        texto = nx::rtl::Win1252::decode(bytes);
    if (texto.isEmpty())
        return {};
    QStringList linhas = texto.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    if (linhas.last().isEmpty())
        linhas.removeLast();
    return linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

QString TPF_Sistema::ExtrairStrXML(const QByteArray &pXMLStream, const QString &pTag)
{
    const QString xml = QString::fromUtf8(pXMLStream);
    const QString abre = QLatin1Char('<') + pTag + QLatin1Char('>');
    const qsizetype inicio = xml.indexOf(abre);
    if (inicio < 0)
        return {};
    const qsizetype fim = xml.indexOf(QStringLiteral("</") + pTag + QLatin1Char('>'), inicio + abre.size());
    if (fim < 0)
        return {};
    return xml.mid(inicio + abre.size(), fim - inicio - abre.size());
}

QStringList TPF_Sistema::ListarArquivos(const QString &pDir, bool pPathCompleto, const QString &psExtencao,
                                        int pFirstFile)
{
    QStringList r;
    for (const QString &nome : entradas(pDir, psExtencao, QDir::Files)) {
        r << (pPathCompleto ? QDir(pDir).filePath(nome) : nome);
        if (pFirstFile > 0 && r.size() >= pFirstFile)
            break;
    }
    return r;
}

void TPF_Sistema::ListarArquivos(const QString &psDir, QStringList &pslStrings, bool pbSubDiretorio,
                                 const QString &psExtencao, bool pbExibeDir)
{
    const QDir d(psDir);
    for (const QString &nome : entradas(psDir, psExtencao, QDir::Files))
        pslStrings << (pbExibeDir ? d.filePath(nome) : nome);
    if (!pbSubDiretorio)
        return;
    for (const QString &nome : entradas(psDir, psExtencao, QDir::Dirs)) {
        pslStrings << d.filePath(nome);
        ListarArquivos(d.filePath(nome), pslStrings, true, psExtencao, true);
    }
}

QStringList TPF_Sistema::ListarDiretorios(const QString &pDir, bool pPathCompleto)
{
    QStringList r;
    for (const QString &nome : entradas(pDir, {}, QDir::Dirs))
        r << (pPathCompleto ? QDir(pDir).filePath(nome) : nome);
    return r;
}

void TPF_Sistema::CopiarArquivos(const QString &psDir, const QString &psDirDestino)
{
    // Compared as the file system resolves them: the same folder written
    // with or without the final '/' or through a link is one folder.
    const QString destino = canonica(psDirDestino);
    if (canonica(psDir) == destino)
        return;
    copiarPasta(psDir, psDirDestino, destino);
}

void TPF_Sistema::ApagarDiretorio(const QString &pPasta)
{
    const QDir d(pPasta);
    for (const QString &nome : entradas(pPasta, {}, QDir::Files)) {
        QFile f(d.filePath(nome));
        if (!f.remove())
            throw nx::rtl::EInOutError(QStringLiteral("Não foi possível apagar %1: %2").arg(f.fileName(), f.errorString()));
    }
    for (const QString &nome : entradas(pPasta, {}, QDir::Dirs))
        ApagarDiretorio(d.filePath(nome));
    if (!QDir().rmdir(pPasta))
        throw nx::rtl::EInOutError(QStringLiteral("Não foi possível apagar a pasta %1").arg(pPasta));
}

// ---------------------------------------------------------------- settings store

void TPF_Sistema::RegistroChaveSet(HKEY pRaiz, const QString &pChave, const QString &pValor, const QString &pEndereco)
{
    auto r = registro(pRaiz);
    r->setValue(chave(pChave, pValor), QLatin1Char('"') + pEndereco + QLatin1Char('"'));
    gravarRegistro(*r);
}

void TPF_Sistema::RegistroChaveDel(HKEY pRaiz, const QString &pChave, const QString &pValor)
{
    auto r = registro(pRaiz);
    r->remove(chave(pChave, pValor));
    gravarRegistro(*r);
}

bool TPF_Sistema::RegistroValorExiste(HKEY pRaiz, const QString &pChave, const QString &pValor)
{
    return registro(pRaiz)->contains(chave(pChave, pValor));
}

QString TPF_Sistema::RegistroValor(HKEY pRaiz, const QString &pChave, const QString &pValor)
{
    return registro(pRaiz)->value(chave(pChave, pValor)).toString();
}

QString TPF_Sistema::ArquivoInicializacaoAutomatica(const QString &pExeFileName)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/autostart/Nolvex")
         + QFileInfo(pExeFileName).fileName() + QStringLiteral(".desktop");
}

void TPF_Sistema::ApplicativoInicializarAutomaticamente(const QString &pExeFileName)
{
    const QFileInfo exe(pExeFileName);
    if (!exe.isFile())
        throw TExceptionValidacao(QStringLiteral("Executavel não encontrado!"));
    try {
        // The desktop-entry rules: inside the quotes the double quote, backquote,
        // dollar and backslash take a backslash; then every backslash is doubled.
        QString caminho;
        for (QChar c : exe.absoluteFilePath()) {
            if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
                caminho += QLatin1Char('\\');
            caminho += c;
        }
        caminho.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
        const QString arquivo = ArquivoInicializacaoAutomatica(pExeFileName);
        if (!QDir().mkpath(QFileInfo(arquivo).absolutePath()))
            throw nx::rtl::EInOutError(QStringLiteral("Não foi possível criar a pasta %1").arg(QFileInfo(arquivo).absolutePath()));
        QSaveFile f(arquivo);
        if (!f.open(QIODevice::WriteOnly))
            throw nx::rtl::EInOutError(f.errorString());
        const QString nome = QStringLiteral("Nolvex") + exe.fileName();
        f.write(QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nExec=\"%2\"\nX-GNOME-Autostart-enabled=true\n")
                    .arg(nome, caminho)
                    .toUtf8());
        if (!f.commit())
            throw nx::rtl::EInOutError(f.errorString());
    } catch (const nx::Exception &e) {
        throw nx::rtl::EInOutError(QStringLiteral("Falha ao gerar chave no registro\r") + e.message());
    }
}

void TPF_Sistema::ConfiguracaoDeCertificadoNotaFiscal(int)
{
    QSslConfiguration c = QSslConfiguration::defaultConfiguration();
    c.setProtocol(QSsl::TlsV1_2OrLater);
    c.setPeerVerifyMode(QSslSocket::VerifyPeer);
    QSslConfiguration::setDefaultConfiguration(c);
}

bool TPF_Sistema::AbrirPortaFirewall(int, const QString &, const QString &, const QString &)
{
    return false;
}

bool TPF_Sistema::VerificarPortaFirewall(int)
{
    return false;
}

bool TPF_Sistema::VerificarPortaFirewallNome(const QString &)
{
    return false;
}

// ---------------------------------------------------------------- processes and links

bool TPF_Sistema::ExecuteCMD(QObject *, const QString &, const QString &pFileName, const QString &pParameters,
                             const QString &pDirectory, int, bool, bool)
{
    return QProcess::startDetached(pFileName, QProcess::splitCommand(pParameters), pDirectory);
}

bool TPF_Sistema::ProcessStart(TProcessInformation &pProcessInformation, int, const QString &pLinhaComando)
{
    const QStringList partes = QProcess::splitCommand(pLinhaComando);
    if (partes.isEmpty())
        return false;
    qint64 pid = 0;
    if (!QProcess::startDetached(partes.first(), partes.mid(1), {}, &pid))
        return false;
    pProcessInformation.dwProcessId = pid;
    return true;
}

bool TPF_Sistema::ProcessStop(TProcessInformation &pProcessInformation)
{
    return pProcessInformation.dwProcessId > 0 && ::kill(pid_t(pProcessInformation.dwProcessId), SIGTERM) == 0;
}

void TPF_Sistema::LinkTo(const QString &pAddress)
{
    const QUrl url = QUrl::fromUserInput(pAddress.toLower());
    static const QStringList esquemas = {QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("mailto")};
    if (!url.isValid() || !esquemas.contains(url.scheme()))
        throw TExceptionValidacao(QStringLiteral("Endereço não suportado: %1").arg(pAddress));
    QDesktopServices::openUrl(url);
}

bool TPF_Sistema::ExecuteExe64()
{
    return false;
}

bool TPF_Sistema::IsWindowsVersionOlderThan10()
{
    return false;
}

TFrameworkAtivo TPF_Sistema::ObterFrameworkAtivo(QObject *&Form)
{
    Form = QApplication::activeWindow();
    return Form ? fwVCL : fwNenhum;
}

bool TPF_Sistema::SetFormatSettingPtBR()
{
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    TFormatSettings f = TFormatSettingsGlobal::Get();
    f.DecimalSeparator = QLatin1Char(',');
    f.ThousandSeparator = QLatin1Char('.');
    f.DateSeparator = QLatin1Char('/');
    f.ShortDateFormat = QStringLiteral("dd/mm/yyyy");
    f.LongDateFormat = QStringLiteral("dd 'de' mmmm 'de' yyyy");
    f.TimeSeparator = QLatin1Char(':');
    f.ShortTimeFormat = QStringLiteral("hh:nn:ss");
    f.LongTimeFormat = QStringLiteral("hh:nn:ss");
    f.CurrencyString = QStringLiteral("R$");
    TFormatSettingsGlobal::Set(f);
    return true;
}

// ---------------------------------------------------------------- machine identification

QString TPF_Sistema::GetNroSerieFisicoHD(const QString &)
{
    // Drive letters have no meaning here: the disk is the one that holds
    // the root file system, else the first physical one with a serial.
    THPI hpi;
    if (GetHPI(QDir::rootPath(), hpi) && hpi.SerialNumber != QLatin1String("n/a"))
        return hpi.SerialNumber;
    return GetNroSerieHD();
}

QString TPF_Sistema::GetNroSerieLogicoHD(const QString &pDrive)
{
    QString caminho = pDrive;
    if (caminho.isEmpty() || (caminho.size() <= 2 && caminho.at(0).isLetter()))
        caminho = QDir::rootPath();
    struct statvfs st {};
    if (::statvfs(QFile::encodeName(caminho).constData(), &st) != 0)
        return QStringLiteral("00000000");
    return QStringLiteral("%1").arg(quint32(st.f_fsid & 0xFFFFFFFFu), 8, 16, QLatin1Char('0')).toUpper();
}

QString TPF_Sistema::GetNroSerieHD()
{
    for (const QString &d : discos()) {
        const QString s = serialDoDisco(d);
        if (!s.isEmpty())
            return s;
    }
    return {};
}

std::unique_ptr<TSerialConfig> TPF_Sistema::GetSerialConfig(const QString &pPorta)
{
    QString nome = pPorta;
    if (nome.endsWith(QLatin1Char(':')))
        nome.chop(1);
    if (nome.isEmpty())
        return nullptr;
    const QString dispositivo = nome.startsWith(QLatin1Char('/')) ? nome : QStringLiteral("/dev/") + nome;
    const int fd = ::open(QFile::encodeName(dispositivo).constData(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return nullptr;
    termios t {};
    const bool lido = ::tcgetattr(fd, &t) == 0;
    ::close(fd);
    if (!lido)
        return nullptr;
    auto c = std::make_unique<TSerialConfig>();
    c->Port = nome;
    c->BaudRate = baudDe(::cfgetospeed(&t));
    switch (t.c_cflag & CSIZE) {
    case CS5: c->DataBits = 5; break;
    case CS6: c->DataBits = 6; break;
    case CS7: c->DataBits = 7; break;
    default: c->DataBits = 8; break;
    }
    if (!(t.c_cflag & PARENB))
        c->Parity = TSrPrt_None;
    else if (t.c_cflag & CMSPAR)
        c->Parity = (t.c_cflag & PARODD) ? TSrPrt_Mark : TSrPrt_Space;
    else
        c->Parity = (t.c_cflag & PARODD) ? TSrPrt_Odd : TSrPrt_Even;
    c->StopBits = (t.c_cflag & CSTOPB) ? TSrStpBt_Two : TSrStpBt_One;
    c->HandShake = TSrHdSk_XON_XOFF;
    c->HardFlow = false;
    c->SoftFlow = true;
    return c;
}

// ---------------------------------------------------------------- product

int TPF_Sistema::getSistema()
{
    const int codigo = TPF_Versao::GetCurrentProductCode();
    for (size_t i = 0; i < CodigosProdutoSistema.size(); ++i)
        if (CodigosProdutoSistema[i] == codigo)
            return int(i);
    return 255;
}

QString TPF_Sistema::NomeProduto(TTipoModuloSistemaTipo pSistema)
{
    const auto i = size_t(pSistema);
    return i < nomesProdutos().size() ? QString::fromUtf8(nomesProdutos()[i]) : QString();
}

QString TPF_Sistema::getNomeSistema()
{
    const int sistema = getSistema();
    const QString nome = sistema == 255 ? QString() : NomeProduto(TTipoModuloSistemaTipo(sistema));
    if (!nome.isEmpty())
        return nome;
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

QString &TPF_Sistema::PastaDiscos()
{
    static QString pasta = QStringLiteral("/sys/block");
    return pasta;
}
