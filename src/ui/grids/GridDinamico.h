#pragma once
// Panel grids: the rows of a result as a stack or a wall of panels ("cards")
// inside a scrollable parent, filled by the screen through two events (a
// new panel, a record shown). Results come a page at a time; a last panel
// with a large "+" button loads the next page.
//
// TGridDinamicoDataSet walks an open dataset given through a data source;
// TGridManualDinamico runs its own SQL text page by page with FIRST/SKIP
// and keeps the query open while its panels show the rows. Panels are
// named after the parent: <parent>_panel<n>, the "+" panel <parent>_panelPag.

#include "data/Base.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <functional>

class QFont;
class QLabel;
class QScrollArea;
class TAbsQuery;

namespace nx::db {
class DataSet;
class Field;
} // namespace nx::db

namespace nx::widgets {
class Panel;
}

enum TTipoConsulta { TpCns_Limpar, TpCns_Adicionar };
enum TTipoAtualizacao { TpAt_Criar, TpAt_Atualizar };
// How the panels line up: stacked (alTop), side by side (alLeft) or in
// rows that wrap (alNone). The others are refused.
enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

// The values a screen keeps per card; one belongs to each panel of a
// TGridManualDinamico.
class T_GridLayoutDinamicoPropriedades : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    QVariant getDados(const QString &pChave) const { return FDados.value(pChave); }
    void SetDados(const QString &pChave, const QVariant &pValor) { FDados.insert(pChave, pValor); }

private:
    QMap<QString, QVariant> FDados;
};

// The base of the layouts that build the inside of the panels.
class T_GridLayoutDinamico : public QObject {
    Q_OBJECT
public:
    using TNotifyEvent = std::function<void(QObject *Sender)>;
    explicit T_GridLayoutDinamico(QObject *AOwner) : QObject(AOwner) {}

protected:
    nx::widgets::Panel *CriarPainel(QWidget *pParent, const QString &pName, int pTop, int pLeft, int pWidth,
                                    int pHeight, TAlign pAlign, TNotifyEvent pOnClick);
    // Tahoma regular, 16 pixels high, without a font.
    QLabel *CriarLabel(nx::widgets::Panel *pPanel, const QString &pName, int pTop, int pLeft, int pWidth,
                       int pHeight, TNotifyEvent pOnClick, const QFont *pFont);
    void SetTexto(const QString &pName, const QString &pText, int pTag);
};

// What both grids share: the panels, their places and the "+" panel.
class TGridPaineisBase : public TBase {
    Q_OBJECT
public:
    // The owner must be a form.
    TGridPaineisBase(QObject *AOwner, TAbsDataBase *pBase);
    ~TGridPaineisBase() override;

    QWidget *MainParent() const { return FMainParent; }
    void setMainParent(QWidget *pParent) { FMainParent = pParent; }
    QList<QWidget *> ObjectList() const;
    QString TagField() const { return FTagField; }
    void setTagField(const QString &pValue) { FTagField = pValue; }
    bool Paginacao() const { return FPaginacao; }
    void setPaginacao(bool pValue) { FPaginacao = pValue; }
    int Range() const { return FRange; }
    void setRange(int pValue) { FRange = pValue; }
    int PanelHeight() const { return FPanelHeight; }
    void setPanelHeight(int pValue) { FPanelHeight = pValue; }
    int PanelWidth() const { return FPanelWidth; }
    void setPanelWidth(int pValue) { FPanelWidth = pValue; }
    TAlign PanelAlign() const { return FPanelAlign; }
    void setPanelAlign(TAlign pValue) { FPanelAlign = pValue; }
    int RangeCount() const { return FRangeCount; }
    int Contador() const { return FContador; }
    QWidget *PanelPaginacao() const { return FPanelPaginacao; }
    QPushButton *ButtonPaginacao() const { return FButtonPaginacao; }

    // <parent>_panel<pTag><pCompName>: the name of a control a screen puts
    // into a panel, to find it again.
    QString GetCompName(int pTag, const QString &pCompName) const;

protected:
    QString nomePainel(int pNumero) const;
    QWidget *painel(int pNumero) const;
    // The widget the panels live on (a scroll area's contents).
    QWidget *conteudo() const;
    QScrollArea *rolagem() const;
    int larguraParent() const;
    // Fits the panel width so a row of panels fills the parent less 60
    // pixels for the scroll bar.
    void ajustarLargura();
    // Moves the next panel's place on.
    void avancarPosicao(bool pLinhaUnica);
    // A hidden panel at the next place; the place moves on.
    nx::widgets::Panel *novoPainel(int pNumero, bool pLinhaUnica = false);
    void criarPaginacao(QObject *pDono);
    // Lines the shown panels up (stacked ones in name order) and sizes the
    // contents of a scroll area to them.
    void arrumar();
    void liberarPaineis();

