#pragma once
// Gmail client of the OAuth2 accounts: the message goes as a MIME text,
// Base64url-encoded in the "raw" member of the send request.

#include "services/mail/Otr_EmailApiBase.h"

class TOtr_GoogleEmailAPI : public TOtr_EmailApiBase {
    Q_OBJECT
public:
    explicit TOtr_GoogleEmailAPI(QObject *AOwner = nullptr);

    // The scopes of the Gmail link, in their order.
    static const QStringList &Escopos();
    // The From address of the MIME message; Gmail puts the account's own.
    static constexpr const char *RemetenteProvisorio = "nolvex@localhost";

    QString getEmail(const QString &pAccessToken, const QString &pRefreshToken) override;
    bool SendEmail(const QString &pAccessToken, const QString &pRefreshToken, const QString &pAssunto,
                   const QString &pMensagem, bool pIsHTML, TEMailPrioridade pPrioridade,
                   const TDestinatario &pDestinatario, const TDestinatario &pResponderPara, const TDestinatario &pCopia,
                   const TDestinatario &pCopiaOculta, const TAnexos &pAnexos) override;

    // The process starts without the application's credentials.
    static void INICIALIZAR();

protected:
    QString GetUrlAutorizacao() override;
    bool RenovarToken(bool pInterativo) override;
    void TrocarCodigoPorToken(const QString &pCode) override;
};
