#pragma once
// The outside peers of the OAuth2 tests: a browser that follows the login
// address back to the program's listener (on a thread of its own, as a
// real browser is another process), and the Google and Microsoft token,
// mail and profile endpoints on one local HTTPS server.

#include "support/ServidoresTeste.h"

#include <QString>
#include <QUrl>
#include <QUrlQuery>

#include <atomic>
#include <thread>

namespace teste {

class NavegadorFalso {
public:
    // pParametros are added to the redirect after the state ("code=...").
    explicit NavegadorFalso(QString pParametros = QStringLiteral("code=codigo-certo"));
    ~NavegadorFalso();

    // Takes the place of the program's browser while it lives.
    QUrl Aberto;          // the login address the program opened
    QByteArray Pagina;    // what the listener answered
    int Status = 0;
    QString Parametros;
    bool Responder = true; // false: the user never comes back
    QString *Desafio = nullptr; // receives the login's PKCE challenge
    QUrlQuery Query() const { return QUrlQuery(Aberto); }

    // Waits (serving the program's events) until the browser got its page.
    void Aguardar();

private:
    std::thread FThread;
    std::atomic<bool> FPronto{false};
};

// The providers: "/token" (Google, JSON), "/consumers/oauth2/v2.0/token"
// (Microsoft, form), "/oauth2/v1/userinfo", "/gmail/v1/users/me/messages/send",
// "/v1.0/me", "/v1.0/me/sendMail". Settings point every provider at it.
class ProvedoresFalsos {
public:
    ProvedoresFalsos();

    ServidorHttp Servidor{&Certificado::Servidor()};
    // What the next renewal grants.
    QString EscoposRenovacao;
    int StatusRenovacao = 200;
    // Statuses the send endpoints answer, in order (then 200/202).
    QList<int> StatusEnvio;
    // The PKCE challenge the last login address carried.
    QString Desafio;
    int Renovacoes = 0;
};

} // namespace teste
