#pragma once
// A menu drawn with panels: a bar of top-level items and, under each,
// drop-downs of sub-items with icons, separators, arrows, hover colours and
// open and close delays. Items below the second level are listed in the
// drop-down of their second-level ancestor, a third-level item with
// children acting as a heading there; a drop-down that grows past the
// screen (or past 20 items) opens a new column.
//
// T_ConstruirMenuDinamico lets the main window's search bar hide and
// reappear with the mouse at the top of the screen, as the user's
// MENU_DINAMICO setting asks (0 automatic by the monitor's height, 1 always
// hide, anything else fixed), and carries the alert badge and the two
// invoice notices.

#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>

class QTimer;
class QWidget;
class T_MenuDinamico;

enum TTipoMenu { TTpMn_Completo, TTpMn_Simples };
enum TAlinhamentoMenu { TAl_Esquerda, TAl_Direita };

class T_MenuDinamicoItem : public QObject {
    Q_OBJECT
public:
    using TNotifyEvent = std::function<void(QObject *Sender)>;
    explicit T_MenuDinamicoItem(QObject *AOwner = nullptr);

    QString Caption() const { return FCaption; }
    void setCaption(const QString &pCaption);
    bool Enabled() const { return FEnabled; }
    void setEnabled(bool pValue);
    bool Visible() const { return FVisible; }
    void setVisible(bool pValue);
    bool Selected() const { return FSelected; }
    TAlinhamentoMenu Alinhamento = TAl_Esquerda;
    T_MenuDinamico *MenuPrincipal = nullptr;
    T_MenuDinamicoItem *Parent = nullptr;
    TNotifyEvent OnClick;
    int Tag = 0;
    TTipoMenu Tipo = TTpMn_Completo;
    int Largura = 200;
    int FontSize = 8;
    int FontHeigth = -11;
    uint Icone = 0; // a glyph of the icon font; 0: none
    int Nivel() const { return FNivel; }

    // Places pItem under this item (captions, icon and click set before).
    void Add(T_MenuDinamicoItem *pItem);
    // The child under that key (the caption, "+"-prefixed when repeated).
    T_MenuDinamicoItem *Find(const QString &pCaption) const;
    const QMap<QString, T_MenuDinamicoItem *> &Items() const { return FItems; }
    QList<T_MenuDinamicoItem *> Filhos() const { return FFilhos; }
    bool MenuAberto() const;

    void OnMouseEnter(QObject *pSender);
    void OnMouseLeave();
    void OnTimer();
    void OnTimerEnter();
    void Click();

    QFrame *Panel() const { return FPanelPrincipal; }
    QFrame *PanelItens() const { return FPanelItens; }
    QList<QFrame *> Colunas() const { return FColunas; }
    QLabel *Texto() const { return FTexto; }
    QLabel *Seta() const { return FSeta; }
    // The column of its heading's drop-down that holds the item.
    QFrame *Coluna() const { return FColuna; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class T_MenuDinamico;
    T_MenuDinamicoItem *hospedeiro();
    void novaColuna();
    void criarDropDown();
    void posicionarDropDown();
    void pintar(const QColor &pFundo);
    int alturaItem() const;
    QWidget *form() const;
    void mostrarDropDown(bool pMostrar);

    QString FCaption;
    bool FEnabled = true;
    bool FVisible = true;
    bool FSelected = false;
    int FNivel = -1;
    QColor FCorFont;
    QMap<QString, T_MenuDinamicoItem *> FItems;
    QList<T_MenuDinamicoItem *> FFilhos;
    QPointer<QFrame> FPanelPrincipal;
    QPointer<QFrame> FPanelItens;
    QList<QFrame *> FColunas;
    QFrame *FColuna = nullptr;
    QPointer<QFrame> FCurrentPanelItens;
    bool FFirstPanel = true;
    QLabel *FTexto = nullptr;
    QLabel *FIcone = nullptr;
    QLabel *FSeta = nullptr;
    QTimer *FTimer = nullptr;
    QTimer *FTimerEnter = nullptr;
};

class T_MenuDinamico : public QObject {
    Q_OBJECT
public:
    T_MenuDinamico(QWidget *AOwner, QWidget *pPanel);

