#include "data/AbsLoader.h"

#include "data/AbsDataBase.h"
#include "data/AbsQuery.h"
#include "data/AbsTransaction.h"
#include "data/BaseDadosPadrao.h"
#include "data/CampoValor.h"
#include "data/DtSetTemp.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/rtl/Exception.h"

#include <memory>

namespace {

using nx::db::DataSet;
using nx::db::Field;

// While rows are loaded into a change-logging dataset they are not new rows:
// its status is loading for the scope, so nothing is logged and its row
// handlers stay quiet; browsing again afterwards, also on errors.
class TStatusCarga {
public:
    explicit TStatusCarga(DataSet &pDtSet) : FDtSet(qobject_cast<TDtSetTemp *>(&pDtSet))
    {
        if (FDtSet)
            FDtSet->setStatus(DtSetSt_Loading);
    }
    ~TStatusCarga()
    {
        if (FDtSet)
            FDtSet->setStatus(DtSetSt_Browsing);
    }
    TStatusCarga(const TStatusCarga &) = delete;
    TStatusCarga &operator=(const TStatusCarga &) = delete;

private:
    TDtSetTemp *FDtSet;
};

void criarCampos(TAbsQuery &pQuery, DataSet &pDtSet)
{
    for (int i = 0; i < pQuery.FieldCount(); ++i) {
        int tamanho = 0;
        const nx::db::FieldType tipo = TipoCampoDaColuna(pQuery.FieldDef(i), tamanho);
        try {
            pDtSet.FieldDefs().Add(pQuery.Fields(i).FieldName().trimmed().toUpper(), tipo, tamanho,
                                   !pQuery.FieldDef(i).nullable);
        } catch (...) {
            // A column the dataset cannot hold is left out.
            nx::logSwallowed("criarCampos");
        }
    }
    pDtSet.CreateDataSet();
}

void copiarLinhas(TAbsQuery &pQuery, DataSet &pDtSet)
{
    const CopiaDeLinha copia(pQuery, pDtSet);
    for (; !pQuery.Eof(); pQuery.Next()) {
        pDtSet.Append();
        copia.copiar(pQuery);
        pDtSet.Post();
    }
}

void carregar(const QString &pSQL, DataSet &pDtSet, const QVariantList *pValores, TAbsTransaction *pTrans)
{
    std::unique_ptr<TAbsTransaction> propria;
    if (!pTrans) {
        propria = TBaseDadosPadrao::BD()->GetNewAbsTransaction();
        propria->setParent(nullptr);
        pTrans = propria.get();
    }
    std::unique_ptr<TAbsQuery> q(pTrans->GetNewAbsQuery());
    q->setUniDirectional(pValores == nullptr);
    if (pValores)
        q->setParamBindMode(TAbsQuery::TParamBindMode::ByNumber);
    nx::db::DisabledControlsGuard controles(pDtSet);
    const TStatusCarga carga(pDtSet);

    TAbsTransactionGuard nivel(*pTrans);
    const QString preambulo = TAbsSQL::Preambulo(pSQL);
    if (!preambulo.isEmpty())
        pTrans->AbsDataBase()->ExecuteSQL(pTrans, preambulo);
    q->SQL().setText(pSQL);
    if (pValores)
        for (int i = 0; i < pValores->size(); ++i)
            q->Params(i).setValue(pValores->at(i));
    q->Open();
    if (!pValores && q->Eof())
        return;
    if (!pDtSet.Active())
        criarCampos(*q, pDtSet);
    copiarLinhas(*q, pDtSet);
    nivel.Commit();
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
    nx::db::DisabledControlsGuard controles(*pDestino);
    const TStatusCarga carga(*pDestino);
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
