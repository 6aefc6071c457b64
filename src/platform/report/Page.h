#pragma once
// One laid-out page: a list of drawing primitives in millimetres from the
// page's top-left corner. Pages are built by the engine (in any thread) and
// painted later by PagePainter onto PDF, printer, image or screen, so they
// hold only device-independent values.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QTransform>
#include <QVector>

#include <variant>
#include <vector>

namespace nx::report {

// Pen of lines and frames; a width of 0 is the thinnest line the device
// draws. An empty dash list is a solid line; otherwise alternating drawn and
// blank lengths in millimetres.
struct Stroke {
    QColor color = Qt::black;
    double width = 0.2;
    QVector<double> dashes;
};

// One line of text at its baseline.
struct TextRun {
    QPointF baseline;   // left end of the baseline
    QString text;
    QFont font;         // point size is in printer points
    QColor color = Qt::black;
    double width = 0;   // advance of the text, mm
    double ascent = 0;  // mm above the baseline
    double descent = 0; // mm below the baseline
    double hScale = 1;  // horizontal compression of scaled-to-fit text
    QString link;

    QRectF bounds() const
    {
        return QRectF(baseline.x(), baseline.y() - ascent, width * hScale, ascent + descent);
    }
};

struct LineShape {
    QLineF line;
    Stroke stroke;
};

enum class ShapeKind { Rectangle, RoundedRectangle, Ellipse };

struct BoxShape {
    QRectF rect;
    ShapeKind kind = ShapeKind::Rectangle;
    double radius = 0; // corner radius of a rounded rectangle
    bool drawn = true; // frame drawn with the stroke
    Stroke stroke;
    QColor fill;       // invalid: not filled
};

// Filled rectangles of one colour without frame: the bars and modules of a
// barcode.
struct Bars {
    std::vector<QRectF> rects;
    QColor color = Qt::black;
};

struct Picture {
    QRectF rect;
    QImage image;
};

struct Primitive {
    std::variant<TextRun, LineShape, BoxShape, Bars, Picture> shape;
    int transform = -1; // index in Page::transforms, -1 for none
};

class Page {
public:
    Page() = default;
    explicit Page(QSizeF sizeMm) : m_size(sizeMm) {}

    QSizeF size() const { return m_size; }
    void setSize(QSizeF sizeMm) { m_size = sizeMm; }

    int number() const { return m_number; }
    void setNumber(int n) { m_number = n; }

    const std::vector<Primitive> &primitives() const { return m_primitives; }
    std::vector<Primitive> &primitives() { return m_primitives; }
    void add(Primitive p) { m_primitives.push_back(std::move(p)); }

    const std::vector<QTransform> &transforms() const { return m_transforms; }
    int addTransform(const QTransform &t);

    // Moves every primitive by (dx, dy); rotated ones keep their rotation
    // about the moved point.
    void translate(double dx, double dy);
    // Appends the primitives of another page moved by (dx, dy).
    void append(const Page &other, double dx = 0, double dy = 0);

    // The text runs in reading order (top to bottom, left to right).
    std::vector<const TextRun *> textRuns() const;

    // Lowest point reached by any primitive, ignoring transforms.
    double bottom() const;
    // Box of a primitive, ignoring its transform.
    static QRectF bounds(const Primitive &p);
    // Drops what was added after the given counts.
    void truncate(size_t primitives, size_t transforms);

private:
    QSizeF m_size{210, 297};
    int m_number = 0;
    std::vector<Primitive> m_primitives;
    std::vector<QTransform> m_transforms;
};

} // namespace nx::report
