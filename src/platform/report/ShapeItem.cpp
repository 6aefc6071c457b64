#include "platform/report/ShapeItem.h"

#include "platform/report/Canvas.h"

namespace nx::report {

ShapeItem::ShapeItem(const QRectF &geometry, ShapeKind kind) : ReportItem(geometry), m_kind(kind) {}

void ShapeItem::draw(Canvas &canvas, const QRectF &rect)
{
    if (!m_framed && !m_fill.isValid())
        return;
    const ShapeStyle style = !m_fill.isValid() ? ShapeStyle::Draw : m_framed ? ShapeStyle::DrawFill : ShapeStyle::Fill;
    canvas.setDrawColor(m_stroke.color);
    canvas.setLineWidth(m_stroke.width);
    if (m_stroke.dashes.size() >= 2)
        canvas.setDash(m_stroke.dashes[0], m_stroke.dashes[1]);
    else
        canvas.setDash(0);
    canvas.setFillColor(m_fill);
    switch (m_kind) {
    case ShapeKind::Rectangle: canvas.rect(rect, style); break;
    case ShapeKind::RoundedRectangle: canvas.roundedRect(rect, m_radius, style); break;
    case ShapeKind::Ellipse: canvas.ellipse(rect, style); break;
    }
    canvas.setDash(0);
}

} // namespace nx::report
