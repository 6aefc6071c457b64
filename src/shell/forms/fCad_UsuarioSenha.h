#pragma once
// The logged-in user changes the own password: the old password, the new
// one twice. It always edits the first user who logged in during this run
// (the session's OldID) through the user business object, which stores the
// new password as a salted hash.

#include "ui/dialogs/ModalEscurecer.h"

class QLabel;
class QPushButton;
class TCad_Usuario;

namespace nx::widgets {
class DBEdit;
class Edit;
}

class TfCad_UsuarioSenha : public TModalEscurecer {
    Q_OBJECT
public:
    explicit TfCad_UsuarioSenha(QWidget *pOwner = nullptr);

    // In the point-of-sale program the dialog answers to a permission of
    // its own.
    static void INICIALIZAR();

    // View (false) or edit (true); the password edits are cleared.
    void HabilitaForm(bool pEnabled);
    // The user object is in edit or insert mode.
    bool EmEdicao() const;

    void Editar();
    void Gravar();
    void Cancelar();

    TCad_Usuario *FCad_Usuario = nullptr;
    nx::widgets::DBEdit *DBEd_Codigo = nullptr;
    nx::widgets::DBEdit *DBEd_Nome = nullptr;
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
};
