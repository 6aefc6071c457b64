#pragma once
// The memory dataset: fields, rows, a cursor with browse, edit and insert
// states and an edit buffer, the before/after events of the original
// platform, filters, indexes, locate and lookup, bookmarks, clones and
// binary streams.
//
// Rows live in a RowStore shared with clone cursors; every cursor keeps its
// own view (its filter and index applied) and follows the changes the
// others post. A DataSet belongs to the thread that created it.
//
// Errors raise EDatabaseError (conversion errors of values EConvertError);
// a Before* handler that raises (Abort() for a silent stop) cancels the
// operation and leaves the dataset as it was.

#include "platform/db/DbTypes.h"
#include "platform/db/Field.h"
#include "platform/db/FieldDefs.h"
#include "platform/db/RowOrder.h"
#include "platform/db/RowStore.h"

#include <QObject>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

class QIODevice;

namespace nx::db {

class DataSource;
class FilterExpression;

struct IndexDef {
    QString Name;
    QString Fields;          // "A;B"
    IndexOptions Options;
    QString DescFields;      // fields sorted descending ("" with ixDescending: all)
    QString CaseInsFields;   // fields compared without case ("" with ixCaseInsensitive: all)
};

// What a dataset tells its data sources.
enum class DataEvent {
    FieldChange,        // field of the current row changed (field given)
    RecordChange,       // the whole current row changed (edit began, cancel)
    DataSetChange,      // rows changed in bulk: refresh everything
    DataSetScroll,      // the current row moved
    LayoutChange,       // fields changed (visibility, labels, formats)
    UpdateRecord,       // controls must write pending edits now
    UpdateState,        // the state changed
    FocusControl,       // the control of a field should take the focus
    RowsAboutToBeInserted, RowsInserted,  // a = first, b = last view row
    RowsAboutToBeRemoved, RowsRemoved,
    RowAboutToBeMoved, RowMoved,          // a = from, b = to (final position)
    RowChanged,                           // a = view row
};

class DataSet : public QObject {
    Q_OBJECT
public:
    using Event = std::function<void(DataSet *dataSet)>;
    using FilterRecordEvent = std::function<void(DataSet *dataSet, bool &accept)>;

    explicit DataSet(QObject *parent = nullptr);
    ~DataSet() override;

    // ---- structure
    FieldDefList &FieldDefs() { return m_fieldDefs; }
    const FieldDefList &FieldDefs() const { return m_fieldDefs; }
    // A field created by code (calculated, lookup, or a data field of its
    // own); it is kept when the dataset is reopened. Only while closed.
    Field *CreateField(const QString &name, FieldType type, int size = 0, FieldKind kind = fkData);
    int FieldCount() const { return int(m_fields.size()); }
    Field *Fields(int i) const { return m_fields[i].get(); }
    Field *FieldByName(const QString &name) const;  // raises when absent
    Field *FindField(const QString &name) const;    // null when absent
    QStringList FieldNames() const;

    // ---- opening
    void CreateDataSet();  // (re)creates empty storage from the definitions
    void Open();
    void Close();
    bool Active() const { return m_state != dsInactive; }
    void setActive(bool active) { active ? Open() : Close(); }
    DataSetState State() const { return m_state; }
    bool ReadOnly() const { return m_readOnly; }
    void setReadOnly(bool v) { m_readOnly = v; }
    bool CanModify() const { return Active() && !m_readOnly; }
    bool AutoCalcFields() const { return m_autoCalcFields; }
    void setAutoCalcFields(bool v) { m_autoCalcFields = v; }

    // ---- cursor
    void First();
    void Last();
    void Next();
    void Prior();
    int MoveBy(int distance);
    int RecNo() const;          // 1-based place in the view, 0 when empty
    void setRecNo(int recNo);
    int RecordCount() const;    // rows of the view, without a row being inserted
    bool Eof() const { return m_eof; }
    bool Bof() const { return m_bof; }
    bool IsEmpty() const;

