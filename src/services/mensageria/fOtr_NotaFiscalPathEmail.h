#pragma once
// "Pré-XML": asks where the preliminary XML of an invoice is written and to
// which address it is sent.

#include "ui/dialogs/ModalEscurecer.h"

class QLineEdit;
class QPushButton;

class TfOtr_NotaFiscalPathEmail : public TModalEscurecer {
    Q_OBJECT
public:
    explicit TfOtr_NotaFiscalPathEmail(QWidget *pOwner = nullptr);

    // On OK true with the folder and the address as left in the dialog;
    // on Cancel false, both unchanged.
    static bool GetDiretorioEmail(QString &pDiretorio, QString &pEMail);

    // Leaving the edits: the folder gets its trailing separator or is
    // emptied when it does not exist; an invalid address is emptied.
    void SairDiretorio();
    void SairEmail();
    // "Ok": true when the dialog may close with OK.
    bool Confirmar();
    // The question before saving without sending (tests answer it).
    static std::function<bool(const QString &pPergunta)> &Perguntar();
    // The dialog run (tests fill it in).
    static std::function<int(TfOtr_NotaFiscalPathEmail &pDialogo)> &Executar();

    QLineEdit *BtnEd_Path = nullptr;
    QLineEdit *Ed_Email = nullptr;
    QPushButton *Btn_Ok = nullptr;
    QPushButton *Btn_Cancelar = nullptr;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void escolherPasta();
};