    QPointer<QWidget> FMainParent;
    QList<QPointer<QWidget>> FObjectList;
    QPointer<QWidget> FPanelPaginacao;
    QPointer<QPushButton> FButtonPaginacao;
    QString FTagField = QStringLiteral("ID");
    bool FPaginacao = false;
    int FContador = 0;
    int FRangeCount = 0;
    int FRange = 50;
    int FPanelHeight = 100;
    int FPanelWidth = 0;
    TAlign FPanelAlign = alTop;
    int FTopPanel = 0;
    int FLeftPanel = 0;
};

class TGridDinamicoDataSet : public TGridPaineisBase {
    Q_OBJECT
public:
    using TAbsDinamicDataSetGridEvent = std::function<void(QWidget *pControl, nx::db::DataSet *pDtSet)>;
    using TAbsDinamicDataSetGridDBEvent =
        std::function<void(QWidget *pControl, nx::db::DataSet *pDtSet, const QString &pTagField)>;

    TGridDinamicoDataSet(QObject *AOwner, TAbsDataBase *pBase = nullptr);
    ~TGridDinamicoDataSet() override;

    TAbsDtSrc *DataSource() const { return FDataSource; }
    void setDataSource(TAbsDtSrc *pValue) { FDataSource = pValue; }
    bool PanelPorRecNo() const { return FPanelPorRecNo; }
    void setPanelPorRecNo(bool pValue) { FPanelPorRecNo = pValue; }
    bool Carregado() const { return FCarregado; }
    TAbsDinamicDataSetGridEvent IncrementoObjeto;
    TAbsDinamicDataSetGridDBEvent IncrementoDados;

    void Consultar(TTipoConsulta pTipoConsulta);
    void Limpar();
    nx::db::Field *Campo(const QString &pFieldName) override;

private:
    QPointer<TAbsDtSrc> FDataSource;
    bool FPanelPorRecNo = false;
    bool FCarregado = false;
};

class TGridManualDinamico : public TGridPaineisBase {
    Q_OBJECT
public:
    using TAbsDinamicGridEvent = std::function<void(TGridManualDinamico *pGridManual, QWidget *pControl, TAbsQuery *pDtSrc)>;
    using TAbsDinamicGridDBEvent = std::function<void(TGridManualDinamico *pGridManual, QWidget *pControl,
                                                      TAbsQuery *pDtSrc, const QString &pTagField)>;

    TGridManualDinamico(QObject *AOwner, TAbsDataBase *pBase = nullptr);
    ~TGridManualDinamico() override;

    QString SQLText() const { return FSQLText; }
    void setSQLText(const QString &pValue) { FSQLText = pValue; }
    TTipoAtualizacao Atualizacao() const { return FAtualizacao; }
    void SetAtualizacao(TTipoAtualizacao pTipo);
    bool LinhaUnica() const { return FLinhaUnica; }
    void setLinhaUnica(bool pValue) { FLinhaUnica = pValue; }
    TAbsQuery *Query() const { return FQuery.get(); }
    TAbsDinamicGridEvent IncrementoObjeto;
    TAbsDinamicGridDBEvent IncrementoDados;

    // Creates the "+" panel and keeps the designed panel width.
    void Instanciar();
    virtual void Consultar(TTipoConsulta pTipo);
    void Limpar();
    void Excluir();
    // No panel shown.
    bool EmptyDataSet() const;
    // The panels shown.
    int RecordCount() const;
    // The values of the card holding pSender (a panel or a control in one).
    QVariant getDados(QWidget *pSender, const QString &pChave) const;
    void SetDados(QWidget *pSender, const QString &pChave, const QVariant &pValor);

    // The text run for the current page: FIRST/SKIP put into the first
    // "select" unless paging is off or the text already says FIRST.
    static QString TextoPagina(const QString &pSQL, bool pPaginacao, int pRange, int pRangeCount);

private:
    T_GridLayoutDinamicoPropriedades *propriedades(QWidget *pSender) const;

    std::unique_ptr<TAbsQuery> FQuery;
    QString FSQLText;
    TTipoAtualizacao FAtualizacao = TpAt_Criar;
    bool FLinhaUnica = false;
    int FPanelWidthOriginal = 0;
};
