#pragma once
// The memory datasets of the data layer: named indexes with listeners,
// after-post listeners and field precision (TAbsMemDataSet), the dataset of
// paged searches (TAbsDataSetPaginado) and that of report data
// (TAbsRelDataset).

#include "platform/db/DataSet.h"

#include <functional>
#include <vector>

class TAbsMemDataSet;

using TOnIndexChange = std::function<void(TAbsMemDataSet *pDataSet)>;
using TOnAfterPOst = std::function<void(TAbsMemDataSet *pDataSet)>;
using TNotifyEvent = std::function<void(nx::db::DataSet *Sender)>;

class TAbsMemDataSet : public nx::db::DataSet {
    Q_OBJECT
public:
    explicit TAbsMemDataSet(QObject *AOwner = nullptr);

    // Adds the index, makes it current and tells the index listeners.
    // pFieldsDescrescente names the fields sorted descending; with
    // pDecrescente and no such names every field is.
    void IndexAdd(const QString &pName, const QString &pFields, bool pDecrescente = false,
                  const QString &pFieldsDescrescente = {});
    const nx::db::IndexDef *IndexFind(const QString &pIndexName) const { return FindIndex(pIndexName); }
    // No current index, no index definitions; tells the index listeners.
    void ClearIndex();

    // Digits of a floating-point or BCD field; a BCD field only takes them
    // while the dataset is closed.
    void SetPrecision(const QString &pFieldName, int pPrecision);

    void AddEventIndex(TOnIndexChange pEvent);
    void AddAfterPost(TOnAfterPOst pEvent);

    // Turning the filter on moves to the first row.
    void setFiltered(bool on) override;

protected:
    void DoAfterPost() override;

private:
    void avisarIndice();

    std::vector<TOnAfterPOst> FListAfterPost;
    std::vector<TOnIndexChange> FListIndex;
};

// The dataset of paged searches: its after-scroll listeners are quiet while
// pages are being loaded.
class TAbsDataSetPaginado : public TAbsMemDataSet {
    Q_OBJECT
public:
    explicit TAbsDataSetPaginado(QObject *AOwner = nullptr);

    void BeginLoading() { ++FLoadingCount; }
    void EndLoading() { FLoadingCount = FLoadingCount > 0 ? FLoadingCount - 1 : 0; }
    bool Loading() const { return FLoadingCount > 0; }
    void AddAfterScrollListener(TNotifyEvent pAfterScroll);

protected:
    void DoAfterScroll() override;

private:
    std::vector<TNotifyEvent> FAfterScrollListener;
    int FLoadingCount = 0;
};

// The dataset of report data.
class TAbsRelDataset : public nx::db::DataSet {
    Q_OBJECT
public:
    explicit TAbsRelDataset(QObject *AOwner = nullptr);
    void setFiltered(bool on) override;
};
