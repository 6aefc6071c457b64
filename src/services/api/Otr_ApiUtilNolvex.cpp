#include "services/api/Otr_ApiUtilNolvex.h"

#include "common/DadosGerais.h"
#include "common/Exceptions.h"
#include "services/net/ConfiguracaoServicos.h"
#include "services/net/HttpCliente.h"
#include "services/net/JsonServicos.h"
#include "util/PF_Criptografia.h"

#include <QCoreApplication>
#include <QThread>

#include <iterator>
#include <utility>

namespace {

const char *const kNomesController[] = {"BaseLegal",  "Notificacao",  "Nolvex",       "Contingencia", "Calendario",
                                        "Analytics",  "RelDinamico",  "ModuloPerfil", "AssinaturaAC", "Replicacao"};
static_assert(std::size(kNomesController) == TApUtlUsr_Replicacao + 1);

const QString kSecao = QStringLiteral("API_UTIL");
const QString kSemConexao = QStringLiteral("Não foi possível se conectar com a API UTIL. Sem conexão com a internet!");
const QString kErroNaoIdentificado = QStringLiteral("Ocorreu um erro não identificado ao consultar API Util Nolvex!");

bool naThreadPrincipal()
{
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

// The path with every "{name}" (case ignored) replaced by its value,
// percent-encoded.
QString caminho(QString pModelo, std::initializer_list<std::pair<const char *, QString>> pValores)
{
    for (const auto &[nome, valor] : pValores)
        pModelo.replace(QLatin1Char('{') + QLatin1String(nome) + QLatin1Char('}'), THttpCliente::Codificar(valor),
                        Qt::CaseInsensitive);
    return pModelo;
}

QByteArray corpo(const TOtr_ApiUtilNolvex::TJson &pDados)
{
    return JsonBytes(pDados);
}

} // namespace

QString NomeControllerApiUtil(TApiUtilControllers pController)
{
    return QLatin1String(kNomesController[pController]);
}

std::function<bool()> &TOtr_ApiUtilNolvex::StatusInternet()
{
    static std::function<bool()> status;
    return status;
}

TOtr_ApiUtilNolvex::TOtr_ApiUtilNolvex(QObject *AOwner) : QObject(AOwner), FClient(std::make_unique<THttpCliente>())
{
    FClient->setCookies(true);
    FClient->setConexaoDireta(true);
    FClient->setCabecalho("Content-Type", "application/json");
    FClient->setTempoResposta(10000);
    Relogio = [] { return QDateTime::currentDateTime(); };
    const bool homologacao = DadosGerais && DadosGerais->HomologacaoAPIUtil();
    FUrl = homologacao ? QStringLiteral("http://") + TConfiguracaoServicos::Ler(kSecao, QStringLiteral("HOST_HOMOLOGACAO"))
                       : QStringLiteral("https://") + TConfiguracaoServicos::Ler(kSecao, QStringLiteral("HOST"));
    FUrl += QStringLiteral("/api");
}

TOtr_ApiUtilNolvex::~TOtr_ApiUtilNolvex() = default;

// ---------------------------------------------------------------- frame

bool TOtr_ApiUtilNolvex::requisitar(const QByteArray &pVerbo, const QString &pUrl, const QByteArray &pCorpo,
                                    TJson *pSaida)
{
    if (naThreadPrincipal() && StatusInternet() && !StatusInternet()()) {
        FResponseCode = 0;
        FResponse.clear();
        FErro = kSemConexao;
        return false;
    }
    const THttpResposta r = FClient->Enviar(pVerbo, pUrl, pCorpo);
    FResponseCode = r.Status;
    FResponse = QString::fromUtf8(r.Corpo);
    FErro = r.Status == 0 ? r.Erro : QString();
    if (r.Status == 200) {
        if (pSaida) {
            *pSaida = JsonDe(r.Corpo);
            if (pSaida->is_discarded()) {
                *pSaida = TJson();
                FErro = QStringLiteral("Resposta inválida da API Util: ") + FResponse;
                return false;
            }
        }
        return true;
    }
    if (FErro.isEmpty())
        interpretarErro();
    return false;
}

void TOtr_ApiUtilNolvex::interpretarErro()
{
    const TJson erro = JsonDe(FResponse.toUtf8());
    if (!erro.is_object())
        FErro = FResponse;
    else if (JsonTem(erro, "erro"))
        FErro = JsonTexto(erro, "erro");
    else if (JsonTem(erro, "error"))
        FErro = JsonTexto(erro, "error");
    else
        FErro = kErroNaoIdentificado;
}

bool TOtr_ApiUtilNolvex::chamar(TApiUtilControllers pController, const QByteArray &pVerbo, const char *pVersao,
                                const QString &pCaminho, const QByteArray &pCorpo, TJson *pSaida)
{
    if (pSaida)
        *pSaida = TJson();
    // Offline, the login (or the request itself) is refused the same way.
    try {
        FClient->setCabecalho("Authorization", "bearer " + bearer(pController).toUtf8());
    } catch (const std::exception &) {
        return false; // FErro holds the login's error
    }
    return requisitar(pVerbo, FUrl + QLatin1Char('/') + QLatin1String(pVersao) + QLatin1Char('/') + pCaminho, pCorpo,
                      pSaida);
}

QString TOtr_ApiUtilNolvex::bearer(TApiUtilControllers pController)
{
    const auto it = FBearer.constFind(pController);
    if (it != FBearer.constEnd() && Relogio() <= it->Expire)
        return it->Bearer;
    const QString nome = NomeControllerApiUtil(pController).toUpper();
    TJson resposta;
    if (!login(TConfiguracaoServicos::Ler(kSecao, nome + QStringLiteral("_USUARIO")),
               TConfiguracaoServicos::Ler(kSecao, nome + QStringLiteral("_SENHA")), resposta))
        throw TExceptionErroInterno(FErro);
    TRecBearer novo;
    novo.Expire = Relogio().addSecs(55 * 60);
    novo.Bearer = JsonTexto(resposta, "access_token");
    FBearer.insert(pController, novo);
    return novo.Bearer;
}

bool TOtr_ApiUtilNolvex::login(const QString &pControllername, const QString &pPassword, TJson &pResultado)
{
    pResultado = TJson();
    FClient->setCabecalho("Authorization", {});
    TJson dados;
    dados["username"] = pControllername.toStdString();
    dados["password"] = pPassword.toStdString();
    return requisitar("POST", FUrl + QStringLiteral("/v2/sys/login"), corpo(dados), &pResultado);
}

void TOtr_ApiUtilNolvex::tempoReformaTributaria()
{
    FClient->setTempoConexao(60000);
    FClient->setTempoResposta(120000);
}

// ---------------------------------------------------------------- calls

bool TOtr_ApiUtilNolvex::analyticsConfiguracaoMobile(TApiUtilControllers pController, const TJson &pDados)
{
    return chamar(pController, "POST", "v2", QStringLiteral("analytics/configuracaomobile"), corpo(pDados), nullptr);
}

bool TOtr_ApiUtilNolvex::analyticsControleTerminal(TApiUtilControllers pController, const TJson &pDados)
{
    return chamar(pController, "POST", "v2", QStringLiteral("analytics/configuracaoterminal"), corpo(pDados), nullptr);
}

bool TOtr_ApiUtilNolvex::analyticsParametros(TApiUtilControllers pController, const TJson &pDados)
{
    return chamar(pController, "POST", "v2", QStringLiteral("analytics/parametros"), corpo(pDados), nullptr);
}

bool TOtr_ApiUtilNolvex::analyticsParametrosImpresso(TApiUtilControllers pController, const TJson &pDados)
{
    return chamar(pController, "POST", "v2", QStringLiteral("analytics/parametrosimpresso"), corpo(pDados), nullptr);
}

bool TOtr_ApiUtilNolvex::analyticsTerminalKiosk(TApiUtilControllers pController, const TJson &pDados)
{
    return chamar(pController, "POST", "v2", QStringLiteral("analytics/terminalkiosk"), corpo(pDados), nullptr);
}

bool TOtr_ApiUtilNolvex::logBaseLegal(TApiUtilControllers pController, const TJson &pDados)
{
    return chamar(pController, "POST", "v2", QStringLiteral("baselegal/logbaselegal"), corpo(pDados), nullptr);
}

bool TOtr_ApiUtilNolvex::ReplicadorAtualizacaoBase(TApiUtilControllers pController, const TJson &pDados)
{
    return chamar(pController, "POST", "v1", QStringLiteral("replicacao/replicadoratualizacaobase"), corpo(pDados),
                  nullptr);
}

bool TOtr_ApiUtilNolvex::ValidaUsuario(TApiUtilControllers pController, const QString &pUsuario, const QString &pSenha)
{
    TJson dados;
    dados["user"] = pUsuario.toStdString();
    dados["password"] = pSenha.toStdString();
    return chamar(pController, "POST", "v1", QStringLiteral("nolvex/validausuario"), corpo(dados), nullptr);
}

bool TOtr_ApiUtilNolvex::AtualizaReplicadorSatelite(TApiUtilControllers pController, const TJson &pDados,
                                                    TJson &pJsonDocument)
{
    return chamar(pController, "POST", "v1", QStringLiteral("replicacao/atualizareplicadorsatelite"), corpo(pDados),
                  &pJsonDocument);
}

bool TOtr_ApiUtilNolvex::CadastraAtualizacao(TApiUtilControllers pController, const TJson &pDados,
                                             TJson &pJsonDocument)
{
    return chamar(pController, "POST", "v2", QStringLiteral("replicacao/cadastroatualiza"), corpo(pDados),
                  &pJsonDocument);
}

bool TOtr_ApiUtilNolvex::AtualizaOperacao(TApiUtilControllers pController, const TJson &pDados, TJson &pJsonDocument)
{
    return chamar(pController, "POST", "v1", QStringLiteral("replicacao/atualizaoperacao"), corpo(pDados),
                  &pJsonDocument);
}

bool TOtr_ApiUtilNolvex::generateAssinaturaAC(TApiUtilControllers pController, const TJson &pDados,
                                              TJson &pJsonDocument)
{
    return chamar(pController, "POST", "v3", QStringLiteral("assinaturas/assinaturasat"), corpo(pDados),
                  &pJsonDocument);
}

bool TOtr_ApiUtilNolvex::AtualizarLayoutCliente(TApiUtilControllers pController, const QString &pParametro,
                                                TJson &pResultado)
{
    return chamar(pController, "POST", "v2", QStringLiteral("relatorio/atualizar_cliente"), pParametro.toUtf8(),
                  &pResultado);
}

bool TOtr_ApiUtilNolvex::ConsultarRelatorios(TApiUtilControllers pController, const QString &pParametro,
                                             TJson &pResultado)
{
    return chamar(pController, "POST", "v2", QStringLiteral("relatorio/modificacao"), pParametro.toUtf8(), &pResultado);
}

bool TOtr_ApiUtilNolvex::ConsultarRelatoriosCliente(TApiUtilControllers pController, const QString &pEmpresaID,
                                                    const QString &pData, TJson &pResultado)
{
    return chamar(pController, "GET", "v2",
                  caminho(QStringLiteral("relatorio/modificacao_cliente?id_cliente={id_cliente}&date_time={date_time}"),
                          {{"id_cliente", pEmpresaID}, {"date_time", pData}}),
                  {}, &pResultado);
}

bool TOtr_ApiUtilNolvex::CambioDolar(TApiUtilControllers pController, TJson &pResultado)
{
    return chamar(pController, "GET", "v1", QStringLiteral("cambio/cambiodolar"), {}, &pResultado);
}

bool TOtr_ApiUtilNolvex::ConsultaAliquota(TApiUtilControllers pController, const QString &pUpdateAt,
                                          TJson &pJsonDocument)
{
    tempoReformaTributaria();
    return chamar(pController, "GET", "v1",
                  caminho(QStringLiteral("reformatributaria/aliquota?update_at={update_at}"), {{"update_at", pUpdateAt}}),
                  {}, &pJsonDocument);
}

bool TOtr_ApiUtilNolvex::ConsultacClassTrib(TApiUtilControllers pController, const QString &pUpdateAt,
                                            TJson &pJsonDocument)
{
    tempoReformaTributaria();
    return chamar(pController, "GET", "v2",
                  caminho(QStringLiteral("reformatributaria/cclasstrib?update_at={update_at}"), {{"update_at", pUpdateAt}}),
                  {}, &pJsonDocument);
}

bool TOtr_ApiUtilNolvex::ConsultaIBSMunicipal(TApiUtilControllers pController, const QString &pUpdateAt,
                                              TJson &pJsonDocument)
{
    tempoReformaTributaria();
    return chamar(pController, "GET", "v1",
                  caminho(QStringLiteral("reformatributaria/ibsmunicipal?update_at={update_at}"),
                          {{"update_at", pUpdateAt}}),
                  {}, &pJsonDocument);
}

bool TOtr_ApiUtilNolvex::ConsultaListaServicoNacional(TApiUtilControllers pController, const QString &pUpdateAt,
                                                      TJson &pJsonDocument)
{
    tempoReformaTributaria();
    return chamar(pController, "GET", "v1",
                  caminho(QStringLiteral("reformatributaria/listaserviconacional?update_at={update_at}"),
                          {{"update_at", pUpdateAt}}),
                  {}, &pJsonDocument);
}

bool TOtr_ApiUtilNolvex::ConsultaFeriados(TApiUtilControllers pController, int pAno, const QString &pEstado,
                                          const QString &pCidade, TJson &pResultado)
{
    return chamar(pController, "GET", "v1",
                  caminho(QStringLiteral("calendario/feriados?ano={ano}&estado={estado}&cidade={cidade}"),
                          {{"ano", QString::number(pAno)}, {"estado", pEstado}, {"cidade", pCidade}}),
                  {}, &pResultado);
}

bool TOtr_ApiUtilNolvex::ContingenciaFiscal(TApiUtilControllers pController, const QString &pUF, TJson &pResultado)
{
    return chamar(pController, "GET", "v1",
                  caminho(QStringLiteral("contingencia/contingenciafiscal?UF={uf}"), {{"uf", pUF}}), {}, &pResultado);
}

bool TOtr_ApiUtilNolvex::NotificacaoCliente(TApiUtilControllers pController, const QString &pIdCliente,
                                            const QString &pIdSistema, const QDateTime &pDataHora,
                                            TJson &pJsonDocument)
{
    const QString dataHora = pDataHora.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss.zzz"));
    return chamar(pController, "GET", "v3",
                  caminho(QStringLiteral("notificacao/notificacao?empresa_id={id_empresa}&sistema_id={id_sistema}"
                                         "&data_hora={hora_data}"),
                          {{"id_empresa", pIdCliente}, {"id_sistema", pIdSistema}, {"hora_data", dataHora}}),
                  {}, &pJsonDocument);
}

bool TOtr_ApiUtilNolvex::ReplicadorCentral(TApiUtilControllers pController, int pTipo, int pIDCliente,
                                           TJson &pJsonDocument)
{
    return chamar(pController, "GET", "v1",
                  caminho(QStringLiteral("replicacao/replicador_central?tipo={tipo}&id_cliente={id_cliente}"),
                          {{"tipo", QString::number(pTipo)}, {"id_cliente", QString::number(pIDCliente)}}),
                  {}, &pJsonDocument);
}

bool TOtr_ApiUtilNolvex::ConsultaOperacao(TApiUtilControllers pController, const QString &pProtocolo,
                                          const QString &pToken, const QString &pTipos, TJson &pJsonDocument)
{
    QString c = QStringLiteral("replicacao/consultaoperacao");
    bool primeiro = true;
    for (const auto &[nome, valor] : {std::pair{"protocolo", pProtocolo}, {"token", pToken}, {"tipo", pTipos}}) {
        if (valor.trimmed().isEmpty())
            continue;
        c += (primeiro ? QLatin1Char('?') : QLatin1Char('&')) + QLatin1String(nome) + QLatin1Char('=')
             + THttpCliente::Codificar(valor);
        primeiro = false;
    }
    return chamar(pController, "GET", "v1", c, {}, &pJsonDocument);
}

bool TOtr_ApiUtilNolvex::GeraCoordenada(TApiUtilControllers pController, const QString &pEndereco,
                                        const QString &pUser, TJson &pJsonDocument)
{
    return chamar(pController, "GET", "v1",
                  caminho(QStringLiteral("util/localizacao?endereco={endereco}&user={user}"),
                          {{"endereco", pEndereco}, {"user", pUser}}),
                  {}, &pJsonDocument);
}

bool TOtr_ApiUtilNolvex::moduloPorPerfil(TApiUtilControllers pController, TJson &pResultado)
{
    return chamar(pController, "GET", "v2", QStringLiteral("modulos/modulosporperfil"), {}, &pResultado);
}

bool TOtr_ApiUtilNolvex::consultaToken(TApiUtilControllers pController, const char *pCaminho, QString &pClientId,
                                       QString &pClientSecret)
{
    pClientId.clear();
    pClientSecret.clear();
    TJson resposta;
    if (!chamar(pController, "GET", "v1", QLatin1String(pCaminho), {}, &resposta))
        return false;
    try {
        const QString chave = TConfiguracaoServicos::Exigir(kSecao, QStringLiteral("CHAVE_CREDENCIAIS"));
        pClientId = TPF_Criptografia::DescriptografarAES256(JsonTexto(resposta, "client_id"), chave);
        pClientSecret = TPF_Criptografia::DescriptografarAES256(JsonTexto(resposta, "client_secret"), chave);
    } catch (const std::exception &e) {
        pClientId.clear();
        pClientSecret.clear();
        FErro = QString::fromUtf8(e.what());
        return false;
    }
    return true;
}

bool TOtr_ApiUtilNolvex::ConsultaTokenGoogle(TApiUtilControllers pController, QString &pClientId,
                                             QString &pClientSecret)
{
    return consultaToken(pController, "tokens/googletoken", pClientId, pClientSecret);
}

bool TOtr_ApiUtilNolvex::ConsultaTokenMicrosoft(TApiUtilControllers pController, QString &pClientId,
                                                QString &pClientSecret)
{
    return consultaToken(pController, "tokens/microsofttoken", pClientId, pClientSecret);
}
