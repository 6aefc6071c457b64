#include "services/oauth/TrocaToken.h"

#include "services/net/HttpCliente.h"
#include "services/net/JsonServicos.h"
#include "services/oauth/CredenciaisOAuth.h"

TResultadoTroca LerRespostaTroca(const THttpResposta &pResposta)
{
    TResultadoTroca r;
    if (pResposta.Status == 401) {
        r.Erro = QStringLiteral("Erro de autenticação: código 401 - token inválido ou expirado.");
        return r;
    }
    if (pResposta.Status != 200) {
        r.Erro = QStringLiteral("Erro ao tentar autenticar: ")
                 + (pResposta.Status == 0 ? pResposta.Erro : pResposta.StatusTexto);
        return r;
    }
    const TJsonServico json = JsonDe(pResposta.Corpo);
    if (!JsonTem(json, "access_token") || !JsonTem(json, "refresh_token")) {
        r.Erro = QStringLiteral("Erro ao tentar autenticar: a resposta não trouxe os tokens.");
        return r;
    }
    r.Ok = true;
    r.AccessToken = JsonTexto(json, "access_token");
    r.RefreshToken = JsonTexto(json, "refresh_token");
    return r;
}

namespace oauthgoogle {

namespace {

THttpResposta postarToken(THttpCliente &pCliente, const TJsonServico &pCorpo)
{
    return pCliente.Enviar("POST", enderecos::GoogleToken() + QStringLiteral("/token"), JsonBytes(pCorpo),
                           {{"Content-Type", "application/json"}});
}

} // namespace

QString UrlAutorizacao(const QStringList &pEscopos, const QString &pRedirecionamento)
{
    QString escopos;
    for (const QString &e : pEscopos)
        escopos += e + QLatin1Char(' ');
    return enderecos::GoogleContas() + QStringLiteral("/o/oauth2/auth?client_id=")
           + THttpCliente::Codificar(TCredenciaisOAuth::Google().ClientId()) + QStringLiteral("&redirect_uri=")
           + THttpCliente::Codificar(pRedirecionamento) + QStringLiteral("&response_type=code&scope=")
           + THttpCliente::Codificar(escopos) + QStringLiteral("&access_type=offline&prompt=consent");
}

THttpResposta TrocarCodigo(THttpCliente &pCliente, const QString &pCodigo, const QString &pRedirecionamento,
                           const QString &pVerificador)
{
    TJsonServico corpo;
    corpo["code"] = Utf8(pCodigo);
    corpo["client_id"] = Utf8(TCredenciaisOAuth::Google().ClientId());
    corpo["client_secret"] = Utf8(TCredenciaisOAuth::Google().ClientSecret());
    corpo["redirect_uri"] = Utf8(pRedirecionamento);
    corpo["grant_type"] = "authorization_code";
    corpo["code_verifier"] = Utf8(pVerificador);
    return postarToken(pCliente, corpo);
}

THttpResposta Renovar(THttpCliente &pCliente, const QString &pRefreshToken)
{
    TJsonServico corpo;
    corpo["client_id"] = Utf8(TCredenciaisOAuth::Google().ClientId());
    corpo["client_secret"] = Utf8(TCredenciaisOAuth::Google().ClientSecret());
    corpo["refresh_token"] = Utf8(pRefreshToken);
    corpo["grant_type"] = "refresh_token";
    return postarToken(pCliente, corpo);
}

} // namespace oauthgoogle