    // ---- editing
    void Append();
    void Insert();
    void Edit();
    void Post();
    void Cancel();
    virtual void Delete();
    virtual void EmptyDataSet();
    void CheckBrowseMode();     // posts a changed row, cancels an unchanged one
    void UpdateRecord();        // asks controls to write their pending edits
    bool Modified() const { return m_modified; }
    nx::db::UpdateStatus UpdateStatus() const;
    void CommitUpdates();
    void Refresh();             // filter and order evaluated again

    // ---- controls
    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const { return m_disableCount > 0; }

    // ---- filters: the text and OnFilterRecord apply while Filtered is on
    const QString &Filter() const { return m_filterText; }
    void setFilter(const QString &text);
    bool Filtered() const { return m_filtered; }
    virtual void setFiltered(bool on);
    nx::db::FilterOptions FilterOptions() const { return m_filterOptions; }
    void setFilterOptions(nx::db::FilterOptions options);

    // ---- indexes: IndexFieldNames "A;B:D;C:N" (D descending, N without
    // case) or a named index; setting one clears the other.
    const QString &IndexFieldNames() const { return m_indexFieldNames; }
    void setIndexFieldNames(const QString &names);
    const QString &IndexName() const { return m_indexName; }
    void setIndexName(const QString &name);
    void AddIndex(const QString &name, const QString &fields, IndexOptions options = {},
                  const QString &descFields = {}, const QString &caseInsFields = {});
    void DeleteIndex(const QString &name);
    const IndexDef *FindIndex(const QString &name) const;
    const std::vector<IndexDef> &IndexDefs() const { return m_indexDefs; }
    void ClearIndexes(); // no current index, no named index

    // ---- search. Several key fields are separated by ';' and their values
    // given as a QVariantList.
    bool Locate(const QString &keyFields, const QVariant &keyValues, LocateOptions options = {});
    // The result field's value (a QVariantList for several) of the first row
    // with the keys, or a null QVariant; the cursor does not move.
    QVariant Lookup(const QString &keyFields, const QVariant &keyValues, const QString &resultFields) const;

    // ---- bookmarks
    Bookmark GetBookmark() const;
    void GotoBookmark(Bookmark bookmark);
    bool BookmarkValid(Bookmark bookmark) const;

    // ---- clones, copies and streams
    // Shares the rows of source with an own cursor, filter and index. Unless
    // reset, the clone starts on the source's row and, with keepSettings,
    // takes its filter and index.
    void CloneCursor(DataSet *source, bool reset = false, bool keepSettings = false);
    // Appends (coAppend) or replaces the rows with those of source from its
    // current row (its first with coRestart); fields are matched by name.
    // No row events run; the source's cursor does not move.
    void CopyDataSet(DataSet *source, CopyOptions options = {});
    void AppendData(DataSet *source) { CopyDataSet(source, coRestart | coAppend); }
    // Field definitions, rows with their ids, order and change status, and
    // the current row. Loading into an open dataset replaces its rows and
    // keeps its fields; into a closed one it defines and opens it.
    void SaveToStream(QIODevice &out) const;
    void LoadFromStream(QIODevice &in);
    QByteArray SaveToBytes() const;
    void LoadFromBytes(const QByteArray &bytes);

    // ---- change tracking, for code that walks only the rows changed since
    // a moment (a send, since the last load): MarkUnchanged starts over,
    // ChangedSinceMark gives the rows posted, added or put back since then
    // that are still stored, in the order they first changed.
    void MarkUnchanged();
    std::vector<Bookmark> ChangedSinceMark() const;

    // ---- a filter for a while over rows the caller knows. PushFilter shows
    // the rows among `candidates` that `text` accepts, testing no other row:
    // the caller knows none of them passes. PopFilter brings back the filter
    // and the view of before, placing again only the rows added, changed or
    // removed in between (every row when the order or the filter was changed
    // in between).
    void PushFilter(const QString &text, const std::vector<Bookmark> &candidates);
    void PopFilter();
    bool FilterPushed() const { return m_pushed != nullptr; }

