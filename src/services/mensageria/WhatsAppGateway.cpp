#include "services/mensageria/WhatsAppGateway.h"

#include "common/ConfiguracaoInstalacao.h"
#include "common/Exceptions.h"
#include "data/AbsDataBase.h"
#include "data/AbsQuery.h"
#include "data/AbsTransaction.h"
#include "data/BaseDadosPadrao.h"
#include "services/net/ConfiguracaoServicos.h"
#include "services/net/HttpCliente.h"
#include "util/PF_Criptografia.h"

#include "util/PF_String.h"

#include <nlohmann/json.hpp>

namespace {


QString decifrar(const QString &pValor)
{
    return pValor.isEmpty() ? QString() : TPF_Criptografia::DescriptografarAES256(pValor, GetChaveCriptografia());
}

const QString kLinha = QStringLiteral("\r\n");

} // namespace

QString T_WhatsAppConfig::Cifrar(const QString &pSegredo)
{
    return TPF_Criptografia::CriptografarAES256(pSegredo, GetChaveCriptografia());
}

TWhatsAppConfig T_WhatsAppConfig::GetConfig(int pConfigID, TAbsTransaction *pTransaction)
{
    if (pConfigID == 0)
        throw TExceptionValidacao(QStringLiteral("Por favor, informe uma Configuraçãp!"));
    std::unique_ptr<TAbsTransaction> propria;
    TAbsTransaction *tr = pTransaction;
    if (!tr) {
        propria = TBaseDadosPadrao::BD()->GetNewAbsTransaction();
        tr = propria.get();
    }
    TAbsTransactionGuard nivel(*tr);
    auto q = tr->GetNewAbsQuery();
    q->SQL().setText(QStringLiteral("SELECT * from INTEGRACAO_WP WHERE ID = :ID"));
    q->ParamByName(QStringLiteral("ID")).setValue(QVariant(pConfigID));
    q->Open();
    TWhatsAppConfig c;
    if (!q->Eof()) {
        c.Ambiente = TWPConfigAmbiente(q->FieldByName(QStringLiteral("AMBIENTE")).AsInteger());
        c.Descricao = q->FieldByName(QStringLiteral("DESCRICAO")).AsString();
        c.IDEmpresa = q->FieldByName(QStringLiteral("FK_EMPRESA")).AsInteger();
        c.APIKey = decifrar(q->FieldByName(QStringLiteral("API_KEY")).AsString());
        c.NomeAPI = q->FieldByName(QStringLiteral("NOME_API")).AsString();
        c.TelefoneEnvio = TPF_String::GetNumber(q->FieldByName(QStringLiteral("TELEFONE_ENVIO")).AsString());
        c.UsuarioServico = q->FieldByName(QStringLiteral("USUARIO_SERVICO")).AsString();
        c.SenhaServico = decifrar(q->FieldByName(QStringLiteral("SENHA_SERVICO")).AsString());
    }
    q->Close();
    nivel.Commit();
    return c;
}

T_WhatsApp::T_WhatsApp(QObject *AOwner, const TWhatsAppConfig &pConfig)
    : QObject(AOwner), FConfig(pConfig), FRESTClient(std::make_unique<THttpCliente>())
{
    if (FConfig.TelefoneEnvio.isEmpty())
        throw TExceptionValidacao(QStringLiteral("Por favor, necessário inserir o Telefone de Envio!"));
    if (FConfig.Ambiente == TWPConfigAmb_Homologacao && FConfig.NomeAPI.isEmpty())
        throw TExceptionValidacao(QStringLiteral("Por favor, necessário inserir o Nome da API!"));
    if (FConfig.APIKey.isEmpty())
        throw TExceptionValidacao(QStringLiteral("Por favor, necessário inserir a API Key!"));
    if (FConfig.UsuarioServico.isEmpty())
        throw TExceptionValidacao(QStringLiteral("Por favor, necessário inserir o Usuário do Serviço!"));
    if (FConfig.SenhaServico.isEmpty())
        throw TExceptionValidacao(QStringLiteral("Por favor, necessário inserir o Senha do Serviço!"));
    FUrlPost = base()
               + (FConfig.Ambiente == TWPConfigAmb_Homologacao ? QStringLiteral("/whatsapp/public/api/nolvex/gupshop/hsm")
                                                               : QStringLiteral("/api/nolvex/gupshop/hsm"));
}

