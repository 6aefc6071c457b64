#include "data/ConsultaNomeada.h"

namespace consultasql {

std::unique_ptr<TAbsQuery> Abrir(TAbsTransaction &pTr, const QString &pSQL, const QVariantMap &pValores)
{
    std::unique_ptr<TAbsQuery> q(pTr.GetNewAbsQuery());
    q->SQL().setText(pSQL);
    for (auto it = pValores.cbegin(); it != pValores.cend(); ++it)
        q->ParamByName(it.key()).setValue(it.value());
    q->Open();
    return q;
}

void Executar(TAbsTransaction &pTr, const QString &pSQL, const QVariantMap &pValores)
{
    Abrir(pTr, pSQL, pValores)->Close();
}

QVariant Valor(const TAbsQuery &pQuery, const QString &pCampo)
{
    const TAbsField f = pQuery.FieldByName(pCampo);
    return f.IsNull() ? QVariant() : f.AsVariant();
}

} // namespace consultasql
