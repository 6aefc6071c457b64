#include "platform/report/FieldItem.h"

#include "platform/report/PrintContext.h"
#include "platform/report/RecordSource.h"
#include "platform/rtl/Format.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace nx::report {

using namespace nx::rtl;

FieldItem::FieldItem(const QRectF &geometry, const QString &field, const QString &displayFormat)
    : TextItem(geometry), m_field(field), m_displayFormat(displayFormat)
{
}

QString FieldItem::formatValue(const QVariant &value, const QString &mask)
{
    if (!value.isValid() || value.isNull())
        return {};
    if (value.metaType() == QMetaType::fromType<Currency>()) {
        const Currency c = value.value<Currency>();
        return mask.isEmpty() ? CurrToStr(c) : FormatCurr(mask, c);
    }
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return mask.isEmpty() ? FloatToStr(value.toDouble()) : FormatFloat(mask, value.toDouble());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return mask.isEmpty() ? IntToStr(value.toLongLong()) : FormatFloat(mask, value.toDouble());
    case QMetaType::QDate:
        return FormatDateTime(mask.isEmpty() ? QStringLiteral("dd/mm/yyyy") : mask, value.toDate());
    case QMetaType::QDateTime:
        return FormatDateTime(mask.isEmpty() ? QStringLiteral("c") : mask, value.toDateTime());
    case QMetaType::QTime:
        return FormatDateTime(mask.isEmpty() ? QStringLiteral("hh:nn:ss") : mask,
                              QDateTime(QDate(1899, 12, 30), value.toTime()));
    default:
        return value.toString();
    }
}

QString FieldItem::content(PrintContext &ctx) const
{
    QVariant v;
    if (m_source)
        v = m_source->eof() ? QVariant() : m_source->value(m_field);
    else
        v = ctx.value(m_field);
    return Formatter ? Formatter(v) : formatValue(v, m_displayFormat);
}

} // namespace nx::report
