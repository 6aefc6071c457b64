#pragma once
// Fills memory datasets from SQL. Each load takes one level of the given
// transaction (or of a new one of the calling thread's connection), runs
// the text's preamble block first, and appends the rows to the target; an
// inactive target first gets one field per column (names upper-cased).

#include <QString>
#include <QVariantList>

namespace nx::db {
class DataSet;
}

class TAbsTransaction;

class TAbsLoader {
public:
    // An empty result leaves the target as it was (an inactive target gets
    // no fields).
    static void LoadToDtSet(const QString &pSQL, nx::db::DataSet *pDtSet, TAbsTransaction *pTrans = nullptr);
    // The i-th parameter of the text gets the i-th value; an inactive target
    // gets its fields even when no row comes back.
    static void LoadToDtSet(const QString &pSQL, nx::db::DataSet *pDtSet, const QVariantList &pKeyValue,
                            TAbsTransaction *pTrans);
    // Copies the rows of pOrigem from its first, field by field where the
    // names match.
    static void LoadToDtSet(nx::db::DataSet *pOrigem, nx::db::DataSet *pDestino);
};
