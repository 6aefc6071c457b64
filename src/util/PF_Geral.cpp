#include "util/PF_Geral.h"

#include "common/Constante.h"
#include "common/Exceptions.h"
#include "platform/settings/IniFile.h"
#include "platform/settings/Paths.h"
#include "util/PF_Criptografia.h"
#include "util/PF_Versao.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QThread>
#include <QUrl>

#include <atomic>
#include <cmath>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// ------------------------------------------------------------ processes

struct TProcesso {
    int Pid = 0;
    QString Nome;
    uid_t Dono = 0;
};

// The executable name of a process: argv[0] without its folder, else the
// kernel's short name.
QString nomeExecutavel(const QString &pPasta)
{
    QFile cmd(pPasta + QStringLiteral("/cmdline"));
    if (cmd.open(QIODevice::ReadOnly)) {
        const QByteArray linha = cmd.readAll();
        const QByteArray arg0 = linha.left(linha.indexOf('\0'));
        if (!arg0.isEmpty())
            return QFileInfo(QString::fromLocal8Bit(arg0)).fileName();
    }
    QFile comm(pPasta + QStringLiteral("/comm"));
    if (comm.open(QIODevice::ReadOnly))
        return QString::fromLocal8Bit(comm.readAll()).trimmed();
    return {};
}

// Every process, by rising id; false when /proc cannot be read.
bool listarProcessos(QList<TProcesso> &pLista)
{
    QDir proc(QStringLiteral("/proc"));
    if (!proc.exists())
        return false;
    QList<int> pids;
    for (const QString &nome : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool ok = false;
        const int pid = nome.toInt(&ok);
        if (ok)
            pids << pid;
    }
    if (pids.isEmpty())
        return false;
    std::sort(pids.begin(), pids.end());
    for (int pid : pids) {
        const QString pasta = QStringLiteral("/proc/%1").arg(pid);
        struct stat st {};
        if (::stat(QFile::encodeName(pasta).constData(), &st) != 0)
            continue; // ended meanwhile
        pLista << TProcesso{pid, nomeExecutavel(pasta), st.st_uid};
    }
    return true;
}

QString nomeUsuario(uid_t pUid)
{
    if (const passwd *pw = ::getpwuid(pUid))
        return QString::fromLocal8Bit(pw->pw_name);
    return {};
}

// ------------------------------------------------------------ fields

