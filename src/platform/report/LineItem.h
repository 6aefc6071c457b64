#pragma once
// A line on a band along one edge or diagonal of its box.

#include "platform/report/Page.h"
#include "platform/report/ReportItem.h"

namespace nx::report {

enum class LineDirection { Horizontal, Vertical, Diagonal, AntiDiagonal };

class LineItem : public ReportItem {
public:
    // Horizontal lines run along the top edge, vertical ones along the left.
    LineItem(const QRectF &geometry, LineDirection direction = LineDirection::Horizontal);

    LineDirection direction() const { return m_direction; }
    Stroke stroke() const { return m_stroke; }
    void setStroke(const Stroke &s) { m_stroke = s; }
    void setWidth(double mm) { m_stroke.width = mm; }
    void setColor(const QColor &c) { m_stroke.color = c; }
    void setDashes(const QVector<double> &d) { m_stroke.dashes = d; }

    void draw(Canvas &canvas, const QRectF &rect) override;

private:
    LineDirection m_direction;
    Stroke m_stroke;
};

} // namespace nx::report
