#pragma once
// The secondary login: another person (an administrator, the super
// administrator, the conflict administrator) authorises an operation by
// typing a name and password, or an access code. The session user never
// changes; the dialog only answers who authorised, or whether the required
// credentials were typed. Classic and Dashboard2 looks; the touch look of
// the point-of-sale product uses the Dashboard2 one here.

#include "common/TipoComum.h"
#include "ui/dialogs/ModalEscurecer.h"

#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace nx::widgets {
class Edit;
}

class Tf_LoginSecundario : public TModalEscurecer {
    Q_OBJECT
public:
    enum class TModo { BaseDados, Requerido, Digitado };

    Tf_LoginSecundario(QWidget *pOwner, bool pDashboard2);

    // Database mode: tests the typed name and password, or code, against
    // the salted columns of SYS_USUARIO, and refuses an inactive user;
    // FIDUsuario is who confirmed.
    // Required mode: the typed values must equal FUsuario/FSenha (or
    // FCodigo), ignoring case and surrounding blanks. Typed mode: any typed
    // name and password close the dialog for the caller to judge.
    TModo FModo = TModo::BaseDados;
    QString FUsuario;
    QString FSenha;
    QString FCodigo;
    int FIDUsuario = 0;

    void setPermissao(const QString &pTexto);
    void TrocarRota();
    bool RotaCodigo() const;
    void Confirmar();

    QWidget *Pnl_Usuario = nullptr;
    QWidget *Pnl_Codigo = nullptr;
    nx::widgets::Edit *Ed_Nome = nullptr;
    nx::widgets::Edit *Ed_Senha = nullptr;
    nx::widgets::Edit *Ed_Codigo = nullptr;
    QPushButton *Btn_LoginChange = nullptr;
    QPushButton *Btn_Confirmar = nullptr;
    QPushButton *Btn_Cancelar = nullptr;
    QLabel *Lbl_Permissao = nullptr;

protected:
    void FormShow(QObject *Sender) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void mostrarRota(bool pCodigo, bool pLimparTudo);
    bool FDashboard2;
};

class T_LoginSecundario {
public:
    T_LoginSecundario() = delete;

    // Database mode: the id of the user who confirmed, 0 when cancelled.
    static int Execute(const QString &pCaption, const QString &pUsuario);
    // Required credentials: true when they were typed.
    static bool Execute(const QString &pCaption, const QString &pUsuarioRequerido, const QString &pSenhaRequerida,
                        const QString &pCodigoRequerido);
    // Database mode showing the module; 0 when cancelled, or at once when a
    // Dashboard2 dialog is already on the screen.
    static int Execute(const TSysModulo &pModulo, const QString &pCaption, const QString &pUsuario);

    // "Permissão: " + description + " - " + check code, at most 91
    // characters before the " - ".
    static QString TextoPermissao(const QString &pPrefixo, const TSysModulo &pModulo);
    // CRC-32 of the key with ASCII letters upper-cased, 8 hex digits.
    static QString CodigoVerificacao(const QString &pModulo);

    // Connects the permission layer's dialogs to these.
    static void Install();
};
