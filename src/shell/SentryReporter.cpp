#include "shell/SentryReporter.h"

#include "common/ConfiguracaoTipos.h"
#include "common/DadosGerais.h"
#include "config/SysCfgGlobals.h"
#include "data/BaseDadosPadrao.h"
#include "data/CacheTBase.h"
#include "services/http/HttpSincrono.h"
#include "shell/RelatorioErroLog.h"
#include "shell/tarefas/EnviosPendentes.h"
#include "shell/tarefas/ServicosNolvex.h"
#include "ui/ExcecaoAplicacao.h"
#include "util/PF_Sistema.h"
#include "util/PF_Versao.h"

#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QSysInfo>
#include <QUuid>
#include <QWidget>

#include <nlohmann/json.hpp>

#include <cxxabi.h>
#include <deque>
#include <dlfcn.h>
#include <execinfo.h>
#include <mutex>
#include <sys/sysinfo.h>
#include <unistd.h>

using TJson = nlohmann::ordered_json;

namespace {

struct TSessaoRelatorio {
    std::mutex Trava;
    QString Sid;
    QString Started;
    int Erros = 0;
    std::deque<QDateTime> Recentes; // admitted reports of the last minute
    int Descartados = 0;
    TEnviosPendentes Envios;
};

TSessaoRelatorio &sessao()
{
    static TSessaoRelatorio s;
    return s;
}

const QDateTime g_inicioProcesso = QDateTime::currentDateTimeUtc();

std::string s(const QString &pTexto)
{
    return pTexto.toStdString();
}

QString linhaDe(const QString &pArquivo, const QString &pPrefixo)
{
    QFile f(pArquivo);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray &l : f.readAll().split('\n'))
        if (l.startsWith(pPrefixo.toLatin1()))
            return QString::fromLatin1(l.mid(l.indexOf(':') + 1)).trimmed();
    return {};
}

QString processador()
{
    return linhaDe(QStringLiteral("/proc/cpuinfo"), QStringLiteral("model name"));
}

QString memoria()
{
    struct sysinfo si {};
    if (::sysinfo(&si) != 0)
        return {};
    const quint64 unidade = si.mem_unit ? si.mem_unit : 1;
    return QStringLiteral("Total: %1 MB, Livre: %2 MB")
        .arg(quint64(si.totalram) * unidade / (1024 * 1024))
        .arg(quint64(si.freeram) * unidade / (1024 * 1024));
}

QString memoriaUsada()
{
    const QString rss = linhaDe(QStringLiteral("/proc/self/status"), QStringLiteral("VmRSS"));
    return rss.isEmpty() ? QStringLiteral("0 kB") : rss;
}

QString resolucao()
{
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    const QScreen *tela = app ? QGuiApplication::primaryScreen() : nullptr;
    return tela ? QStringLiteral("%1x%2").arg(tela->size().width()).arg(tela->size().height()) : QString();
}

QString tempoExecucao()
{
    const qint64 seg = g_inicioProcesso.secsTo(QDateTime::currentDateTimeUtc());
    return QStringLiteral("%1:%2:%3")
        .arg(seg / 3600, 2, 10, QLatin1Char('0'))
        .arg(seg / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seg % 60, 2, 10, QLatin1Char('0'));
}

QString nomeTema(int pLayout)
{
    static const char *const nomes[] = {"Clássico", "Inovation", "Touch", "Clássix", "OnTap"};
    return pLayout >= 0 && pLayout < 5 ? QString::fromUtf8(nomes[pLayout]) : QStringLiteral("Nenhum");
}

// The window to picture: the main window's screen, or the active dialog
// alone while a login dialog is active or no main window exists.
QByteArray capturaTela()
{
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (!app || QThread::currentThread() != app->thread())
        return {};
    QWidget *ativa = QApplication::activeWindow();
    QWidget *principal = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->inherits("TfMain") && w->isVisible())
            principal = w;
    const bool login = ativa && (ativa->inherits("Tf_Login") || ativa->inherits("Tf_LoginDashboard2"));
    QImage imagem;
    if (principal && !login) {
        QScreen *tela = principal->screen();
        imagem = tela ? tela->grabWindow(0).toImage() : principal->grab().toImage();
        if (imagem.isNull())
            imagem = principal->grab().toImage();
    } else if (ativa) {
        imagem = ativa->grab().toImage();
    }
    if (imagem.isNull())
        return {};
    const QScreen *tela = QGuiApplication::primaryScreen();
    if (tela)
        imagem = imagem.scaledToWidth(qRound(tela->size().width() * 0.85), Qt::SmoothTransformation);
    QByteArray jpeg;
    QBuffer b(&jpeg);
    b.open(QIODevice::WriteOnly);
    imagem.save(&b, "JPEG", 85);
    return jpeg;
}