T_WhatsApp::~T_WhatsApp() = default;

QString T_WhatsApp::base() const
{
    return FConfig.Ambiente == TWPConfigAmb_Homologacao
               ? TConfiguracaoServicos::Endereco(QStringLiteral("WHATSAPP_GATEWAY_HOMOLOGACAO"),
                                                 QStringLiteral("https://whatsapp-homologacao.nolvex.com.br:9403"))
               : TConfiguracaoServicos::Endereco(QStringLiteral("WHATSAPP_GATEWAY_PRODUCAO"),
                                                 QStringLiteral("https://whatsapp.nolvex.com.br"));
}

QString T_WhatsApp::UrlUsuario() const
{
    return base()
           + (FConfig.Ambiente == TWPConfigAmb_Homologacao ? QStringLiteral("/whatsapp/public/api/nolvex/gupshop/user/")
                                                           : QStringLiteral("/api/nolvex/gupshop/user/"))
           + THttpCliente::Codificar(FConfig.NomeAPI);
}

QString T_WhatsApp::PrepararMensagem(const QString &pMensagem)
{
    QString m = pMensagem;
    m.replace(QStringLiteral("\r\n"), QStringLiteral("\\n"));
    m.replace(QStringLiteral("\r"), QStringLiteral("\\n"));
    return THttpCliente::Codificar(m);
}

void T_WhatsApp::erro(const QString &pTexto)
{
    FErros += (FErros.isEmpty() ? QString() : kLinha) + pTexto;
}

void T_WhatsApp::aviso(const QString &pTexto)
{
    FAvisos += (FAvisos.isEmpty() ? QString() : kLinha) + pTexto;
}

THttpResposta T_WhatsApp::postar(const QString &pUrl, const QList<QPair<QString, QString>> &pCampos)
{
    QByteArray corpo;
    for (const auto &[nome, valor] : pCampos) {
        if (!corpo.isEmpty())
            corpo += '&';
        corpo += nome.toUtf8() + '=' + valor.toUtf8();
    }
    const TCabecalhosHttp cabecalhos = {
        {"ContentType", "application/x-www-form-urlencoded"},
        {"apikey", FConfig.APIKey.toUtf8()},
        {"x-auth-token", (FConfig.UsuarioServico + QLatin1Char(':') + FConfig.SenhaServico).toUtf8()},
        {"Accept", "application/json, text/plain; q=0.9, text/html;q=0.8,"},
        {"Accept-Charset", "UTF-8, *;q=0.8"},
    };
    return FRESTClient->Enviar("POST", pUrl, corpo, cabecalhos);
}

