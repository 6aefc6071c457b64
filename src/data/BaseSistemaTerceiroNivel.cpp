#include "data/BaseSistemaTerceiroNivel.h"

#include "data/AbsDataBase.h"
#include "data/AbsTransaction.h"
#include "platform/db/Field.h"

#include <QScopeGuard>

namespace {

bool navegando(const nx::db::DataSet *pDtSet)
{
    const auto *d = qobject_cast<const TDtSetTemp *>(pDtSet);
    return d && d->Status() == DtSetSt_Browsing;
}

} // namespace

TAbsDtSet *TBaseSistemaTerceiroNivel::DtSetMestre() const { return Mestre() ? Mestre()->DtSet() : nullptr; }

void TBaseSistemaTerceiroNivel::CreateAfter()
{
    TBaseSistema::CreateAfter();
    DtSet()->OnNewRecord = [this](nx::db::DataSet *d) { DtSetNewRecord(d); };
    DtSet()->AfterDelete = [this](nx::db::DataSet *d) { DtSetAfterDelete(d); };
    DtSet()->BeforeInsert = [this](nx::db::DataSet *d) { DtSetBeforeInsert(d); };
    if (TAbsDtSet *mestre = DtSetMestre())
        mestre->AddAfterScrollListener([this](nx::db::DataSet *d) { FiltraMestre(d); });
}

void TBaseSistemaTerceiroNivel::FiltraMestre(nx::db::DataSet *pMestre)
{
    if (!navegando(pMestre) || !navegando(DtSet()))
        return;
    const nx::db::Field *chave = pMestre->FindField(DefTabela().FieldKeyMaster);
    const qint64 valor = chave && !chave->IsNull() ? chave->AsLargeInt() : 0;
    DtSet()->setFiltered(false);
    DtSet()->setFilter(QStringLiteral("(RegSt <> 3) and (") + DefTabela().FieldKeyDetail + QLatin1Char('=')
                       + QString::number(valor) + QLatin1Char(')'));
    DtSet()->setFiltered(true);
    DtSet()->First();
}

void TBaseSistemaTerceiroNivel::FiltrarAposFalhaOuFim()
{
    if (navegando(DtSet()) && DtSetMestre())
        FiltraMestre(DtSetMestre());
}

void TBaseSistemaTerceiroNivel::LoadFromDB(const QVariantList &pKeyValue)
{
    auto filtrar = qScopeGuard([this] { FiltrarAposFalhaOuFim(); });
    TBaseSistema::LoadFromDB(pKeyValue);
}

void TBaseSistemaTerceiroNivel::SendToDB()
{
    auto filtrar = qScopeGuard([this] { FiltrarAposFalhaOuFim(); });
    TBaseSistema::SendToDB();
}

void TBaseSistemaTerceiroNivel::DtSetBeforeInsert(nx::db::DataSet *)
{
    TBaseSistema *mestre = Mestre();
    if (!navegando(DtSet()) || !mestre)
        return;
    nx::db::Field *chave = mestre->Campo(DefTabela().FieldKeyMaster);
    if (!chave->IsNull() && chave->AsLargeInt() != 0)
        return;
    TAbsDtSet *dtMestre = mestre->DtSet();
    if (dtMestre->State() != nx::db::dsEdit && dtMestre->State() != nx::db::dsInsert) {
        if (dtMestre->IsEmpty())
            mestre->Incluir();
        else
            mestre->Editar();
    }
    TAbsDataBase *db = Transaction()->AbsDataBase();
    if (mestre->DefTabela().PrimaryKeyIs64)
        chave->setAsLargeInt(db->GetAutoIncrementInt64(mestre->DefTabela().Generator));
    else
        chave->setAsInteger(db->GetAutoIncrement(mestre->DefTabela().Generator));
    dtMestre->ExecuteAfterScroll();
}

void TBaseSistemaTerceiroNivel::DtSetNewRecord(nx::db::DataSet *)
{
    if (!navegando(DtSet()) || !Mestre())
        return;
    DtSet()->FieldByName(DefTabela().FieldKeyDetail)->setAsVariant(Mestre()->Campo(DefTabela().FieldKeyMaster)->AsVariant());
}

void TBaseSistemaTerceiroNivel::DtSetAfterDelete(nx::db::DataSet *)
{
    if (navegando(DtSet()) && DtSetMestre())
        FiltraMestre(DtSetMestre());
}
