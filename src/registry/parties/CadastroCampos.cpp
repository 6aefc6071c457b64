#include "registry/parties/CadastroCampos.h"

#include "data/AbsDtSet.h"
#include "data/AbsQuery.h"
#include "data/AbsTransaction.h"
#include "data/TransactionGuard.h"
#include "platform/db/Field.h"

#include <memory>

using nx::db::Field;

QVariant TCad_CadastroCampos::ValorSQL(TAbsTransaction *pTrans, const QString &pSQL, const QVariantMap &pParametros)
{
    TTransactionGuard<TAbsTransaction> nivel(*pTrans);
    std::unique_ptr<TAbsQuery> q = pTrans->GetNewAbsQuery();
    q->SQL().setText(pSQL);
    for (auto it = pParametros.cbegin(); it != pParametros.cend(); ++it)
        q->ParamByName(it.key()).setValue(it.value());
    q->Open();
    QVariant valor;
    if (!q->Eof())
        valor = q->Fields(0).AsVariant();
    q->Close();
    nivel.Commit();
    return valor;
}

bool TCad_CadastroCampos::RegrasAtivas(Field *pCampo)
{
    auto *ds = dynamic_cast<TAbsDtSet *>(pCampo->DataSet());
    return ds && ds->Status() == DtSetSt_Browsing && ds->RegStatus() != RegSt_Deleting;
}
