#pragma once
// The screen search of the main window: the list of the screens the user
// can open from the main window's menus, the ten most used of them (by the
// click counts kept in PESQUISA.INI, section = the executable's file name,
// key = the menu item's name) and the search popup that shows them.

#include "common/TipoComumSistema.h"
#include "ui/dialogs/AlertCommon.h"

#include <QList>
#include <QObject>
#include <QPointer>

class QAction;
class QLineEdit;
class QListWidget;
class QWidget;

namespace nx {
class IniFile;
}

// One searchable screen.
struct TEventos {
    QPointer<QAction> FMenuItem;
    int FAcessos = 0;
    int FNiveis = 0;
    bool FEventoFiltrado = false;
};

class TOtr_GlobalSearchMenu;

// The search popup of the default theme.
class TfOtr_SearchMenuCentral : public TAlertCommon, public IGlobalSearch {
    Q_OBJECT
public:
    TfOtr_SearchMenuCentral(QWidget *pOwner, TOtr_GlobalSearchMenu *pServico);

    void AddListaSetEvento(QAction *pMenu, const nx::IniFile &pIniFile) override;
    void MostrarTelasMaisAcessadas() override;
    void MostrarTelasPesquisadas() override;
    void setEdPesquisaText(const QString &pText) override;
    QString getPesquisaText() const override;

    QLineEdit *Ed_Pesquisa = nullptr;
    QListWidget *Lst_Telas = nullptr;

protected:
    void mostrar(const QList<TEventos *> &pLista);
    TOtr_GlobalSearchMenu *FServico;
};

// The popup of the other themes: the same list, the dashboard's look.
class TfOtr_SearchMenuCentralDashboard2 : public TfOtr_SearchMenuCentral {
    Q_OBJECT
public:
    TfOtr_SearchMenuCentralDashboard2(QWidget *pOwner, TOtr_GlobalSearchMenu *pServico);
};

class TOtr_GlobalSearchMenu : public QObject {
    Q_OBJECT
public:
    static TOtr_GlobalSearchMenu *getInstance();
    static void INICIALIZAR();
    static void FINALIZAR();
    ~TOtr_GlobalSearchMenu() override;

    // The popup, created on first use with the main window as owner (the
    // dashboard kind for every theme but the default).
    TfOtr_SearchMenuCentral *MenuCentral();
    // Rebuilds the lists from the main window's enabled menu items.
    void SetMenuItens(QWidget *pMain);
    void OpenCentral(const QString &pTexto);
    void FreeAndNilSearchMenu();

    // The main window; the active window's top level when unset.
    QPointer<QWidget> Main;

    QList<TEventos *> &FEventos() { return FEventosLista; }
    QList<TEventos *> FEventosOrdenados;
    QList<TEventos *> FEventosMaisAcessadas;
    // Sorts by count, highest first, keeping the menu order of equal
    // counts, and keeps the first ten.
    static QList<TEventos *> MaisAcessadas(QList<TEventos *> pEventos);

private:
    TOtr_GlobalSearchMenu() = default;
    void limpar();

    QPointer<TfOtr_SearchMenuCentral> FMenuCentral;
    QList<TEventos *> FEventosLista;
};
