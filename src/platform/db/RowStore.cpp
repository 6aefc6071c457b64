#include "platform/db/RowStore.h"

#include "platform/db/DataSet.h"

#include <algorithm>

namespace nx::db {

// ---- RowList

int RowList::blockOf(int i) const
{
    auto it = std::upper_bound(m_starts.begin(), m_starts.end(), i);
    return int(it - m_starts.begin()) - 1;
}

Row *RowList::at(int i) const
{
    Q_ASSERT(i >= 0 && i < m_size);
    const int b = blockOf(i);
    return m_blocks[b][i - m_starts[b]];
}

void RowList::reindexFrom(int block)
{
    m_starts.resize(m_blocks.size());
    int start = block == 0 ? 0 : m_starts[block - 1] + int(m_blocks[block - 1].size());
    for (size_t b = block; b < m_blocks.size(); ++b) {
        m_starts[b] = start;
        start += int(m_blocks[b].size());
    }
}

void RowList::insert(int i, Row *row)
{
    Q_ASSERT(i >= 0 && i <= m_size);
    if (m_blocks.empty()) {
        m_blocks.emplace_back().reserve(kBlock);
        m_starts.push_back(0);
    }
    int b = (i == m_size) ? int(m_blocks.size()) - 1 : blockOf(i);
    auto &block = m_blocks[b];
    if (i == m_size && int(block.size()) >= kBlock) {
        // appending to a full last block opens a new one
        m_blocks.emplace_back().reserve(kBlock);
        m_blocks.back().push_back(row);
        m_starts.push_back(m_size);
        ++m_size;
        return;
    }
    block.insert(block.begin() + (i - m_starts[b]), row);
    ++m_size;
    if (int(block.size()) > 2 * kBlock) {
        std::vector<Row *> tail(block.begin() + kBlock, block.end());
        block.resize(kBlock);
        m_blocks.insert(m_blocks.begin() + b + 1, std::move(tail));
        m_starts.insert(m_starts.begin() + b + 1, 0);
    }
    if (b + 1 < int(m_blocks.size()))
        reindexFrom(b + 1);
}

void RowList::erase(int i)
{
    Q_ASSERT(i >= 0 && i < m_size);
    const int b = blockOf(i);
    auto &block = m_blocks[b];
    block.erase(block.begin() + (i - m_starts[b]));
    --m_size;
    if (block.empty()) {
        m_blocks.erase(m_blocks.begin() + b);
        m_starts.erase(m_starts.begin() + b);
        if (b < int(m_blocks.size()))
            reindexFrom(b);
    } else if (b + 1 < int(m_blocks.size())) {
        reindexFrom(b + 1);
    }
}

void RowList::assign(const std::vector<Row *> &rows)
{
    clear();
    for (size_t i = 0; i < rows.size(); i += kBlock) {
        const size_t end = std::min(rows.size(), i + kBlock);
        m_blocks.emplace_back(rows.begin() + i, rows.begin() + end);
        m_starts.push_back(int(i));
    }
    m_size = int(rows.size());
}

void RowList::clear()
{
    m_blocks.clear();
    m_starts.clear();
    m_size = 0;
}

std::vector<Row *> RowList::toVector() const
{
    std::vector<Row *> out;
    out.reserve(m_size);
    forEach([&](Row *r) { out.push_back(r); });
    return out;
}

// ---- RowStore

Row *RowStore::find(quint64 id) const
{
    if (id < m_idBase || id >= m_idBase + m_rows.size())
        return nullptr;
    return m_rows[id - m_idBase].get();
}

std::vector<Row *> RowStore::rows() const
{
    std::vector<Row *> out;
    out.reserve(m_live);
    forEach([&](Row *r) { out.push_back(r); });
    return out;
}

qint64 RowStore::orderBetween(const Row *before, const Row *after)
{
    if (!after)
        return orderAfterLast();
    const qint64 low = before ? before->order : after->order - 2 * kOrderGap;
    if (after->order - low >= 2)
        return low + (after->order - low) / 2;
    // Renumber: the relative order of all rows stays, so no view changes.
    rememberAll();
    std::vector<Row *> all = rows();
    std::sort(all.begin(), all.end(), [](const Row *a, const Row *b) {
        return a->order != b->order ? a->order < b->order : a->id < b->id;
    });
    qint64 next = kOrderGap;
    for (Row *r : all) {
        r->order = next;
        next += kOrderGap;
    }
    m_maxOrder = next - kOrderGap;
    const qint64 newLow = before ? before->order : after->order - 2 * kOrderGap;
    return newLow + (after->order - newLow) / 2;
}

void RowStore::placeById(std::unique_ptr<Row> row)
{
    if (m_rows.empty() && m_live == 0)
        m_idBase = row->id;
    if (row->id < m_idBase) {
        std::vector<std::unique_ptr<Row>> front(m_idBase - row->id);
        m_rows.insert(m_rows.begin(), std::make_move_iterator(front.begin()), std::make_move_iterator(front.end()));
        m_idBase = row->id;
    }
    const quint64 slot = row->id - m_idBase;
    if (slot >= m_rows.size())
        m_rows.resize(slot + 1);
    Q_ASSERT(!m_rows[slot]);
    m_maxOrder = std::max(m_maxOrder, row->order);
    touch(row.get());
    m_rows[slot] = std::move(row);
    ++m_live;
}

Row *RowStore::insert(std::vector<Cell> &&cells, qint64 order, UpdateStatus status)
{
    auto row = std::make_unique<Row>();
    row->id = m_nextId++;
    row->order = order;
    row->status = status;
    row->cells = std::move(cells);
    Row *raw = row.get();
    if (m_journal)
        m_journal->before.try_emplace(raw->id);
    placeById(std::move(row));
    for (DataSet *c : m_cursors)
        c->storeRowInserted(raw);
    return raw;
}

void RowStore::update(Row *row, std::vector<Cell> &&cells)
{
    for (DataSet *c : m_cursors)
        c->storeRowAboutToUpdate(row);
    if (firstTouch(row)) {
        // The old cells move into the journal: nothing is copied.
        auto old = std::make_unique<Row>();
        old->id = row->id;
        old->order = row->order;
        old->status = row->status;
        old->cells = std::move(row->cells);
        m_journal->before.emplace(row->id, std::move(old));
    }
    row->cells = std::move(cells);
    touch(row);
    if (row->status == usUnmodified)
        row->status = usModified;
    for (DataSet *c : m_cursors)
        c->storeRowUpdated(row);
}

void RowStore::remove(Row *row)
{
    for (DataSet *c : m_cursors)
        c->storeRowRemoving(row);
    const quint64 slot = row->id - m_idBase;
    if (firstTouch(row))
        m_journal->before.emplace(row->id, std::move(m_rows[slot])); // unchanged until now: kept as it is
    else
        m_rows[slot].reset();
    --m_live;
    // trailing empty slots are given back so append and remove stay balanced
    while (!m_rows.empty() && !m_rows.back())
        m_rows.pop_back();
}

void RowStore::addRows(std::vector<std::unique_ptr<Row>> &rows, bool keepIds)
{
    if (keepIds)
        std::sort(rows.begin(), rows.end(), [](const auto &a, const auto &b) { return a->id < b->id; });
    for (auto &r : rows) {
        if (!keepIds)
            r->id = m_nextId++;
        else
            m_nextId = std::max(m_nextId, r->id + 1);
        if (m_journal)
            m_journal->before.try_emplace(r->id);
        placeById(std::move(r));
    }
}

void RowStore::appendBulk(std::vector<std::unique_ptr<Row>> &&rows, bool keepIds)
{
    addRows(rows, keepIds);
    resetCursors();
}

void RowStore::replaceAll(std::vector<std::unique_ptr<Row>> &&rows, bool keepIds)
{
    // the old rows live until every cursor has let go of them
    rememberAll();
    std::vector<std::unique_ptr<Row>> old;
    old.swap(m_rows);
    m_live = 0;
    m_idBase = m_nextId;
    m_maxOrder = 0;
    addRows(rows, keepIds);
    resetCursors();
}

void RowStore::commitUpdates()
{
    rememberAll();
    forEach([](Row *r) { r->status = usUnmodified; });
}

void RowStore::reserveIds(quint64 nextId) { m_nextId = std::max(m_nextId, nextId); }

void RowStore::rememberCopy(const Row *row)
{
    if (firstTouch(row))
        m_journal->before.emplace(row->id, std::make_unique<Row>(*row));
}

void RowStore::rememberAll()
{
    if (m_journal)
        forEach([this](const Row *r) { rememberCopy(r); });
}

void RowStore::setRestorePoint()
{
    m_journal = std::make_unique<Journal>();
    m_journal->nextId = m_nextId;
    m_journal->maxOrder = m_maxOrder;
}

void RowStore::restore()
{
    if (!m_journal)
        return;
    std::unique_ptr<Journal> journal = std::move(m_journal);
    // Rows taken out stay alive until the cursors have let go of them.
    std::vector<std::unique_ptr<Row>> gone;
    for (auto &[id, before] : journal->before) {
        if (find(id)) {
            gone.push_back(std::move(m_rows[id - m_idBase]));
            --m_live;
        }
        if (before)
            placeById(std::move(before));
    }
    while (!m_rows.empty() && !m_rows.back())
        m_rows.pop_back();
    m_nextId = journal->nextId;
    m_maxOrder = journal->maxOrder;
    resetCursors();
}

void RowStore::resetCursors()
{
    for (DataSet *c : m_cursors)
        c->storeReset();
}

void RowStore::attach(DataSet *cursor)
{
    if (std::find(m_cursors.begin(), m_cursors.end(), cursor) == m_cursors.end())
        m_cursors.push_back(cursor);
}

void RowStore::detach(DataSet *cursor)
{
    m_cursors.erase(std::remove(m_cursors.begin(), m_cursors.end(), cursor), m_cursors.end());
}

} // namespace nx::db