TJson sdk()
{
    return {{"name", TSentryReporter::kSdk}, {"version", "1.0.0"}};
}

TJson itemSessao(bool pInicio, const QString &pDid, int pErros)
{
    TSessaoRelatorio &st = sessao();
    QString sid, started;
    {
        std::lock_guard trava(st.Trava);
        sid = st.Sid;
        started = st.Started;
    }
    return {{"sid", s(sid)},
            {"did", s(pDid)},
            {"started", s(started)},
            {"init", pInicio},
            {"timestamp", s(TSentryReporter::DataHoraUtc(QDateTime::currentDateTimeUtc()))},
            {"errors", pErros},
            {"status", pInicio ? "ok" : "crashed"},
            {"attrs", {{"release", s(TSentryReporter::ReleaseVersao())}, {"environment", "production"}}}};
}

QByteArray linha(const TJson &pJson)
{
    return QByteArray::fromStdString(pJson.dump(-1, ' ', false, TJson::error_handler_t::replace));
}

QByteArray cabecalho()
{
    return linha({{"event_id", s(TSentryReporter::NovoId())},
                  {"sent_at", s(TSentryReporter::DataHoraUtc(QDateTime::currentDateTimeUtc()))},
                  {"sdk", sdk()}});
}

QByteArray item(const char *pTipo)
{
    return linha({{"type", pTipo}, {"content_type", "application/json"}});
}

void registrarNoLog(const std::exception &E, const QString &pClasse, int pCliente, const QString &pUsuario)
{
    TRelatorioErroLog::Enviar(E, pClasse, pCliente, pUsuario);
}

} // namespace

// ---------------------------------------------------------------- building blocks

QString TSentryReporter::NovoId()
{
    return QUuid::createUuid().toString(QUuid::Id128).toUpper();
}

QString TSentryReporter::DataHoraUtc(const QDateTime &pMomento)
{
    return pMomento.toUTC().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'"));
}

QString TSentryReporter::ReleaseVersao()
{
    const TVersaoSistema v = TPF_Versao::GetCurrentVersion();
    return QStringLiteral("%1.%2.%3").arg(v.MajorVersion).arg(v.MinorVersion).arg(v.Release);
}

QString TSentryReporter::BuildVersao()
{
    return QString::number(TPF_Versao::GetCurrentVersion().Build);
}

QList<TStackItem> TSentryReporter::PilhaAtual()
{
    void *enderecos[64];
    const int n = ::backtrace(enderecos, 64);
    QList<TStackItem> pilha;
    for (int i = n - 1; i >= 1; --i) {
        TStackItem item;
        Dl_info info {};
        if (::dladdr(enderecos[i], &info) != 0) {
            item.ClassName = info.dli_fname ? QFileInfo(QString::fromLocal8Bit(info.dli_fname)).fileName() : QString();
            if (info.dli_sname) {
                int status = 0;
                char *nome = abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status);
                item.FunctionName = QString::fromLocal8Bit(status == 0 && nome ? nome : info.dli_sname);
                std::free(nome);
            }
        }
        if (item.FunctionName.isEmpty())
            item.FunctionName = QStringLiteral("0x%1").arg(quintptr(enderecos[i]), 0, 16);
        if (item.FunctionName.contains(QLatin1String("TSentryReporter::")))
            continue;
        pilha << item;
    }
    return pilha;
}

