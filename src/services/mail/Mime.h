#pragma once
// Internet messages as the SMTP sender and the Gmail client hand them over:
// multipart/mixed with one text part (quoted-printable UTF-8; with an
// alternative plain part when asked) and one Base64 part per attachment.
// Lines end in CRLF; non-ASCII header texts and file names are encoded
// words; line breaks in header values are removed, so no value can add a
// header of its own.

#include "services/mail/EMailTipo.h"

#include <QByteArray>
#include <QString>

enum class TMimePrioridade { Alta, Normal, Baixa };

struct TMimeMensagem {
    QString De;
    QString DeNome;
    TDestinatario Para;
    TDestinatario Copia;
    TDestinatario ResponderPara;
    // Written as a "Bcc" header only for senders that take the recipients
    // from the text and drop the header themselves (Gmail); SMTP hands
    // them to the server apart.
    TDestinatario CopiaOculta;
    QString Assunto;
    QString Corpo;
    bool Html = false;
    // An HTML body also goes as the plain alternative (the same text).
    bool AlternativaTexto = false;
    TMimePrioridade Prioridade = TMimePrioridade::Normal;
    // File paths; each is attached under its file name.
    TAnexos Anexos;

    // The whole message. Raises TExceptionValidacao "Anexo Não Existe!"
    // naming the file when an attachment cannot be read.
    QByteArray Gerar() const;
};

// The bare address of an entry that may carry a display name
// ("Nome <a@b.com>" gives "a@b.com"), trimmed.
QString EnderecoEmail(const QString &pEntrada);
// The content type of a file by its extension (case ignored);
// "application/octet-stream" for an unknown one.
QString TipoConteudoArquivo(const QString &pNomeArquivo);
QByteArray CodificarQuotedPrintable(const QString &pTexto);
// An RFC 2047 encoded word (Base64) when the text is not plain ASCII.
QByteArray CodificarCabecalho(const QString &pTexto);
