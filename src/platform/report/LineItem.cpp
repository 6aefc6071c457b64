#include "platform/report/LineItem.h"

#include "platform/report/Canvas.h"

namespace nx::report {

LineItem::LineItem(const QRectF &geometry, LineDirection direction) : ReportItem(geometry), m_direction(direction) {}

void LineItem::draw(Canvas &canvas, const QRectF &r)
{
    canvas.setDrawColor(m_stroke.color);
    canvas.setLineWidth(m_stroke.width);
    if (m_stroke.dashes.size() >= 2)
        canvas.setDash(m_stroke.dashes[0], m_stroke.dashes[1]);
    else
        canvas.setDash(0);
    switch (m_direction) {
    case LineDirection::Horizontal: canvas.line(r.left(), r.top(), r.right(), r.top()); break;
    case LineDirection::Vertical: canvas.line(r.left(), r.top(), r.left(), r.bottom()); break;
    case LineDirection::Diagonal: canvas.line(r.left(), r.top(), r.right(), r.bottom()); break;
    case LineDirection::AntiDiagonal: canvas.line(r.left(), r.bottom(), r.right(), r.top()); break;
    }
    canvas.setDash(0);
}

} // namespace nx::report
