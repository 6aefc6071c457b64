#pragma once
// A rectangle, rounded rectangle or ellipse, framed and/or filled.

#include "platform/report/Page.h"
#include "platform/report/ReportItem.h"

namespace nx::report {

class ShapeItem : public ReportItem {
public:
    ShapeItem(const QRectF &geometry, ShapeKind kind = ShapeKind::Rectangle);

    ShapeKind kind() const { return m_kind; }
    void setRadius(double mm) { m_radius = mm; }
    Stroke stroke() const { return m_stroke; }
    void setStroke(const Stroke &s) { m_stroke = s; }
    // No frame when false.
    void setFramed(bool on) { m_framed = on; }
    QColor fill() const { return m_fill; }
    void setFill(const QColor &c) { m_fill = c; }

    void draw(Canvas &canvas, const QRectF &rect) override;

private:
    ShapeKind m_kind;
    double m_radius = 2;
    Stroke m_stroke;
    bool m_framed = true;
    QColor m_fill;
};

} // namespace nx::report