bool caracterPermitido(QChar c)
{
    static const QString pontuacao = QStringLiteral("`\"~'!@#$%^&*()_-+=|/\\{}[]:;,.<>");
    const ushort u = c.unicode();
    return u == ' ' || (u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z')
        || pontuacao.contains(c);
}

QChar substituto(QChar c)
{
    const ushort u = c.unicode();
    if (u >= 0xC0 && u <= 0xC4) return QLatin1Char('A');
    if (u == 0xC7) return QLatin1Char('C');
    if (u >= 0xC8 && u <= 0xCB) return QLatin1Char('E');
    if (u >= 0xCC && u <= 0xCF) return QLatin1Char('I');
    if (u == 0xD1) return QLatin1Char('N');
    if (u >= 0xD2 && u <= 0xD6) return QLatin1Char('O');
    if (u >= 0xD9 && u <= 0xDC) return QLatin1Char('U');
    return QLatin1Char(' ');
}

// Steps shared by both field formatters: the pad character, the cleaned
// upper-case text and the number of pad characters.
struct TCampo {
    QString Texto;
    QChar Pad;
    int Faltam = 0;
};

TCampo prepararCampo(const QString &pTexto, int pTamanho, QChar pPad)
{
    TCampo c;
    c.Pad = pPad.isLetterOrNumber() && pPad.unicode() < 128 ? pPad : QLatin1Char(' ');
    c.Texto = pTexto.toUpper().trimmed();
    for (QChar &ch : c.Texto)
        if (!caracterPermitido(ch))
            ch = substituto(ch);
    c.Faltam = std::max(0, pTamanho - int(c.Texto.size()));
    return c;
}

QString ultimos(const QString &pTexto, int pTamanho)
{
    return pTexto.size() >= pTamanho ? pTexto.right(std::max(0, pTamanho)) : pTexto;
}

QString campo(const QString &pTexto, int pTamanho, bool pDireita, QChar pPad, bool pPrimeirosADireita)
{
    const TCampo c = prepararCampo(pTexto, pTamanho, pPad);
    const QString pad(c.Faltam, c.Pad);
    QString r;
    if (pDireita)
        r = (pPrimeirosADireita ? c.Texto.left(std::max(0, pTamanho)) : ultimos(c.Texto, pTamanho)) + pad;
    else
        r = pad + ultimos(c.Texto, pTamanho);
    return r.toUpper();
}

// ------------------------------------------------------------ colours

TColor resolverSistema(TColor pCor)
{
    // A system colour (0xFF0000nn) has no RGB value of its own here: the
    // application palette's window colour stands for all of them.
    if ((quint32(pCor) & 0xFF000000u) == 0xFF000000u)
        return 0x00F0F0F0;
    return pCor;
}

// A percentage (0 to 100) as a fraction kept within 0 and 1.
double limitar(float pPercentual)
{
    return std::clamp(double(pPercentual) / 100.0, 0.0, 1.0);
}

int arredondar(double v)
{
    return int(std::nearbyint(v)); // halves to even, as the run time rounds
}

template <class F>
quint32 porCanal(quint32 pCor, F f)
{
    quint32 r = pCor & 0xFF000000u;
    for (int desloc : {0, 8, 16})
        r |= quint32(std::clamp(f(int((pCor >> desloc) & 0xFF)), 0, 255)) << desloc;
    return r;
}

quint32 escurecer(quint32 pCor, float p)
{
    const double f = 1.0 - limitar(p);
    return porCanal(pCor, [f](int c) { return arredondar(c * f); });
}

quint32 clarear(quint32 pCor, float p)
{
    const double f = limitar(p);
    return porCanal(pCor, [f](int c) { return arredondar(c + (255 - c) * f); });
}

// ------------------------------------------------------------ switches

std::atomic<bool> g_manipulandoCampos{false};

QDateTime agora()
{
    return TPF_Geral::Relogio() ? TPF_Geral::Relogio()() : QDateTime::currentDateTime();
}

bool homologacao()
{
    return TPF_Geral::AmbienteHomologacao() && TPF_Geral::AmbienteHomologacao()();
}

bool aPartirDe(int pAno, int pMes, int pDia)
{
    return agora() >= QDateTime(QDate(pAno, pMes, pDia), QTime(0, 0));
}

// Products of the family that show the second dashboard; only the codes
// the family table knows can match.
constexpr TTipoModuloSistemaTipo kProdutosDashboard2[] = {TpMdlSis_Nolvex, TpMdlSis_PDV};

QString enderecoAcompanhamento()
{
    try {
        return nx::IniFile(nx::Paths::InstallSettingsFile(), nx::IniEncoding::Utf8)
            .ReadString(QStringLiteral("SERVICOS"), QStringLiteral("ACOMPANHAMENTO_PEDIDO_URL"))
            .trimmed();
    } catch (const nx::Exception &) {
        return {};
    }
}

QString linkAcompanhamento(const QString &pCaminho, const QString &pCIEmpresa, const QString &pPedidoID)
{
    QString base = enderecoAcompanhamento();
    if (base.isEmpty())
        return {};
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base + pCaminho + TPF_Geral::ChaveAcompanhamento(pCIEmpresa, pPedidoID);
}

} // namespace

// ---------------------------------------------------------------- processes

bool TPF_Geral::ExecutarEsperar(const QString &pComando, int, const QString &pDiretorioPadrao)
{
    const QStringList partes = QProcess::splitCommand(pComando);
    QProcess p;
    if (!pDiretorioPadrao.isEmpty())
        p.setWorkingDirectory(pDiretorioPadrao);
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    if (!partes.isEmpty())
        p.start(partes.first(), partes.mid(1));
    if (partes.isEmpty() || !p.waitForStarted(-1))
        throw TExceptionErroInterno(QStringLiteral("Erro ao tentar executar um programa externo!"));
    p.waitForFinished(-1);
    return true;
}

int TPF_Geral::findProcess(const QString &pProcessName)
{
    QList<TProcesso> lista;
    if (!listarProcessos(lista))
        return -1;
    for (const TProcesso &p : lista)
        if (p.Nome == pProcessName)
            return p.Pid;
    return 0;
}

int TPF_Geral::countProcess(const QString &pProcessName)
{
    QList<TProcesso> lista;
    if (!listarProcessos(lista))
        return -1;
    return int(std::count_if(lista.begin(), lista.end(), [&](const TProcesso &p) { return p.Nome == pProcessName; }));
}

int TPF_Geral::CountProcessForCurrentUser(const QString &pProcessName)
{
    QList<TProcesso> lista;
    if (!listarProcessos(lista))
        return -1;
    const QString eu = nomeUsuario(::getuid()).trimmed();
    return int(std::count_if(lista.begin(), lista.end(), [&](const TProcesso &p) {
        return p.Nome == pProcessName && nomeUsuario(p.Dono).trimmed() == eu;
    }));
}

