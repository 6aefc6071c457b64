#include "platform/report/SystemItem.h"

#include "platform/report/PrintContext.h"
#include "platform/rtl/Format.h"

namespace nx::report {

SystemItem::SystemItem(const QRectF &geometry, SystemValue value, const QString &format)
    : TextItem(geometry), m_value(value), m_format(format)
{
}

QString SystemItem::content(PrintContext &ctx) const
{
    // During the first pass the count is not known yet; the page number
    // stands in so the text takes about the same room.
    const int count = ctx.pageCount() > 0 ? ctx.pageCount() : ctx.pageNumber();
    auto plain = [&](const QString &v) { return m_format.isEmpty() ? v : QString(m_format).arg(v); };
    switch (m_value) {
    case SystemValue::PageNumber: return plain(QString::number(ctx.pageNumber()));
    case SystemValue::PageCount: return plain(QString::number(count));
    case SystemValue::PageOfPages:
        return (m_format.isEmpty() ? QStringLiteral("%1/%2") : m_format).arg(ctx.pageNumber()).arg(count);
    case SystemValue::Date:
        return nx::rtl::FormatDateTime(m_format.isEmpty() ? QStringLiteral("dd/mm/yyyy") : m_format, ctx.printedAt());
    case SystemValue::Time:
        return nx::rtl::FormatDateTime(m_format.isEmpty() ? QStringLiteral("hh:nn:ss") : m_format, ctx.printedAt());
    case SystemValue::DateTime:
        return nx::rtl::FormatDateTime(m_format.isEmpty() ? QStringLiteral("dd/mm/yyyy hh:nn:ss") : m_format,
                                       ctx.printedAt());
    case SystemValue::Title: return plain(ctx.title());
    case SystemValue::RecordNumber: return plain(QString::number(ctx.recordNumber()));
    }
    return {};
}

} // namespace nx::report