    // ---- restore point: what a failed save undoes. From SetRestorePoint
    // until the point is released, the rows keep what it takes to return to
    // their state of now, paid only by the rows that change. Clones share it.
    void SetRestorePoint();
    bool HasRestorePoint() const { return m_store && m_store->hasRestorePoint(); }
    // Rows with their ids, order, change status and values, and the current
    // row, back as they were at the point, which ends; a pending edit is
    // cancelled first.
    void RevertToRestorePoint();
    void ReleaseRestorePoint();

    // ---- events
    Event BeforeOpen, AfterOpen, BeforeClose, AfterClose;
    Event BeforeInsert, AfterInsert, OnNewRecord;
    Event BeforeEdit, AfterEdit, BeforePost, AfterPost;
    Event BeforeCancel, AfterCancel, BeforeDelete, AfterDelete;
    Event BeforeScroll, AfterScroll, OnCalcFields;
    FilterRecordEvent OnFilterRecord;

    // ---- for data sources and grids: the rows as shown, including the row
    // being inserted.
    int ViewRowCount() const;
    int ViewCurrentRow() const; // -1 when empty
    // Makes a shown row the active row for field reads while it lives.
    class ActiveRowScope {
    public:
        ActiveRowScope(const DataSet *dataSet, int viewRow);
        ~ActiveRowScope();
        bool valid() const { return m_valid; }
        ActiveRowScope(const ActiveRowScope &) = delete;
        ActiveRowScope &operator=(const ActiveRowScope &) = delete;

    private:
        const DataSet *m_dataSet;
        const std::vector<Cell> *m_previous;
        bool m_valid = false;
    };
    // Moves the cursor to a shown row (scroll events as for setRecNo).
    void MoveToViewRow(int viewRow);

    void registerDataSource(DataSource *source);
    void unregisterDataSource(DataSource *source);
    void notify(DataEvent event, Field *field = nullptr, int a = 0, int b = 0);

protected:
    // Where a derived dataset adds behaviour of its own around an event: each
    // runs exactly where its event runs and by default only calls it.
    virtual void DoBeforeEdit() { fire(BeforeEdit, this); }
    virtual void DoAfterEdit() { fire(AfterEdit, this); }
    virtual void DoOnNewRecord() { fire(OnNewRecord, this); }
    virtual void DoBeforePost() { fire(BeforePost, this); }
    virtual void DoAfterPost() { fire(AfterPost, this); }
    virtual void DoBeforeCancel() { fire(BeforeCancel, this); }
    virtual void DoAfterCancel() { fire(AfterCancel, this); }
    virtual void DoBeforeDelete() { fire(BeforeDelete, this); }
    virtual void DoAfterScroll() { fire(AfterScroll, this); }
    virtual void DoAfterOpen() { fire(AfterOpen, this); }

private:
    friend class Field;
    friend class RowStore;
    friend class FilterExpression;

    // store hooks
    void storeRowInserted(Row *row);
    void storeRowAboutToUpdate(Row *row);
    void storeRowUpdated(Row *row);
    void storeRowRemoving(Row *row);
    void storeReset();

    // field access
    const Cell &readCell(int index) const;
    void writeCell(Field *field, Cell &&value);
    const std::vector<Cell> *committedCells() const;

    [[noreturn]] void error(const QString &message) const;
    void checkActive() const;
    void checkCanModify() const;
    bool editing() const { return m_state == dsEdit || m_state == dsInsert; }
    static void fire(const Event &e, DataSet *self)
    {
        if (e)
            e(self);
    }

    void bindFields();
    void rebuildFieldIndex();
    Field *addField(std::unique_ptr<Field> field);
    void attachStore(std::shared_ptr<RowStore> store);
    void detachStore();
    void finishOpen(const Row *keep);

