#include "platform/report/BarcodeItem.h"

#include "platform/report/Canvas.h"
#include "platform/report/PrintContext.h"

namespace nx::report {

BarcodeItem::BarcodeItem(const QRectF &geometry, BarcodeType type, const QString &data)
    : ReportItem(geometry), m_type(type), m_data(data)
{
}

void BarcodeItem::prepare(PrintContext &ctx)
{
    m_resolved = m_field.isEmpty() ? m_data : ctx.value(m_field).toString();
    if (OnGetText)
        OnGetText(*this, m_resolved, ctx);
}

void BarcodeItem::draw(Canvas &canvas, const QRectF &rect)
{
    if (m_resolved.trimmed().isEmpty())
        return;
    canvas.setFillColor(Qt::black);
    canvas.barcode(rect, m_type, m_resolved, m_options);
}

} // namespace nx::report
