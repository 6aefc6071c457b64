#pragma once
// The WhatsApp gateway of the system's publisher: a company's account
// (INTEGRACAO_WP) and the two calls of a send, registering the recipient
// and posting the message. The gateway's refusals come back as Portuguese
// error and notice texts; only a failed registration raises.
//
// Addresses (nolvex-install.ini, [SERVICOS]): WHATSAPP_GATEWAY_HOMOLOGACAO
// and WHATSAPP_GATEWAY_PRODUCAO. The account's API key and service password
// are stored enciphered with the installation key (CHAVE_CRIPTOGRAFIA).

#include <QObject>
#include <QString>

#include <memory>

class TAbsTransaction;
class THttpCliente;
struct THttpResposta;

enum TWPConfigAmbiente : int { TWPConfigAmb_Homologacao = 0, TWPConfigAmb_Producao = 1 };

struct TWhatsAppConfig {
    TWPConfigAmbiente Ambiente = TWPConfigAmb_Homologacao;
    QString Descricao;
    int IDEmpresa = 0;
    QString APIKey;
    QString NomeAPI;
    QString TelefoneEnvio; // digits only
    QString UsuarioServico;
    QString SenhaServico;
};

class T_WhatsAppConfig {
public:
    T_WhatsAppConfig() = delete;
    // Id 0: TExceptionValidacao "Por favor, informe uma Configuraçãp!"; an
    // unknown id gives an empty configuration.
    static TWhatsAppConfig GetConfig(int pConfigID, TAbsTransaction *pTransaction);
    // The stored form of a secret of the account.
    static QString Cifrar(const QString &pSegredo);
};

class T_WhatsApp : public QObject {
    Q_OBJECT
public:
    // Validates the configuration (TExceptionValidacao naming what is missing).
    T_WhatsApp(QObject *AOwner, const TWhatsAppConfig &pConfig);
    ~T_WhatsApp() override;

    // True when the gateway took the message; false with the reasons in
    // GetErrorMessage. Raises "Falha ao autorizar cliente!" when the
    // recipient cannot be registered.
    bool SendMensageText(const QString &pDestinatario, bool pTemplate, const QString &pMensagem);
    QString GetErrorMessage() const { return FErros; }
    QString GetNoticeMessage() const { return FAvisos; }

    // The message as it is put into the payload: line breaks as "\n", then
    // percent-encoded UTF-8.
    static QString PrepararMensagem(const QString &pMensagem);
    QString UrlPost() const { return FUrlPost; }
    QString UrlUsuario() const;

private:
    bool avaliar(const THttpResposta &pResposta);
    THttpResposta postar(const QString &pUrl, const QList<QPair<QString, QString>> &pCampos);
    void erro(const QString &pTexto);
    void aviso(const QString &pTexto);
    QString base() const;

    TWhatsAppConfig FConfig;
    QString FUrlPost;
    std::unique_ptr<THttpCliente> FRESTClient;
    QString FErros;
    QString FAvisos;
};
