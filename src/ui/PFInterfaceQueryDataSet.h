#pragma once
// The rows of a query as grids and data-aware controls show them: a
// read-only memory dataset that fills again from its TAbsQuery every time
// the query opens. While the query returns the same columns the fields stay
// the same objects, with their text handlers and formats. A grid over it
// sorts by a column through the query's ORDER BY (TPF_Interface::
// GridTitleClick).

#include "data/AbsDataBase.h"
#include "data/AbsQuery.h"
#include "data/AbsTransaction.h"
#include "platform/db/DataSet.h"

#include <QPointer>

class TPFInterfaceQueryDataSet : public nx::db::DataSet {
    Q_OBJECT
public:
    // The query is not owned; the dataset stops following it when it goes.
    // A query that is open already is loaded at once.
    explicit TPFInterfaceQueryDataSet(TAbsQuery *pQuery, QObject *AOwner = nullptr);

    TAbsQuery *Query() const { return FQuery; }

private:
    void Carregar();
    void DefinirCampos();

    QPointer<TAbsQuery> FQuery;
    // Field of each column of the query (none for a repeated name).
    std::vector<nx::db::Field *> FCampos;
};
