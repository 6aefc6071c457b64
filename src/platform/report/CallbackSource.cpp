#include "platform/report/CallbackSource.h"

#include <memory>

namespace nx::report {

CallbackSource::CallbackSource(CountFn count, ValueFn value, QStringList fields)
    : m_count(std::move(count)), m_value(std::move(value)), m_fields(std::move(fields))
{
    m_total = m_count ? m_count() : 0;
}

std::unique_ptr<CallbackSource> CallbackSource::fromRows(const QStringList &fields, std::vector<QVariantList> rows)
{
    auto data = std::make_shared<std::vector<QVariantList>>(std::move(rows));
    QStringList upper;
    for (const QString &f : fields)
        upper.push_back(f.toUpper());
    return std::make_unique<CallbackSource>(
        [data] { return int(data->size()); },
        [data, upper](int record, const QString &field) -> QVariant {
            const qsizetype i = upper.indexOf(field.toUpper());
            const QVariantList &row = (*data)[size_t(record)];
            return i >= 0 && i < row.size() ? row[i] : QVariant();
        },
        fields);
}

void CallbackSource::first()
{
    m_total = m_count ? m_count() : 0;
    m_pos = 0;
}

void CallbackSource::next()
{
    if (m_pos < m_total)
        ++m_pos;
}

bool CallbackSource::eof() const
{
    return m_pos >= m_total;
}

bool CallbackSource::hasField(const QString &field) const
{
    return m_fields.isEmpty() || m_fields.contains(field, Qt::CaseInsensitive);
}

QVariant CallbackSource::value(const QString &field) const
{
    if (eof() || !hasField(field))
        return {};
    return m_value(m_pos, field);
}

void CallbackSource::moveTo(int position)
{
    m_pos = std::clamp(position, 0, m_total);
}

} // namespace nx::report