    // view maintenance
    struct TempState;
    bool accepts(const Row *row);
    int findInView(const Row *row) const;
    int lowerBound(const Row *row) const;
    void rebuildView(const Row *keep);
    // The view becomes `rows`, in the view's order; the current row stays
    // when it is among them.
    void showRows(const std::vector<Row *> &rows, const Row *keep);
    void pushedRowTouched(Row *row);
    void sortRows(std::vector<Row *> &rows) const;
    int toDisplay(int viewPos) const;
    Row *displayRow(int row) const;
    void viewInsert(int pos, Row *row);
    void viewErase(int pos);
    void syncCurrent(bool calc);
    void applyOrder();
    std::vector<SortKey> parseIndexFields(const QString &spec) const;
    std::vector<SortKey> indexKeys(const IndexDef &def) const;
    void compileFilter();
    void filterOrOrderChanged();

    // moves
    void moveTo(int pos, bool bof, bool eof);
    void beginInsert(bool append);
    void removePending();
    qint64 insertOrder();
    void checkRequired();
    void calculate(std::vector<Cell> &cells);
    void resolveLookup(Field *field, std::vector<Cell> &cells);

    // search helpers
    std::vector<Field *> fieldList(const QString &names) const;
    std::vector<Cell> keyCells(const std::vector<Field *> &fields, const QVariant &values) const;
    int findRow(const std::vector<Field *> &fields, const std::vector<Cell> &keys, LocateOptions options) const;

    void placeAfterLoad(quint64 currentId);
    quint64 m_restoreCurrent = 0; // current row at the restore point

    struct PushedFilter {
        QString text;
        std::unique_ptr<FilterExpression> filter;
        bool filtered = false;
        std::vector<Row *> view;
        std::vector<std::pair<Row *, quint64>> touched; // rows added, changed or removed since, with their ids
        bool rebuild = false; // the order, the filter or the rows were replaced since
    };
    std::unique_ptr<PushedFilter> m_pushed;
    // Memory of PushFilter and PopFilter, kept from one use to the next.
    struct Scratch {
        std::vector<Row *> view, kept, merged;
        std::vector<const Row *> table;
    };
    Scratch m_scratch;

    std::vector<std::unique_ptr<Field>> m_fields;
    QHash<QString, Field *> m_fieldIndex;
    FieldDefList m_fieldDefs;
    bool m_hasCalc = false;

    std::shared_ptr<RowStore> m_store;
    RowList m_view;
    RowOrder m_order;
    int m_pos = -1;
    Row *m_current = nullptr;
    bool m_bof = true;
    bool m_eof = true;

    DataSetState m_state = dsInactive;
    std::vector<Cell> m_buffer;
    Row *m_editRow = nullptr;       // dsEdit: the row being edited (null when another cursor removed it)
    int m_pendingPos = -1;          // dsInsert: shown place of the new row
    bool m_appending = false;
    bool m_modified = false;
    bool m_readOnly = false;
    bool m_autoCalcFields = true;
    mutable const std::vector<Cell> *m_readOverride = nullptr;
    std::vector<Cell> *m_writeOverride = nullptr;
    int m_updatePos = -1;           // place of a row while the store updates it

    QString m_filterText;
    bool m_filtered = false;
    nx::db::FilterOptions m_filterOptions;
    std::unique_ptr<FilterExpression> m_filter;

    QString m_indexFieldNames;
    QString m_indexName;
    std::vector<IndexDef> m_indexDefs;

    int m_disableCount = 0;
    bool m_changedWhileDisabled = false;
    bool m_layoutWhileDisabled = false;
    DataSetState m_stateWhenDisabled = dsInactive;
    std::vector<DataSource *> m_dataSources;
};

// Keeps a dataset's controls disabled for a scope, enabled again on every path.
class DisabledControlsGuard {
public:
    explicit DisabledControlsGuard(DataSet &dataSet) : m_dataSet(dataSet) { m_dataSet.DisableControls(); }
    ~DisabledControlsGuard() { m_dataSet.EnableControls(); }
    DisabledControlsGuard(const DisabledControlsGuard &) = delete;
    DisabledControlsGuard &operator=(const DisabledControlsGuard &) = delete;

private:
    DataSet &m_dataSet;
};

} // namespace nx::db
