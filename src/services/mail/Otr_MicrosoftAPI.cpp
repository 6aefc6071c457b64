#include "services/mail/Otr_MicrosoftAPI.h"

#include "common/Exceptions.h"
#include "services/net/HttpCliente.h"
#include "services/net/JsonServicos.h"
#include "services/oauth/CredenciaisOAuth.h"

#include <QFile>
#include <QFileInfo>

namespace {

TJsonServico destinatariosGraph(const TDestinatario &pLista)
{
    TJsonServico lista = TJsonServico::array();
    for (const QString &e : pLista) {
        TJsonServico item;
        item["emailAddress"]["address"] = Utf8(e);
        lista.push_back(item);
    }
    return lista;
}

const char *importancia(TEMailPrioridade pPrioridade)
{
    switch (pPrioridade) {
    case EmailPr_Urgente:
    case EmailPr_Alta: return "high";
    case EmailPr_Baixa: return "low";
    default: return "normal";
    }
}

QByteArray formulario(const QList<QPair<QString, QString>> &pCampos)
{
    return THttpCliente::Formulario(pCampos);
}

} // namespace

TOtr_MicrosoftAPI::TOtr_MicrosoftAPI(QObject *AOwner) : TOtr_EmailApiBase(AOwner) {}

void TOtr_MicrosoftAPI::INICIALIZAR()
{
    TCredenciaisOAuth::Microsoft().Limpar();
}

QString TOtr_MicrosoftAPI::tokenUrl() const
{
    return enderecos::MicrosoftLogin() + QStringLiteral("/consumers/oauth2/v2.0/token");
}

QString TOtr_MicrosoftAPI::GetUrlAutorizacao()
{
    return enderecos::MicrosoftLogin() + QStringLiteral("/consumers/oauth2/v2.0/authorize?client_id=")
           + THttpCliente::Codificar(TCredenciaisOAuth::Microsoft().ClientId()) + QStringLiteral("&response_type=code&redirect_uri=")
           + THttpCliente::Codificar(EnderecoRedirecionamento()) + QStringLiteral("&response_mode=query&scope=")
           + THttpCliente::Codificar(QLatin1String(Escopos)) + QStringLiteral("&prompt=login");
}

void TOtr_MicrosoftAPI::TrocarCodigoPorToken(const QString &pCode)
{
    ExibirMensagemProgresso(QStringLiteral("Autenticando..."));
    try {
        LerTokensDaTroca(Requisitar("POST", tokenUrl(),
                                    formulario({{QStringLiteral("client_id"), TCredenciaisOAuth::Microsoft().ClientId()},
                                                {QStringLiteral("grant_type"), QStringLiteral("authorization_code")},
                                                {QStringLiteral("code"), pCode},
                                                {QStringLiteral("redirect_uri"), EnderecoRedirecionamento()},
                                                {QStringLiteral("code_verifier"), VerificadorPKCE()}}),
                                    {{"Content-Type", "application/x-www-form-urlencoded"}}));
    } catch (const std::exception &e) {
        RegistrarErro(QStringLiteral("Erro ao tentar autenticar: ") + QString::fromUtf8(e.what()));
    }
    OcultarProgresso();
}

bool TOtr_MicrosoftAPI::RenovarToken(bool pInterativo)
{
    try {
        const THttpResposta r =
            Requisitar("POST", tokenUrl(),
                       formulario({{QStringLiteral("client_id"), TCredenciaisOAuth::Microsoft().ClientId()},
                                   {QStringLiteral("grant_type"), QStringLiteral("refresh_token")},
                                   {QStringLiteral("refresh_token"), FRefreshToken},
                                   {QStringLiteral("redirect_uri"), EnderecoRedirecionamento()}}),
                       {{"Content-Type", "application/x-www-form-urlencoded"}});
        const TJsonServico json = r.Status == 200 ? JsonDe(r.Corpo) : TJsonServico();
        if (r.Status != 200 || !JsonTem(json, "access_token")) {
            if (pInterativo)
                return GetAccessToken();
            RegistrarErro(QStringLiteral("Erro ao tentar autenticar"));
            return false;
        }
        if (!EscoposConcedidos(JsonTexto(json, "scope"), {QStringLiteral("User.Read"), QStringLiteral("Mail.Send")})) {
            if (pInterativo)
                return GetAccessToken();
            RegistrarErro(QStringLiteral("Erro ao tentar autenticar"));
        }
        FAccessToken = JsonTexto(json, "access_token");
        FRefreshToken = JsonTexto(json, "refresh_token");
        return true;
    } catch (const std::exception &e) {
        RegistrarErro(QStringLiteral("Erro ao tentar atualizar o token: ") + QString::fromUtf8(e.what()));
        return false;
    }
}

