#pragma once
// What a grid keeps about its dataset while a title click sorts it: the
// fields' text handlers and display formats across the reopening of a query,
// and the bold title of the sort column. One per dataset and grid, owned by
// the dataset.

// QPointer<TAbsQuery> needs the complete query class and, through it, the
// connection and transaction classes.
#include "data/AbsDataBase.h"
#include "data/AbsQuery.h"
#include "data/AbsTransaction.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class TBasePesquisaPaginada;
namespace nx::db {
class DataSet;
class Field;
} // namespace nx::db
namespace nx::widgets {
class DBGrid;
}

class TPFInterfaceGridListener : public QObject {
    Q_OBJECT
public:
    TPFInterfaceGridListener(nx::db::DataSet *pDataSet, nx::widgets::DBGrid *pGrid);
    // The listener of this grid among those the dataset owns, made on first use.
    static TPFInterfaceGridListener *Para(nx::db::DataSet *pDataSet, nx::widgets::DBGrid *pGrid);

    nx::widgets::DBGrid *Grid() const;
    bool EhDaGrid(nx::widgets::DBGrid *pGrid) const;
    void CapturarFormatacao(nx::db::DataSet *pQuery);
    void RestaurarFormatacao(nx::db::DataSet *pQuery);
    // Makes the sort column's title bold after every opening of the query.
    void OuvirConsulta(TAbsQuery *pQuery);
    void QueryAfterOpen(TAbsQuery *pQuery);
    // The same after every first opening of a paged search (its previous
    // after-first-open handler still runs first).
    void OuvirPesquisa(TBasePesquisaPaginada *pPesquisa);
    void DtPaginadoAfterOpen(TBasePesquisaPaginada *pPesquisa);
    void IndexChange(nx::db::DataSet *pDataSet);

private:
    nx::db::DataSet *m_dataSet;
    QPointer<nx::widgets::DBGrid> m_grid;
    QHash<QString, std::function<void(nx::db::Field *, QString &, bool)>> m_getText;
    QHash<QString, QString> m_displayFormat;
    QPointer<TAbsQuery> m_consultaOuvida;
    QPointer<TBasePesquisaPaginada> m_pesquisaOuvida;
    // Bold titles where the statement carries the index mark of the
    // column's position (pPosicao gives it, -1 for none).
    void MarcarTitulos(const QString &pSQL, const std::function<int(const QString &)> &pPosicao);
};
