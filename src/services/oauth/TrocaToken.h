#pragma once
// The requests and answers of an OAuth2 code exchange and token renewal
// that the Google clients share, and the reading of an exchange's answer,
// which the Microsoft client shares too.

#include <QString>
#include <QStringList>

struct THttpResposta;
class THttpCliente;

struct TResultadoTroca {
    bool Ok = false;
    QString AccessToken;
    QString RefreshToken;
    QString Erro; // the text to register when not Ok
};

// 401: "Erro de autenticação: código 401 - token inválido ou expirado.";
// another status than 200: "Erro ao tentar autenticar: " + the status
// text; both tokens required.
TResultadoTroca LerRespostaTroca(const THttpResposta &pResposta);

namespace oauthgoogle {

// The browser address of a Google login asking for the scopes (each
// followed by a blank), with a refresh token and the consent page.
QString UrlAutorizacao(const QStringList &pEscopos, const QString &pRedirecionamento);
THttpResposta TrocarCodigo(THttpCliente &pCliente, const QString &pCodigo, const QString &pRedirecionamento,
                           const QString &pVerificador);
THttpResposta Renovar(THttpCliente &pCliente, const QString &pRefreshToken);

} // namespace oauthgoogle
