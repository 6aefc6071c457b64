#pragma once
// The lookup dialog of the classic family: a filter bar on top (the filter,
// the match mode or the options of a dictionary filter, the value edits)
// and a grid below. Enter in a value edit searches and moves to the grid;
// Enter in the grid chooses the row; a click on a column title sorts by it.
// Closing only hides the dialog: the engine keeps it for the next run.

#include "lookup/engine/BarraFiltroConsulta.h"
#include "lookup/engine/ConsultaGenerica.h"
#include "ui/dialogs/ModalEscurecer.h"

#include <QPointer>

class QScrollArea;
class QWidget;

namespace nx::widgets {
class DBGrid;
} // namespace nx::widgets

class TfCns_Generica : public TModal, public TDialogoConsulta {
    Q_OBJECT
public:
    TfCns_Generica(QWidget *pOwner, bool pPdv, bool pPaginada, TAbsDataSetFiltroDinamico pPaginadaOnFiltroDinamico);
    ~TfCns_Generica() override;

    QWidget *Janela() override { return this; }
    void SetLayout() override;
    void SetLayoutLazyLoad() override;
    int ExecutarModal() override;
    void ConsultaAutomatica();
    // Searches with the current filter; true when rows came back.
    bool Pesquisar();
    void DBGridTitleClick(const QString &pFieldName);

    bool DestacarNegativado = false;
    bool DestacarProdutoPrincipal = false;
    bool DestacarMediator = false;
    bool DestacarEmailGoogle = false;
    QPointer<TFiltroPadrao> FFiltroPadrao;
    TDBGridDrawColumnCell FDBGridDrawColumnCell;
    // A client-side filter applied to the rows after every search.
    QString FiltroDataSet;
    bool PDV() const { return FPDV; }
    const QString &SQL() const { return vSQL; }

    TBarraFiltroConsulta *Panel = nullptr;
    QWidget *Pn_Legenda = nullptr;
    QScrollArea *ScrBox = nullptr;
    nx::widgets::DBGrid *DBGrid = nullptr;

protected:
    void FormShow(QObject *Sender) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void CmbBox_FiltrarPorChange();
    void FormKeyDownConsulta(int &Key);
    void AplicarFiltroPadrao();
    void MostrarHint(const QPoint &pPos);

    bool FPDV = false;
    bool FOrderDesc = false;
    QString FOrderField;
};
