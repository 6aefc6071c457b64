#include "services/mail/Otr_GoogleEmailAPI.h"

#include "services/mail/Mime.h"
#include "services/net/HttpCliente.h"
#include "services/net/JsonServicos.h"
#include "services/oauth/CredenciaisOAuth.h"
#include "services/oauth/TrocaToken.h"

namespace {

TMimePrioridade prioridade(TEMailPrioridade pPrioridade)
{
    switch (pPrioridade) {
    case EmailPr_Urgente:
    case EmailPr_Alta: return TMimePrioridade::Alta;
    case EmailPr_Baixa: return TMimePrioridade::Baixa;
    default: return TMimePrioridade::Normal;
    }
}

QByteArray portador(const QString &pToken)
{
    return "Bearer " + pToken.toUtf8();
}

} // namespace

TOtr_GoogleEmailAPI::TOtr_GoogleEmailAPI(QObject *AOwner) : TOtr_EmailApiBase(AOwner) {}

const QStringList &TOtr_GoogleEmailAPI::Escopos()
{
    static const QStringList escopos = {QStringLiteral("https://www.googleapis.com/auth/gmail.send"),
                                        QStringLiteral("https://www.googleapis.com/auth/userinfo.profile"),
                                        QStringLiteral("https://www.googleapis.com/auth/userinfo.email")};
    return escopos;
}

void TOtr_GoogleEmailAPI::INICIALIZAR()
{
    TCredenciaisOAuth::Google().Limpar();
}

QString TOtr_GoogleEmailAPI::GetUrlAutorizacao()
{
    return oauthgoogle::UrlAutorizacao(Escopos(), EnderecoRedirecionamento());
}

void TOtr_GoogleEmailAPI::TrocarCodigoPorToken(const QString &pCode)
{
    ExibirMensagemProgresso(QStringLiteral("Autenticando..."));
    try {
        THttpCliente cliente;
        const THttpResposta r = oauthgoogle::TrocarCodigo(cliente, pCode, EnderecoRedirecionamento(), VerificadorPKCE());
        FFalhaDeRede = r.Status == 0;
        LerTokensDaTroca(r);
    } catch (const std::exception &e) {
        RegistrarErro(QStringLiteral("Erro ao tentar autenticar: ") + QString::fromUtf8(e.what()));
    }
    OcultarProgresso();
}

bool TOtr_GoogleEmailAPI::RenovarToken(bool pInterativo)
{
    try {
        THttpCliente cliente;
        const THttpResposta r = oauthgoogle::Renovar(cliente, FRefreshToken);
        FFalhaDeRede = r.Status == 0;
        const TJsonServico json = JsonDe(r.Corpo);
        if (r.Status != 200 || !JsonTem(json, "access_token")) {
            if (pInterativo)
                return GetAccessToken();
            RegistrarErro(QStringLiteral("Erro ao tentar autenticar"));
            return false;
        }
        if (!EscoposConcedidos(JsonTexto(json, "scope"), Escopos())) {
            if (pInterativo)
                return GetAccessToken();
            RegistrarErro(QStringLiteral("Erro ao tentar autenticar"));
        }
        FAccessToken = JsonTexto(json, "access_token");
        return true;
    } catch (const std::exception &e) {
        RegistrarErro(QStringLiteral("Erro ao tentar atualizar o token: ") + QString::fromUtf8(e.what()));
        return false;
    }
}

QString TOtr_GoogleEmailAPI::getEmail(const QString &pAccessToken, const QString &pRefreshToken)
{
    return ConsultarEmail(pAccessToken, pRefreshToken, enderecos::GoogleApi() + QStringLiteral("/oauth2/v1/userinfo?alt=json"),
                          {}, {"email"});
}

bool TOtr_GoogleEmailAPI::SendEmail(const QString &pAccessToken, const QString &pRefreshToken,
                                    const QString &pAssunto, const QString &pMensagem, bool pIsHTML,
                                    TEMailPrioridade pPrioridade, const TDestinatario &pDestinatario,
                                    const TDestinatario &pResponderPara, const TDestinatario &pCopia,
                                    const TDestinatario &pCopiaOculta, const TAnexos &pAnexos)
{
    FErro.clear();
    FAccessToken = pAccessToken;
    FRefreshToken = pRefreshToken;
    if (FAccessToken.isEmpty()) {
        RegistrarErro(QStringLiteral("Access Token não informado"));
        return false;
    }
    TMimeMensagem mime;
    mime.De = QLatin1String(RemetenteProvisorio);
    mime.Para = pDestinatario;
    mime.Copia = pCopia;
    mime.ResponderPara = pResponderPara;
    mime.CopiaOculta = pCopiaOculta;
    mime.Assunto = pAssunto;
    mime.Corpo = pMensagem;
    mime.Html = pIsHTML;
    mime.Prioridade = prioridade(pPrioridade);
    mime.Anexos = pAnexos;
    QByteArray texto;
    try {
        texto = mime.Gerar();
    } catch (const std::exception &e) {
        RegistrarErro(QStringLiteral("Erro no envio: ") + QString::fromUtf8(e.what()));
        return false;
    }
    TJsonServico corpo;
    corpo["raw"] = texto.toBase64(QByteArray::Base64UrlEncoding).toStdString();
    const THttpResposta r =
        Requisitar("POST", enderecos::Gmail() + QStringLiteral("/gmail/v1/users/me/messages/send"), JsonBytes(corpo),
                   {{"Authorization", portador(FAccessToken)}, {"Content-Type", "application/json"}});
    if (r.Status == 200)
        return true;
    RegistrarErro(QStringLiteral("Erro no envio: ") + (r.Status == 0 ? r.Erro : r.StatusTexto));
    return false;
}
