#pragma once
// One e-mail from the fields a screen fills: sender account, recipient and
// copy texts, subject, body, attachments and format. The company's own
// address goes as a blind copy (and, without an account, as the reply
// address) by fixed rules; without an account the message goes out from
// the installation's default account under the company's name.
//
// Address texts: several addresses are separated by ";" (the copy text may
// also use "," for its check).

#include "data/Base.h"
#include "services/mail/EMailTipo.h"

#include <QStringList>

class TOtr_EmailSend : public TBase {
    Q_OBJECT
public:
    static constexpr quint8 FormatoNaoDefinido = 255;

    TOtr_EmailSend(QObject *AOwner, TAbsDataBase *pBase = nullptr);

    TAbsProgressEvent FOnProgress;
    TMensagens FMsgEmail;
    int EMailDeId = 0;
    QString EMailPara;
    QString CopiaPara;
    QString Assunto;
    QString Mensagem;
    QStringList Anexo;
    quint8 Formato = FormatoNaoDefinido;
    TEMailConfig Config;

    TAbsProgressEvent OnProgress() const { return FOnProgress; }
    void setOnProgress(TAbsProgressEvent pEvento) { FOnProgress = std::move(pEvento); }

    // Builds the message and sends it in the calling thread; true when it
    // returns (failures raise). Anexo is cleared in every case.
    bool Execute();
    // Sends FMsgEmail with the chosen account or the parameters' default
    // one; raises "Selecione email do remetente!" without either.
    bool ExecuteMsg();
    // The message Execute would send, and Config filled as it would be.
    TMensagem GetMensagem();
    TEMailConfig GetConfig() const { return Config; }

    // The addresses of a text by the ";" rule.
    static TDestinatario SepararEnderecos(const QString &pTexto);

private:
    struct TEmpresa {
        QString Email; // empty unless it passes the address check
        QString Nome;  // "Não Responder" when the company has none
    };
    TEmpresa empresa();
    // The column pColuna of the statement's first row; null when none.
    QVariant valor(const QString &pSQL, const QVariantMap &pValores = {}, int pColuna = 0);
    TMensagem montar(bool pCopiaComVirgula);
    TEmailFormato formatoOuTexto() const;
};
