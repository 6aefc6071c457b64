#pragma once
// The deletion confirmation with two options: the caller sets the caption,
// the message, which options are visible and, if wanted, the text of the
// confirming button, runs it modally and reads the check boxes. The result
// is 1 ("Sim") or 2 ("Não"). The options always open cleared.

#include "ui/dialogs/ModalEscurecer.h"

class QCheckBox;
class QLabel;
class QPushButton;

class TfOtr_Confirmacao : public TModalEscurecer {
    Q_OBJECT
public:
    explicit TfOtr_Confirmacao(QWidget *AOwner = nullptr);

    QLabel *Lbl_Mensagem = nullptr;
    QCheckBox *chk_Pedido = nullptr;
    QCheckBox *chk_Conta = nullptr;
    QPushButton *Btn_Confirmar = nullptr;
    QPushButton *Btn_Cancel = nullptr;

protected:
    void FormShow(QObject *Sender) override;
};
