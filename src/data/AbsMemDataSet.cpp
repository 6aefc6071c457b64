#include "data/AbsMemDataSet.h"

#include "common/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/rtl/Exception.h"

TAbsMemDataSet::TAbsMemDataSet(QObject *AOwner) : nx::db::DataSet(AOwner) {}

void TAbsMemDataSet::IndexAdd(const QString &pName, const QString &pFields, bool pDecrescente,
                              const QString &pFieldsDescrescente)
{
    AddIndex(pName, pFields, pDecrescente ? nx::db::ixDescending : nx::db::IndexOptions(), pFieldsDescrescente);
    setIndexName(pName);
    avisarIndice();
}

void TAbsMemDataSet::ClearIndex()
{
    ClearIndexes();
    avisarIndice();
}

// The last listener added hears first; one that raises is dropped.
void TAbsMemDataSet::avisarIndice()
{
    for (int i = int(FListIndex.size()) - 1; i >= 0; --i) {
        try {
            FListIndex[std::size_t(i)](this);
        } catch (...) {
            FListIndex.erase(FListIndex.begin() + i);
        }
    }
}

void TAbsMemDataSet::SetPrecision(const QString &pFieldName, int pPrecision)
{
    nx::db::Field *campo = FindField(pFieldName);
    nx::db::FieldType tipo = campo ? campo->DataType() : nx::db::ftUnknown;
    if (!campo) {
        if (const nx::db::FieldDef *def = FieldDefs().Find(pFieldName))
            tipo = def->DataType;
    }
    // A currency field is a floating-point field of the original platform.
    const bool flutuante = tipo == nx::db::ftFloat || tipo == nx::db::ftCurrency;
    if (!flutuante && tipo != nx::db::ftBCD)
        throw TExceptionErroInterno(QStringLiteral("O campo \"%1\" nao suporta configuracao de precisao.").arg(pFieldName));
    if (tipo == nx::db::ftBCD && Active())
        return;
    if (campo)
        campo->setPrecision(pPrecision);
    const int i = FieldDefs().IndexOf(pFieldName);
    if (i >= 0)
        FieldDefs()[i].Precision = pPrecision;
}

void TAbsMemDataSet::AddEventIndex(TOnIndexChange pEvent)
{
    if (pEvent)
        FListIndex.push_back(std::move(pEvent));
}

void TAbsMemDataSet::AddAfterPost(TOnAfterPOst pEvent)
{
    if (pEvent)
        FListAfterPost.push_back(std::move(pEvent));
}

void TAbsMemDataSet::setFiltered(bool on)
{
    nx::db::DataSet::setFiltered(on);
    if (on && Active() && !IsEmpty())
        First();
}

void TAbsMemDataSet::DoAfterPost()
{
    nx::db::DataSet::DoAfterPost();
    for (const TOnAfterPOst &ouvinte : FListAfterPost) {
        try {
            ouvinte(this);
        } catch (...) {
            // A listener's failure does not undo the post.
            nx::logSwallowed("TAbsMemDataSet::DoAfterPost");
        }
    }
}

TAbsDataSetPaginado::TAbsDataSetPaginado(QObject *AOwner) : TAbsMemDataSet(AOwner) {}

void TAbsDataSetPaginado::AddAfterScrollListener(TNotifyEvent pAfterScroll)
{
    if (pAfterScroll)
        FAfterScrollListener.push_back(std::move(pAfterScroll));
}

void TAbsDataSetPaginado::DoAfterScroll()
{
    TAbsMemDataSet::DoAfterScroll();
    if (Loading())
        return;
    for (const TNotifyEvent &ouvinte : FAfterScrollListener) {
        try {
            ouvinte(this);
        } catch (...) {
            // Paging goes on whatever a listener does.
            nx::logSwallowed("TAbsDataSetPaginado::DoAfterScroll");
        }
    }
}

TAbsRelDataset::TAbsRelDataset(QObject *AOwner) : nx::db::DataSet(AOwner) {}

void TAbsRelDataset::setFiltered(bool on)
{
    nx::db::DataSet::setFiltered(on);
    if (on && Active() && !IsEmpty())
        First();
}