bool TPF_Geral::IsMainThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

bool TPF_Geral::IsConsole()
{
    return ::isatty(STDIN_FILENO) == 1;
}

bool TPF_Geral::Is64Bits()
{
    const QString arq = QSysInfo::currentCpuArchitecture();
    return arq == QLatin1String("x86_64") || arq == QLatin1String("ia64");
}

bool TPF_Geral::SysWow64FolderExists()
{
    const QString windir = qEnvironmentVariable("windir");
    return !windir.isEmpty() && QFileInfo(QDir(windir).filePath(QStringLiteral("SysWOW64"))).isDir();
}

// ---------------------------------------------------------------- fields

QString TPF_Geral::Formatar(const QString &Texto, int TamanhoDesejado, bool AcrescentarADireita,
                            QChar CaracterAcrescentar)
{
    return campo(Texto, TamanhoDesejado, AcrescentarADireita, CaracterAcrescentar, true);
}

QString TPF_Geral::GetCampoFormatado(const QString &pTexto, int pTamanhoDesejado, bool pAcresDireita,
                                     QChar pCharAcres)
{
    return campo(pTexto, pTamanhoDesejado, pAcresDireita, pCharAcres, false);
}

// ---------------------------------------------------------------- colours

TColor TPF_Geral::EscureceCor(TColor BaseColor, float Percentual)
{
    return TColor(escurecer(quint32(resolverSistema(BaseColor)), Percentual));
}

TColor TPF_Geral::ClareiaCor(TColor BaseColor, float Percentual)
{
    return TColor(clarear(quint32(resolverSistema(BaseColor)), Percentual));
}

TAlphaColor TPF_Geral::EscureceAlphaColor(TAlphaColor BaseColor, float Percentual)
{
    return escurecer(BaseColor, Percentual);
}

TAlphaColor TPF_Geral::ClareiaAlphaColor(TAlphaColor BaseColor, float Percentual)
{
    return clarear(BaseColor, Percentual);
}

TAlphaColor TPF_Geral::ColorToAlphaColor(TColor BaseColor)
{
    const quint32 c = quint32(BaseColor);
    const quint32 r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
    return 0xFF000000u | (r << 16) | (g << 8) | b;
}

// ---------------------------------------------------------------- lists

int TPF_Geral::GetIndexOf(const QString &pValue, std::span<const QString> pArray)
{
    for (size_t i = 0; i < pArray.size(); ++i)
        if (pArray[i] == pValue)
            return int(i);
    return -1;
}

int TPF_Geral::GetIndexOf(int pValue, std::span<const int> pArray)
{
    const auto it = std::find(pArray.begin(), pArray.end(), pValue);
    return it == pArray.end() ? -1 : int(it - pArray.begin());
}

bool TPF_Geral::Contains(int pValue, std::span<const int> pArray)
{
    return GetIndexOf(pValue, pArray) != -1;
}

int TPF_Geral::GetIDOf(const QString &pNomeValue, std::span<const TRegistro> pArray)
{
    for (const TRegistro &r : pArray)
        if (r.Nome == pNomeValue)
            return r.ID;
    return -1;
}

int TPF_Geral::GetIDOf(const QString &pNomeValue, std::span<const TRecordInformacoesVeiculos> pArray)
{
    for (size_t i = 0; i < pArray.size(); ++i)
        if (pArray[i].CODIGO == pNomeValue)
            return int(i);
    return -1;
}

QString TPF_Geral::GetNomeOf(int pIDValue, std::span<const TRegistro> pArray)
{
    for (const TRegistro &r : pArray)
        if (r.ID == pIDValue)
            return r.Nome;
    return {};
}

