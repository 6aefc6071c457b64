#pragma once
// Conversions between the columns and values of the Firebird layer and the
// fields of the memory datasets: which field type holds a column, how a
// database value is stored into a field and how a field's value is bound to
// a statement parameter without losing exactness; and the copy of a query's
// rows into the fields of the same names.

#include "platform/db/DbTypes.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Value.h"

#include <utility>
#include <vector>

namespace nx::db {
class DataSet;
class Field;
}
class TAbsQuery;

// The field type that holds the column; pTamanho receives the characters of
// a text or the decimals of a scaled number. NUMERIC columns of up to four
// decimals are kept exact (BCD); more decimals are kept as floating point.
nx::db::FieldType TipoCampoDaColuna(const nx::fb::Column &pColuna, int &pTamanho);

// Stores a database value into the field of the row being edited. Exact
// decimals become currency; an integer stored in a Boolean field is true
// when it is not 0.
void AtribuirValorAoCampo(nx::db::Field &pCampo, const nx::fb::Value &pValor);

// The field's value as a parameter value (exact decimals for money and BCD).
nx::fb::Value ValorDoCampo(const nx::db::Field &pCampo);

// Copies the query's current row into the dataset row being edited: each
// column goes to the field of its (trimmed) name; other columns are left out.
class CopiaDeLinha {
public:
    CopiaDeLinha(TAbsQuery &pQuery, nx::db::DataSet &pDtSet);
    void copiar(TAbsQuery &pQuery) const;

private:
    std::vector<std::pair<int, nx::db::Field *>> FPares;
};
