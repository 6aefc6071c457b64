#pragma once
// The e-mail send dialog: sending account, recipient, copy, subject,
// attachment(s) and body, sent through the e-mail send service. Screens
// open it through TOtr_EMailSendClass, which also holds the lookups of the
// sending accounts and of the registered parties' addresses (with the
// user's Google contacts).

#include "ui/dialogs/ModalEscurecer.h"

#include <QString>
#include <QStringList>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;
class TAbsTransaction;
class TOtr_EmailSend;

namespace nx::widgets {
class ButtonEdit;
class Edit;
}

struct TEmailRecord {
    QString Email;
    QString EmailAlternativo;
};

class TfOtr_EMailSend : public TModalEscurecer {
    Q_OBJECT
public:
    explicit TfOtr_EMailSend(QWidget *pOwner = nullptr);
    ~TfOtr_EMailSend() override;

    nx::widgets::ButtonEdit *BtnEd_EMailDe = nullptr;
    QLabel *Lbl_Email = nullptr;
    nx::widgets::ButtonEdit *BtnEd_EMailPara = nullptr;
    nx::widgets::Edit *Ed_Assunto = nullptr;
    nx::widgets::ButtonEdit *BtnEd_CopiaPara = nullptr;
    QWidget *Pnl_Anexo = nullptr;
    nx::widgets::ButtonEdit *BtnEd_Anexo = nullptr;
    QWidget *Pnl_Mensagem = nullptr;
    QPlainTextEdit *Mm_Mensagem = nullptr;
    QPushButton *Btn_1 = nullptr;
    QPushButton *Btn_2 = nullptr;

    TAbsTransaction *FTrans = nullptr;
    TOtr_EmailSend *FEmailSend = nullptr;
    QString FAssinatura;
    bool FMultAnexo = false;
    bool FEnviaEmailHTML = false;
    QString FMensagemHTML;

    // The leave rules of "De" and "Anexo", and the buttons.
    void SairEMailDe();
    void SairAnexo();
    void Enviar();

    // How the attachment is chosen (a file dialog unless replaced).
    static std::function<QString(QWidget *pPai)> &EscolherArquivo();

protected:
    void FormShow(QObject *Sender) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void escolherDe();
    void escolherPara();
    void escolherCopia();
};

class TOtr_EMailSendClass {
public:
    TOtr_EMailSendClass() = delete;

    // Raises "Anexo Não Existe!" for a missing file before the dialog opens.
    static void SendEmail(const QString &pAnexo, const QString &pDestinatario = QString(),
                          const QString &pMensagemHtml = QString());
    static void SendEmailMultAnexo(const QStringList &pAnexo, const QString &pDestinatario = QString());
    static void SendEmailHTML(const QString &pDestinatario, const QString &pAssunto, const QString &pLayoutHTML,
                              bool pExibeAnexo, bool pExibeMensagem);
    // The dialog with nothing filled in (the program's menu).
    static void NovoEmail();
    // The chosen EMAIL.ID of the user's and the shared accounts; 0 when none.
    static int PesquisaEMail();
    static TEmailRecord PesquisaCadastroEMail(const QString &pWhere = QString());
};
