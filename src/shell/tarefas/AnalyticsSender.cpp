#include "shell/tarefas/AnalyticsSender.h"

#include "common/DadosGerais.h"
#include "config/SysCfgGlobals.h"
#include "data/AbsQuery.h"
#include "data/AbsTransaction.h"
#include "data/BaseDadosPadrao.h"
#include "platform/rtl/Format.h"
#include "platform/settings/Paths.h"
#include "services/http/HttpSincrono.h"
#include "shell/tarefas/EnviosPendentes.h"
#include "shell/tarefas/ServicosNolvex.h"
#include "util/HardwareDisco.h"
#include "util/PF_Sistema.h"
#include "util/PF_String.h"
#include "util/PF_Versao.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QSysInfo>
#include <QTextStream>
#include <QThread>

#include <mutex>
#include <sys/sysinfo.h>

using TJson = TAnalyticsSender::TJson;

namespace {

struct TCache {
    std::mutex TravaToken, TravaGeo, TravaProduto, TravaEstacao;
    QString Token;
    QString UfIp;
    int CodMunicipioIp = 0;
    double Latitude = 0, Longitude = 0;
    QString NomeSistema;
    int IdSistema = -1;
    QString Estacao;
    TEnviosPendentes Envios;
};

TCache &cache()
{
    static TCache c;
    return c;
}

QUrl endereco(const QString &pCaminho)
{
    return QUrl(TServicosNolvex::Ler("ANALYTICS_URL") + pCaminho);
}

QString obterToken()
{
    TCache &c = cache();
    std::lock_guard trava(c.TravaToken);
    if (c.Token.isEmpty()) {
        QString usuario = TServicosNolvex::Ler("ANALYTICS_USUARIO");
        if (usuario.isEmpty())
            usuario = QStringLiteral("NOLVEX");
        const TJson login = {{"email", usuario.toStdString()},
                             {"pass", TServicosNolvex::LerSegredo("ANALYTICS_SENHA").toStdString()}};
        const THttpResposta r = THttpSincrono::Enviar("POST", endereco(QStringLiteral("//rpc/login")),
                                                      {{"Content-Type", "application/json"}},
                                                      QByteArray::fromStdString(login.dump()));
        if (r.Status == 200) {
            const TJson resposta = TJson::parse(r.Corpo.toStdString(), nullptr, false);
            if (resposta.is_object() && resposta.contains("token") && resposta["token"].is_string())
                c.Token = QString::fromStdString(resposta["token"].get<std::string>());
        }
    }
    return c.Token;
}

void postar(const QString &pCaminho, const TJson &pCorpo, bool pPrefer)
{
    THttpSincrono::TCabecalhos cab = {{"Content-Type", "application/json"},
                                      {"Authorization", "Bearer " + obterToken().toUtf8()}};
    if (pPrefer)
        cab.append(qMakePair(QByteArray("Prefer"), QByteArray("resolution=merge-duplicates")));
    THttpSincrono::Enviar("POST", endereco(pCaminho), cab, QByteArray::fromStdString(pCorpo.dump()));
}

// The municipality code of a city, on the main connection (main thread).
int codigoMunicipio(const QString &pCidade)
{
    int codigo = 0;
    auto consultar = [&] {
        try {
            auto tr = TBaseDadosPadrao::BD()->GetNewAbsTransaction();
            TAbsTransactionGuard nivel(*tr);
            auto q = tr->GetNewAbsQuery();
            q->SQL().setText(QStringLiteral("SELECT FIRST 1 CODIGO_MUNICIPIO FROM UF_MUNICIPIO_IBGE "
                                            "WHERE UPPER(MUNICIPIO) = :CIDADE"));
            q->ParamByName(QStringLiteral("CIDADE")).setValue(QVariant(QLocale(QLocale::Portuguese, QLocale::Brazil).toUpper(pCidade)));
            q->Open();
            codigo = q->Eof() ? 0 : q->Fields(0).AsInteger();
            q->Close();
            nivel.Commit();
        } catch (const std::exception &) {
            codigo = 0;
        }
    };
    auto *app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread())
        consultar();
    else
        QMetaObject::invokeMethod(app, consultar, Qt::BlockingQueuedConnection);
    return codigo;
}

