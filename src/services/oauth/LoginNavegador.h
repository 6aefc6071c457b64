#pragma once
// The browser login of an OAuth2 provider (authorization code with PKCE):
// a listener on 127.0.0.1, on the first free port from 3000 to 5000,
// receives the provider's redirect while the waiting dialog is shown.
//
//     TLoginNavegador login;
//     login.Abrir();                                    // the port, -1 when none is free
//     login.OnRetorno = [&](const TRetornoLogin &r) { ... login.Concluir(); return TPaginaRetorno::Sucesso; };
//     bool ok = login.Executar(urlAutorizacao + login.ParametrosSeguranca());
//
// Only redirects that carry the login's own "state" reach OnRetorno; the
// code exchange must send Verificador() as "code_verifier". The listener
// runs in the main thread (the waiting dialog's loop serves it), so the
// exchange runs there too, and it stops listening when Executar returns:
// a browser that comes back after the user cancelled finds nobody.

#include <QObject>
#include <QString>
#include <QUrl>
#include <QUrlQuery>

#include <functional>
#include <memory>

class QTcpServer;
class QTcpSocket;
class TfOtr_GoogleAPILoginCallBack;

struct TRetornoLogin {
    QUrlQuery Parametros;
    // The decoded parameters, one "name=value" per line, in their order.
    QString TextoParametros;
    QString Valor(const QString &pNome) const { return Parametros.queryItemValue(pNome, QUrl::FullyDecoded); }
};

enum class TPaginaRetorno { Sucesso, ErroProvedor, SemCodigo, Consentimento };

class TLoginNavegador : public QObject {
    Q_OBJECT
public:
    static constexpr int PrimeiraPorta = 3000;
    static constexpr int UltimaPorta = 5000;

    explicit TLoginNavegador(QObject *AOwner = nullptr);
    ~TLoginNavegador() override;

    // Listens on the first port that binds; -1 when none did. Any other
    // failure than a port in use raises TExceptionErroInterno.
    int Abrir();
    int Porta() const { return FPorta; }
    // "http://127.0.0.1:" + the port: the redirect address registered with
    // the providers and sent, unencoded, in the code exchange.
    QString Redirecionamento() const;
    QString Estado() const { return FEstado; }
    QString Verificador() const { return FVerificador; }
    // "&state=...&code_challenge=...&code_challenge_method=S256".
    QString ParametrosSeguranca() const;

    // A redirect with the login's state: the page the browser gets.
    std::function<TPaginaRetorno(const TRetornoLogin &)> OnRetorno;

    // Opens the address in the browser and shows the waiting dialog; true
    // when Concluir ran before the user cancelled. Stops listening.
    bool Executar(const QUrl &pAutorizacao);
    // The usual answer to a redirect: without "code" the page that says so;
    // otherwise pTrocar exchanges the code, the wait ends with OK and the
    // browser gets the success page.
    TPaginaRetorno TrocarCodigo(const TRetornoLogin &pRetorno, const std::function<void(const QString &)> &pTrocar);
    // Closes the waiting dialog with OK (the login's callback).
    void Concluir();
    void Fechar();

    // The whole browser login of a client: a new listener in pListener (the
    // client's handler reaches it there), the port in pPorta, the address
    // pEndereco builds opened, the wait; the listener is gone afterwards.
    // Without a free port pErro gets the reason and nothing is opened.
    static bool Login(std::unique_ptr<TLoginNavegador> &pListener, int &pPorta,
                      const std::function<QString(const TLoginNavegador &)> &pEndereco,
                      std::function<TPaginaRetorno(const TRetornoLogin &)> pRetorno,
                      const std::function<void(const QString &)> &pErro);
    // The reply page (UTF-8 HTML).
    static QByteArray Pagina(TPaginaRetorno pPagina);
    // The parameter text of a query (one decoded "name=value" per line).
    static QString TextoDe(const QUrlQuery &pParametros);

private:
    void atender(QTcpSocket *pSocket);
    void responder(QTcpSocket *pSocket, const QByteArray &pLinhaStatus, const QByteArray &pCorpo);

    std::unique_ptr<QTcpServer> FServidor;
    int FPorta = 0;
    QString FEstado;
    QString FVerificador;
    TfOtr_GoogleAPILoginCallBack *FDialogo = nullptr;
    bool FConcluido = false;
};
