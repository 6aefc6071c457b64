// Saving and loading a dataset to a binary stream, restore points, and bulk
// copies between datasets.
//
// Stream layout (QDataStream, big-endian, Qt 6.0 encoding of strings):
//   "NXDS" (4 bytes), version (quint16)
//   field count (quint32), per field: name, type (quint8), size (qint32),
//     precision (qint32), kind (quint8), flags (quint8: 1 required, 2 read-only)
//   next row id (quint64), current row id (quint64, 0 for none)
//   row count (quint32), per row in insertion order: id (quint64), order
//     key (qint64), change status (quint8), null bitmap (one bit per field),
//     then each non-null value: qint64, double, QString or QByteArray by
//     the storage of its field type.

#include "platform/db/DataSet.h"

#include <QBuffer>
#include <QDataStream>

#include <algorithm>

namespace nx::db {

namespace {

constexpr quint16 kStreamVersion = 1;
const char kMagic[4] = {'N', 'X', 'D', 'S'};

std::vector<Row *> inInsertionOrder(std::vector<Row *> rows)
{
    std::sort(rows.begin(), rows.end(), [](const Row *a, const Row *b) {
        return a->order != b->order ? a->order < b->order : a->id < b->id;
    });
    return rows;
}

struct SavedField {
    QString name;
    FieldType type;
    qint32 size, precision;
    quint8 kind, flags;
};

} // namespace

void DataSet::SaveToStream(QIODevice &out) const
{
    checkActive();
    QDataStream s(&out);
    s.setVersion(QDataStream::Qt_6_0);
    s.writeRawData(kMagic, 4);
    s << kStreamVersion << quint32(m_fields.size());
    for (const auto &f : m_fields)
        s << f->m_name << quint8(f->m_type) << qint32(f->m_size) << qint32(f->m_precision) << quint8(f->m_kind)
          << quint8((f->m_required ? 1 : 0) | (f->m_readOnly ? 2 : 0));
    s << quint64(m_store->nextId()) << quint64(m_current ? m_current->id : 0);
    const std::vector<Row *> rows = inInsertionOrder(m_store->rows());
    s << quint32(rows.size());
    const int n = FieldCount();
    QByteArray nulls((n + 7) / 8, '\0');
    for (const Row *r : rows) {
        s << quint64(r->id) << qint64(r->order) << quint8(r->status);
        nulls.fill('\0');
        for (int i = 0; i < n; ++i)
            if (isNull(r->cells[i]))
                nulls[i / 8] = char(nulls[i / 8] | (1 << (i % 8)));
        s.writeRawData(nulls.constData(), int(nulls.size()));
        for (int i = 0; i < n; ++i) {
            const Cell &c = r->cells[i];
            switch (c.index()) {
            case 1: s << std::get<qint64>(c); break;
            case 2: s << std::get<double>(c); break;
            case 3: s << std::get<QString>(c); break;
            case 4: s << std::get<QByteArray>(c); break;
            default: break;
            }
        }
    }
    if (s.status() != QDataStream::Ok)
        error(msgText(msg::StreamFormat));
}

void DataSet::LoadFromStream(QIODevice &in)
{
    QDataStream s(&in);
    s.setVersion(QDataStream::Qt_6_0);
    char magic[4] = {};
    if (s.readRawData(magic, 4) != 4 || !std::equal(magic, magic + 4, kMagic))
        error(msgText(msg::StreamFormat));
    quint16 version = 0;
    quint32 fieldCount = 0;
    s >> version;
    if (version != kStreamVersion)
        error(msgText(msg::StreamVersion).arg(version));
    s >> fieldCount;
    std::vector<SavedField> saved(fieldCount);
    for (SavedField &f : saved) {
        quint8 type = 0;
        s >> f.name >> type >> f.size >> f.precision >> f.kind >> f.flags;
        f.type = FieldType(type);
    }
    if (s.status() != QDataStream::Ok)
        error(msgText(msg::StreamFormat));

    if (!Active()) {
        m_fieldDefs.Clear();
        for (const SavedField &f : saved) {
            if (f.kind != fkData && f.kind != fkInternalCalc)
                continue;
            FieldDef &def = m_fieldDefs.Add(f.name, f.type, f.size, f.flags & 1);
            def.Precision = f.precision;
            def.ReadOnly = f.flags & 2;
        }
        Open();
    } else if (editing()) {
        Cancel();
    }

    // where each saved column goes in this dataset's rows (-1: dropped)
    std::vector<int> target(fieldCount, -1);
    for (quint32 j = 0; j < fieldCount; ++j) {
        if (const Field *f = FindField(saved[j].name)) {
            if (f->m_type != saved[j].type)
                error(msgText(msg::StreamFieldType).arg(f->m_name));
            target[j] = f->m_index;
        }
    }

    quint64 nextId = 0, currentId = 0;
    quint32 rowCount = 0;
    s >> nextId >> currentId >> rowCount;
    std::vector<std::unique_ptr<Row>> rows;
    rows.reserve(std::min<quint32>(rowCount, 1u << 20));
    QByteArray nulls((fieldCount + 7) / 8, '\0');
    for (quint32 k = 0; k < rowCount && s.status() == QDataStream::Ok; ++k) {
        auto row = std::make_unique<Row>();
        quint8 status = 0;
        s >> row->id >> row->order >> status;
        row->status = nx::db::UpdateStatus(status);
        row->cells.resize(FieldCount());
        if (s.readRawData(nulls.data(), int(nulls.size())) != nulls.size())
            error(msgText(msg::StreamFormat));
        for (quint32 j = 0; j < fieldCount; ++j) {
            if (nulls[j / 8] & (1 << (j % 8)))
                continue;
            Cell value;
            switch (storageOf(saved[j].type)) {
            case Storage::Int: { qint64 v; s >> v; value = v; break; }
            case Storage::Real: { double v; s >> v; value = v; break; }
            case Storage::Text: { QString v; s >> v; value = std::move(v); break; }
            case Storage::Bytes: { QByteArray v; s >> v; value = std::move(v); break; }
            }
            if (target[j] >= 0)
                row->cells[target[j]] = std::move(value);
        }
        if (row->id == 0)
            error(msgText(msg::StreamFormat));
        rows.push_back(std::move(row));
    }
    if (s.status() != QDataStream::Ok)
        error(msgText(msg::StreamFormat));

    m_store->reserveIds(nextId);
    m_store->replaceAll(std::move(rows), true);
    placeAfterLoad(currentId);
}

void DataSet::placeAfterLoad(quint64 currentId)
{
    const int p = findInView(m_store->find(currentId));
    if (p >= 0 && p != m_pos) {
        m_pos = p;
        syncCurrent(true);
        m_bof = m_eof = false;
        notify(DataEvent::DataSetScroll);
    }
}

void DataSet::SetRestorePoint()
{
    if (!Active())
        return;
    m_store->setRestorePoint();
    m_restoreCurrent = m_current ? m_current->id : 0;
}

void DataSet::RevertToRestorePoint()
{
    if (!HasRestorePoint())
        return;
    if (editing())
        Cancel();
    m_store->restore();
    placeAfterLoad(m_restoreCurrent);
}

void DataSet::ReleaseRestorePoint()
{
    if (m_store)
        m_store->releaseRestorePoint();
}

QByteArray DataSet::SaveToBytes() const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    SaveToStream(buffer);
    return bytes;
}

