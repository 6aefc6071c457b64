#pragma once
// The modular bar across the top of the main window: one tab (or one list
// entry, in list navigation) per open child window, a search box, the alert
// button and the buttons for links, favourites, themes, backup and logout.
// It counts the clicks on the menu items (in PESQUISA.INI) and offers the
// ten most used as favourites from the next start.
//
// The Windows taskbar thumbnails per child window have no counterpart on
// the Linux desktops: the bar keeps no taskbar tabs.

#include "platform/widgets/Form.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <functional>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QTabBar;
class QTimer;
class QToolButton;
class TfMain;

// One counted menu item.
struct TEnventos {
    std::function<void()> FEnvento;
    QPointer<QAction> FMenu;
    int FAcessos = 0;
};

class Tfrm_BarraModular : public nx::widgets::Frame {
    Q_OBJECT
public:
    explicit Tfrm_BarraModular(TfMain *pOwner);
    ~Tfrm_BarraModular() override;

    void AddLista(const QString &pCaption);
    void RemoveLista(const QString &pCaption);
    void SetActive(const QString &pCaption);
    void ShowActive(const QString &pCaption);
    // Tabs or list, as the session theme says.
    void AplicarNavegacao();

    // A menu item of the bar or of the main window and what a click does.
    // Clicks go through the bar, which counts them once the start timer set
    // the item up.
    void RegistrarItem(QAction *pItem, std::function<void()> pEvento);
    // The start timer's work after the main window exists (runs once).
    void TimerInicial();
    void MenuItemClick(QAction *pItem);
    void MontaMaisAcessados();
    const QList<TEnventos *> &Eventos() const { return FEventos; }

    // The middle click on a tab: closes that tab's form and keeps the
    // selection where the user expects it.
    void FecharAbaDoMeio(int pIndice);

    QTabBar *TbCtrl_Forms = nullptr;
    QComboBox *CmbBox_Forms = nullptr;
    QToolButton *Btn_Fechar = nullptr;
    QToolButton *JvArwBtn_Link = nullptr;
    QToolButton *JvArwBtn_Modulos = nullptr;
    QToolButton *JvArwBtn_Util = nullptr;
    QToolButton *JvArwBtn_Logout = nullptr;
    QToolButton *JvArrBtn_MaisAcessados = nullptr;
    QToolButton *JvArwBtn_CorSistema = nullptr;
    QToolButton *JvArwBtn_MeuSistema = nullptr;
    QToolButton *JvArwBtn_ReplicacaoStatus = nullptr;
    QToolButton *JvArwBtn_Alerta = nullptr;
    QLabel *Lbl_MessageCount = nullptr;
    QLineEdit *Ed_Pesquisa = nullptr;
    QMenu *PopMn_MaisAcessados = nullptr;
    QMenu *PopMn_Links = nullptr;
    QMenu *PopMn_Util = nullptr;
    QTimer *FTimer = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QToolButton *botao(const char *pNome, uint pGlifo, const QString &pDica);
    void montarLinks();
    void montarUtil();
    void mostrarSelecionada();
    static QString secaoContagem();

    TfMain *FMain;
    QList<TEnventos *> FEventos;
    QList<QPair<QPointer<QAction>, std::function<void()>>> FItens;
    bool FIniciado = false;
    bool FAtualizando = false;
};
