#pragma once
// The main window: a borderless frame over the screen's work area with the
// title panel, the menu and the modular bar on top and the open forms as
// maximised child windows of the tabbed MDI area below. Every form opens
// after the permission test of its class name and has one instance at a
// time. Closing the main window closes every child window and ends the
// program.

#include "common/TipoComum.h"
#include "platform/widgets/MdiHost.h"
#include "ui/PF_Interface.h"

#include <QPointer>

#include <functional>

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QMdiSubWindow;
class QPushButton;
class Tfrm_BarraModular;

namespace nx::widgets {
class Panel;
}

// What forms ask of the main window.
class IMainFormOperacoes : public IMainForm {
public:
    virtual void ShowModuloChines(QObject *Sender) = 0;
    virtual void ShowForm(QPointer<QWidget> &pFormVariavel, const QMetaObject *pFormClass) = 0;
    virtual void AddFormLista(QWidget *pFormVariavel) = 0;
    virtual void SetActiveClose(QWidget *pFormVariavel) = 0;
    virtual void FecharClick(QObject *Sender) = 0;
    virtual void FormsAtivoChange(const QString &pCaption) = 0;
    virtual void MenuDinamico() = 0;
};

class TfMain : public nx::widgets::MdiHost, public IMainFormOperacoes, public IMainFormMenus, public IMainCrateForm {
    Q_OBJECT
public:
    explicit TfMain(QWidget *parent = nullptr);
    ~TfMain() override;

    // Services of other subsystems the window calls; each may be left
    // empty (the button then does nothing).
    struct TServicos {
        std::function<void(const QString &pTitulo, const QString &pEndereco)> AbrirNavegador;
        std::function<void()> AbrirAlertas;
        // Starts the alert centre once the window is shown, with the
        // counter of the modular bar.
        std::function<void(QWidget *pMain, QLabel *pContador)> IniciarAlertas;
        std::function<void(QLineEdit *pPesquisa)> AbrirPesquisaGlobal;
        std::function<void(TfMain *pMain)> MenuDinamico;
    };
    static TServicos &Servicos();
    // How the program ends once the window closed (tests replace it).
    static std::function<void()> &EncerrarProcesso();
    // "Fazer Logoff" closed the window: the start-up releases the session
    // and shows the login again instead of ending. Reading clears it.
    static bool ConsumirLogoff();

    // IMainFormOperacoes
    void ShowModuloChines(QObject *Sender) override;
    void ShowForm(QPointer<QWidget> &pFormVariavel, const QMetaObject *pFormClass) override;
    void AddFormLista(QWidget *pFormVariavel) override;
    void SetActiveClose(QWidget *pFormVariavel) override;
    void FecharClick(QObject *Sender) override;
    void FormsAtivoChange(const QString &pCaption) override;
    void MenuDinamico() override;
    // IMainFormMenus: every form class the window opens, with the menu item
    // named after it when the menu has one.
    QList<TMenuRec> MenuRecs() const override;
    // IMainCrateForm
    void CreateForm(QPointer<QWidget> &pFormVariavel, const QMetaObject *pFormClass, TFormShow pFormShow,
                    QWidget *pParent) override;

    // Opens the registered form class of that name; "Em Desenvolvimento"
    // when no subsystem registered it.
    void ShowFormPorNome(const QString &pClasse);
    void HabilitaControles(bool pEnabled);
    // The maker's start page for the company number: the redirect page (a
    // setting, nolvex-install.ini [LINKS] REDIRECIONAMENTO) +
    // "/redirect/?dir=Inicial&obj=" + the program's file name +
    // "&idempresa=" + the number; empty while the setting is missing.
    static QString EnderecoPaginaInicial(int pNumeroEmpresa);
    // Opens it in the browser window ("Nolvex Sistemas"); nothing without it.
    void AbrirPaginaInicial(int pNumeroEmpresa);
    // The child windows' forms, in creation order.
    QList<QWidget *> Filhos() const;

    void Btn_FinalizarClick();
    void ClickLogout();
    void ShowUtil(int pTag);
    void ShowLinks(int pTag);
    void TrocarSenha();
    void JvArwBtn_CorSistemaClick();

    QMenuBar *MainMenu = nullptr;
    nx::widgets::Panel *pnTituloPrincipal = nullptr;
    QLabel *lbl_Versao = nullptr;
    QPushButton *Btn_Finalizar = nullptr;
    QPushButton *Btn_Minimizar = nullptr;
    Tfrm_BarraModular *frm_BarraModular = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void montarMenu();
    // The items the layers above the shell registered (TExtensoesPrograma).
    void montarMenuExtensoes();
    QMenu *menuDeCaminho(const QString &pCaminho);
    QAction *item(QMenu *pMenu, const QString &pCaption, const char *pNome, std::function<void()> pEvento);
    void ajustarAoMonitor();
    void filhoAtivado(QMdiSubWindow *pJanela);
    bool fecharFilhos(bool pDoUltimo);
};
