#include "platform/db/DataSet.h"

#include "platform/db/DataSource.h"
#include "platform/db/FilterExpression.h"

#include <QScopeGuard>

#include <algorithm>
#include <utility>

namespace nx::db {

void Abort() { throw EAbort(QStringLiteral("Operação cancelada")); }

namespace {
const Cell kNullCell;

// A set of row addresses with open addressing: a lookup is one probe into a
// flat table, which a check of every row of a large view calls for.
class RowSet {
public:
    // `table` is its storage, handed in so that its memory serves
    // again.
    RowSet(std::vector<const Row *> &table, std::size_t expected) : m_slots(table)
    {
        std::size_t size = 16;
        while (size < expected * 4)
            size *= 2;
        m_slots.assign(size, nullptr);
        m_mask = size - 1;
    }
    // False when the row was there already.
    bool insert(const Row *row)
    {
        for (std::size_t i = slot(row);; i = (i + 1) & m_mask) {
            if (m_slots[i] == row)
                return false;
            if (!m_slots[i]) {
                m_slots[i] = row;
                return true;
            }
        }
    }
    bool contains(const Row *row) const
    {
        for (std::size_t i = slot(row);; i = (i + 1) & m_mask) {
            if (m_slots[i] == row)
                return true;
            if (!m_slots[i])
                return false;
        }
    }

private:
    std::size_t slot(const Row *row) const
    {
        return (std::size_t(reinterpret_cast<quintptr>(row)) * 0x9E3779B97F4A7C15ull >> 20) & m_mask;
    }
    std::vector<const Row *> &m_slots;
    std::size_t m_mask = 0;
};

QStringList splitNames(const QString &names)
{
    QStringList out;
    for (const QString &part : names.split(u';')) {
        const QString name = part.trimmed();
        if (!name.isEmpty())
            out << name;
    }
    return out;
}
} // namespace

// Switches the dataset into a passing state (calculating or filtering a row)
// and back, also when a handler raises.
struct DataSet::TempState {
    DataSet *ds;
    DataSetState state;
    const std::vector<Cell> *read;
    std::vector<Cell> *write;
    TempState(DataSet *d, DataSetState s, const std::vector<Cell> *r, std::vector<Cell> *w)
        : ds(d), state(d->m_state), read(d->m_readOverride), write(d->m_writeOverride)
    {
        d->m_state = s;
        d->m_readOverride = r;
        d->m_writeOverride = w;
    }
    ~TempState()
    {
        ds->m_state = state;
        ds->m_readOverride = read;
        ds->m_writeOverride = write;
    }
};

DataSet::DataSet(QObject *parent) : QObject(parent) {}

DataSet::~DataSet()
{
    const auto sources = m_dataSources;
    for (DataSource *s : sources)
        s->dataSetDestroyed();
    detachStore();
}

// ---- errors and checks

void DataSet::error(const QString &message) const
{
    throw EDatabaseError(objectName().isEmpty() ? message : objectName() + QStringLiteral(": ") + message);
}

void DataSet::checkActive() const
{
    if (!Active())
        error(msgText(msg::DataSetClosed));
}

void DataSet::checkCanModify() const
{
    if (m_readOnly)
        error(msgText(msg::DataSetReadOnly));
}

// ---- fields

Field *DataSet::addField(std::unique_ptr<Field> field)
{
    field->m_index = int(m_fields.size());
    m_fields.push_back(std::move(field));
    rebuildFieldIndex();
    return m_fields.back().get();
}

void DataSet::rebuildFieldIndex()
{
    m_fieldIndex.clear();
    m_hasCalc = false;
    for (size_t i = 0; i < m_fields.size(); ++i) {
        Field *f = m_fields[i].get();
        f->m_index = int(i);
        m_fieldIndex.insert(f->FieldName(), f);
        m_fieldIndex.insert(f->FieldName().toUpper(), f);
        m_hasCalc = m_hasCalc || f->IsCalculated();
    }
}

Field *DataSet::CreateField(const QString &name, FieldType type, int size, FieldKind kind)
{
    if (Active())
        error(msgText(msg::DataSetOpen));
    if (FindField(name))
        error(msgText(msg::DuplicateField).arg(name));
    auto field = std::make_unique<Field>(this, name, type, size, kind);
    field->m_persistent = true;
    return addField(std::move(field));
}

Field *DataSet::FindField(const QString &name) const
{
    auto it = m_fieldIndex.constFind(name);
    if (it != m_fieldIndex.constEnd())
        return it.value();
    it = m_fieldIndex.constFind(name.trimmed().toUpper());
    return it == m_fieldIndex.constEnd() ? nullptr : it.value();
}

Field *DataSet::FieldByName(const QString &name) const
{
    Field *f = FindField(name);
    if (!f)
        error(msgText(msg::FieldNotFound).arg(name));
    return f;
}

QStringList DataSet::FieldNames() const
{
    QStringList names;
    for (const auto &f : m_fields)
        names << f->FieldName();
    return names;
}

std::vector<Field *> DataSet::fieldList(const QString &names) const
{
    std::vector<Field *> out;
    for (const QString &name : splitNames(names))
        out.push_back(FieldByName(name));
    return out;
}

// Fields follow the definitions; a field whose definition is unchanged is
// kept (with its handlers), and fields created by code stay after them.
void DataSet::bindFields()
{
    std::vector<std::unique_ptr<Field>> old;
    old.swap(m_fields);
    auto take = [&](const QString &name) -> std::unique_ptr<Field> {
        for (auto &f : old)
            if (f && f->FieldName().compare(name, Qt::CaseInsensitive) == 0)
                return std::move(f);
        return nullptr;
    };
    for (const FieldDef &def : m_fieldDefs) {
        std::unique_ptr<Field> f = take(def.Name);
        if (f && !f->m_persistent && (f->m_type != def.DataType || f->m_size != def.Size))
            f.reset();
        if (!f) {
            f = std::make_unique<Field>(this, def.Name, def.DataType, def.Size, fkData);
            f->m_required = def.Required;
            f->m_readOnly = def.ReadOnly;
            f->m_precision = def.Precision;
        }
        m_fields.push_back(std::move(f));
    }
    for (auto &f : old)
        if (f && f->m_persistent)
            m_fields.push_back(std::move(f));
    rebuildFieldIndex();
}

// ---- opening and closing

void DataSet::attachStore(std::shared_ptr<RowStore> store)
{
    m_store = std::move(store);
    m_store->attach(this);
}

void DataSet::detachStore()
{
    if (m_pushed) {
        m_pushed->rebuild = true;
        m_pushed->view.clear();
        m_pushed->touched.clear();
    }
    if (m_store) {
        m_store->detach(this);
        m_store.reset();
    }
    m_view.clear();
    m_current = nullptr;
    m_pos = -1;
}

void DataSet::Open()
{
    if (Active())
        return;
    fire(BeforeOpen, this);
    bindFields();
    if (m_fields.empty())
        error(msgText(msg::NoFields));
    attachStore(std::make_shared<RowStore>(FieldCount()));
    finishOpen(nullptr);
}

void DataSet::finishOpen(const Row *keep)
{
    m_state = dsBrowse;
    m_buffer.clear();
    m_editRow = nullptr;
    m_pendingPos = -1;
    m_modified = false;
    try {
        applyOrder();
        compileFilter();
    } catch (...) {
        detachStore();
        m_state = dsInactive;
        throw;
    }
    rebuildView(keep);
    notify(DataEvent::UpdateState);
    notify(DataEvent::LayoutChange);
    notify(DataEvent::DataSetChange);
    DoAfterOpen();
    if (!IsEmpty())
        DoAfterScroll();
}

void DataSet::CreateDataSet()
{
    Close();
    Open();
}

void DataSet::Close()
{
    if (!Active())
        return;
    fire(BeforeClose, this);
    m_buffer.clear();
    m_editRow = nullptr;
    m_pendingPos = -1;
    m_modified = false;
    detachStore();
    m_state = dsInactive;
    m_bof = m_eof = true;
    notify(DataEvent::UpdateState);
    notify(DataEvent::DataSetChange);
    fire(AfterClose, this);
}

// ---- view maintenance

bool DataSet::accepts(const Row *row)
{
    if (!m_filtered)
        return true;
    if (m_filter && !m_filter->matches(row->cells))
        return false;
    if (OnFilterRecord) {
        TempState scope(this, dsFilter, &row->cells, nullptr);
        bool accept = true;
        OnFilterRecord(this, accept);
        return accept;
    }
    return true;
}

// Sorts by the view's order with the keys copied side by side first: the
// comparisons then read contiguous memory instead of chasing every row.
void DataSet::sortRows(std::vector<Row *> &rows) const
{
    const size_t n = rows.size();
    const auto &keys = m_order.keys();
    // One numeric key (the usual grid sort): the values travel with the rows.
    if (keys.size() == 1 && storageOf(m_fields[keys[0].cell]->DataType()) == Storage::Int) {
        struct Item {
            bool null;
            qint64 key, order;
            quint64 id;
            Row *row;
        };
        std::vector<Item> items(n);
        const int cell = keys[0].cell;
        for (size_t i = 0; i < n; ++i) {
            const Cell &c = rows[i]->cells[cell];
            items[i] = {isNull(c), isNull(c) ? 0 : *std::get_if<qint64>(&c), rows[i]->order, rows[i]->id, rows[i]};
        }
        const bool desc = keys[0].descending;
        std::sort(items.begin(), items.end(), [desc](const Item &a, const Item &b) {
            if (a.null != b.null || a.key != b.key) {
                const bool less = a.null != b.null ? a.null : a.key < b.key;
                return desc ? !less : less;
            }
            return a.order != b.order ? a.order < b.order : a.id < b.id;
        });
        for (size_t i = 0; i < n; ++i)
            rows[i] = items[i].row;
        return;
    }
    std::vector<std::vector<Cell>> columns(keys.size());
    for (size_t k = 0; k < keys.size(); ++k) {
        columns[k].reserve(n);
        for (const Row *r : rows)
            columns[k].push_back(r->cells[keys[k].cell]);
    }
    struct Tie {
        qint64 order;
        quint64 id;
    };
    std::vector<Tie> ties(n);
    for (size_t i = 0; i < n; ++i)
        ties[i] = {rows[i]->order, rows[i]->id};
    std::vector<int> perm(n);
    for (size_t i = 0; i < n; ++i)
        perm[i] = int(i);
    std::sort(perm.begin(), perm.end(), [&](int a, int b) {
        for (size_t k = 0; k < keys.size(); ++k) {
            const int c = compareCells(columns[k][a], columns[k][b], keys[k].caseInsensitive);
            if (c != 0)
                return keys[k].descending ? c > 0 : c < 0;
        }
        return ties[a].order != ties[b].order ? ties[a].order < ties[b].order : ties[a].id < ties[b].id;
    });
    std::vector<Row *> sorted(n);
    for (size_t i = 0; i < n; ++i)
        sorted[i] = rows[perm[i]];
    rows.swap(sorted);
}

int DataSet::lowerBound(const Row *row) const
{
    return m_view.lowerBound([&](const Row *x) { return m_order.less(x, row); });
}

int DataSet::findInView(const Row *row) const
{
    if (!row)
        return -1;
    if (row == m_current && m_pos >= 0 && m_pos < m_view.size() && m_view.at(m_pos) == row)
        return m_pos; // the usual case: the row being posted is the current one
    const int p = lowerBound(row);
    return (p < m_view.size() && m_view.at(p) == row) ? p : -1;
}

void DataSet::rebuildView(const Row *keep)
{
    std::vector<Row *> rows;
    rows.reserve(m_store->rowCount());
    m_store->forEach([&](Row *r) {
        if (accepts(r))
            rows.push_back(r);
    });
    // Rows appended in natural order come out of the store already in place;
    // checking costs one comparison per row, sorting many.
    if (!std::is_sorted(rows.begin(), rows.end(), [this](const Row *a, const Row *b) { return m_order.less(a, b); }))
        sortRows(rows);
    showRows(rows, keep);
}

void DataSet::showRows(const std::vector<Row *> &rows, const Row *keep)
{
    m_view.assign(rows);
    const int kept = findInView(keep);
    m_pos = kept >= 0 ? kept : (m_view.empty() ? -1 : 0);
    if (m_state == dsInsert)
        m_pendingPos = std::clamp(m_pendingPos, 0, m_view.size());
    m_current = nullptr;
    syncCurrent(true);
    m_bof = m_pos <= 0;
    m_eof = m_view.empty();
}

void DataSet::syncCurrent(bool calc)
{
    if (m_view.empty()) {
        m_pos = -1;
        m_current = nullptr;
        m_bof = m_eof = true;
        return;
    }
    m_pos = std::clamp(m_pos, 0, m_view.size() - 1);
    m_current = m_view.at(m_pos);
    if (calc && m_hasCalc && m_state == dsBrowse)
        calculate(m_current->cells);
}

int DataSet::toDisplay(int viewPos) const
{
    return (m_state == dsInsert && viewPos >= m_pendingPos) ? viewPos + 1 : viewPos;
}

Row *DataSet::displayRow(int row) const
{
    if (m_state == dsInsert) {
        if (row == m_pendingPos)
            return nullptr;
        if (row > m_pendingPos)
            --row;
    }
    return (row >= 0 && row < m_view.size()) ? m_view.at(row) : nullptr;
}

void DataSet::viewInsert(int pos, Row *row)
{
    const int d = toDisplay(pos);
    notify(DataEvent::RowsAboutToBeInserted, nullptr, d, d);
    const bool wasEmpty = m_view.empty();
    m_view.insert(pos, row);
    if (m_state == dsInsert && pos < m_pendingPos)
        ++m_pendingPos;
    if (!wasEmpty && pos <= m_pos)
        ++m_pos;
    notify(DataEvent::RowsInserted, nullptr, d, d);
    if (wasEmpty) {
        m_pos = 0;
        syncCurrent(true);
        m_bof = m_eof = false;
        notify(DataEvent::DataSetScroll);
    }
}

void DataSet::viewErase(int pos)
{
    const int d = toDisplay(pos);
    notify(DataEvent::RowsAboutToBeRemoved, nullptr, d, d);
    m_view.erase(pos);
    if (m_state == dsInsert && pos < m_pendingPos)
        --m_pendingPos;
    const bool lost = pos == m_pos;
    if (pos < m_pos)
        --m_pos;
    notify(DataEvent::RowsRemoved, nullptr, d, d);
    if (lost) {
        syncCurrent(true);
        notify(DataEvent::DataSetScroll);
    }
}

void DataSet::pushedRowTouched(Row *row)
{
    if (m_pushed)
        m_pushed->touched.emplace_back(row, row->id);
}

void DataSet::storeRowInserted(Row *row)
{
    pushedRowTouched(row);
    if (accepts(row))
        viewInsert(lowerBound(row), row);
}

void DataSet::storeRowAboutToUpdate(Row *row) { m_updatePos = findInView(row); }

void DataSet::storeRowUpdated(Row *row)
{
    pushedRowTouched(row);
    const int old = m_updatePos;
    m_updatePos = -1;
    const bool visible = accepts(row);
    if (old < 0) {
        if (visible)
            viewInsert(lowerBound(row), row);
        return;
    }
    if (!visible) {
        viewErase(old);
        return;
    }
    if (m_order.isNatural()) {
        notify(DataEvent::RowChanged, nullptr, toDisplay(old));
        return;
    }
    m_view.erase(old);
    const int target = lowerBound(row);
    m_view.insert(old, row);
    if (target == old) {
        notify(DataEvent::RowChanged, nullptr, toDisplay(old));
        return;
    }
    if (m_state == dsInsert) { // the shown row numbers shift around the new row: plain remove and insert
        viewErase(old);
        viewInsert(lowerBound(row), row);
        return;
    }
    notify(DataEvent::RowAboutToBeMoved, nullptr, old, target);
    m_view.erase(old);
    m_view.insert(target, row);
    if (m_current == row) {
        m_pos = target;
    } else {
        if (old < m_pos)
            --m_pos;
        if (target <= m_pos)
            ++m_pos;
    }
    notify(DataEvent::RowMoved, nullptr, old, target);
    notify(DataEvent::RowChanged, nullptr, target);
}

void DataSet::storeRowRemoving(Row *row)
{
    pushedRowTouched(row);
    if (m_editRow == row)
        m_editRow = nullptr;
    const int p = findInView(row);
    if (p >= 0)
        viewErase(p);
}

void DataSet::storeReset()
{
    if (m_pushed)
        m_pushed->rebuild = true;
    if (m_editRow && m_store->find(m_editRow->id) != m_editRow)
        m_editRow = nullptr;
    const Row *keep = (m_current && m_store->find(m_current->id) == m_current) ? m_current : nullptr;
    rebuildView(keep);
    notify(DataEvent::DataSetChange);
}

int DataSet::ViewRowCount() const
{
    if (!Active())
        return 0;
    return m_view.size() + (m_state == dsInsert ? 1 : 0);
}

int DataSet::ViewCurrentRow() const
{
    if (m_state == dsInsert)
        return m_pendingPos;
    return m_pos;
}

DataSet::ActiveRowScope::ActiveRowScope(const DataSet *dataSet, int viewRow)
    : m_dataSet(dataSet), m_previous(dataSet->m_readOverride)
{
    const std::vector<Cell> *cells = nullptr;
    if (dataSet->editing() && viewRow == dataSet->ViewCurrentRow())
        cells = &dataSet->m_buffer;
    else if (const Row *r = dataSet->displayRow(viewRow))
        cells = &r->cells;
    if (cells) {
        dataSet->m_readOverride = cells;
        m_valid = true;
    }
}

DataSet::ActiveRowScope::~ActiveRowScope()
{
    if (m_valid)
        m_dataSet->m_readOverride = m_previous;
}

// ---- cell access

const Cell &DataSet::readCell(int index) const
{
    if (m_readOverride)
        return (*m_readOverride)[index];
    if (editing())
        return m_buffer[index];
    if (m_current)
        return m_current->cells[index];
    return kNullCell;
}

const std::vector<Cell> *DataSet::committedCells() const
{
    if (m_state == dsEdit)
        return m_editRow ? &m_editRow->cells : nullptr;
    if (m_state == dsInsert)
        return nullptr;
    return m_current ? &m_current->cells : nullptr;
}

void DataSet::writeCell(Field *field, Cell &&value)
{
    std::vector<Cell> *target = nullptr;
    const bool calculating = m_state == dsCalcFields;
    if (calculating)
        target = m_writeOverride;
    else if (editing())
        target = &m_buffer;
    if (!target)
        error(msgText(msg::NotEditing));
    if (!calculating && field->m_readOnly)
        error(msgText(msg::FieldReadOnly).arg(field->DisplayName()));
    if (field->OnValidate) {
        struct Reset {
            Field *f;
            ~Reset() { f->m_validating = nullptr; }
        } reset{field};
        field->m_validating = &value;
        field->OnValidate(field);
    }
    (*target)[field->m_index] = std::move(value);
    if (calculating)
        return;
    if (!field->IsCalculated()) {
        m_modified = true;
        if (m_autoCalcFields && m_hasCalc)
            calculate(m_buffer);
    }
    if (field->OnChange)
        field->OnChange(field);
    notify(DataEvent::FieldChange, field);
}

// ---- calculated and lookup fields

void DataSet::calculate(std::vector<Cell> &cells)
{
    if (!m_hasCalc)
        return;
    TempState scope(this, dsCalcFields, &cells, &cells);
    for (const auto &f : m_fields)
        if (f->IsCalculated())
            cells[f->m_index] = Cell{};
    for (const auto &f : m_fields)
        if (f->m_kind == fkLookup)
            resolveLookup(f.get(), cells);
    if (OnCalcFields)
        OnCalcFields(this);
}

void DataSet::resolveLookup(Field *field, std::vector<Cell> &cells)
{
    if (field->m_keyFields.isEmpty() || field->m_lookupKeyFields.isEmpty() || field->m_lookupResultField.isEmpty())
        error(msgText(msg::LookupConfig).arg(field->FieldName()));
    DataSet *source = field->m_lookupDataSet.data();
    if (!source || !source->Active())
        return; // no rows to look in: the value stays null
    const std::vector<Field *> keys = fieldList(field->m_keyFields);
    QVariantList values;
    for (Field *k : keys) {
        const Cell &c = cells[k->m_index];
        if (isNull(c))
            return;
        values << k->toVariant(c);
    }
    const QVariant result = source->Lookup(field->m_lookupKeyFields,
                                           values.size() == 1 ? values.first() : QVariant(values),
                                           field->m_lookupResultField);
    cells[field->m_index] = field->toCell(result);
}

// ---- cursor

void DataSet::moveTo(int pos, bool bof, bool eof)
{
    fire(BeforeScroll, this);
    m_pos = pos;
    syncCurrent(true);
    m_bof = bof || m_view.empty();
    m_eof = eof || m_view.empty();
    notify(DataEvent::DataSetScroll);
    DoAfterScroll();
}

void DataSet::First()
{
    checkActive();
    CheckBrowseMode();
    moveTo(0, true, false);
}

void DataSet::Last()
{
    checkActive();
    CheckBrowseMode();
    moveTo(m_view.size() - 1, false, true);
}

int DataSet::MoveBy(int distance)
{
    checkActive();
    CheckBrowseMode();
    fire(BeforeScroll, this);
    int moved = 0;
    if ((distance > 0 && !m_eof) || (distance < 0 && !m_bof)) {
        m_bof = m_eof = false;
        const int last = m_view.size() - 1;
        while (distance > 0) {
            if (m_pos >= last) {
                m_eof = true;
                break;
            }
            ++m_pos, ++moved, --distance;
        }
        while (distance < 0) {
            if (m_pos <= 0) {
                m_bof = true;
                break;
            }
            --m_pos, --moved, ++distance;
        }
        syncCurrent(moved != 0);
        if (moved != 0)
            notify(DataEvent::DataSetScroll);
        DoAfterScroll();
    }
    return moved;
}

void DataSet::Next() { MoveBy(1); }
void DataSet::Prior() { MoveBy(-1); }

int DataSet::RecNo() const
{
    if (!Active())
        return 0;
    return ViewCurrentRow() + 1;
}

void DataSet::setRecNo(int recNo)
{
    checkActive();
    if (recNo == RecNo() || m_view.empty())
        return;
    CheckBrowseMode();
    moveTo(std::clamp(recNo - 1, 0, m_view.size() - 1), false, false);
}

void DataSet::MoveToViewRow(int viewRow)
{
    checkActive();
    if (viewRow == ViewCurrentRow())
        return;
    Row *target = displayRow(viewRow);
    if (!target)
        return;
    CheckBrowseMode();
    const int pos = findInView(target);
    if (pos >= 0 && target != m_current)
        moveTo(pos, false, false);
}

int DataSet::RecordCount() const { return Active() ? m_view.size() : 0; }

bool DataSet::IsEmpty() const { return ViewRowCount() == 0; }

// ---- editing

void DataSet::beginInsert(bool append)
{
    checkActive();
    CheckBrowseMode();
    checkCanModify();
    fire(BeforeInsert, this);
    fire(BeforeScroll, this);
    const int pos = append ? m_view.size() : std::max(m_pos, 0);
    m_buffer.assign(FieldCount(), Cell{});
    m_appending = append;
    m_editRow = nullptr;
    notify(DataEvent::RowsAboutToBeInserted, nullptr, pos, pos);
    m_pendingPos = pos;
    m_state = dsInsert;
    notify(DataEvent::RowsInserted, nullptr, pos, pos);
    notify(DataEvent::UpdateState);
    m_bof = m_eof = false;
    try {
        DoOnNewRecord();
        calculate(m_buffer);
    } catch (...) {
        removePending();
        syncCurrent(false);
        notify(DataEvent::UpdateState);
        throw;
    }
    m_modified = false;
    notify(DataEvent::DataSetScroll);
    fire(AfterInsert, this);
    DoAfterScroll();
}

void DataSet::removePending()
{
    const int d = m_pendingPos;
    notify(DataEvent::RowsAboutToBeRemoved, nullptr, d, d);
    m_state = dsBrowse;
    m_pendingPos = -1;
    notify(DataEvent::RowsRemoved, nullptr, d, d);
}

void DataSet::Append() { beginInsert(true); }
void DataSet::Insert() { beginInsert(false); }

void DataSet::Edit()
{
    checkActive();
    if (editing())
        return;
    if (m_view.empty()) {
        Insert();
        return;
    }
    checkCanModify();
    DoBeforeEdit();
    m_buffer = m_current->cells;
    m_editRow = m_current;
    m_state = dsEdit;
    m_modified = false;
    calculate(m_buffer);
    notify(DataEvent::UpdateState);
    notify(DataEvent::RecordChange);
    DoAfterEdit();
}

void DataSet::checkRequired()
{
    for (const auto &f : m_fields) {
        if (f->m_required && f->m_kind == fkData && isNull(m_buffer[f->m_index])) {
            f->FocusControl();
            error(msgText(msg::FieldRequired).arg(f->DisplayName()));
        }
    }
}

qint64 DataSet::insertOrder()
{
    if (m_appending || !m_order.isNatural())
        return m_store->orderAfterLast();
    const Row *before = m_pendingPos > 0 ? m_view.at(m_pendingPos - 1) : nullptr;
    const Row *after = m_pendingPos < m_view.size() ? m_view.at(m_pendingPos) : nullptr;
    return m_store->orderBetween(before, after);
}

void DataSet::Post()
{
    checkActive();
    UpdateRecord();
    DoBeforePost();
    checkRequired();
    if (m_state == dsEdit) {
        if (!m_editRow)
            error(msgText(msg::RecordNotFound));
        calculate(m_buffer);
        Row *row = m_editRow;
        m_state = dsBrowse;
        m_editRow = nullptr;
        m_store->update(row, std::move(m_buffer));
    } else {
        calculate(m_buffer);
        const qint64 order = insertOrder();
        const int shownAt = m_pendingPos;
        removePending();
        Row *row = m_store->insert(std::move(m_buffer), order, usInserted);
        const int pos = findInView(row);
        m_pos = pos >= 0 ? pos : shownAt;
    }
    m_buffer.clear();
    m_modified = false;
    syncCurrent(true);
    m_bof = m_eof = m_view.empty();
    notify(DataEvent::UpdateState);
    notify(DataEvent::DataSetScroll);
    DoAfterPost();
}

void DataSet::Cancel()
{
    if (!editing())
        return;
    DoBeforeCancel();
    if (m_state == dsInsert) {
        removePending();
    } else {
        m_state = dsBrowse;
        m_editRow = nullptr;
        if (m_pos >= 0)
            notify(DataEvent::RowChanged, nullptr, m_pos);
    }
    m_buffer.clear();
    m_modified = false;
    syncCurrent(true);
    notify(DataEvent::UpdateState);
    notify(DataEvent::RecordChange);
    notify(DataEvent::DataSetScroll);
    DoAfterCancel();
}

void DataSet::Delete()
{
    checkActive();
    if (m_state == dsInsert) {
        Cancel();
        return;
    }
    if (m_view.empty())
        error(msgText(msg::DataSetEmpty));
    checkCanModify();
    DoBeforeDelete();
    fire(BeforeScroll, this);
    if (m_state == dsEdit) {
        m_state = dsBrowse;
        m_editRow = nullptr;
        m_buffer.clear();
        m_modified = false;
        notify(DataEvent::UpdateState);
    }
    m_store->remove(m_current);
    m_bof = m_eof = m_view.empty();
    notify(DataEvent::DataSetScroll);
    fire(AfterDelete, this);
    DoAfterScroll();
}

void DataSet::EmptyDataSet()
{
    checkActive();
    if (editing())
        Cancel();
    m_store->clear();
}

void DataSet::CheckBrowseMode()
{
    checkActive();
    if (!editing())
        return;
    UpdateRecord();
    if (m_modified)
        Post();
    else
        Cancel();
}

void DataSet::UpdateRecord()
{
    if (!editing())
        error(msgText(msg::NotEditing));
    notify(DataEvent::UpdateRecord);
}

nx::db::UpdateStatus DataSet::UpdateStatus() const
{
    if (m_state == dsInsert)
        return usInserted;
    return m_current ? m_current->status : usUnmodified;
}

void DataSet::CommitUpdates()
{
    checkActive();
    m_store->commitUpdates();
}

void DataSet::Refresh()
{
    checkActive();
    CheckBrowseMode();
    filterOrOrderChanged();
}

// ---- controls

void DataSet::DisableControls()
{
    if (m_disableCount++ == 0) {
        m_layoutWhileDisabled = false;
        m_stateWhenDisabled = m_state;
    }
}

void DataSet::EnableControls()
{
    if (m_disableCount == 0 || --m_disableCount > 0)
        return;
    if (m_state != m_stateWhenDisabled)
        notify(DataEvent::UpdateState);
    if (m_layoutWhileDisabled)
        notify(DataEvent::LayoutChange);
    notify(DataEvent::DataSetChange);
}

void DataSet::registerDataSource(DataSource *source)
{
    if (std::find(m_dataSources.begin(), m_dataSources.end(), source) == m_dataSources.end())
        m_dataSources.push_back(source);
}

void DataSet::unregisterDataSource(DataSource *source)
{
    m_dataSources.erase(std::remove(m_dataSources.begin(), m_dataSources.end(), source), m_dataSources.end());
}

void DataSet::notify(DataEvent event, Field *field, int a, int b)
{
    if (m_disableCount > 0) {
        if (event == DataEvent::LayoutChange)
            m_layoutWhileDisabled = true;
        return;
    }
    if (m_dataSources.empty())
        return;
    const auto sources = m_dataSources;
    for (DataSource *s : sources)
        s->dataEvent(event, field, a, b);
}

// ---- filters

void DataSet::compileFilter()
{
    m_filter.reset();
    if (!m_filterText.trimmed().isEmpty())
        m_filter = std::make_unique<FilterExpression>(m_filterText, *this, m_filterOptions);
}

void DataSet::filterOrOrderChanged()
{
    if (m_pushed)
        m_pushed->rebuild = true;
    const Row *before = m_current;
    rebuildView(m_current);
    notify(DataEvent::DataSetChange);
    if (m_current != before)
        notify(DataEvent::DataSetScroll);
}

void DataSet::MarkUnchanged()
{
    if (m_store)
        m_store->markUnchanged();
}

std::vector<Bookmark> DataSet::ChangedSinceMark() const
{
    std::vector<Bookmark> changed;
    if (!m_store)
        return changed;
    for (quint64 id : m_store->touchedSinceMark())
        if (m_store->find(id))
            changed.push_back(Bookmark{id});
    return changed;
}

void DataSet::PushFilter(const QString &text, const std::vector<Bookmark> &candidates)
{
    checkActive();
    CheckBrowseMode();
    std::unique_ptr<FilterExpression> compiled;
    if (!text.trimmed().isEmpty())
        compiled = std::make_unique<FilterExpression>(text, *this, m_filterOptions);
    auto pushed = std::make_unique<PushedFilter>();
    pushed->view.swap(m_scratch.view);
    pushed->view.clear();
    m_view.forEach([&](Row *r) { pushed->view.push_back(r); });
    pushed->text = std::exchange(m_filterText, text);
    pushed->filter = std::exchange(m_filter, std::move(compiled));
    pushed->filtered = std::exchange(m_filtered, true);
    m_pushed.reset(); // a push over a push starts from the view of now
    std::vector<Row *> rows;
    for (Bookmark b : candidates)
        if (Row *r = m_store->find(b.id); r && accepts(r))
            rows.push_back(r);
    sortRows(rows);
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    const Row *before = m_current;
    showRows(rows, m_current);
    m_pushed = std::move(pushed);
    notify(DataEvent::DataSetChange);
    if (m_current != before)
        notify(DataEvent::DataSetScroll);
}

void DataSet::PopFilter()
{
    if (!m_pushed)
        return;
    CheckBrowseMode();
    std::unique_ptr<PushedFilter> pushed = std::move(m_pushed);
    auto keepMemory = qScopeGuard([&] { m_scratch.view.swap(pushed->view); });
    m_filterText = pushed->text;
    m_filter = std::move(pushed->filter);
    m_filtered = pushed->filtered;
    if (!Active())
        return;
    const Row *before = m_current;
    if (pushed->rebuild) {
        rebuildView(m_current);
    } else {
        // The rows not touched in between keep their places; the others are
        // taken out and, when still stored and accepted, put back where the
        // order wants them.
        Scratch &w = m_scratch;
        RowSet touched(w.table, pushed->touched.size());
        for (const auto &t : pushed->touched)
            touched.insert(t.first);
        w.kept.clear();
        for (Row *r : pushed->view)
            if (!touched.contains(r))
                w.kept.push_back(r);
        RowSet placed(w.table, pushed->touched.size());
        std::vector<Row *> back;
        for (const auto &[row, id] : pushed->touched)
            if (m_store->find(id) == row && placed.insert(row) && accepts(row))
                back.push_back(row);
        sortRows(back);
        w.merged.clear();
        auto from = w.kept.begin();
        for (Row *r : back) {
            auto at = std::lower_bound(from, w.kept.end(), r,
                                       [this](const Row *a, const Row *b) { return m_order.less(a, b); });
            w.merged.insert(w.merged.end(), from, at);
            w.merged.push_back(r);
            from = at;
        }
        w.merged.insert(w.merged.end(), from, w.kept.end());
        showRows(w.merged, m_current);
    }
    notify(DataEvent::DataSetChange);
    if (m_current != before)
        notify(DataEvent::DataSetScroll);
}

void DataSet::setFilter(const QString &text)
{
    if (text == m_filterText)
        return;
    if (!Active()) {
        m_filterText = text;
        return;
    }
    CheckBrowseMode();
    std::unique_ptr<FilterExpression> compiled;
    if (!text.trimmed().isEmpty())
        compiled = std::make_unique<FilterExpression>(text, *this, m_filterOptions);
    m_filterText = text;
    m_filter = std::move(compiled);
    if (m_filtered)
        filterOrOrderChanged();
}

void DataSet::setFiltered(bool on)
{
    if (on == m_filtered)
        return;
    if (Active())
        CheckBrowseMode();
    m_filtered = on;
    if (Active())
        filterOrOrderChanged();
}

void DataSet::setFilterOptions(nx::db::FilterOptions options)
{
    if (options == m_filterOptions)
        return;
    m_filterOptions = options;
    if (Active()) {
        CheckBrowseMode();
        compileFilter();
        if (m_filtered)
            filterOrOrderChanged();
    }
}

// ---- indexes

std::vector<SortKey> DataSet::parseIndexFields(const QString &spec) const
{
    std::vector<SortKey> keys;
    for (const QString &part : splitNames(spec)) {
        const int colon = part.indexOf(u':');
        const QString name = (colon < 0 ? part : part.left(colon)).trimmed();
        const QString opts = colon < 0 ? QString() : part.mid(colon + 1).trimmed().toUpper();
        const Field *f = FieldByName(name);
        if (f->IsCalculated())
            error(msgText(msg::FieldNotIndexable).arg(f->FieldName()));
        SortKey key;
        key.cell = f->Index();
        key.descending = opts.contains(u'D');
        key.caseInsensitive = opts.contains(u'N');
        keys.push_back(key);
    }
    return keys;
}

std::vector<SortKey> DataSet::indexKeys(const IndexDef &def) const
{
    std::vector<SortKey> keys = parseIndexFields(def.Fields);
    const QStringList desc = splitNames(def.DescFields);
    const QStringList ci = splitNames(def.CaseInsFields);
    const QStringList names = splitNames(def.Fields);
    for (size_t i = 0; i < keys.size(); ++i) {
        const QString &name = names[int(i)];
        keys[i].descending = (def.Options.testFlag(ixDescending) && desc.isEmpty())
                             || desc.contains(name, Qt::CaseInsensitive);
        keys[i].caseInsensitive = (def.Options.testFlag(ixCaseInsensitive) && ci.isEmpty())
                                  || ci.contains(name, Qt::CaseInsensitive);
    }
    return keys;
}

void DataSet::applyOrder()
{
    if (!m_indexName.isEmpty()) {
        const IndexDef *def = FindIndex(m_indexName);
        if (!def)
            error(msgText(msg::IndexNotFound).arg(m_indexName));
        m_order = RowOrder(indexKeys(*def));
    } else {
        m_order = RowOrder(parseIndexFields(m_indexFieldNames));
    }
}

void DataSet::setIndexFieldNames(const QString &names)
{
    if (!Active()) {
        m_indexFieldNames = names;
        m_indexName.clear();
        return;
    }
    CheckBrowseMode();
    RowOrder order(parseIndexFields(names));
    m_indexFieldNames = names;
    m_indexName.clear();
    m_order = std::move(order);
    filterOrOrderChanged();
}

void DataSet::setIndexName(const QString &name)
{
    const IndexDef *def = name.isEmpty() ? nullptr : FindIndex(name);
    if (!name.isEmpty() && !def)
        error(msgText(msg::IndexNotFound).arg(name));
    if (!Active()) {
        m_indexName = name;
        m_indexFieldNames.clear();
        return;
    }
    CheckBrowseMode();
    RowOrder order(def ? indexKeys(*def) : std::vector<SortKey>());
    m_indexName = name;
    m_indexFieldNames.clear();
    m_order = std::move(order);
    filterOrOrderChanged();
}

void DataSet::AddIndex(const QString &name, const QString &fields, IndexOptions options, const QString &descFields,
                       const QString &caseInsFields)
{
    IndexDef def{name, fields, options, descFields, caseInsFields};
    if (Active())
        indexKeys(def); // raises for unknown fields
    for (IndexDef &existing : m_indexDefs) {
        if (existing.Name.compare(name, Qt::CaseInsensitive) == 0) {
            existing = def;
            if (Active() && m_indexName.compare(name, Qt::CaseInsensitive) == 0) {
                CheckBrowseMode();
                m_order = RowOrder(indexKeys(def));
                filterOrOrderChanged();
            }
            return;
        }
    }
    m_indexDefs.push_back(def);
}

const IndexDef *DataSet::FindIndex(const QString &name) const
{
    for (const IndexDef &def : m_indexDefs)
        if (def.Name.compare(name, Qt::CaseInsensitive) == 0)
            return &def;
    return nullptr;
}

void DataSet::DeleteIndex(const QString &name)
{
    const bool current = !m_indexName.isEmpty() && m_indexName.compare(name, Qt::CaseInsensitive) == 0;
    if (current)
        setIndexName(QString());
    m_indexDefs.erase(std::remove_if(m_indexDefs.begin(), m_indexDefs.end(),
                                     [&](const IndexDef &d) { return d.Name.compare(name, Qt::CaseInsensitive) == 0; }),
                      m_indexDefs.end());
}

void DataSet::ClearIndexes()
{
    m_indexDefs.clear();
    m_indexName.clear();
    m_indexFieldNames.clear();
    if (Active()) {
        CheckBrowseMode();
        m_order = RowOrder();
        filterOrOrderChanged();
    }
}

// ---- search

std::vector<Cell> DataSet::keyCells(const std::vector<Field *> &fields, const QVariant &values) const
{
    QVariantList list;
    if (fields.size() == 1 && values.typeId() != QMetaType::QVariantList)
        list << values;
    else
        list = values.toList();
    if (list.size() != int(fields.size()))
        error(QStringLiteral("Informe um valor para cada campo da chave de busca"));
    std::vector<Cell> keys;
    keys.reserve(fields.size());
    for (size_t i = 0; i < fields.size(); ++i) {
        const QVariant &v = list[int(i)];
        // text keys are taken as given: a key longer than the field only matches nothing
        if (storageOf(fields[i]->DataType()) == Storage::Text && v.isValid() && !v.isNull())
            keys.emplace_back(v.toString());
        else
            keys.push_back(fields[i]->toCell(v));
    }
    return keys;
}

int DataSet::findRow(const std::vector<Field *> &fields, const std::vector<Cell> &keys, LocateOptions options) const
{
    const bool ci = options.testFlag(loCaseInsensitive);
    const bool partial = options.testFlag(loPartialKey);
    const auto &orderKeys = m_order.keys();
    bool indexed = !partial && fields.size() <= orderKeys.size();
    for (size_t i = 0; indexed && i < fields.size(); ++i) {
        const bool text = storageOf(fields[i]->DataType()) == Storage::Text;
        indexed = orderKeys[i].cell == fields[i]->Index() && (!text || orderKeys[i].caseInsensitive == ci);
    }
    if (indexed) {
        auto cmp = [&](const Row *r) {
            for (size_t i = 0; i < fields.size(); ++i) {
                const SortKey &k = orderKeys[i];
                const int c = compareCells(r->cells[k.cell], keys[i], k.caseInsensitive);
                if (c != 0)
                    return k.descending ? -c : c;
            }
            return 0;
        };
        const int p = m_view.lowerBound([&](const Row *r) { return cmp(r) < 0; });
        return (p < m_view.size() && cmp(m_view.at(p)) == 0) ? p : -1;
    }
    const Qt::CaseSensitivity cs = ci ? Qt::CaseInsensitive : Qt::CaseSensitive;
    return m_view.findIf([&](const Row *r) {
        for (size_t i = 0; i < fields.size(); ++i) {
            const Cell &c = r->cells[fields[i]->Index()];
            if (partial && c.index() == 3 && keys[i].index() == 3) {
                if (!std::get_if<QString>(&c)->startsWith(*std::get_if<QString>(&keys[i]), cs))
                    return false;
            } else if (compareCells(c, keys[i], ci) != 0) {
                return false;
            }
        }
        return true;
    });
}

bool DataSet::Locate(const QString &keyFields, const QVariant &keyValues, LocateOptions options)
{
    checkActive();
    CheckBrowseMode();
    const std::vector<Field *> fields = fieldList(keyFields);
    const int p = findRow(fields, keyCells(fields, keyValues), options);
    if (p < 0)
        return false;
    moveTo(p, false, false);
    return true;
}

QVariant DataSet::Lookup(const QString &keyFields, const QVariant &keyValues, const QString &resultFields) const
{
    if (!Active())
        return QVariant();
    const std::vector<Field *> fields = fieldList(keyFields);
    const std::vector<Field *> results = fieldList(resultFields);
    const int p = findRow(fields, keyCells(fields, keyValues), {});
    if (p < 0)
        return QVariant();
    const Row *r = m_view.at(p);
    if (results.size() == 1)
        return results[0]->toVariant(r->cells[results[0]->Index()]);
    QVariantList out;
    for (Field *f : results)
        out << f->toVariant(r->cells[f->Index()]);
    return out;
}

// ---- bookmarks

Bookmark DataSet::GetBookmark() const { return Bookmark{m_current ? m_current->id : 0}; }

bool DataSet::BookmarkValid(Bookmark bookmark) const
{
    if (!Active() || bookmark.isNull())
        return false;
    return findInView(m_store->find(bookmark.id)) >= 0;
}

void DataSet::GotoBookmark(Bookmark bookmark)
{
    checkActive();
    CheckBrowseMode();
    const int p = bookmark.isNull() ? -1 : findInView(m_store->find(bookmark.id));
    if (p < 0)
        error(msgText(msg::RecordNotFound));
    moveTo(p, false, false);
}

// ---- clones

void DataSet::CloneCursor(DataSet *source, bool reset, bool keepSettings)
{
    if (!source || !source->Active())
        error(msgText(msg::DataSetClosed));
    Close();
    fire(BeforeOpen, this);
    m_fields.clear();
    m_fieldDefs = source->m_fieldDefs;
    for (const auto &sf : source->m_fields) {
        auto f = std::make_unique<Field>(this, sf->m_name, sf->m_type, sf->m_size, sf->m_kind);
        f->m_persistent = sf->m_kind != fkData;
        f->m_precision = sf->m_precision;
        f->m_required = sf->m_required;
        f->m_readOnly = sf->m_readOnly;
        f->m_visible = sf->m_visible;
        f->m_displayLabel = sf->m_displayLabel;
        f->m_displayFormat = sf->m_displayFormat;
        f->m_editFormat = sf->m_editFormat;
        f->m_editMask = sf->m_editMask;
        f->m_trueText = sf->m_trueText;
        f->m_falseText = sf->m_falseText;
        f->m_alignment = sf->m_alignment;
        f->m_displayWidth = sf->m_displayWidth;
        f->m_keyFields = sf->m_keyFields;
        f->m_lookupDataSet = sf->m_lookupDataSet;
        f->m_lookupKeyFields = sf->m_lookupKeyFields;
        f->m_lookupResultField = sf->m_lookupResultField;
        m_fields.push_back(std::move(f));
    }
    rebuildFieldIndex();
    if (!reset && keepSettings) {
        m_filterText = source->m_filterText;
        m_filtered = source->m_filtered;
        m_filterOptions = source->m_filterOptions;
        m_indexDefs = source->m_indexDefs;
        m_indexName = source->m_indexName;
        m_indexFieldNames = source->m_indexFieldNames;
    } else {
        m_filterText.clear();
        m_filtered = false;
        m_filterOptions = {};
        m_indexDefs.clear();
        m_indexName.clear();
        m_indexFieldNames.clear();
    }
    attachStore(source->m_store);
    finishOpen(reset ? nullptr : source->m_current);
}

} // namespace nx::db
