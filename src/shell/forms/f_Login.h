#pragma once
// The login dialog: the user chooses the database, types a name and password
// or an access code, may ask to be remembered, or recovers a forgotten
// password by an e-mailed code. Two looks with one behaviour: the classic
// Tf_Login and Tf_LoginDashboard2. The dialog logs in itself (T_Login::Login)
// and closes with the OK result only after a successful login; "X" closes
// it with "No".
//
// Install() makes ExecutaLogin open the dialog of the session's look.

#include "common/TipoComum.h"
#include "ui/dialogs/ModalEscurecer.h"

#include <QString>
#include <QStringList>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QWidget;
class T_RecuperaSenha;
struct TEventosEmailsSegundoPlano;

namespace nx::widgets {
class Edit;
class Panel;
class PageControl;
class TabSheet;
} // namespace nx::widgets

class Tf_Login : public TModalEscurecer {
    Q_OBJECT
public:
    explicit Tf_Login(QWidget *pOwner = nullptr);
    ~Tf_Login() override;

    // Makes T_Login::ExecutaLogin show this dialog (or the Dashboard2 one
    // when the session theme is Dashboard2).
    static void Install();
    // The dialog of the session's look, opened on the panel of pTipoPass,
    // shown modally; true when it closed with OK.
    static bool Executar(TLoginTipo pTipo, TLoginTipoPass pTipoPass);

    // The program's arguments after its name (tests give their own).
    static std::function<QStringList()> &ArgumentosLinhaComando();
    // Runs before each login attempt with the index of the chosen entry
    // (the start-up brings the database's schema up to date there).
    static std::function<void(int pIndiceBase)> &AntesDoLogin();

    TLoginTipo vLoginTipo = LgnTabela;
    bool vCarregaCores = false;

    void setLoginChangeCaption(const QString &pCaption);
    // The dialog as ExecutaLogin opens it: on the code panel (change caption
    // "Login por Usuário", name and password cleared) or on the name panel.
    void AbrirNoPainel(TLoginTipoPass pTipoPass);
    bool PainelCodigo() const;
    bool LembrarSenha() const { return FLembrarSenha; }
    void setLembrarSenha(bool pMarcado);
    T_RecuperaSenha *RecuperaSenha() const { return FRecuperaSenha; }

    // The buttons' actions (also reached by keys).
    void Confirmar();
    void EsqueciSenha();
    void ConfirmarRecuperacao();
    void ConfirmarCodigoRecuperacao();
    void ConfirmarNovaSenha();
    void VoltarAoLogin();
    void TrocarPainel();
    void Fechar();
    void LoginAutomatico();

protected:
    struct TAparencia {
        bool Dashboard2 = false;
        QSize Tamanho;
        QString CaptionParaCodigo;  // shown on the name panel
        QString CaptionParaUsuario; // shown on the code panel
        QString RotuloCodigo;
        QString RotuloConfirmacao;
    };
    Tf_Login(QWidget *pOwner, const TAparencia &pAparencia);

    void FormShow(QObject *Sender) override;
public:
    // Closing with OK remembers the chosen database entry.
    void done(int r) override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void montar();
    QWidget *montarPaginaLogin();
    QWidget *montarPaginaRecupera();
    QWidget *montarPaginaCodigo();
    QWidget *montarPaginaRedefinir();
    void montarLateral(QWidget *pLateral);
    void preencherBases();
    void aposMostrar();
    void abrirPagina(QWidget *pPagina);
    void mostrarEnviando(bool pEnviando);
    void enviarCodigo();
    TEventosEmailsSegundoPlano eventosEnvio();
    void mostrarAlias();
    void habilitarListaBases();

    TAparencia FAparencia;
    T_RecuperaSenha *FRecuperaSenha = nullptr;
    bool FLembrarSenha = false;
    bool FMostrado = false;
    QString FDadoCadastro;

public:
    nx::widgets::PageControl *PgCtrl_Principal = nullptr;
    nx::widgets::TabSheet *TbSht_Login = nullptr;
    nx::widgets::TabSheet *TbSht_RecuperaSenha = nullptr;
    nx::widgets::TabSheet *TbSht_RecuperaSenhaCodigo = nullptr;
    nx::widgets::TabSheet *TbSht_RecuperaSenhaRedefinir = nullptr;
    nx::widgets::Panel *Pnl_Gradient = nullptr;
    QWidget *Pnl_Login = nullptr;
    QWidget *Pnl_Logando = nullptr;
    QComboBox *CmbBox_BaseDados = nullptr;
    QLabel *Lbl_BaseDados = nullptr;
    QLabel *Lbl_Sistema = nullptr;
    QWidget *Pnl_Usuario = nullptr;
    QWidget *Pnl_Codigo = nullptr;
    nx::widgets::Edit *Ed_Nome = nullptr;
    nx::widgets::Edit *Ed_Senha = nullptr;
    nx::widgets::Edit *Ed_Codigo = nullptr;
    QPushButton *Btn_LoginChange = nullptr;
    QLabel *Chk_LembrarSenha = nullptr;
    QLabel *Lbl_LembrarSenha = nullptr;
    QPushButton *Btn_EsqueciSenha = nullptr;
    QPushButton *Btn_Confirmar = nullptr;
    QPushButton *Btn_Fechar = nullptr;
    nx::widgets::Edit *Ed_DadoCadastro = nullptr;
    QPushButton *Btn_ConfirmarRecuperacao = nullptr;
    QPushButton *Btn_VoltarRecuperacao = nullptr;
    QProgressBar *Progress = nullptr;
    QLabel *Lbl_Enviando = nullptr;
    QLabel *Lbl_EmailEnviado = nullptr;
    nx::widgets::Edit *Ed_RecuperacaoCodigo = nullptr;
    QPushButton *Btn_ConfirmarCodigoRecuperacao = nullptr;
    QPushButton *Btn_CancelarRecuperacao = nullptr;
    QPushButton *Lbl_Reenviar = nullptr;
    QProgressBar *Progress2 = nullptr;
    QLabel *Lbl_Enviando2 = nullptr;
    nx::widgets::Edit *Ed_SenhaNova = nullptr;
    nx::widgets::Edit *Ed_confirmacao = nullptr;
    QPushButton *Btn_ConfirmaNovaSenha = nullptr;
    QPushButton *Btn_CancelaRecuperaNovaSenha = nullptr;
};

class Tf_LoginDashboard2 : public Tf_Login {
    Q_OBJECT
public:
    explicit Tf_LoginDashboard2(QWidget *pOwner = nullptr);
};