bool T_WhatsApp::avaliar(const THttpResposta &pResposta)
{
    if (!pResposta.Respondeu()) {
        erro(pResposta.Erro);
        return false;
    }
    const int status = pResposta.Status;
    const QString conteudo = QString::fromUtf8(pResposta.Corpo);
    if (status >= 201 && status <= 299) {
        aviso(QStringLiteral("Mensagem salva em lista para envio posterior"));
        return true;
    }
    if (status == 400) {
        if (conteudo.contains(QStringLiteral("Invalid src.phone passed")))
            erro(QStringLiteral("Telefone do Remetente inválido!"));
        else if (conteudo.contains(QStringLiteral("Portal User Not Found With APIKey")))
            erro(QStringLiteral("API Key inválida!"));
        else if (conteudo.contains(QStringLiteral("Message Length is greater than 4096")))
            erro(QStringLiteral("Mensagem maior que 4096 bytes!"));
        else {
            static const QHash<QString, QString> traducoes = {
                {QStringLiteral("Canal é obrigatória."), QStringLiteral("O Canal é obrigatório!")},
                {QStringLiteral("Canal não pode ser nula."), QStringLiteral("O Canal não pode ser nulo!")},
                {QStringLiteral("Source é obrigatório."), QStringLiteral("O Telefone Remetente é obrigatório!")},
                {QStringLiteral("Source não pode ser nulo."), QStringLiteral("O Telefone Remetente não pode ser nulo!")},
                {QStringLiteral("Destination é obrigatório."), QStringLiteral("O Telefone Destinatário é obrigatório!")},
                {QStringLiteral("Destination não pode ser nulo."),
                 QStringLiteral("O Telefone Destinatário não pode ser nulo!")},
                {QStringLiteral("Payload é obrigatório."), QStringLiteral("A Mensagem é obrigatória!")},
                {QStringLiteral("Payload não pode ser nulo."), QStringLiteral("A Mensagem não pode ser nula!")},
            };
            try {
                const auto j = nlohmann::json::parse(pResposta.Corpo.toStdString());
                if (j.is_object() && j.value("type", std::string()) == "error") {
                    if (j.contains("message") && j["message"].is_string())
                        erro(QString::fromStdString(j["message"].get<std::string>()));
                    if (j.contains("fields") && j["fields"].is_array())
                        for (const auto &f : j["fields"]) {
                            if (!f.is_object() || !f.contains("message") || !f["message"].is_string())
                                continue;
                            const QString m = QString::fromStdString(f["message"].get<std::string>());
                            erro(traducoes.value(m, m));
                        }
                }
            } catch (const std::exception &e) {
                erro(QString::fromUtf8(e.what()));
            }
        }
        return false;
    }
    if (status == 401) {
        QString mensagem;
        try {
            const auto j = nlohmann::json::parse(pResposta.Corpo.toStdString());
            if (j.is_object() && j.contains("message") && j["message"].is_string())
                mensagem = QString::fromStdString(j["message"].get<std::string>());
        } catch (const std::exception &e) {
            mensagem = QString::fromUtf8(e.what());
        }
        if (mensagem == QStringLiteral("Authentication Required"))
            erro(QStringLiteral("Por favor informe o Usuário e Senha!"));
        else if (mensagem == QStringLiteral("Invalid credentials."))
            erro(QStringLiteral("Senha inválida!"));
        else
            erro(mensagem);
        return false;
    }
    return true;
}

bool T_WhatsApp::SendMensageText(const QString &pDestinatario, bool pTemplate, const QString &pMensagem)
{
    if (pDestinatario.isEmpty())
        throw TExceptionValidacao(QStringLiteral("Por favor, necessário inserir o Telefone de Destinatário!"));
    if (pMensagem.isEmpty())
        throw TExceptionValidacao(QStringLiteral("Por favor, necessário inserir a Mensagem!"));
    const QString mensagem = PrepararMensagem(pMensagem);
    const QString destino = TPF_String::GetNumber(pDestinatario);

    bool registrado = false;
    try {
        registrado = avaliar(postar(UrlUsuario(), {{QStringLiteral("telefone"), destino}}));
    } catch (const std::exception &e) {
        erro(QString::fromUtf8(e.what()));
    }
    if (!registrado)
        throw TExceptionValidacao(QStringLiteral("Falha ao autorizar cliente!"));

    FErros.clear();
    FAvisos.clear();
    const QString payload = QStringLiteral(R"({"isHSM":%1,"type":"text","text":"%2"})")
                                .arg(pTemplate ? QStringLiteral("true") : QStringLiteral("false"), mensagem);
    try {
        return avaliar(postar(FUrlPost, {
                                            {QStringLiteral("channel"), QStringLiteral("whatsapp")},
                                            {QStringLiteral("source"), FConfig.TelefoneEnvio},
                                            {QStringLiteral("destination"), destino},
                                            {QStringLiteral("message.payload"), payload},
                                            {QStringLiteral("src.name"), FConfig.Ambiente == TWPConfigAmb_Homologacao
                                                                            ? FConfig.NomeAPI
                                                                            : QString()},
                                        }));
    } catch (const std::exception &e) {
        erro(QString::fromUtf8(e.what()));
        return false;
    }
}
