#pragma once
// Enumerations, exceptions and messages shared by the memory dataset engine.
//
// Threading: a DataSet, its fields, its clones, its data sources and models
// belong to one thread. Nothing here locks; a worker thread builds its own
// datasets and hands results to the UI thread by value (a saved stream or a
// copy), never by pointer.

#include "platform/rtl/ConvertError.h"
#include "platform/rtl/Exception.h"

#include <QFlags>
#include <QString>
#include <QtGlobal>

namespace nx::db {

// Ordinals follow the order of the original platform's field types for the
// types the system uses; the stream format stores them, so never renumber.
enum FieldType : quint8 {
    ftUnknown = 0,
    ftString = 1,
    ftInteger = 3,
    ftBoolean = 5,
    ftFloat = 6,
    ftCurrency = 7,
    ftBCD = 8,
    ftDate = 9,
    ftTime = 10,
    ftDateTime = 11,
    ftBlob = 15,
    ftMemo = 16,
    ftLargeint = 25,
};

enum FieldKind : quint8 { fkData, fkCalculated, fkLookup, fkInternalCalc };

enum DataSetState : quint8 { dsInactive, dsBrowse, dsEdit, dsInsert, dsCalcFields, dsFilter };

enum LocateOption { loCaseInsensitive = 0x1, loPartialKey = 0x2 };
Q_DECLARE_FLAGS(LocateOptions, LocateOption)

enum IndexOption { ixDescending = 0x1, ixCaseInsensitive = 0x2 };
Q_DECLARE_FLAGS(IndexOptions, IndexOption)

enum FilterOption { foCaseInsensitive = 0x1 };
Q_DECLARE_FLAGS(FilterOptions, FilterOption)

// coRestart: copy from the source's first row instead of its current row;
// coAppend: keep the target's rows; coStructure: take the source's field
// definitions (the target is reopened).
enum CopyOption { coStructure = 0x1, coRestart = 0x2, coAppend = 0x4 };
Q_DECLARE_FLAGS(CopyOptions, CopyOption)

// Change state of a stored row. Rows added by Post or by a copy are
// inserted, posted edits of unmodified rows are modified; CommitUpdates
// marks every row unmodified.
enum UpdateStatus : quint8 { usUnmodified, usModified, usInserted };

// A bookmark names a row, not a position: it survives sorting, filtering and
// the restore of a saved stream. 0 is no row.
struct Bookmark {
    quint64 id = 0;
    bool isNull() const { return id == 0; }
    friend bool operator==(Bookmark a, Bookmark b) { return a.id == b.id; }
};

NX_DECLARE_EXCEPTION(EDatabaseError, nx::Exception)
// Conversion of a text to a number or a date raises the run-time's error.
using nx::rtl::EConvertError;
// Silent exception: it ends an operation (a Before* handler calls Abort())
// and the program's handler shows nothing for it.
NX_DECLARE_EXCEPTION(EAbort, nx::Exception)

[[noreturn]] void Abort();

// The texts of the engine's errors. Errors about a value that does not fit
// its field keep the original platform's English wording: the exception
// dialogs recognise them by those fragments and show their own Portuguese
// message instead. The others are shown as they are.
namespace msg {
inline const char *FieldNotFound = "Campo '%1' não encontrado";
inline const char *FieldRequired = "Campo '%1' deve ter um valor";
inline const char *FieldReadOnly = "Campo '%1' não pode ser modificado";
inline const char *FieldTooLong = "Trying to store a string of length %1 into the field '%2' of size %3";
inline const char *FieldAccess = "Não é possível acessar o campo '%1' como tipo %2";
inline const char *FieldRange = "%1 is not a valid value for field '%2'";
inline const char *DuplicateField = "Nome de campo duplicado '%1'";
inline const char *NotEditing = "Dataset não está em modo de edição ou inserção";
inline const char *DataSetClosed = "Não é possível executar esta operação em um dataset fechado";
inline const char *DataSetOpen = "Não é possível executar esta operação em um dataset aberto";
inline const char *DataSetEmpty = "Não é possível executar esta operação em um dataset vazio";
inline const char *DataSetReadOnly = "Não é possível modificar um dataset somente leitura";
inline const char *NoFields = "O dataset não tem campos definidos";
inline const char *RecordNotFound = "Registro não encontrado";
inline const char *IndexNotFound = "Índice '%1' não encontrado";
inline const char *FieldNotIndexable = "O campo '%1' não pode fazer parte de um índice";
inline const char *LookupConfig = "O campo de pesquisa '%1' não está configurado";
inline const char *InvalidFloat = "'%1' is not a valid floating point value";
inline const char *InvalidTime = "'%1' is not a valid time";
inline const char *InvalidIntegerValue = "'%1' is not a valid integer value for field '%2'";
inline const char *InvalidFloatValue = "'%1' is not a valid floating point value for field '%2'";
inline const char *InvalidBoolValue = "'%1' is not a valid boolean value for field '%2'";
inline const char *FilterError = "Erro na expressão de filtro \"%1\": %2";
inline const char *StreamFormat = "Formato de dados do dataset inválido";
inline const char *StreamVersion = "Versão %1 do formato de dados do dataset não suportada";
inline const char *StreamFieldType = "O campo '%1' dos dados gravados não tem o tipo do campo do dataset";
} // namespace msg

// One of the messages above as text.
inline QString msgText(const char *m) { return QString::fromUtf8(m); }

} // namespace nx::db

Q_DECLARE_OPERATORS_FOR_FLAGS(nx::db::LocateOptions)
Q_DECLARE_OPERATORS_FOR_FLAGS(nx::db::IndexOptions)
Q_DECLARE_OPERATORS_FOR_FLAGS(nx::db::FilterOptions)
Q_DECLARE_OPERATORS_FOR_FLAGS(nx::db::CopyOptions)

namespace nx::db {

// How a field's values are kept in a row.
enum class Storage : quint8 { Int, Real, Text, Bytes };

constexpr Storage storageOf(FieldType type)
{
    switch (type) {
    case ftFloat:
        return Storage::Real;
    case ftString:
    case ftMemo:
        return Storage::Text;
    case ftBlob:
        return Storage::Bytes;
    default:
        return Storage::Int;
    }
}

constexpr bool isNumericType(FieldType t)
{
    return t == ftInteger || t == ftLargeint || t == ftFloat || t == ftCurrency || t == ftBCD;
}

constexpr bool isDateTimeType(FieldType t) { return t == ftDate || t == ftTime || t == ftDateTime; }

} // namespace nx::db
