#pragma once
// The logged-in user changes the own password: the old password, the new
// one twice. It always edits the first user who logged in during this run
// (the session's OldID), and stores the new password as a salted hash.

#include "ui/dialogs/ModalEscurecer.h"

#include <QVariant>

class QLabel;
class QLineEdit;
class QPushButton;

namespace nx::widgets {
class Edit;
}

class TfCad_UsuarioSenha : public TModalEscurecer {
    Q_OBJECT
public:
    explicit TfCad_UsuarioSenha(QWidget *pOwner = nullptr);

    // View (false) or edit (true); the password edits are cleared.
    void HabilitaForm(bool pEnabled);
    bool EmEdicao() const { return FEmEdicao; }

    void Editar();
    void Gravar();
    void Cancelar();

    QLineEdit *DBEd_Codigo = nullptr;
    QLineEdit *DBEd_Nome = nullptr;
    nx::widgets::Edit *Ed_SenhaAntiga = nullptr;
    nx::widgets::Edit *Ed_SenhaNova = nullptr;
    nx::widgets::Edit *Ed_confirmacao = nullptr;
    QPushButton *Btn_Editar = nullptr;
    QPushButton *Btn_Gravar = nullptr;
    QPushButton *Btn_Cancelar = nullptr;
    QLabel *lbl_MsgPdvPAFNFce = nullptr;

public:
    void done(int r) override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void carregar();
    void LimpaEdits();

    int FUsuarioId = 0;
    bool FEmEdicao = false;
};
