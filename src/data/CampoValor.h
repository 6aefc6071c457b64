#pragma once
// Conversions between the columns and values of the Firebird layer and the
// fields of the memory datasets: which field type holds a column, how a
// database value is stored into a field and how a field's value is bound to
// a statement parameter without losing exactness.

#include "platform/db/DbTypes.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Value.h"

namespace nx::db {
class Field;
}

// The field type that holds the column; pTamanho receives the characters of
// a text or the decimals of a scaled number. NUMERIC columns of up to four
// decimals are kept exact (BCD); more decimals are kept as floating point.
nx::db::FieldType TipoCampoDaColuna(const nx::fb::Column &pColuna, int &pTamanho);

// Stores a database value into the field of the row being edited.
void AtribuirValorAoCampo(nx::db::Field &pCampo, const nx::fb::Value &pValor);

// The field's value as a parameter value (exact decimals for money and BCD).
nx::fb::Value ValorDoCampo(const nx::db::Field &pCampo);