void TPF_Geral::SeparaArray(const QStringList &pChaveEntrada, QList<QStringList> &pChaveSaida,
                            const QString &pSeparador1, const QString &pSeparador2, const QString &pSeparador3)
{
    pChaveSaida.clear();
    QStringList grupo;
    auto separador = [&](const QString &t) {
        for (const QString *s : {&pSeparador1, &pSeparador2, &pSeparador3})
            if (!s->isEmpty() && t.compare(*s, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    for (const QString &termo : pChaveEntrada) {
        const QString t = termo.trimmed();
        if (t.isEmpty())
            continue;
        if (separador(t)) {
            if (!grupo.isEmpty())
                pChaveSaida << std::exchange(grupo, {});
        } else {
            grupo << t;
        }
    }
    if (!grupo.isEmpty())
        pChaveSaida << grupo;
}

// ---------------------------------------------------------------- codes

QString TPF_Geral::GerarEan13(const QString &pCodigo)
{
    // Weight 1 on the first of the twelve digits, then 3, alternating.
    int soma = 0;
    for (int i = 0; i < pCodigo.size() && i < 12; ++i)
        soma += pCodigo.at(i).digitValue() * (i % 2 == 0 ? 1 : 3);
    return pCodigo + QString::number((10 - soma % 10) % 10);
}

QString TPF_Geral::GerarToken()
{
    static const QString simbolos = QStringLiteral("0123456789bcdefghijklmnopqrstuvwxy");
    QString r;
    for (int i = 0; i < 5; ++i)
        r += simbolos.at(int(TPF_Criptografia::NumeroAleatorio(quint32(simbolos.size()))));
    return r;
}

quint32 TPF_Geral::GetUniqueCardinal()
{
    const QDateTime local = QDateTime::currentDateTime();
    // The local clock read as if it were UTC.
    const QDateTime comoUtc(local.date(), local.time(), QTimeZone::utc());
    const quint64 m = quint64(comoUtc.toSecsSinceEpoch()) * 1000 + quint64(local.time().msec());
    const quint32 thread = quint32(quintptr(QThread::currentThreadId()));
    return quint32(((m & 0xFFFFF) << 10) | (quint64(thread) << 4) | TPF_Criptografia::NumeroAleatorio(16));
}

QString TPF_Geral::ChaveAcompanhamento(const QString &pCIEmpresa, const QString &pPedidoID)
{
    const QString k = Formatar(pCIEmpresa.mid(20, 4) + pCIEmpresa.left(4), 8, false, QLatin1Char('0'));
    const QString i = Formatar(pPedidoID, 12, false, QLatin1Char('0'));
    return QString::fromLatin1(QUrl::toPercentEncoding(QString::fromLatin1((k + i).toLatin1().toBase64())));
}

QString TPF_Geral::GerarLinkAcompanhamento(const QString &pCIEmpresa, const QString &pPedidoID)
{
    return linkAcompanhamento(QStringLiteral("/?key="), pCIEmpresa, pPedidoID);
}

QString TPF_Geral::GerarLinkAcompanhamentoOS(const QString &pCIEmpresa, const QString &pPedidoID)
{
    return linkAcompanhamento(QStringLiteral("/os/?key="), pCIEmpresa, pPedidoID);
}

// ---------------------------------------------------------------- switches

bool TPF_Geral::isEnabledRtc()
{
    return homologacao() ? aPartirDe(2025, 7, 1) : aPartirDe(2025, 11, 1);
}

bool TPF_Geral::isEnabledRtcNfe()
{
    if (homologacao() ? aPartirDe(2025, 7, 1) : aPartirDe(2026, 1, 1))
        return true;
    return QFile::exists(nx::Paths::Join(nx::Paths::ProgramFolder(), QStringLiteral("testeRTC.txt")));
}

bool TPF_Geral::isEnabledRtc_fase2027()
{
    return aPartirDe(2027, 1, 1);
}

bool TPF_Geral::SistemaCompativelDashboard2()
{
    for (TTipoModuloSistemaTipo produto : kProdutosDashboard2)
        if (TPF_Versao::IsCurrentInternalName(produto))
            return true;
    return false;
}

bool TPF_Geral::ManipulandoCampos()
{
    return g_manipulandoCampos.load();
}

void TPF_Geral::setManipulandoCampos(bool pValor)
{
    g_manipulandoCampos.store(pValor);
}

QImage TPF_Geral::ConvertFmxBitmapToVclBitmap(const QImage &b)
{
    QImage origem = b.convertToFormat(QImage::Format_ARGB32);
    QImage r(origem.size(), QImage::Format_RGB32);
    for (int y = 0; y < origem.height(); ++y) {
        const auto *de = reinterpret_cast<const QRgb *>(origem.constScanLine(y));
        auto *para = reinterpret_cast<QRgb *>(r.scanLine(y));
        for (int x = 0; x < origem.width(); ++x)
            para[x] = de[x] | 0xFF000000u;
    }
    return r;
}

std::function<bool()> &TPF_Geral::AmbienteHomologacao()
{
    static std::function<bool()> f;
    return f;
}

std::function<QDateTime()> &TPF_Geral::Relogio()
{
    static std::function<QDateTime()> f;
    return f;
}
