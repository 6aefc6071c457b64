#include "platform/report/ReportItem.h"

namespace nx::report {

ReportItem::ReportItem(const QRectF &geometry) : m_geometry(geometry) {}

void ReportItem::prepare(PrintContext &) {}

double ReportItem::naturalHeight(double) const
{
    return m_geometry.height();
}

} // namespace nx::report
