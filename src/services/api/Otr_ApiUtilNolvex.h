#pragma once
// Client of the maker's utility REST API. The API is divided into
// controllers, each with its own login pair (installation settings,
// section [API_UTIL], keys <controller>_USUARIO and <controller>_SENHA); the
// client logs in per controller and keeps each bearer token for 55 minutes
// in its own cache, so a new client starts with none.
//
// Every call answers true or false and never raises for network, HTTP or
// login failures: after false, Erro() tells why. ResponseCode() and
// Response() hold the status and the body of the last request that got an
// answer (0 and empty after a network error or a call refused offline).
// A client belongs to one thread; a thread that calls the API keeps one.
//
// Addresses: [API_UTIL] HOST (production, over HTTPS) and HOST_HOMOLOGACAO
// (the homologation service, over plain HTTP, chosen by the session flag
// HomologacaoAPIUtil); both under the path "/api". Values put into a path
// are percent-encoded, and no password travels in an address.

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QString>

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>

class THttpCliente;

enum TApiUtilControllers : int {
    TApUtlUsr_BaseLegal = 0,
    TApUtlUsr_Notificacao = 1,
    TApUtlUsr_Nolvex = 2,
    TApUtlUsr_Contingencia = 3,
    TApUtlUsr_Calendario = 4,
    TApUtlUsr_Analytics = 5,
    TApUtlUsr_RelDinamico = 6,
    TApUtlUsr_ModuloPerfil = 7,
    TApUtlUsr_AssinaturaAC = 8,
    TApUtlUsr_Replicacao = 9,
};

// The name of a controller in the settings ("Nolvex" gives the keys
// NOLVEX_USUARIO and NOLVEX_SENHA).
QString NomeControllerApiUtil(TApiUtilControllers pController);

struct TRecBearer {
    QString Bearer;
    QDateTime Expire; // local time after which the token is renewed
};

class TOtr_ApiUtilNolvex : public QObject {
    Q_OBJECT
public:
    using TJson = nlohmann::ordered_json;

    explicit TOtr_ApiUtilNolvex(QObject *AOwner = nullptr);
    ~TOtr_ApiUtilNolvex() override;

    int ResponseCode() const { return FResponseCode; }
    const QString &Response() const { return FResponse; }
    const QString &Erro() const { return FErro; }
    const QString &Url() const { return FUrl; }
    THttpCliente &Client() { return *FClient; }

    // Whether the program is online (the shell's internet status). Calls
    // from the main thread are refused while it answers false; without it
    // they proceed.
    static std::function<bool()> &StatusInternet();
    // The clock of the token cache (local time).
    std::function<QDateTime()> Relogio;

    // ---- calls without a result document: true on status 200
    bool analyticsConfiguracaoMobile(TApiUtilControllers pController, const TJson &pDados);
    bool analyticsControleTerminal(TApiUtilControllers pController, const TJson &pDados);
    bool analyticsParametros(TApiUtilControllers pController, const TJson &pDados);
    bool analyticsParametrosImpresso(TApiUtilControllers pController, const TJson &pDados);
    bool analyticsTerminalKiosk(TApiUtilControllers pController, const TJson &pDados);
    bool logBaseLegal(TApiUtilControllers pController, const TJson &pDados);
    bool ReplicadorAtualizacaoBase(TApiUtilControllers pController, const TJson &pDados);
    // The user's name and password go in the body (never in the address).
    bool ValidaUsuario(TApiUtilControllers pController, const QString &pUsuario, const QString &pSenha);

    // ---- calls with a result document (cleared at entry, filled on 200)
    bool AtualizaReplicadorSatelite(TApiUtilControllers pController, const TJson &pDados, TJson &pJsonDocument);
    bool CadastraAtualizacao(TApiUtilControllers pController, const TJson &pDados, TJson &pJsonDocument);
    bool AtualizaOperacao(TApiUtilControllers pController, const TJson &pDados, TJson &pJsonDocument);
    bool generateAssinaturaAC(TApiUtilControllers pController, const TJson &pDados, TJson &pJsonDocument);
    // pParametro is JSON text, sent as given.
    bool AtualizarLayoutCliente(TApiUtilControllers pController, const QString &pParametro, TJson &pResultado);
    bool ConsultarRelatorios(TApiUtilControllers pController, const QString &pParametro, TJson &pResultado);
    bool ConsultarRelatoriosCliente(TApiUtilControllers pController, const QString &pEmpresaID, const QString &pData,
                                    TJson &pResultado);
    bool CambioDolar(TApiUtilControllers pController, TJson &pResultado);
    // The four tax-reform tables: the client's time limits become 60 s to
    // connect and 120 s to answer, and stay so for its later calls.
    bool ConsultaAliquota(TApiUtilControllers pController, const QString &pUpdateAt, TJson &pJsonDocument);
    bool ConsultacClassTrib(TApiUtilControllers pController, const QString &pUpdateAt, TJson &pJsonDocument);
    bool ConsultaIBSMunicipal(TApiUtilControllers pController, const QString &pUpdateAt, TJson &pJsonDocument);
    bool ConsultaListaServicoNacional(TApiUtilControllers pController, const QString &pUpdateAt,
                                      TJson &pJsonDocument);
    bool ConsultaFeriados(TApiUtilControllers pController, int pAno, const QString &pEstado, const QString &pCidade,
                          TJson &pResultado);
    bool ContingenciaFiscal(TApiUtilControllers pController, const QString &pUF, TJson &pResultado);
    bool NotificacaoCliente(TApiUtilControllers pController, const QString &pIdCliente, const QString &pIdSistema,
                            const QDateTime &pDataHora, TJson &pJsonDocument);
    bool ReplicadorCentral(TApiUtilControllers pController, int pTipo, int pIDCliente, TJson &pJsonDocument);
    // Each of protocolo, token and tipo is added only when not blank.
    bool ConsultaOperacao(TApiUtilControllers pController, const QString &pProtocolo, const QString &pToken,
                          const QString &pTipos, TJson &pJsonDocument);
    bool GeraCoordenada(TApiUtilControllers pController, const QString &pEndereco, const QString &pUser,
                        TJson &pJsonDocument);
    bool moduloPorPerfil(TApiUtilControllers pController, TJson &pResultado);
    // The OAuth client credentials of the Google and Microsoft applications,
    // deciphered under [API_UTIL] CHAVE_CREDENCIAIS.
    bool ConsultaTokenGoogle(TApiUtilControllers pController, QString &pClientId, QString &pClientSecret);
    bool ConsultaTokenMicrosoft(TApiUtilControllers pController, QString &pClientId, QString &pClientSecret);

    // The login of a controller's pair; its "access_token" is the token.
    bool login(const QString &pControllername, const QString &pPassword, TJson &pResultado);

    // The cached token of a controller (tests and diagnostics).
    const QHash<int, TRecBearer> &Tokens() const { return FBearer; }

private:
    bool chamar(TApiUtilControllers pController, const QByteArray &pVerbo, const char *pVersao, const QString &pCaminho,
                const QByteArray &pCorpo, TJson *pSaida);
    bool requisitar(const QByteArray &pVerbo, const QString &pUrl, const QByteArray &pCorpo, TJson *pSaida);
    QString bearer(TApiUtilControllers pController);
    bool consultaToken(TApiUtilControllers pController, const char *pCaminho, QString &pClientId,
                       QString &pClientSecret);
    void tempoReformaTributaria();
    void interpretarErro();

    std::unique_ptr<THttpCliente> FClient;
    int FResponseCode = 0;
    QString FResponse;
    QString FErro;
    QString FUrl;
    QHash<int, TRecBearer> FBearer;
};
