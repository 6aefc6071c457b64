#pragma once
// Small helpers for statements with named parameters, for code that runs a
// statement or two without a business object.

#include "data/AbsDataBase.h"
#include "data/AbsQuery.h"
#include "data/AbsTransaction.h"

#include <QVariantMap>

#include <memory>

namespace consultasql {

// A statement of the transaction (which must be started), run with the
// named values; a statement that returns rows is left open on its first row.
std::unique_ptr<TAbsQuery> Abrir(TAbsTransaction &pTr, const QString &pSQL, const QVariantMap &pValores = {});
void Executar(TAbsTransaction &pTr, const QString &pSQL, const QVariantMap &pValores = {});
// A field's value as a QVariant (null stays invalid).
QVariant Valor(const TAbsQuery &pQuery, const QString &pCampo);

} // namespace consultasql
