#pragma once
// The lookup dialog of the touch family: the filter bar of the classic
// dialog with large controls, a "Pesquisar" button, and one card per row
// instead of a grid; touching a card chooses its row. A lookup with filters
// opens with an empty card area until the user searches.

#include "lookup/engine/BarraFiltroConsulta.h"
#include "lookup/engine/ConsultaGenerica.h"
#include "ui/dialogs/ModalEscurecer.h"

class QPushButton;
class QScrollArea;
class QVBoxLayout;

// The card of one row: caption and value labels, one pair per column, the
// last column at the top.
class TLyt_ConsultaGenericaTouch : public QObject {
    Q_OBJECT
public:
    explicit TLyt_ConsultaGenericaTouch(QObject *pOwner);

    TArrayOfConsultaColuna Colunas;
    std::function<void(QWidget *pCartao)> OnItemClick;

    // Builds the inside of a new card.
    void PanelCreate(QWidget *pControl, nx::db::DataSet *pDtSet);
    // Fills a card from the dataset's current row.
    void PanelSet(QWidget *pControl, nx::db::DataSet *pDtSet);
    // The height of a card for the columns.
    int AlturaCartao() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

class TfCns_GenericaTouch : public TModal, public TDialogoConsulta {
    Q_OBJECT
public:
    TfCns_GenericaTouch(QWidget *AOwner, bool pPaginada, TAbsDataSetFiltroDinamico pPaginadaOnFiltroDinamico);
    ~TfCns_GenericaTouch() override;

    QWidget *Janela() override { return this; }
    void SetLayout() override;
    void SetLayoutLazyLoad() override;
    int ExecutarModal() override;
    void ConsultaAutomatica();
    bool Pesquisar();
    // The cards shown, in row order.
    QList<QWidget *> Cartoes() const;

    TBarraFiltroConsulta *Panel = nullptr;
    QPushButton *Btn_Pesquisar = nullptr;
    QPushButton *BtBtn_Fechar = nullptr;
    QScrollArea *ScrBox_ConsultaGenerica = nullptr;
    TLyt_ConsultaGenericaTouch *FLayoutConsulta = nullptr;

protected:
    void FormShow(QObject *Sender) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void CmbBox_FiltrarPorChange();
    void RecriarCartoes();
    void CarregarCartoes();
    void PnGridClick(QWidget *pCartao);

    QWidget *FCartoes = nullptr;
    QVBoxLayout *FLayoutCartoes = nullptr;
};
