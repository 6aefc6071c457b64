#pragma once
// The Google Drive send dialog: the linked account (picture, name, e-mail)
// and one file to upload to the user's Drive, with an option to open it in
// the browser afterwards. The name may be changed, the extension kept.

#include "ui/dialogs/ModalEscurecer.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;

class TfOtr_GoogleDriveSend : public TModal {
    Q_OBJECT
public:
    explicit TfOtr_GoogleDriveSend(QWidget *pOwner = nullptr);

    QWidget *Pnl_Topo = nullptr;
    QPushButton *Btn_Fechar = nullptr;
    QLabel *Img_User = nullptr;
    QLabel *Lbl_Nome = nullptr;
    QLabel *Lbl_Email = nullptr;
    QPlainTextEdit *Mm_Arquivo = nullptr;
    QPushButton *Btn_RenomearArquivo = nullptr;
    QPushButton *Chk_AbrirNavegador = nullptr;
    QPushButton *Btn_AlterarConta = nullptr;
    QPushButton *Btn_Enviar = nullptr;
    QWidget *Pnl_Enviando = nullptr;

    QString ArquivoPath;
    QString FExtensaoArquivo;

    bool AbrirNavegador() const;
    void setAbrirNavegador(bool pValor);
    void Renomear();
    void Enviar();
    void TrocarConta();

protected:
    void FormShow(QObject *Sender) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Shows the account; false when its profile could not be read.
    bool mostrarConta();
    void ajustarAltura();
};

class TfOtr_GoogleDriveSendClass {
public:
    TfOtr_GoogleDriveSendClass() = delete;
    static void SendArquivo(const QString &pArquivoPath);
};

// Offers a user without a Google link to link one, so that phone numbers
// come from the Google contacts. Accepted when the account is linked.
class TfOtr_GoogleContactsLogin : public TModal {
    Q_OBJECT
public:
    explicit TfOtr_GoogleContactsLogin(QWidget *pOwner = nullptr);

    QPushButton *Btn_Fechar = nullptr;
    QPushButton *Btn_Logar = nullptr;

    void Logar();
};
