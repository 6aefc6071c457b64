#include "platform/report/PagePainter.h"

#include "platform/report/Fonts.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>

namespace nx::report {

namespace {

QPen makePen(const Stroke &s)
{
    QPen pen(s.color);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    double width = s.width;
    if (!s.dashes.isEmpty()) {
        // Dash lengths of a pen count in line widths.
        width = std::max(width, 0.1);
        QList<qreal> pattern;
        for (double d : s.dashes)
            pattern.push_back(std::max(d / width, 0.01));
        pen.setDashPattern(pattern);
    }
    pen.setWidthF(width);
    return pen;
}

class Painter {
public:
    Painter(QPainter &p, double dpi) : m_p(p), m_dpi(dpi) {}

    void operator()(const TextRun &t)
    {
        m_p.save();
        m_p.translate(t.baseline);
        const double toMm = Fonts::mmPerPoint / Fonts::kUnitsPerPoint;
        m_p.scale(toMm * t.hScale, toMm);
        m_p.setFont(Fonts::deviceFont(t.font, m_dpi));
        m_p.setPen(t.color);
        m_p.drawText(QPointF(0, 0), t.text);
        m_p.restore();
    }

    void operator()(const LineShape &l)
    {
        m_p.setPen(makePen(l.stroke));
        m_p.setBrush(Qt::NoBrush);
        m_p.drawLine(l.line);
    }

    void operator()(const BoxShape &b)
    {
        m_p.setPen(b.drawn ? makePen(b.stroke) : QPen(Qt::NoPen));
        m_p.setBrush(b.fill.isValid() ? QBrush(b.fill) : QBrush(Qt::NoBrush));
        switch (b.kind) {
        case ShapeKind::Rectangle: m_p.drawRect(b.rect); break;
        case ShapeKind::RoundedRectangle: m_p.drawRoundedRect(b.rect, b.radius, b.radius); break;
        case ShapeKind::Ellipse: m_p.drawEllipse(b.rect); break;
        }
    }

    void operator()(const Bars &bars)
    {
        m_p.save();
        m_p.setRenderHint(QPainter::Antialiasing, false);
        m_p.setPen(Qt::NoPen);
        m_p.setBrush(bars.color);
        QPainterPath path;
        for (const QRectF &r : bars.rects)
            path.addRect(r);
        m_p.drawPath(path);
        m_p.restore();
    }

    void operator()(const Picture &pic) { m_p.drawImage(pic.rect, pic.image); }

private:
    QPainter &m_p;
    double m_dpi;
};

} // namespace

void PagePainter::paint(QPainter &painter, const Page &page, double deviceDpi)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const QTransform base = QTransform::fromScale(deviceDpi / 25.4, deviceDpi / 25.4) * painter.worldTransform();
    painter.setWorldTransform(base);
    // Glyph sizes follow the device's own resolution; the zoom is in the
    // transform.
    Painter draw(painter, painter.device() ? painter.device()->logicalDpiY() : deviceDpi);
    int current = -1;
    for (const Primitive &p : page.primitives()) {
        if (p.transform != current) {
            current = p.transform;
            painter.setWorldTransform(current >= 0 ? page.transforms()[size_t(current)] * base : base);
        }
        std::visit(draw, p.shape);
    }
    painter.restore();
}

QImage PagePainter::render(const Page &page, double dpi)
{
    const QSize px(qMax(1, qRound(page.size().width() / 25.4 * dpi)),
                   qMax(1, qRound(page.size().height() / 25.4 * dpi)));
    QImage img(px, QImage::Format_RGB32);
    const int dpm = qRound(dpi / 0.0254);
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    img.fill(Qt::white);
    QPainter p(&img);
    paint(p, page, dpi);
    return img;
}

} // namespace nx::report