    int Largura() const { return FItems->Largura; }
    void setLargura(int pValue) { FItems->Largura = pValue; }
    int FontSize() const { return FItems->FontSize; }
    void setFontSize(int pValue) { FItems->FontSize = pValue; }
    int FontHeigth() const { return FItems->FontHeigth; }
    void setFontHeigth(int pValue) { FItems->FontHeigth = pValue; }
    TTipoMenu Tipo() const { return FItems->Tipo; }
    void setTipo(TTipoMenu pValue) { FItems->Tipo = pValue; }
    TAlinhamentoMenu Alinhamento() const { return FItems->Alinhamento; }
    void setAlinhamento(TAlinhamentoMenu pValue) { FItems->Alinhamento = pValue; }
    T_MenuDinamicoItem *Items() const { return FItems; }
    QWidget *Form() const { return FForm; }
    QWidget *PanelPrincipal() const { return FPanelPrincipal; }

    // Finds or creates the items along a path of captions and gives the
    // last one the click; its item.
    T_MenuDinamicoItem *AdicionarCaminho(const QStringList &pCaminho, T_MenuDinamicoItem::TNotifyEvent pOnClick,
                                         uint pIcone = 0);
    // Every item of the tree, depth first.
    QList<T_MenuDinamicoItem *> Todos() const;

    // Item height of the monitor (33, 31 or 28) and the work area the
    // drop-downs must fit; the monitor of the form unless set (tests).
    int AlturaItem() const { return FAlturaItem; }
    QRect AreaTrabalho() const;
    void setAreaTrabalho(const QRect &pArea);

private:
    QPointer<QWidget> FForm;
    QPointer<QWidget> FPanelPrincipal;
    T_MenuDinamicoItem *FItems;
    int FAlturaItem = 31;
    QRect FArea;
};

// ---------------------------------------------------------------- auto-hiding bars

class T_MenuDinamicoGenerico : public QObject {
    Q_OBJECT
public:
    void ShowAlertNotify(int pCount);
    void AtivaDesativaMenuDinamico();
    void AbrirMenu();
    void FecharMenu();
    // A mouse position on the screen (y counts).
    void MonitorarMouse(int pY);
    bool AutoOcultar() const { return FAutoOcultar; }
    int AlturaAbrir() const { return FAlturaAbrir; }
    int AlturaFechar() const { return FAlturaFechar; }
    QLabel *Notify() const { return FNotify; }

    // The user's MENU_DINAMICO (the shell reads SYS_CORES) and the height
    // of the main window's monitor; tests replace them.
    static std::function<int()> &ModoUsuario();
    static std::function<int()> &AlturaMonitor();
    // Whether the screen-search popup is on screen (the bar stays then).
    static std::function<bool()> &PesquisaAberta();

protected:
    explicit T_MenuDinamicoGenerico(QWidget *pForm);
    ~T_MenuDinamicoGenerico() override;
    virtual void atualizarAvisos();

    QPointer<QWidget> FForm;
    QPointer<QWidget> FBarraSuperior;
    QPointer<QWidget> FBarraPesquisa;
    QPointer<QWidget> FBarraMenus;
    QPointer<QLabel> FNotify;
    int FAlturaAbrir = 0;
    int FAlturaFechar = 0;
    bool FManteveOnTop = false;
    bool FManteveOnBotton = false;
    QDateTime FDataAbriu;
    QDateTime FDataFechou;
    int FNumberOfNotify = 0;
    bool FAutoOcultar = false;
};

class T_ConstruirMenuDinamico : public T_MenuDinamicoGenerico {
    Q_OBJECT
public:
    static T_ConstruirMenuDinamico *ConstruirMenuDinamico(QWidget *pForm, QWidget *pBarraSuperior,
                                                          QWidget *pBarraMenus, QWidget *pBarraPesquisa);
    static T_ConstruirMenuDinamico *getInstance();
    static void INICIALIZAR();

    void ShowAlertFaturaVencida(bool pFaturaVencida);
    void ShowAlertFaturaAVencer(bool pFaturaAVencer);
    QLabel *FaturaVencida() const { return FFaturaVencida; }
    QLabel *FaturaAVencer() const { return FFaturaAVencer; }

protected:
    void atualizarAvisos() override;

private:
    using T_MenuDinamicoGenerico::T_MenuDinamicoGenerico;
    bool FExisteFaturaAVencer = false;
    bool FExisteFaturaVencida = false;
    QPointer<QLabel> FFaturaVencida;
    QPointer<QLabel> FFaturaAVencer;
};
