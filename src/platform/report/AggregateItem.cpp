#include "platform/report/AggregateItem.h"

#include "platform/report/Aggregate.h"
#include "platform/report/FieldItem.h"

namespace nx::report {

AggregateItem::AggregateItem(const QRectF &geometry, Aggregate *aggregate, const QString &displayFormat)
    : TextItem(geometry), m_aggregate(aggregate), m_displayFormat(displayFormat)
{
}

QString AggregateItem::content(PrintContext &ctx) const
{
    if (!m_aggregate)
        return {};
    return FieldItem::formatValue(m_final ? m_aggregate->finalValue(ctx) : m_aggregate->value(), m_displayFormat);
}

} // namespace nx::report
