#pragma once
// Row storage shared by a dataset and its clones.
//
// A cell holds one value in the representation of its field's storage kind:
// integers, booleans, dates, currency and numerics as a 64-bit integer
// (scaled or as a date stamp), floats as double, text as QString, blobs as
// QByteArray. It costs 32 bytes and no heap for numbers, which a QVariant
// per cell does not beat (see the row benchmarks).

#include "platform/db/DbTypes.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <unordered_map>
#include <variant>
#include <vector>

namespace nx::db {

class DataSet;

using Cell = std::variant<std::monostate, qint64, double, QString, QByteArray>;
inline bool isNull(const Cell &c) { return c.index() == 0; }

struct Row {
    quint64 id = 0;
    qint64 order = 0; // insertion order key; ties are broken by id
    UpdateStatus status = usInserted;
    quint32 epoch = 0; // the store's change epoch when the row last changed
    std::vector<Cell> cells;
};

// An ordered list of rows kept in blocks, so that inserting or removing in
// the middle of a large sorted view costs a block, not the whole list.
class RowList {
public:
    int size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    Row *at(int i) const;
    void insert(int i, Row *row);
    void erase(int i);
    void assign(const std::vector<Row *> &rows);
    void clear();
    std::vector<Row *> toVector() const;

    // First position whose row is not less than the probe.
    template <class Less>
    int lowerBound(Less less) const // less(const Row *) : row < probe
    {
        int lo = 0, hi = int(m_blocks.size());
        while (lo < hi) {
            const int mid = (lo + hi) / 2;
            if (less(m_blocks[mid].back()))
                lo = mid + 1;
            else
                hi = mid;
        }
        if (lo == int(m_blocks.size()))
            return m_size;
        const auto &b = m_blocks[lo];
        int l = 0, h = int(b.size());
        while (l < h) {
            const int mid = (l + h) / 2;
            if (less(b[mid]))
                l = mid + 1;
            else
                h = mid;
        }
        return m_starts[lo] + l;
    }

    template <class F>
    void forEach(F f) const
    {
        for (const auto &b : m_blocks)
            for (Row *r : b)
                f(r);
    }

    // Place of the first row from `from` on that satisfies pred, or -1.
    template <class P>
    int findIf(P pred, int from = 0) const
    {
        if (from >= m_size)
            return -1;
        int b = from < 0 ? 0 : blockOf(from);
        int i = from < 0 ? 0 : from - m_starts[b];
        for (; b < int(m_blocks.size()); ++b, i = 0) {
            const auto &block = m_blocks[b];
            for (; i < int(block.size()); ++i)
                if (pred(block[i]))
                    return m_starts[b] + i;
        }
        return -1;
    }

private:
    static constexpr int kBlock = 512;
    int blockOf(int i) const;
    void reindexFrom(int block);

    std::vector<std::vector<Row *>> m_blocks;
    std::vector<int> m_starts;
    int m_size = 0;
};

// The rows of a dataset and the cursors (datasets) that show them. Every
// change goes through here so that each cursor updates its own view.
class RowStore {
public:
    explicit RowStore(int cellCount) : m_cellCount(cellCount) {}
    RowStore(const RowStore &) = delete;
    RowStore &operator=(const RowStore &) = delete;

    int cellCount() const { return m_cellCount; }
    int rowCount() const { return m_live; }
    Row *find(quint64 id) const;
    template <class F>
    void forEach(F f) const
    {
        for (const auto &r : m_rows)
            if (r)
                f(r.get());
    }
    std::vector<Row *> rows() const;

    qint64 orderAfterLast() const { return m_maxOrder + kOrderGap; }
    // An order key between two neighbours; renumbers all rows (keeping their
    // order) when the gap is used up.
    qint64 orderBetween(const Row *before, const Row *after);

    Row *insert(std::vector<Cell> &&cells, qint64 order, UpdateStatus status);
    // Old cells are replaced; every cursor repositions the row.
    void update(Row *row, std::vector<Cell> &&cells);
    void remove(Row *row);
    void clear() { replaceAll({}, false); }
    // Adds many rows at once (replacing all rows); cursors rebuild their
    // views afterwards. keepIds keeps the ids the rows carry (a restore).
    void appendBulk(std::vector<std::unique_ptr<Row>> &&rows, bool keepIds);
    void replaceAll(std::vector<std::unique_ptr<Row>> &&rows, bool keepIds);
    void commitUpdates();
    quint64 nextId() const { return m_nextId; }
    void reserveIds(quint64 nextId);

    // Change tracking: the ids of the rows added, updated or put back since
    // the last markUnchanged(), each once (removed rows may be among them).
    void markUnchanged()
    {
        ++m_epoch;
        m_touched.clear();
    }
    const std::vector<quint64> &touchedSinceMark() const { return m_touched; }

    // A restore point: until it is released the store keeps, for each row
    // that changes, is removed or is added, what it takes to undo that (the
    // row's first old state, or the id of the added row), so that restore()
    // puts every row back with its id, order, status and cells. Rows that
    // do not change cost nothing.
    void setRestorePoint();
    bool hasRestorePoint() const { return m_journal != nullptr; }
    // Back to the restore point, which ends; cursors rebuild their views.
    void restore();
    void releaseRestorePoint() { m_journal.reset(); }

    void attach(DataSet *cursor);
    void detach(DataSet *cursor);
    const std::vector<DataSet *> &cursors() const { return m_cursors; }

    static constexpr qint64 kOrderGap = qint64(1) << 16;

private:
    struct Journal {
        // By row id: the row as it was at the restore point, or null for a
        // row added after it.
        std::unordered_map<quint64, std::unique_ptr<Row>> before;
        quint64 nextId = 1;
        qint64 maxOrder = 0;
    };

    void resetCursors();
    void addRows(std::vector<std::unique_ptr<Row>> &rows, bool keepIds);
    void placeById(std::unique_ptr<Row> row);
    // The journal's entry for a row about to change: false when the row
    // was already remembered (or there is no restore point).
    bool firstTouch(const Row *row) const { return m_journal && !m_journal->before.count(row->id); }
    void rememberCopy(const Row *row);
    void touch(Row *row)
    {
        if (row->epoch != m_epoch) {
            row->epoch = m_epoch;
            m_touched.push_back(row->id);
        }
    }
    void rememberAll();

    int m_cellCount;
    // Rows indexed by id - m_idBase; a removed row leaves an empty slot until
    // the store is cleared, so ids stay direct indexes.
    std::vector<std::unique_ptr<Row>> m_rows;
    quint64 m_idBase = 1;
    quint64 m_nextId = 1;
    int m_live = 0;
    qint64 m_maxOrder = 0;
    std::vector<DataSet *> m_cursors;
    std::unique_ptr<Journal> m_journal;
    quint32 m_epoch = 1;
    std::vector<quint64> m_touched;
};

} // namespace nx::db