QString TOtr_MicrosoftAPI::getEmail(const QString &pAccessToken, const QString &pRefreshToken)
{
    return ConsultarEmail(pAccessToken, pRefreshToken, enderecos::MicrosoftGraph() + QStringLiteral("/v1.0/me"),
                          {{"Content-Type", "application/json"}}, {"mail", "userPrincipalName"});
}

QByteArray TOtr_MicrosoftAPI::CorpoEnvio(const QString &pAssunto, const QString &pMensagem, bool pIsHTML,
                                         TEMailPrioridade pPrioridade, const TDestinatario &pDestinatario,
                                         const TDestinatario &pResponderPara, const TDestinatario &pCopia,
                                         const TDestinatario &pCopiaOculta, const TAnexos &pAnexos)
{
    TJsonServico mensagem;
    mensagem["subject"] = Utf8(pAssunto);
    mensagem["body"]["contentType"] = pIsHTML ? "HTML" : "Text";
    mensagem["body"]["content"] = Utf8(pMensagem);
    mensagem["toRecipients"] = destinatariosGraph(pDestinatario);
    if (!pCopia.isEmpty())
        mensagem["ccRecipients"] = destinatariosGraph(pCopia);
    if (!pCopiaOculta.isEmpty())
        mensagem["bccRecipients"] = destinatariosGraph(pCopiaOculta);
    if (!pAnexos.isEmpty()) {
        TJsonServico anexos = TJsonServico::array();
        for (const QString &caminho : pAnexos) {
            QFile arquivo(caminho);
            if (!arquivo.open(QIODevice::ReadOnly))
                throw TExceptionValidacao(QStringLiteral("Anexo Não Existe!\r%1").arg(caminho));
            TJsonServico anexo;
            anexo["@odata.type"] = "#microsoft.graph.fileAttachment";
            anexo["name"] = Utf8(QFileInfo(caminho).fileName());
            anexo["contentBytes"] = arquivo.readAll().toBase64().toStdString();
            anexos.push_back(anexo);
        }
        mensagem["attachments"] = anexos;
    }
    mensagem["importance"] = importancia(pPrioridade);
    if (!pResponderPara.isEmpty())
        mensagem["replyTo"] = destinatariosGraph(pResponderPara);
    TJsonServico corpo;
    corpo["message"] = mensagem;
    corpo["saveToSentItems"] = true;
    return JsonBytes(corpo);
}

bool TOtr_MicrosoftAPI::SendEmail(const QString &pAccessToken, const QString &pRefreshToken, const QString &pAssunto,
                                  const QString &pMensagem, bool pIsHTML, TEMailPrioridade pPrioridade,
                                  const TDestinatario &pDestinatario, const TDestinatario &pResponderPara,
                                  const TDestinatario &pCopia, const TDestinatario &pCopiaOculta,
                                  const TAnexos &pAnexos)
{
    FErro.clear();
    FAccessToken = pAccessToken;
    FRefreshToken = pRefreshToken;
    if (FAccessToken.isEmpty())
        RegistrarErro(QStringLiteral("Access Token não informado"));
    QByteArray corpo;
    try {
        corpo = CorpoEnvio(pAssunto, pMensagem, pIsHTML, pPrioridade, pDestinatario, pResponderPara, pCopia,
                           pCopiaOculta, pAnexos);
    } catch (const std::exception &e) {
        RegistrarErro(QString::fromUtf8(e.what()));
        return false;
    }
    // A refused token is renewed once and the message sent again once.
    for (int tentativa = 0; tentativa < 2; ++tentativa) {
        const THttpResposta r = Requisitar("POST", enderecos::MicrosoftGraph() + QStringLiteral("/v1.0/me/sendMail"),
                                           corpo, {{"Authorization", "Bearer " + FAccessToken.toUtf8()},
                                                   {"Content-Type", "application/json"}});
        if (r.Status == 202) {
            FErro.clear();
            return true;
        }
        if (r.Status != 401 || tentativa > 0) {
            RegistrarErro(r.Status == 0 ? r.Erro : r.StatusTexto);
            return false;
        }
        if (!RenovarToken(false))
            return false;
    }
    return false;
}
