#pragma once
// The screen search of the main window: typing in its box lists the
// screens (menu entries) whose menu path holds the typed words; an empty
// search lists the ten most used. Choosing an entry runs its menu click.
// The classic popup (standard theme) lists up to 30 results in rows of 40
// pixels; the "Dashboard2" popup (any other theme) lists 10 in cards of 54
// and offers the online manual's search for the same text.
//
// TOtr_GlobalSearchMenu keeps the searchable entries, ordered by how often
// each screen was opened (PESQUISA.INI, the section of the executable),
// and opens the popup that fits the theme.

#include "platform/widgets/Form.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QScrollArea;
class QTimer;
class QAction;
class T_MenuDinamicoItem;

enum TTipoPesquisa { TpPsq_MaisAcessadas, TpPsq_Pesquisada };

// One searchable screen.
struct TEventos {
    std::function<void(QObject *pSender)> FEvento;
    QPointer<QObject> FMenu; // the menu entry (a QAction or a dynamic menu item)
    QString FNome;
    QStringList FAncestrais; // great-grandparent, grandparent, parent captions (blank ones included)
    QString FCaption;
    int FAcessos = 0;
    int FNiveis = 1;
    bool FEventoFiltrado = false;

    // "A ->B ->C" without "&", trimmed, without accents, upper case.
    QString CaminhoBusca() const;
    QString CaptionBusca() const;
};

// The matching and ordering rules both popups share.
class TBuscaTelas {
public:
    TBuscaTelas() = delete;
    static QString Normalizar(const QString &pTexto);
    static QStringList Palavras(const QString &pTexto);
    // The whole text, or every word, is in the path.
    static bool Corresponde(const TEventos &pEvento, const QString &pTexto);
    // Stable: by depth, smallest first.
    static void OrdenarPorNivel(QList<TEventos *> &pLista);
    // Stable: entries whose own caption holds the text move ahead of their
    // neighbours whose caption does not.
    static void PriorizarCaption(QList<TEventos *> &pLista, const QString &pTexto);
};

class TfOtr_SearchMenuCentral : public nx::widgets::Form {
    Q_OBJECT
public:
    // pDashboard2: the card look of 10 rows with the manual pane.
    TfOtr_SearchMenuCentral(QWidget *AOwner, bool pDashboard2);

    void MostrarTelasMaisAcessadas();
    void MostrarTelasPesquisadas();
    void setEdPesquisaText(const QString &pText);
    QString getPesquisaText() const;

    bool Dashboard2() const { return FDashboard2; }
    TTipoPesquisa TipoPesquisa() const { return FTipoPesquisa; }
    // The rows shown, in order: their entries.
    QList<TEventos *> Exibidos() const;
    QList<QWidget *> Linhas() const { return FListaPanels; }
    int LinhaDestacada() const;
    // Opens the entry of the row (closes first).
    void AbrirLinha(int pLinha);
    // The manual's search address for the text ("" without a host).
    static QString EnderecoManual(const QString &pTexto);

    QLineEdit *Ed_Pesquisa = nullptr;
    QLabel *Lbl_Exibicao = nullptr;
    QLabel *Lbl_Manual = nullptr;
    QScrollArea *ScrollBox = nullptr;
    QTimer *FTimer = nullptr;

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void limparLinhas();
    void preencher(int pLinha, TEventos *pEvento);
    void destacar(int pLinha, bool pDestaque);
    void teclaSetas(int &pKey);
    int alturaLinha() const { return FDashboard2 ? 54 : 40; }

    bool FDashboard2;
    QList<QWidget *> FListaPanels;
    QList<TEventos *> FExibidos;
    bool FFechar = false;
    bool FOrdenado = false;
    TTipoPesquisa FTipoPesquisa = TpPsq_MaisAcessadas;
};

class TOtr_GlobalSearchMenu : public QObject {
    Q_OBJECT
public:
    explicit TOtr_GlobalSearchMenu(QWidget *pMain);
    ~TOtr_GlobalSearchMenu() override;
    static TOtr_GlobalSearchMenu *Instancia();
    // Frees the service and its popup; the next search makes them again.
    static void INICIALIZAR();

    // Adds a menu entry when it has a click and it and its ancestors are
    // visible; its access count from PESQUISA.INI. The count text must be
    // a number.
    void AddListaSetEvento(QAction *pMenu, std::function<void(QObject *)> pEvento);
    void AddListaSetEvento(T_MenuDinamicoItem *pMenu);
    // Orders by access count, most used first, and keeps the first ten.
    void Ordenar();
    void Limpar();
    // Opens the popup of the theme with the text.
    TfOtr_SearchMenuCentral *Abrir(const QString &pTexto);
    TfOtr_SearchMenuCentral *Popup() const { return FPopup; }
    bool PopupVisivel() const;

    QList<TEventos *> FEventos;
    QList<TEventos *> FEventosOrdenados;
    QList<TEventos *> FEventosMaisAcessadas;

private:
    void adicionar(std::unique_ptr<TEventos> pEvento);
    QPointer<QWidget> FMain;
    QPointer<TfOtr_SearchMenuCentral> FPopup;
    std::vector<std::unique_ptr<TEventos>> FDonos;
};
