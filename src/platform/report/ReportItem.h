#pragma once
// Base of everything placed on a band: a rectangle in millimetres relative to
// its band (or region), visibility, a before-print callback, and the rules
// that move it when items above it grow or shrink.

#include <QRectF>
#include <QString>

#include <functional>

namespace nx::report {

class Canvas;
class PrintContext;

class ReportItem {
public:
    explicit ReportItem(const QRectF &geometry);
    virtual ~ReportItem() = default;
    ReportItem(const ReportItem &) = delete;
    ReportItem &operator=(const ReportItem &) = delete;

    QString name() const { return m_name; }
    void setName(const QString &n) { m_name = n; }
    QRectF geometry() const { return m_geometry; }
    void setGeometry(const QRectF &g) { m_geometry = g; }
    bool isVisible() const { return m_visible; }
    void setVisible(bool v) { m_visible = v; }

    // Placed below another item: its top keeps the design distance from the
    // bottom of that item as printed (so it moves up when that item shrinks
    // or is hidden, and down when it grows).
    ReportItem *shiftRelativeTo() const { return m_shiftRelativeTo; }
    void setShiftRelativeTo(ReportItem *item) { m_shiftRelativeTo = item; }
    // Without a relative item, an item moves down by the growth of any
    // growing item above it that it overlaps horizontally. Off: it stays.
    bool shiftWithGrowth() const { return m_shiftWithGrowth; }
    void setShiftWithGrowth(bool on) { m_shiftWithGrowth = on; }
    // The item's height follows the growth of its band (column lines and
    // frames around growing rows).
    bool stretchWithBand() const { return m_stretchWithBand; }
    void setStretchWithBand(bool on) { m_stretchWithBand = on; }

    // Called before the item is printed; setting print to false skips it
    // for this time only.
    std::function<void(ReportItem &item, PrintContext &ctx, bool &print)> OnBeforePrint;

    // Resolves what the item shows for the current record (before measure
    // and draw).
    virtual void prepare(PrintContext &ctx);
    // Whether the printed height depends on the content.
    virtual bool stretches() const { return false; }
    // Height the content needs at the given width (stretching items).
    virtual double naturalHeight(double width) const;
    virtual void draw(Canvas &canvas, const QRectF &rect) = 0;

private:
    QString m_name;
    QRectF m_geometry;
    bool m_visible = true;
    ReportItem *m_shiftRelativeTo = nullptr;
    bool m_shiftWithGrowth = true;
    bool m_stretchWithBand = false;
};

} // namespace nx::report
