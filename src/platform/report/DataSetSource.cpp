#include "platform/report/DataSetSource.h"

#include "platform/db/DataSet.h"

namespace nx::report {

DataSetSource::DataSetSource(nx::db::DataSet &dataSet) : m_dataSet(dataSet) {}

void DataSetSource::first()
{
    m_dataSet.First();
}

void DataSetSource::next()
{
    m_dataSet.Next();
}

bool DataSetSource::eof() const
{
    return m_dataSet.Eof() || m_dataSet.IsEmpty();
}

QVariant DataSetSource::value(const QString &field) const
{
    const nx::db::Field *f = m_dataSet.FindField(field);
    if (!f)
        return {};
    if (f->IsNull())
        return QVariant(f->AsVariant().metaType());
    return f->AsVariant();
}

bool DataSetSource::hasField(const QString &field) const
{
    return m_dataSet.FindField(field) != nullptr;
}

QString DataSetSource::text(const QString &field) const
{
    const nx::db::Field *f = m_dataSet.FindField(field);
    return f ? f->DisplayText() : QString();
}

int DataSetSource::position() const
{
    return eof() ? m_dataSet.RecordCount() : m_dataSet.RecNo() - 1;
}

void DataSetSource::moveTo(int position)
{
    const int count = m_dataSet.RecordCount();
    if (count == 0) {
        m_dataSet.First();
        return;
    }
    if (position >= count) {
        m_dataSet.Last();
        m_dataSet.Next();
        return;
    }
    // From the first record: after the cursor ran past the end, moving to
    // the record it is on would keep the end-of-data mark.
    m_dataSet.First();
    if (position > 0)
        m_dataSet.setRecNo(position + 1);
}

} // namespace nx::report
