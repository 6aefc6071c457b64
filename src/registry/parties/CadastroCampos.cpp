#include "registry/parties/CadastroCampos.h"

#include "data/AbsDtSet.h"
#include "data/AbsQuery.h"
#include "data/AbsTransaction.h"
#include "data/TransactionGuard.h"
#include "platform/db/Field.h"

#include <memory>

using nx::db::Field;

void TCad_CadastroCampos::LigarTextos(Field *pCampo, const QStringList &pTextos)
{
    pCampo->OnGetText = [&pTextos](Field *f, QString &texto, bool) {
        texto = f->IsNull() ? QString() : pTextos.value(f->AsInteger());
    };
    pCampo->OnSetText = [&pTextos](Field *f, const QString &texto) {
        if (texto.isEmpty()) {
            f->Clear();
            return;
        }
        const qsizetype i = pTextos.indexOf(texto);
        if (i >= 0)
            f->setAsInteger(int(i));
    };
}

void TCad_CadastroCampos::LigarSimNao(Field *pCampo)
{
    pCampo->OnGetText = [](Field *f, QString &texto, bool) {
        const QString v = f->AsString();
        texto = v == QLatin1String("S") ? QStringLiteral("Sim") : v == QLatin1String("N") ? QStringLiteral("Não") : v;
    };
    pCampo->OnSetText = [](Field *f, const QString &texto) {
        if (texto == QLatin1String("Sim") || texto == QLatin1String("S"))
            f->setAsString(QStringLiteral("S"));
        else if (texto == QStringLiteral("Não") || texto == QLatin1String("N"))
            f->setAsString(QStringLiteral("N"));
    };
}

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
