#include "platform/report/RegionItem.h"

#include "platform/report/Canvas.h"

namespace nx::report {

RegionItem::RegionItem(const QRectF &geometry) : ReportItem(geometry) {}

void RegionItem::prepare(PrintContext &ctx)
{
    ItemLayoutRules rules;
    rules.designHeight = geometry().height();
    rules.width = geometry().width();
    rules.canGrow = m_canGrow;
    rules.canShrink = m_canShrink;
    m_layout = ItemLayout::layout(m_items, rules, ctx);
}

double RegionItem::naturalHeight(double) const
{
    return m_layout.height;
}

void RegionItem::draw(Canvas &canvas, const QRectF &rect)
{
    ItemLayout::draw(m_layout, canvas, rect.topLeft());
    if (m_border) {
        canvas.setDrawColor(Qt::black);
        canvas.setDash(0);
        canvas.box(rect);
    }
}

} // namespace nx::report
