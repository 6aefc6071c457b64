#pragma once
// A report or files to a customer's WhatsApp without a messaging account:
// each file goes to the file-upload web service, which answers with a
// public link; the links follow the message text, and the click-to-chat
// address with the number and the text opens in the user's browser or
// WhatsApp, where the user sends it.
//
// The upload service is the installation setting [SERVICOS]
// WHATSAPP_UPLOAD_URL (scheme and host); click-to-chat is
// [SERVICOS] WHATSAPP_URL, WhatsApp's public address unless set.

#include "data/Base.h"

#include <QString>
#include <QStringList>

class QProgressBar;

namespace nx::report {
class Document;
}

struct TWSResult {
    bool Result = false;
    QString Retorno; // the file's link, or the reason of the failure
};

class TOtr_WhatsappSend : public TBase {
    Q_OBJECT
public:
    TOtr_WhatsappSend(QObject *AOwner, TAbsDataBase *pBase = nullptr);

    qint64 FTotalBytes = 0;
    QString Numero;   // digits
    QString Mensagem; // plain text; line breaks as typed
    QProgressBar *FProgressBar = nullptr;
    QStringList Anexos;

    // Uploads one file. An answer with an error status, an empty answer or
    // "result" false is a failure; no answer at all or an answer that is
    // not JSON raises.
    TWSResult EnviarArquivo(const QString &pFileName);
    // Uploads every file (deleting each after its upload), appends the
    // links and opens the click-to-chat address. A failed upload raises
    // TExceptionErroInterno and opens nothing.
    void Execute();
    // The click-to-chat address of a number and a text (every character of
    // the text outside the unreserved set percent-encoded).
    static QString EnderecoConversa(const QString &pNumero, const QString &pTexto);

    // A prepared report as a PDF in the temporary folder; its path.
    static QString TppViewerToPdf(const nx::report::Document &pViewer);
};
