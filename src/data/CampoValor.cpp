#include "data/CampoValor.h"

#include "data/AbsDataBase.h" // before AbsQuery.h, which needs it
#include "data/AbsQuery.h"
#include "data/AbsTransaction.h"
#include "data/VariantValue.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/rtl/Currency.h"

using nx::db::Field;
using nx::fb::SqlType;

nx::db::FieldType TipoCampoDaColuna(const nx::fb::Column &pColuna, int &pTamanho)
{
    pTamanho = 0;
    switch (pColuna.type) {
    case SqlType::Char:
    case SqlType::VarChar: pTamanho = int(pColuna.charLength); return nx::db::ftString;
    case SqlType::Boolean: return nx::db::ftBoolean;
    case SqlType::SmallInt:
    case SqlType::Integer:
    case SqlType::BigInt:
        if (pColuna.scale > 0 && pColuna.scale <= 4) {
            pTamanho = pColuna.scale;
            return nx::db::ftBCD;
        }
        if (pColuna.scale > 4)
            return nx::db::ftFloat;
        return pColuna.type == SqlType::BigInt ? nx::db::ftLargeint : nx::db::ftInteger;
    case SqlType::Float:
    case SqlType::Double: return nx::db::ftFloat;
    case SqlType::Date: return nx::db::ftDate;
    case SqlType::Time: return nx::db::ftTime;
    case SqlType::Timestamp: return nx::db::ftDateTime;
    case SqlType::Blob: return pColuna.isTextBlob() ? nx::db::ftMemo : nx::db::ftBlob;
    default: return nx::db::ftUnknown;
    }
}

void AtribuirValorAoCampo(Field &pCampo, const nx::fb::Value &pValor)
{
    using T = nx::fb::Value::Type;
    switch (pValor.type()) {
    case T::Null: pCampo.Clear(); return;
    case T::String: pCampo.setAsString(*pValor.getIf<QString>()); return;
    case T::Int16:
    case T::Int32:
    case T::Int64:
        if (pCampo.DataType() != nx::db::ftBoolean) {
            pCampo.setAsLargeInt(pValor.toInt64());
            return;
        }
        break;
    case T::Decimal:
        if (const auto d = pValor.toDecimal().rescaled(4)) {
            pCampo.setAsCurrency(nx::rtl::Currency::fromRaw(d->value));
            return;
        }
        break;
    case T::DateTime: {
        const nx::fb::Timestamp ts = pValor.toTimestamp();
        pCampo.setAsDateAndTime(ts.date, ts.time);
        return;
    }
    default: break;
    }
    pCampo.setAsVariant(ValueToVariant(pValor));
}

nx::fb::Value ValorDoCampo(const Field &pCampo)
{
    if (pCampo.IsNull())
        return {};
    switch (pCampo.DataType()) {
    case nx::db::ftString:
    case nx::db::ftMemo: return pCampo.AsString();
    case nx::db::ftInteger: return pCampo.AsInteger();
    case nx::db::ftLargeint: return qint64(pCampo.AsLargeInt());
    case nx::db::ftBoolean: return pCampo.AsBoolean();
    case nx::db::ftFloat: return pCampo.AsFloat();
    case nx::db::ftCurrency:
    case nx::db::ftBCD: return nx::fb::Decimal{pCampo.AsCurrency().raw(), 4};
    case nx::db::ftDate: return pCampo.AsDate();
    case nx::db::ftTime: return pCampo.AsTime();
    case nx::db::ftDateTime: return nx::fb::Timestamp{pCampo.AsDate(), pCampo.AsTime()};
    case nx::db::ftBlob: return pCampo.AsBytes();
    default: return VariantToValue(pCampo.AsVariant());
    }
}

CopiaDeLinha::CopiaDeLinha(TAbsQuery &pQuery, nx::db::DataSet &pDtSet)
{
    for (int i = 0; i < pQuery.FieldCount(); ++i)
        if (Field *f = pDtSet.FindField(pQuery.Fields(i).FieldName().trimmed()))
            FPares.emplace_back(i, f);
}

void CopiaDeLinha::copiar(TAbsQuery &pQuery) const
{
    for (const auto &[coluna, campo] : FPares)
        AtribuirValorAoCampo(*campo, pQuery.CurrentValue(coluna));
}