void DataSet::LoadFromBytes(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    LoadFromStream(buffer);
}

void DataSet::CopyDataSet(DataSet *source, CopyOptions options)
{
    if (!source || !source->Active())
        error(msgText(msg::DataSetClosed));
    if (options.testFlag(coStructure) || !Active()) {
        Close();
        m_fieldDefs.Clear();
        for (const auto &f : source->m_fields) {
            if (f->m_kind != fkData && f->m_kind != fkInternalCalc)
                continue;
            FieldDef &def = m_fieldDefs.Add(f->m_name, f->m_type, f->m_size, f->m_required);
            def.Precision = f->m_precision;
        }
        Open();
    } else {
        CheckBrowseMode();
    }

    struct Column {
        Field *to;
        Field *from;
        bool direct; // same type and room enough: the cell is copied as it is
    };
    std::vector<Column> columns;
    for (const auto &f : m_fields) {
        if (f->m_kind != fkData && f->m_kind != fkInternalCalc)
            continue;
        Field *from = source->FindField(f->m_name);
        if (!from)
            continue;
        const bool room = f->m_type != ftString || f->m_size == 0 || (from->m_size > 0 && from->m_size <= f->m_size);
        columns.push_back({f.get(), from, from->m_type == f->m_type && room && f->Scale() == from->Scale()});
    }

    // rows of the source's view, from its current row (or first) to its end
    const std::vector<Row *> all = source->m_view.toVector();
    const size_t start = options.testFlag(coRestart) ? 0 : size_t(std::max(source->m_pos, 0));
    std::vector<std::unique_ptr<Row>> rows;
    rows.reserve(all.size() - std::min(start, all.size()));
    const bool append = options.testFlag(coAppend);
    qint64 order = append ? m_store->orderAfterLast() : RowStore::kOrderGap;
    for (size_t k = start; k < all.size(); ++k) {
        const Row *src = all[k];
        auto row = std::make_unique<Row>();
        row->order = order;
        order += RowStore::kOrderGap;
        row->status = usInserted;
        row->cells.resize(FieldCount());
        for (const Column &c : columns) {
            const Cell &value = src->cells[c.from->m_index];
            row->cells[c.to->m_index] = c.direct ? value : c.to->toCell(c.from->toVariant(value));
        }
        calculate(row->cells);
        rows.push_back(std::move(row));
    }
    if (append)
        m_store->appendBulk(std::move(rows), false);
    else
        m_store->replaceAll(std::move(rows), false);
}

} // namespace nx::db