void obterGeolocalizacao()
{
    TCache &c = cache();
    std::lock_guard trava(c.TravaGeo);
    if (!c.UfIp.isEmpty())
        return;
    const QString base = TServicosNolvex::Ler("GEOLOCALIZACAO_URL");
    const THttpResposta r = base.isEmpty() ? THttpResposta() : THttpSincrono::Enviar("GET", QUrl(base + QStringLiteral("/json/")));
    const TJson geo = r.Status == 200 ? TJson::parse(r.Corpo.toStdString(), nullptr, false) : TJson();
    const auto numero = [&](const char *k) { return geo.contains(k) && geo[k].is_number() ? geo[k].get<double>() : 0.0; };
    const auto texto = [&](const char *k) {
        return geo.contains(k) && geo[k].is_string() ? QString::fromStdString(geo[k].get<std::string>()) : QString();
    };
    if (!geo.is_object()) {
        c.UfIp.clear();
        c.Latitude = c.Longitude = 0;
        c.CodMunicipioIp = 0;
        return;
    }
    c.UfIp = texto("region");
    c.Latitude = numero("lat");
    c.Longitude = numero("lon");
    c.CodMunicipioIp = codigoMunicipio(texto("city"));
}

void produto(QString &pNome, int &pId)
{
    TCache &c = cache();
    std::lock_guard trava(c.TravaProduto);
    if (c.IdSistema < 0) {
        c.NomeSistema = TPF_Sistema::getNomeSistema();
        bool ok = false;
        c.IdSistema = TPF_String::GetNumber(TPF_Versao::GetCurrentVersionInformation().InternalName).toInt(&ok);
        if (!ok)
            c.IdSistema = 0;
    }
    pNome = c.NomeSistema;
    pId = c.IdSistema;
}

QString estacao()
{
    QString serial = TPF_Sistema::GetNroSerieFisicoHD(QString(TPF_Sistema::GetWindowsDrive()));
    if (serial.trimmed().isEmpty() || serial == QLatin1String("n/a"))
        serial = TPF_Sistema::GetNroSerieLogicoHD(QString(TPF_Sistema::GetWindowsDrive()));
    return serial;
}

// The default company's state and municipality code.
void empresaPadrao(QString &pUf, int &pMunicipio, int &pEmpresa)
{
    pUf.clear();
    pMunicipio = 0;
    pEmpresa = 0;
    try {
        TSysCfg *cfg = GSysCfg();
        if (!cfg || !cfg->Carregado)
            return;
        pEmpresa = cfg->Geral()->CfgDefault()->EmpresaId;
        TSysCfgEmpresa *e = cfg->Empresa(pEmpresa);
        pUf = e->UF;
        pMunicipio = e->CodigoMunicipio;
    } catch (const std::exception &) {
        pUf.clear();
    }
}

// The common part of events and screens.
TJson identificacao(int pCliente)
{
    QString nome, uf;
    int id = 0, municipio = 0, empresa = 0;
    produto(nome, id);
    empresaPadrao(uf, municipio, empresa);
    return {{"nome_sistema", nome.toStdString()}, {"id_sistema", id}, {"id_cliente", pCliente},
            {"uf_empresa", uf.toStdString()}, {"cod_municipio_empresa", municipio}};
}

void completarGeo(TJson &pObjeto, int pCliente, const QString &pEstacao)
{
    obterGeolocalizacao();
    TCache &c = cache();
    {
        std::lock_guard trava(c.TravaGeo);
        pObjeto["uf_ip"] = c.UfIp.toStdString();
        pObjeto["cod_municipio_ip"] = c.CodMunicipioIp;
        pObjeto["latitude"] = c.Latitude;
        pObjeto["longitude"] = c.Longitude;
    }
    pObjeto["homologacao"] = TServicosNolvex::ClienteTeste(pCliente);
    pObjeto["uuid_usuario"] = pEstacao.toStdString();
}

QString lerCpu(const char *pCampo)
{
    QFile f(QStringLiteral("/proc/cpuinfo"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray &l : f.readAll().split('\n'))
        if (l.startsWith(pCampo))
            return QString::fromLatin1(l.mid(l.indexOf(':') + 1)).trimmed();
    return {};
}

} // namespace

void TAnalyticsSenderTiposInitialization::INICIALIZAR()
{
    TCache &c = cache();
    {
        std::lock_guard trava(c.TravaToken);
        c.Token.clear();
    }
    std::lock_guard trava(c.TravaGeo);
    c.UfIp.clear();
    c.CodMunicipioIp = 0;
    c.Latitude = c.Longitude = 0;
}

std::function<int()> &TAnalyticsSender::Sistema()
{
    static std::function<int()> f = [] { return TPF_Sistema::getSistema(); };
    return f;
}

std::function<int()> &TAnalyticsSender::Cliente()
{
    static std::function<int()> f = [] { return TServicosNolvex::NumeroCliente(); };
    return f;
}

bool TAnalyticsSender::AguardarEnvios(int pLimiteMs)
{
    return cache().Envios.Aguardar(pLimiteMs);
}

