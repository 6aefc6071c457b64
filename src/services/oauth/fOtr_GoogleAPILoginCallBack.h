#pragma once
// The waiting dialog of a browser login (Google and Microsoft alike):
// "Aguardando Login...", a busy indicator and "Cancelar". The login's
// callback closes it with OK; "Cancelar" closes it with Cancel.

#include "ui/dialogs/ModalEscurecer.h"

class QLabel;
class QPushButton;
class TProgressGiro;

class TfOtr_GoogleAPILoginCallBack : public TModal {
    Q_OBJECT
public:
    explicit TfOtr_GoogleAPILoginCallBack(QWidget *pOwner = nullptr);

    void CallBackLogin();

    QLabel *Lbl_Aguardando = nullptr;
    TProgressGiro *Indicador = nullptr;
    QPushButton *Btn_Cancelar = nullptr;

protected:
    void FormShow(QObject *Sender) override;
};
