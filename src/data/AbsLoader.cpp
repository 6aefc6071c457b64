#include "data/AbsLoader.h"

#include "data/AbsDataBase.h"
#include "data/AbsQuery.h"
#include "data/AbsTransaction.h"
#include "data/BaseDadosPadrao.h"
#include "data/VariantValue.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/rtl/Currency.h"

#include <memory>

namespace {

using nx::db::DataSet;
using nx::db::Field;

// Enables the target's controls on every path.
class ControlesDesligados {
public:
    explicit ControlesDesligados(DataSet &pDtSet) : FDtSet(pDtSet) { FDtSet.DisableControls(); }
    ~ControlesDesligados() { FDtSet.EnableControls(); }

private:
    DataSet &FDtSet;
};

nx::db::FieldType tipoDoCampo(const nx::fb::Column &c, int &tamanho)
{
    using nx::fb::SqlType;
    tamanho = 0;
    switch (c.type) {
    case SqlType::Char:
    case SqlType::VarChar: tamanho = int(c.charLength); return nx::db::ftString;
    case SqlType::Boolean: return nx::db::ftBoolean;
    case SqlType::SmallInt:
    case SqlType::Integer:
    case SqlType::BigInt:
        if (c.scale > 0 && c.scale <= 4) {
            tamanho = c.scale;
            return nx::db::ftBCD;
        }
        if (c.scale > 4)
            return nx::db::ftFloat;
        return c.type == SqlType::BigInt ? nx::db::ftLargeint : nx::db::ftInteger;
    case SqlType::Float:
    case SqlType::Double: return nx::db::ftFloat;
    case SqlType::Date: return nx::db::ftDate;
    case SqlType::Time: return nx::db::ftTime;
    case SqlType::Timestamp: return nx::db::ftDateTime;
    case SqlType::Blob: return c.isTextBlob() ? nx::db::ftMemo : nx::db::ftBlob;
    default: return nx::db::ftUnknown;
    }
}

void atribuir(Field &pCampo, const nx::fb::Value &pValor)
{
    if (pValor.isNull()) {
        pCampo.Clear();
        return;
    }
    if (pValor.type() == nx::fb::Value::Type::Decimal) {
        if (const auto d = pValor.toDecimal().rescaled(4)) {
            pCampo.setAsCurrency(nx::rtl::Currency::fromRaw(d->value));
            return;
        }
    }
    pCampo.setAsVariant(ValueToVariant(pValor));
}

void criarCampos(TAbsQuery &pQuery, DataSet &pDtSet)
{
    for (int i = 0; i < pQuery.FieldCount(); ++i) {
        int tamanho = 0;
        const nx::db::FieldType tipo = tipoDoCampo(pQuery.FieldDef(i), tamanho);
        try {
            pDtSet.FieldDefs().Add(pQuery.Fields(i).FieldName().trimmed().toUpper(), tipo, tamanho,
                                   !pQuery.FieldDef(i).nullable);
        } catch (...) {
            // A column the dataset cannot hold is left out.
        }
    }
    pDtSet.CreateDataSet();
}

void copiarLinhas(TAbsQuery &pQuery, DataSet &pDtSet)
{
    std::vector<std::pair<int, Field *>> pares;
    for (int i = 0; i < pQuery.FieldCount(); ++i)
        if (Field *f = pDtSet.FindField(pQuery.Fields(i).FieldName().trimmed()))
            pares.emplace_back(i, f);
    for (; !pQuery.Eof(); pQuery.Next()) {
        pDtSet.Append();
        for (const auto &[coluna, campo] : pares)
            atribuir(*campo, pQuery.CurrentValue(coluna));
        pDtSet.Post();
    }
}

void carregar(const QString &pSQL, DataSet &pDtSet, const QVariantList *pValores, TAbsTransaction *pTrans)
{
    std::unique_ptr<TAbsTransaction> propria;
    if (!pTrans) {
        propria.reset(TBaseDadosPadrao::BD()->GetNewAbsTransaction());
        propria->setParent(nullptr);
        pTrans = propria.get();
    }
    std::unique_ptr<TAbsQuery> q(pTrans->GetNewAbsQuery());
    q->setUniDirectional(pValores == nullptr);
    if (pValores)
        q->setParamBindMode(TAbsQuery::TParamBindMode::ByNumber);
    ControlesDesligados controles(pDtSet);

    pTrans->StartTransaction();
    try {
        const QString preambulo = TAbsSQL::Preambulo(pSQL);
        if (!preambulo.isEmpty())
            pTrans->AbsDataBase()->ExecuteSQL(pTrans, preambulo);
        q->SQL().setText(pSQL);
        if (pValores)
            for (int i = 0; i < pValores->size(); ++i)
                q->Params(i).setValue(pValores->at(i));
        q->Open();
        if (!pValores && q->Eof()) {
            pTrans->Rollback();
            return;
        }
        if (!pDtSet.Active())
            criarCampos(*q, pDtSet);
        copiarLinhas(*q, pDtSet);
        pTrans->Commit();
    } catch (...) {
        pTrans->Rollback();
        throw;
    }
}

} // namespace

void TAbsLoader::LoadToDtSet(const QString &pSQL, DataSet *pDtSet, TAbsTransaction *pTrans)
{
    carregar(pSQL, *pDtSet, nullptr, pTrans);
}

void TAbsLoader::LoadToDtSet(const QString &pSQL, DataSet *pDtSet, const QVariantList &pKeyValue,
                             TAbsTransaction *pTrans)
{
    carregar(pSQL, *pDtSet, &pKeyValue, pTrans);
}

void TAbsLoader::LoadToDtSet(DataSet *pOrigem, DataSet *pDestino)
{
    ControlesDesligados controles(*pDestino);
    std::vector<std::pair<Field *, Field *>> pares;
    for (int i = 0; i < pOrigem->FieldCount(); ++i)
        if (Field *f = pDestino->FindField(pOrigem->Fields(i)->FieldName()))
            pares.emplace_back(pOrigem->Fields(i), f);
    for (pOrigem->First(); !pOrigem->Eof(); pOrigem->Next()) {
        pDestino->Append();
        for (const auto &[de, para] : pares)
            para->setAsVariant(de->AsVariant());
        pDestino->Post();
    }
}
