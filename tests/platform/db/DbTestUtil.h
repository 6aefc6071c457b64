#pragma once
// Small fixtures shared by the dataset tests.

#include "platform/db/DataSet.h"

#include <QStringList>
#include <memory>

namespace nx::db::test {

// ID integer, NOME string(20), VALOR currency, QTD float, DATA date, ATIVO boolean
inline std::unique_ptr<DataSet> makeItems()
{
    auto ds = std::make_unique<DataSet>();
    ds->FieldDefs().Add("ID", ftInteger);
    ds->FieldDefs().Add("NOME", ftString, 20);
    ds->FieldDefs().Add("VALOR", ftCurrency);
    ds->FieldDefs().Add("QTD", ftFloat);
    ds->FieldDefs().Add("DATA", ftDate);
    ds->FieldDefs().Add("ATIVO", ftBoolean);
    ds->CreateDataSet();
    return ds;
}

inline void addItem(DataSet &ds, int id, const QString &name, const QVariant &valor = QVariant())
{
    ds.Append();
    ds.FieldByName("ID")->setAsInteger(id);
    ds.FieldByName("NOME")->setAsString(name);
    ds.FieldByName("VALOR")->setAsVariant(valor);
    ds.Post();
}

// The values of one field over the whole view, first to last.
inline QStringList column(DataSet &ds, const QString &field)
{
    QStringList out;
    ds.First();
    while (!ds.Eof()) {
        out << ds.FieldByName(field)->AsString();
        ds.Next();
    }
    return out;
}

} // namespace nx::db::test
