#pragma once
// The shape of the mail providers an OAuth2 account sends through (Gmail,
// Microsoft Graph) and their factory. A client lives for one operation.
//
// Failures never raise out of SendEmail, getEmail, VerificarConta or
// Autenticar: they are registered in Erro() (shown only when
// ExibirProgress) and answered false. Only the credential fetch, the
// factory and listener errors other than a port in use raise.
//
// FalhaDeRede() tells a failure where the provider never answered (the
// network) from one where it refused: a stored token is given up only on
// a refusal.

#include "services/mail/EMailTipo.h"
#include "services/net/ProgressoServico.h"
#include "services/oauth/LoginNavegador.h"

#include <QObject>
#include <QString>

#include <initializer_list>
#include <memory>

class THttpCliente;
struct THttpResposta;

class TOtr_EmailApiBase : public QObject {
    Q_OBJECT
public:
    explicit TOtr_EmailApiBase(QObject *AOwner = nullptr);
    ~TOtr_EmailApiBase() override;

    // EEmailPrv_Outlook: Microsoft Graph; EEmailPrv_GMail: Gmail; any other
    // value raises TExceptionValidacao "Provedor de Email não implementado!".
    static std::unique_ptr<TOtr_EmailApiBase> getInstance(int pTipo);

    // Browser login; true when it succeeded and nothing was registered.
    bool Autenticar(QString &pAccessToken, QString &pRefreshToken);
    // Renews the given tokens (not interactively) and hands back the result.
    bool VerificarConta(QString &pAccessToken, QString &pRefreshToken);
    // The linked account's address; empty on failure.
    virtual QString getEmail(const QString &pAccessToken, const QString &pRefreshToken) = 0;
    virtual bool SendEmail(const QString &pAccessToken, const QString &pRefreshToken, const QString &pAssunto,
                           const QString &pMensagem, bool pIsHTML, TEMailPrioridade pPrioridade,
                           const TDestinatario &pDestinatario, const TDestinatario &pResponderPara,
                           const TDestinatario &pCopia, const TDestinatario &pCopiaOculta, const TAnexos &pAnexos) = 0;

    const QString &Erro() const { return FErro; }
    // The tokens as they are now (a send may have renewed them).
    const QString &AccessToken() const { return FAccessToken; }
    const QString &RefreshToken() const { return FRefreshToken; }
    bool FalhaDeRede() const { return FFalhaDeRede; }
    int Port() const { return FPort; }

    bool ExibirProgress = false;

protected:
    // The listener's answer to a redirect that carries the login's state.
    virtual TPaginaRetorno HTTPServerCommandGet(const TRetornoLogin &pRetorno);
    virtual QString GetUrlAutorizacao() = 0;
    virtual bool RenovarToken(bool pInterativo) = 0;
    virtual bool GetAccessToken();
    virtual void ExibirMensagemProgresso(const QString &pMensagem);
    virtual void OcultarProgresso();
    virtual void TrocarCodigoPorToken(const QString &pCode) = 0;
    virtual void RegistrarErro(const QString &pMensagem);

    // "http://127.0.0.1:" + FPort.
    QString EnderecoRedirecionamento() const;
    // The PKCE verifier of the login under way (empty outside one).
    QString VerificadorPKCE() const;
    // A request of this client; a missing answer marks FalhaDeRede.
    THttpResposta Requisitar(const QByteArray &pMetodo, const QString &pUrl, const QByteArray &pCorpo,
                             const QList<QPair<QByteArray, QByteArray>> &pCabecalhos);
    // The shared answer to the code exchange (both providers read the same
    // members and report the same texts).
    void LerTokensDaTroca(const THttpResposta &pResposta);
    // The account's address from the first non-empty of pMembros of the
    // answer to a GET of pUrl; a refused token is renewed once.
    QString ConsultarEmail(const QString &pAccessToken, const QString &pRefreshToken, const QString &pUrl,
                           const QList<QPair<QByteArray, QByteArray>> &pCabecalhos,
                           std::initializer_list<const char *> pMembros);
    // True when every scope is in the answer's blank-separated "scope".
    static bool EscoposConcedidos(const QString &pEscopos, const QStringList &pExigidos);

    std::unique_ptr<TLoginNavegador> HTTPServer;
    int FPort = 0;
    QString FAccessToken;
    QString FRefreshToken;
    QString FErro;
    bool FFalhaDeRede = false;

private:
    std::unique_ptr<THttpCliente> FHttp;
    TProgressoServico FProgress;
};
