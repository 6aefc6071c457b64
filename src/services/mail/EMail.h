#pragma once
// The one place where the system sends e-mail. An account (a row of table
// EMAIL, or one of the two predefined accounts of the installation) sends a
// list of messages over SMTP or, for an account linked by OAuth2, through
// its provider's mail API.
//
// A send runs in the calling thread (optionally with a progress display)
// or on a background thread that reports through events; background sends
// run one after another, each with a database connection of its own.
//
// SMTP security of an account with Autenticacao: TipoAutenticacao
// EmailAut_TLS asks for STARTTLS with TLS 1.2 or later; the kinds below it
// connect over TLS from the start (any version). Without Autenticacao the
// connection is plain. TLS always verifies the server's certificate and
// name.
//
// Predefined accounts: installation settings [EMAIL_PADRAO] (the no-reply
// account) and [EMAIL_PONTO] (the time-clock account), keys HOST, EMAIL and
// SENHA, and PORTA when not 587.

#include "services/mail/EMailTipo.h"

#include <QVariant>

#include <functional>

class TAbsTransaction;

class T_EMail {
public:
    T_EMail() = delete;

    // The progress event the calling-thread sends forward to (the e-mail
    // send service sets it before each send).
    static TAbsProgressEvent &ProgressEvent();

    // Id 0: the default account. Otherwise the EMAIL row (an unknown id
    // gives an empty record). An OAuth2 account's tokens are renewed and a
    // renewal is saved; a token the provider refuses is erased, one that
    // could not be checked for lack of network is kept.
    static TEMailConfig GetConfig(int pEmailID, TAbsTransaction *pTransaction);
    static TEMailConfig GetConfigPadrao(const QString &pEmpresaNome);
    // The account of the columns of an EMAIL row (pValor reads one column;
    // null for an absent value), tokens as stored, not verified.
    static TEMailConfig ConfigDaLinha(const std::function<QVariant(const char *pColuna)> &pValor);
    static TEMailConfig GetConfigPonto(const QString &pNome);

    // Sends every message in the calling thread; pExibeMsg shows progress.
    // Raises on the first failure; later messages are not sent.
    static void Enviar(const TEMailConfig &pConfig, const TMensagens &pEmails, bool pExibeMsg);
    // The account by id with its format replaced by pFormato; in the
    // background when pSegundoPlano, else here with progress.
    static void Enviar(int pEmailID, const TMensagens &pEmails, bool pSegundoPlano, TEmailFormato pFormato);
    // As Enviar by id; id 0 is the time-clock account; the sender name is
    // pNomeConfig.
    static void EnviarPonto(int pEmailID, const TMensagens &pEmails, bool pSegundoPlano, TEmailFormato pFormato,
                            TAbsTransaction *pTransaction, const QString &pNomeConfig);
    static void EnviarSegundoPlano(const TEMailConfig &pConfig, const TMensagens &pEmails,
                                   const TEventosEmailsSegundoPlano &pEventos);
    static void EnviarSegundoPlano(const TEMailConfig &pConfig, const TMensagens &pEmails);
    // Waits until every background send ended (the program's end, tests).
    static void AguardarSegundoPlano();

    // Connects and logs in; true, or raises as a send does.
    static bool TestarConexao(const TEMailConfig &pConfig);
    static bool ValidarEmail(const QString &pEmail);
    static void INICIALIZAR();

    static TArrayOfByte getControlerC(const QString &pValue);
    static QString getController(const TArrayOfByte &pController);
    static void AddTDestinatario(TDestinatario &pDestinatario, const QString &pValor);
    static void AddTAnexos(TAnexos &pAnexos, const QString &pValor);
    static TDestinatario ArrayToTDestinatario(const QStringList &pArray);
    static TAnexos ArrayToTAnexos(const QStringList &pArray);

    // Stores an OAuth2 account's tokens, enciphered.
    static void SalvarTokens(int pEmailID, const QString &pAccessToken, const QString &pRefreshToken,
                             TAbsTransaction &pTransaction);
};

// The progress display of a send in the calling thread.
class TEmailProgressoEnvio {
public:
    virtual ~TEmailProgressoEnvio() = default;
    virtual void ShowMessage(const QString &pMessage) = 0;
};
