#pragma once
// The WhatsApp dialog: the number (typed, or chosen among the parties and
// the user's Google contacts) and the text; "OK" uploads the files and
// opens the click-to-chat address.

#include "ui/dialogs/ModalEscurecer.h"

#include <QStringList>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class TOtr_WhatsappSend;

namespace nx::report {
class Document;
}
namespace nx::widgets {
class ButtonEdit;
}

class TfOtr_WhatsappSend : public TModalEscurecer {
    Q_OBJECT
public:
    static constexpr int TamanhoMensagem = 1100;

    explicit TfOtr_WhatsappSend(QWidget *pOwner = nullptr);

    nx::widgets::ButtonEdit *BtnEd_Whatsapp = nullptr;
    QLabel *Lbl_Whatsapp = nullptr;
    QPlainTextEdit *Mm_Mensagem = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    QPushButton *Btn_Enviar = nullptr;
    QPushButton *Btn_Fechar = nullptr;

    TOtr_WhatsappSend *FWhatsappSend = nullptr;
    QString FMensagemAMais;

    void Enviar();
    // The number box's leave rule: a non-blank number gets the phone mask.
    void SairNumero();
    void PesquisarNumero();

protected:
    void FormShow(QObject *Sender) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
};

class TOtr_WhatsAppSendClass {
public:
    TOtr_WhatsAppSendClass() = delete;

    static void SendWhatsapp(const nx::report::Document &pRelatorio, const QString &pRelatorioNome,
                             const QString &pMensagemAMais);
    // The files are deleted after their upload.
    static void SendWhatsappArquivos(const QString &pMensagem, const QStringList &pAnexos, const QString &pNumeroWhats);
    // The chosen number; empty when none.
    static QString PesquisaCadastroWhatsapp(const QString &pWhere = QString());
    // The text as the dialog shows it: single blanks, CR LF line breaks.
    static QString NormalizarTexto(const QString &pTexto);
};
