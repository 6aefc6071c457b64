#pragma once
// Datasets exchanged with web services as lists of records in JSON.
//
// Rows are written as objects whose members are the field names; dates and
// times as "yyyy\mm\dd", "hh:nn:ss.zzz" and "yyyy\mm\dd hh:nn:ss.zzz",
// integers as numbers, texts as strings and every other kind as its display
// text in the pt-BR settings ("12,5"). A null field is written as its empty
// text, never as JSON null. Member order follows the field order, which the
// peers read, so the documents are ordered_json.

#include <QStringList>
#include <nlohmann/json.hpp>

namespace nx::db {
class DataSet;
}

class TPF_JSON {
public:
    using Json = nlohmann::ordered_json;

    // {"<pNome or json>": [ row objects ]}. Fields whose upper-cased name is
    // in pNaoCopia are left out. The dataset ends after its last row.
    static Json DataSetToJSON(nx::db::DataSet &pDataSet, const QStringList &pNaoCopia, const QString &pNome);
    // The array of row objects itself when pArraySemNome, else as DataSetToJSON.
    static Json DataSetToNeslibJSON(nx::db::DataSet &pDataSet, const QStringList &pNaoCopia, const QString &pNome,
                                    bool pArraySemNome);

    // Inserts one record from the members of pJson and leaves it in insert
    // state for the caller to post or cancel.
    static void JsonToDataSet(const Json &pJson, nx::db::DataSet &pDataSet);
    // Inserts and posts one record per object of the array pJson (any other
    // value adds nothing).
    static void NeslibJsonToDataSet(const Json &pJson, nx::db::DataSet &pDataSet);
};
