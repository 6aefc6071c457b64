#pragma once
// Microsoft Graph client of the OAuth2 accounts linked to a personal
// Microsoft account (consumer endpoints of the identity platform).

#include "services/mail/Otr_EmailApiBase.h"

class TOtr_MicrosoftAPI : public TOtr_EmailApiBase {
    Q_OBJECT
public:
    explicit TOtr_MicrosoftAPI(QObject *AOwner = nullptr);

    static constexpr const char *Escopos = "offline_access User.Read Mail.Send";

    // The process starts without the application's credentials.
    static void INICIALIZAR();

    bool SendEmail(const QString &pAccessToken, const QString &pRefreshToken, const QString &pAssunto,
                   const QString &pMensagem, bool pIsHTML, TEMailPrioridade pPrioridade,
                   const TDestinatario &pDestinatario, const TDestinatario &pResponderPara, const TDestinatario &pCopia,
                   const TDestinatario &pCopiaOculta, const TAnexos &pAnexos) override;
    QString getEmail(const QString &pAccessToken, const QString &pRefreshToken) override;

    // The send request's body (raises TExceptionValidacao naming an
    // attachment that cannot be read).
    static QByteArray CorpoEnvio(const QString &pAssunto, const QString &pMensagem, bool pIsHTML,
                                 TEMailPrioridade pPrioridade, const TDestinatario &pDestinatario,
                                 const TDestinatario &pResponderPara, const TDestinatario &pCopia,
                                 const TDestinatario &pCopiaOculta, const TAnexos &pAnexos);

protected:
    QString GetUrlAutorizacao() override;
    bool RenovarToken(bool pInterativo) override;
    void TrocarCodigoPorToken(const QString &pCode) override;

private:
    QString tokenUrl() const;
};
