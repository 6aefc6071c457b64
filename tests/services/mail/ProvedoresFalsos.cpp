#include "ProvedoresFalsos.h"

#include "SuporteMensageria.h"
#include "services/mail/Otr_GoogleEmailAPI.h"
#include "services/net/HttpCliente.h"
#include "services/net/NavegadorExterno.h"

#include <QCryptographicHash>
#include <QTest>

#include <nlohmann/json.hpp>

namespace teste {

NavegadorFalso::NavegadorFalso(QString pParametros) : Parametros(std::move(pParametros))
{
    AbrirNoNavegador() = [this](const QUrl &pUrl) {
        Aberto = pUrl;
        const QUrlQuery q(pUrl);
        if (Desafio)
            *Desafio = q.queryItemValue(QStringLiteral("code_challenge"));
        if (!Responder)
            return;
        const QString volta = q.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded) + QStringLiteral("/?state=")
                              + q.queryItemValue(QStringLiteral("state"), QUrl::FullyEncoded) + QLatin1Char('&') + Parametros;
        FThread = std::thread([this, volta] {
            THttpCliente cliente;
            const THttpResposta r = cliente.Get(volta);
            Status = r.Status;
            Pagina = r.Corpo;
            FPronto = true;
        });
    };
}

void NavegadorFalso::Aguardar()
{
    if (!FThread.joinable())
        return;
    (void)QTest::qWaitFor([this] { return FPronto.load(); }, 10000);
    FThread.join();
}

NavegadorFalso::~NavegadorFalso()
{
    Aguardar();
    AbrirNoNavegador() = nullptr;
}

namespace {

QByteArray s256(const QByteArray &pVerificador)
{
    return QCryptographicHash::hash(pVerificador, QCryptographicHash::Sha256)
        .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

} // namespace

ProvedoresFalsos::ProvedoresFalsos()
{
    for (const char *chave : {"GOOGLE_CONTAS_URL", "GOOGLE_TOKEN_URL", "GOOGLE_API_URL", "GMAIL_URL", "GOOGLE_PEOPLE_URL",
                              "GOOGLE_DRIVE_WEB_URL", "MICROSOFT_LOGIN_URL", "MICROSOFT_GRAPH_URL"})
        Configurar(QStringLiteral("SERVICOS"), QLatin1String(chave), Servidor.Base());
    EscoposRenovacao = TOtr_GoogleEmailAPI::Escopos().join(QLatin1Char(' ')) + QStringLiteral(" User.Read Mail.Send");
    Servidor.Responder([this](const RequisicaoHttp &r) {
        const QUrlQuery formulario(QString::fromUtf8(r.Corpo));
        const nlohmann::json json = nlohmann::json::parse(r.Corpo.toStdString(), nullptr, false);
        const auto campo = [&](const char *pNome) {
            if (json.is_object() && json.contains(pNome))
                return QString::fromStdString(json[pNome].get<std::string>());
            return formulario.queryItemValue(QLatin1String(pNome), QUrl::FullyDecoded);
        };
        if (r.Caminho == QLatin1String("/token") || r.Caminho == QLatin1String("/consumers/oauth2/v2.0/token")) {
            if (campo("grant_type") == QLatin1String("authorization_code")) {
                if (campo("code") != QLatin1String("codigo-certo") || s256(campo("code_verifier").toLatin1()) != Desafio)
                    return RespostaHttp::Json(400, R"({"error":"invalid_grant"})");
                return RespostaHttp::Json(200, R"({"access_token":"acesso-1","refresh_token":"renova-1"})");
            }
            ++Renovacoes;
            if (StatusRenovacao != 200)
                return RespostaHttp::Json(StatusRenovacao, R"({"error":"invalid_grant"})");
            const QByteArray novo = "acesso-renovado-" + QByteArray::number(Renovacoes);
            return RespostaHttp::Json(200, "{\"access_token\":\"" + novo + "\",\"refresh_token\":\"renova-novo\",\"scope\":\""
                                               + EscoposRenovacao.toUtf8() + "\"}");
        }
        if (r.Caminho == QLatin1String("/gmail/v1/users/me/messages/send") || r.Caminho == QLatin1String("/v1.0/me/sendMail")) {
            const int status = StatusEnvio.isEmpty() ? (r.Caminho.startsWith(QLatin1String("/v1.0")) ? 202 : 200)
                                                     : StatusEnvio.takeFirst();
            RespostaHttp resposta = RespostaHttp::Json(status, status == 202 ? QByteArray() : QByteArray(R"({"id":"m1"})"));
            if (status == 403)
                resposta.Texto = "Forbidden";
            return resposta;
        }
        if (r.Caminho == QLatin1String("/oauth2/v1/userinfo"))
            return RespostaHttp::Json(200, R"({"email":"conta@gmail.com","name":"Conta Google","picture":""})");
        if (r.Caminho == QLatin1String("/v1.0/me"))
            return RespostaHttp::Json(200, R"({"userPrincipalName":"conta@outlook.com"})");
        return RespostaHttp::Json(404, "{}");
    });
}

} // namespace teste