QByteArray TSentryReporter::Envelope(const TEvento &pEvento)
{
    const QString release = ReleaseVersao();
    const QString build = BuildVersao();
    int erros = 0;
    {
        std::lock_guard trava(sessao().Trava);
        erros = ++sessao().Erros;
    }
    TJson frames = TJson::array();
    for (const TStackItem &f : pEvento.Pilha)
        frames.push_back({{"filename", s(f.ClassName)}, {"function", s(f.FunctionName)}, {"lineno", f.Line}, {"in_app", true}});
    TJson contexts = {{"os", {{"name", s(QSysInfo::prettyProductName())}}},
                      {"app",
                       {{"app_start_time", s(tempoExecucao())},
                        {"app_name", s(QFileInfo(QCoreApplication::applicationFilePath()).fileName())},
                        {"app_version", s(release)},
                        {"app_build", s(build)}}}};
    TJson tags = {{"target_platform", "32"}};
    if (pEvento.ComDadosSessao) {
        contexts["device"] = {{"name", s(QSysInfo::machineHostName())},
                              {"model_id", s(pEvento.DeviceId)},
                              {"device_unique_identifier", s(pEvento.DeviceId)}};
        tags["device_unique_identifier"] = s(pEvento.DeviceId);
        tags["versao"] = s(release);
        tags["tema"] = s(pEvento.Tema);
    }
    TJson extra = {{"user_name", s(pEvento.Usuario)},
                   {"id_cliente", pEvento.ClienteID},
                   {"alias", s(pEvento.ComDadosSessao ? pEvento.Alias : QString())},
                   {"processador", s(processador())},
                   {"memoria", s(memoria())},
                   {"resolucao", s(resolucao())},
                   {"memoria_usada", s(memoriaUsada())},
                   {"admin_user", ::geteuid() == 0}};
    if (pEvento.ComDadosSessao) {
        extra["database_ip"] = s(pEvento.DatabaseIp);
        extra["build_bd"] = s(pEvento.BuildBd);
    }
    extra["release_build"] = s(build);
    extra["data_hora"] = s(QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
    extra["nome_maquina"] = s(QSysInfo::machineHostName());
    QString mensagem = pEvento.Mensagem;
    mensagem.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    const TJson evento = {
        {"event_id", s(NovoId())},
        {"level", "error"},
        {"timestamp", s(DataHoraUtc(QDateTime::currentDateTimeUtc()))},
        {"release", s(release)},
        {"dist", s(build)},
        {"environment", "production"},
        {"sdk", sdk()},
        {"user", {{"id", pEvento.ClienteID}, {"username", s(pEvento.Usuario)}, {"ip_address", "{{auto}}"}}},
        {"contexts", contexts},
        {"exception",
         {{"values", TJson::array({{{"type", s(pEvento.ClassText)}, {"value", s(mensagem)},
                                    {"stacktrace", {{"frames", frames}}}}})}}},
        {"tags", tags},
        {"extra", extra}};
    const QString did = pEvento.Usuario + QLatin1Char('_') + QString::number(pEvento.ClienteID);
    QByteArray r = cabecalho() + '\n' + item("event") + '\n' + linha(evento) + '\n' + item("session") + '\n'
                   + linha(itemSessao(false, did, erros));
    if (!pEvento.Jpeg.isEmpty())
        r += '\n'
             + linha({{"type", "attachment"}, {"filename", "screenshot.jpg"}, {"content_type", "image/jpeg"},
                      {"length", pEvento.Jpeg.size()}})
             + '\n' + pEvento.Jpeg;
    return r;
}

QByteArray TSentryReporter::EnvelopeSessao()
{
    return cabecalho() + '\n' + item("session") + '\n' + linha(itemSessao(true, QStringLiteral("NOLVEX_1313"), 0));
}

TSentryReporter::TDestino TSentryReporter::Destino(const QString &pDsn)
{
    TDestino d;
    const QUrl dsn(pDsn, QUrl::StrictMode);
    const QString projeto = dsn.path().section(QLatin1Char('/'), -1);
    if (!dsn.isValid() || dsn.scheme() != QLatin1String("https") || dsn.userName().isEmpty() || projeto.isEmpty())
        return d;
    QUrl url;
    url.setScheme(dsn.scheme());
    url.setHost(dsn.host());
    url.setPort(dsn.port());
    url.setPath(QStringLiteral("/api/%1/envelope/").arg(projeto));
    d.Url = url;
    d.Autorizacao = "Sentry sentry_version=7, sentry_client=" + QByteArray(kSdk) + "/1.0.0, sentry_key="
                    + dsn.userName().toUtf8();
    return d;
}

QString TSentryReporter::Sid()
{
    std::lock_guard trava(sessao().Trava);
    return sessao().Sid;
}

int TSentryReporter::Erros()
{
    std::lock_guard trava(sessao().Trava);
    return sessao().Erros;
}

int TSentryReporter::Descartados()
{
    std::lock_guard trava(sessao().Trava);
    return sessao().Descartados;
}

std::function<QDateTime()> &TSentryReporter::Relogio()
{
    static std::function<QDateTime()> r = [] { return QDateTime::currentDateTimeUtc(); };
    return r;
}

// ---------------------------------------------------------------- sending

bool TSentryReporter::admitir()
{
    TSessaoRelatorio &st = sessao();
    const QDateTime agora = Relogio()();
    std::lock_guard trava(st.Trava);
    while (!st.Recentes.empty() && st.Recentes.front().secsTo(agora) >= 60)
        st.Recentes.pop_front();
    if (int(st.Recentes.size()) >= kLimitePorMinuto) {
        ++st.Descartados;
        return false;
    }
    st.Recentes.push_back(agora);
    return true;
}

void TSentryReporter::postar(const QString &pDsn, QByteArray pEnvelope)
{
    const TDestino destino = Destino(pDsn);
    if (!destino.Valido())
        return;
    sessao().Envios.Iniciar([destino, envelope = std::move(pEnvelope)] {
        THttpSincrono::Enviar("POST", destino.Url,
                              {{"Accept", "application/json"},
                               {"Content-Type", "application/x-sentry-envelope"},
                               {"X-Sentry-Auth", destino.Autorizacao}},
                              envelope, 30000);
    });
}

bool TSentryReporter::AguardarEnvios(int pLimiteMs)
{
    return sessao().Envios.Aguardar(pLimiteMs);
}

void TSentryReporter::StartSession()
{
    {
        std::lock_guard trava(sessao().Trava);
        sessao().Sid = NovoId();
        sessao().Started = DataHoraUtc(QDateTime::currentDateTimeUtc());
        sessao().Erros = 0;
    }
    postar(TServicosNolvex::Ler("SENTRY_DSN"), EnvelopeSessao());
}

void TSentryReporter::SendErrorReport(const std::exception &E, const QString &pErrorClass)
{
    TEvento ev;
    ev.ClassText = pErrorClass.isEmpty() ? TExcecaoAplicacao::ClassName(E)
                                         : pErrorClass + QLatin1Char('-') + TExcecaoAplicacao::ClassName(E);
    ev.Mensagem = TExcecaoAplicacao::Mensagem(E);
    ev.Usuario = DadosGerais ? DadosGerais->UsuarioAtual().Nome : QString();
    try {
        ev.ClienteID = TServicosNolvex::NumeroCliente();
    } catch (const std::exception &) {
        ev.ClienteID = 0;
    }
    registrarNoLog(E, ev.ClassText, ev.ClienteID, ev.Usuario);
    if (!admitir())
        return;
    ev.Pilha = PilhaAtual();
    ev.ComDadosSessao = true;
    QString serial = TPF_Sistema::GetNroSerieFisicoHD(QString(TPF_Sistema::GetWindowsDrive()));
    if (serial.trimmed().isEmpty() || serial == QLatin1String("n/a"))
        serial = TPF_Sistema::GetNroSerieLogicoHD(QString(TPF_Sistema::GetWindowsDrive()));
    ev.DeviceId = QString::number(ev.ClienteID) + QLatin1Char('_') + serial;
    try {
        TSysCfg *cfg = GSysCfg();
        ev.Tema = cfg && cfg->Carregado && DadosGerais ? nomeTema(cfg->Empresa(DadosGerais->EmpresaID())->LayoutPDV)
                                                       : QStringLiteral("Nenhum");
    } catch (const std::exception &) {
        ev.Tema = QStringLiteral("Nenhum");
    }
    try {
        TAbsDataBase *bd = TBaseDadosPadrao::BD();
        ev.Alias = bd->UltimaConexao().Alias;
        ev.DatabaseIp = bd->UltimaConexao().IP;
        ev.BuildBd = QString::number(TCacheTBase::Of(*bd).GetBuildBD());
    } catch (const std::exception &) {
        ev.BuildBd = QStringLiteral("erro ao capturar");
    }
    if (TServicosNolvex::Ler("CRASH_CAPTURA_TELA") == QLatin1String("S"))
        ev.Jpeg = capturaTela();
    QString dsn = pErrorClass.isEmpty() ? QString() : TServicosNolvex::Ler("SENTRY_DSN_THREADS");
    if (dsn.isEmpty())
        dsn = TServicosNolvex::Ler("SENTRY_DSN");
    postar(dsn, Envelope(ev));
}

void TSentryReporter::SendErrorReport(const std::exception &E, int pClientID, const QString &pUsername)
{
    TEvento ev;
    ev.ClassText = TExcecaoAplicacao::ClassName(E);
    ev.Mensagem = TExcecaoAplicacao::Mensagem(E);
    ev.ClienteID = pClientID;
    ev.Usuario = pUsername;
    registrarNoLog(E, ev.ClassText, pClientID, pUsername);
    if (!admitir())
        return;
    ev.Pilha = PilhaAtual();
    postar(TServicosNolvex::Ler("SENTRY_DSN"), Envelope(ev));
}