bool TAnalyticsSender::Permitido(int pSistema, int pCliente, bool pTela)
{
    const bool produto = pSistema == 0 || pSistema == 1 || (pSistema >= 3 && pSistema <= 11) || pSistema == 30;
    if (!produto || pCliente == 0 || TServicosNolvex::Ler("ANALYTICS_URL").isEmpty())
        return false;
    return !(pTela && (pSistema == 1 || pSistema == 6));
}

bool TAnalyticsSender::PerfilVencido(const QDateTime &pUltimo, const QDateTime &pAgora)
{
    return !pUltimo.isValid() || pUltimo.daysTo(pAgora) > 20;
}

QString TAnalyticsSender::SistemaOperacional(const QString &pNome)
{
    QString r = pNome;
    qsizetype corte = r.indexOf(QLatin1String("x64"));
    if (corte < 0)
        corte = r.indexOf(QLatin1String("x86"));
    if (corte >= 0)
        r.truncate(corte);
    corte = r.indexOf(QLatin1String("build"), 0, Qt::CaseInsensitive);
    if (corte >= 0)
        r.truncate(corte);
    return r.trimmed();
}

QString TAnalyticsSender::TipoDisco()
{
    THPI hpi;
    if (!GetHPI(QDir::rootPath(), hpi) || hpi.DeviceID.isEmpty())
        return QStringLiteral("HD");
    return hpi.MediaType == QLatin1String("SSD") ? QStringLiteral("SSD") : QStringLiteral("HD");
}

TJson TAnalyticsSender::PerfilMaquina(int pCliente)
{
    struct sysinfo si {};
    const quint64 memoria =
        ::sysinfo(&si) == 0 ? quint64(si.totalram) * (si.mem_unit ? si.mem_unit : 1) / (1024 * 1024) : 0;
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    const QScreen *tela = app ? QGuiApplication::primaryScreen() : nullptr;
    const QString arquitetura = QSysInfo::currentCpuArchitecture();
    return {{"id_cliente", pCliente},
            {"sistema_operacional", SistemaOperacional(QSysInfo::prettyProductName()).toStdString()},
            {"arquitetura_so", arquitetura.contains(QLatin1String("64")) ? 64 : 32},
            {"memoria_ram_mb", memoria},
            {"resolucao_tela", tela ? QStringLiteral("%1x%2").arg(tela->size().width()).arg(tela->size().height()).toStdString()
                                    : std::string()},
            {"qtd_monitores", app ? int(QGuiApplication::screens().size()) : 0},
            {"fabricante_processador", lerCpu("vendor_id").toStdString()},
            {"modelo_processador", lerCpu("model name").toStdString()},
            {"qtd_nucleos_processador", QThread::idealThreadCount()},
            {"frequencia_processador_ghz", lerCpu("cpu MHz").toDouble() / 1000.0},
            {"uuid_usuario", estacao().toStdString()},
            {"homologacao", TServicosNolvex::ClienteTeste(pCliente)}};
}

void TAnalyticsSender::SendConfigMaquina()
{
    try {
        const int cliente = Cliente()();
        if (!Permitido(Sistema()(), cliente, false))
            return;
        const QString arquivo = nx::Paths::MachineConfigSentFile();
        QDateTime ultimo;
        QFile f(arquivo);
        if (f.open(QIODevice::ReadOnly)) {
            const QString primeira = QString::fromUtf8(f.readLine()).trimmed();
            nx::rtl::TryStrToDateTime(primeira, ultimo);
        }
        if (f.exists() && !PerfilVencido(ultimo, QDateTime::currentDateTime()))
            return;
        TJson perfil = PerfilMaquina(cliente);
        cache().Envios.Iniciar([perfil, arquivo]() mutable {
            TJson corpo = perfil;
            corpo["tipo_disco"] = TipoDisco().toStdString();
            postar(QStringLiteral("/configuracao_maquina?on_conflict=uuid_usuario"), corpo, true);
            QFile saida(arquivo);
            if (saida.open(QIODevice::WriteOnly | QIODevice::Truncate))
                QTextStream(&saida) << nx::rtl::FormatDateTime(QStringLiteral("c"), QDateTime::currentDateTime()) << "\n";
        });
    } catch (const std::exception &) {
        return;
    }
}

void TAnalyticsSender::SendEvento(const QString &pEvento)
{
    try {
        const int cliente = Cliente()();
        if (!Permitido(Sistema()(), cliente, false))
            return;
        TJson evento = identificacao(cliente);
        evento["evento"] = pEvento.toStdString();
        const QString est = estacao();
        cache().Envios.Iniciar([evento, cliente, est]() mutable {
            completarGeo(evento, cliente, est);
            postar(QStringLiteral("/eventos_usuario"), evento, false);
        });
    } catch (const std::exception &) {
        return;
    }
}

