#pragma once
// Delivery of issued fiscal documents: the e-mail of NF-e, NFC-e and CF-e
// SAT documents (XML, the printed form as PDF and, when the company wants
// it, the bank slips), the e-mail of correction letters, the delivery
// notice of an order, and the WhatsApp message of consumer documents.
//
// The files of a document come from the fiscal services through
// TDocumentoFiscalArquivos: the mailers take the XML and the PDFs as files
// and never build them.

#include "services/mail/EMailTipo.h"

#include "data/Base.h"

#include <QString>

#include <functional>

class TAbsQuery;

// Where the files of a document come from (set by the fiscal services;
// unset, a document that needs one fails with TExceptionRecursoNaoDisponivel).
struct TDocumentoFiscalArquivos {
    // The stored XML of an invoice written to a file (pXmlTipo 255: any).
    std::function<QString(int pNotaID, int pXmlTipo)> XML;
    // The printed form as PDF: DANFE (from the rows for pStatus 3 and 4,
    // else from the XML), DANFCE or the SAT extract, by pModelo.
    std::function<QString(int pNotaID, int pModelo, int pStatus, int pFormatoDanfe, const QString &pArquivoXML)> PDF;
    // The bank slips of the invoice's receivable as one PDF; empty: none.
    std::function<QString(int pNotaID)> PDFBoletos;
    // The correction letter's PDF and its event's XML.
    std::function<QString(int pCorrecaoID)> PDFCorrecao;
    std::function<QString(int pCorrecaoID, int pXmlTipo)> XMLCorrecao;

    static TDocumentoFiscalArquivos &Instancia();
};

// The two addresses a party carries when it has no e-mail.
bool EmailNaoInformado(const QString &pEmail);
// Accepted by T_EMail.ValidarEmail and not a "not informed" address.
bool EmailUtilizavel(const QString &pEmail);

class TOtr_NotaFiscalNFESendEmail : public TBase {
    Q_OBJECT
public:
    explicit TOtr_NotaFiscalNFESendEmail(QObject *AOwner = nullptr, TAbsDataBase *pBase = nullptr);

    void AddNFE(int pNotaID, const QString &pDestinatarioEMail);
    // Starts the background send of what was collected, then Clear.
    void Enviar();
    void Clear();

    const TMensagens &Mensagens() const { return FMensagens; }
    int MailID() const { return FMailID; }
    // The send itself (the background sender unless replaced).
    std::function<void(const TEMailConfig &pConta, const TMensagens &pMensagens)> EnviarMensagens;

private:
    TMensagens FMensagens;
    int FEmpresaID = 0;
    QString FEmpresaNome;
    int FMailID = 0;
};

class TOtr_NotaFiscalCorrecaoCCeSendEmail : public TBase {
    Q_OBJECT
public:
    explicit TOtr_NotaFiscalCorrecaoCCeSendEmail(QObject *AOwner = nullptr, TAbsDataBase *pBase = nullptr);

    void AddCCE(int pNotaCorrecaoID, const QString &pDestinatarioEMail);
    // Sends now, on the calling thread; sending errors reach the caller.
    void Enviar();
    void Clear();

    const TMensagens &Mensagens() const { return FMensagens; }

private:
    TMensagens FMensagens;
    int FEmpresaID = 0;
    QString FEmpresaNome;
    int FMailID = 0;
};

class TOtr_PedidoEntregaEmailEnvio : public TBase {
    Q_OBJECT
public:
    explicit TOtr_PedidoEntregaEmailEnvio(QObject *AOwner = nullptr, TAbsDataBase *pBase = nullptr);

    QString NroPedido;
    int ClienteID = 0;
    int EmpresaID = 0;
    int TranspID = 0;
    QString NroEnvio;

    void EnviarEmail(const QString &pMSG);
    // The account the user picks (the e-mail dialog's search unless replaced).
    std::function<int()> EscolherConta;
    // One message through the account; true when sent.
    std::function<bool(int pConta, const TMensagem &pMensagem)> EnviarMensagem;
};

struct TWhatsAppWebService {
    bool Result = false;
    QString Retorno;
};

// The WhatsApp message of an NFC-e or a CF-e SAT. The links to the PDF and
// the XML ({{LINK_PDF}}, {{LINK_XML}}) upload the customer's document to
// the publisher's public file host; since that exposes personal data, the
// upload only happens when the installation allows it ([WHATSAPP]
// PUBLICAR_ARQUIVOS=S in nolvex-install.ini); otherwise a template with
// those links is refused.
class TOtr_NotaFiscalNFESendWhatsApp : public TBase {
    Q_OBJECT
public:
    explicit TOtr_NotaFiscalNFESendWhatsApp(QObject *AOwner = nullptr, TAbsDataBase *pBase = nullptr);

    void AddNota(int pNotaID, const QString &pWhatsApp, bool pMFE);
    void Enviar();
    void Clear();

    const QString &Destinatario() const { return FDestinatario; }
    const QString &Mensagem() const { return FMensagem; }

    static bool PublicacaoPermitida();
    static TWhatsAppWebService EnviarArquivo(const QString &pArquivo);

private:
    int FEmpresaID = 0;
    QString FDestinatario;
    QString FMensagem;
};