void TAnalyticsSender::SendTela(const QString &pNomeClasse, const QString &pNomeTela)
{
    try {
        const int cliente = Cliente()();
        if (!Permitido(Sistema()(), cliente, true))
            return;
        TJson tela = identificacao(cliente);
        tela["tela"] = pNomeClasse.toStdString();
        tela["titulo_tela"] = pNomeTela.toStdString();
        cache().Envios.Iniciar([tela, cliente]() mutable {
            QString est;
            {
                std::lock_guard trava(cache().TravaEstacao);
                if (cache().Estacao.isEmpty())
                    cache().Estacao = estacao();
                est = cache().Estacao;
            }
            completarGeo(tela, cliente, est);
            postar(QStringLiteral("/telas_acessadas"), tela, false);
        });
    } catch (const std::exception &) {
        return;
    }
}

void TAnalyticsSender::SendConfigBase()
{
    try {
        const int cliente = Cliente()();
        if (!Permitido(Sistema()(), cliente, false)
            || TPF_Versao::GetCurrentVersionInformation().LegalCopyright != QLatin1String("NolvexGenerico"))
            return;
        GSysCfgLoader()->Load(GSysCfg());
        QString uf;
        int municipio = 0, empresa = 0;
        empresaPadrao(uf, municipio, empresa);
        TAbsDataBase *bd = TBaseDadosPadrao::BD();
        if (empresa == 0)
            empresa = bd->GetLookup(QStringLiteral("S"), QStringLiteral("CHK_EMPRESA"), QStringLiteral("CADASTRO"),
                                    QStringLiteral("ID"), {}, nullptr, false)
                          .toInt();
        const QVariantList ultimo =
            bd->GetLookup(empresa, QStringLiteral("FK_EMPRESA"), QStringLiteral("SYS_CONFIG_ANALYTICS"),
                          QStringList{QStringLiteral("ID"), QStringLiteral("ENVIADO_DATA_HORA")},
                          TLookupCondicao(QStringLiteral("TIPO = 0")), nullptr, false);
        const QVariant id = ultimo.value(0);
        if (!id.isNull() && ultimo.value(1).toDateTime().daysTo(QDateTime::currentDateTime()) < 21)
            return;
        QString nome;
        int idSistema = 0;
        produto(nome, idSistema);
        const TConexao conexao = bd->UltimaConexao();
        cache().Envios.Iniciar([=] {
            TAbsDataBase db(nullptr);
            db.Conectar(conexao);
            const QList<TItem> itens = ItensConfiguracao(db, empresa);
            TJson corpo = TJson::array();
            for (const TItem &i : itens) {
                TJson v = TJson::array();
                for (const QString &x : i.Valores)
                    v.push_back(x.toStdString());
                corpo.push_back({{"nome_sistema", nome.toStdString()}, {"id_sistema", idSistema}, {"id_cliente", cliente},
                                 {"titulo", i.Titulo.toStdString()}, {"chave", i.Chave.toStdString()},
                                 {"valor", i.Multiplo ? std::string() : i.Valor.toStdString()},
                                 {"uf_empresa", uf.toStdString()}, {"cod_municipio_empresa", municipio},
                                 {"id_empresa", empresa}, {"homologacao", TServicosNolvex::ClienteTeste(cliente)},
                                 {"valor_multiplo", i.Multiplo ? v : TJson(nullptr)}});
            }
            postar(QStringLiteral("/configuracao_usuario"), corpo, true);
            if (id.isNull())
                db.ExecuteSQL(nullptr,
                              QStringLiteral("INSERT INTO SYS_CONFIG_ANALYTICS (ID,FK_EMPRESA, TIPO, ENVIADO_DATA_HORA) "
                                             "VALUES ((select result from sp_get_generator('GEN_SYS_CONFIG_ANALYTICS')),"
                                             "?, ?, CURRENT_TIMESTAMP)"),
                              {empresa, 0});
            else
                db.ExecuteSQL(nullptr,
                              QStringLiteral("UPDATE SYS_CONFIG_ANALYTICS SET FK_EMPRESA = ?, TIPO = ?, "
                                             "ENVIADO_DATA_HORA = CURRENT_TIMESTAMP WHERE ID = ?"),
                              {empresa, 0, id});
            db.Desconectar(true);
        });
    } catch (const std::exception &) {
        return;
    }
}
