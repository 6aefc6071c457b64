#include "platform/report/Canvas.h"

#include "platform/report/Fonts.h"
#include "platform/report/TextLayout.h"

#include <cmath>

namespace nx::report {

namespace {

// Lines of a text with, for each, whether it ends its paragraph (justified
// text leaves those lines unstretched).
struct LaidOutLines {
    QStringList lines;
    std::vector<bool> lastOfParagraph;
};

LaidOutLines layLines(const QString &text, const QFont &font, double width, double indent, bool wrap)
{
    LaidOutLines out;
    bool first = true;
    for (const QString &paragraph : TextLayout::splitLines(text)) {
        const QStringList lines = wrap ? TextLayout::wrap(paragraph, font, width, first ? indent : 0)
                                       : QStringList{paragraph};
        for (qsizetype i = 0; i < lines.size(); ++i) {
            out.lines.push_back(lines[i]);
            out.lastOfParagraph.push_back(i == lines.size() - 1);
        }
        first = false;
    }
    return out;
}

double widest(const QStringList &lines, const QFont &font)
{
    double w = 0;
    for (const QString &l : lines)
        w = std::max(w, Fonts::width(font, l));
    return w;
}

double naturalLineHeight(const QFont &font)
{
    const FontMetricsMm m = Fonts::metrics(font);
    return m.ascent + m.descent;
}

} // namespace

Canvas::Canvas(Page &page) : m_page(page), m_font(Fonts::font(QStringLiteral("Arial"), 10)) {}

void Canvas::setFont(const QFont &font)
{
    m_font = Fonts::resolve(font);
}

void Canvas::setFont(const QString &family, const QString &style, double pointSize)
{
    QFont f(family);
    f.setPointSizeF(pointSize);
    const QString s = style.toUpper();
    f.setBold(s.contains(QLatin1Char('B')));
    f.setItalic(s.contains(QLatin1Char('I')));
    f.setUnderline(s.contains(QLatin1Char('U')));
    setFont(f);
}

void Canvas::setFont(double pointSize, const QString &style)
{
    setFont(m_font.family(), style, pointSize);
}

double Canvas::fontSizeMm() const
{
    return m_font.pointSizeF() * Fonts::mmPerPoint;
}

void Canvas::setDash(double drawn, double blank)
{
    m_stroke.dashes.clear();
    if (drawn > 0 || blank > 0)
        m_stroke.dashes = {drawn, blank > 0 ? blank : drawn};
}

void Canvas::setDash(double width)
{
    setDash(width, width);
}

void Canvas::rotate(double degrees, double x, double y)
{
    if (std::abs(degrees) < 1e-9) {
        m_transform = -1;
        return;
    }
    const QPointF c = m_origin + QPointF(x, y);
    QTransform t;
    t.translate(c.x(), c.y());
    t.rotate(-degrees);
    t.translate(-c.x(), -c.y());
    m_transform = m_page.addTransform(t);
}

double Canvas::stringWidth(const QString &text) const
{
    return Fonts::width(m_font, text);
}

double Canvas::lineHeight(double lineSpacing) const
{
    return naturalLineHeight(m_font) * lineSpacing;
}

QStringList Canvas::wordWrap(const QString &text, double maxWidth, double indent) const
{
    return TextLayout::wrap(text, m_font, maxWidth, indent);
}

int Canvas::numLines(const QString &text, double width, double indent) const
{
    return int(wordWrap(text, width, indent).size());
}

double Canvas::stringHeight(const QString &text, double width, double lineSpacing, double indent) const
{
    return numLines(text, width, indent) * lineHeight(lineSpacing);
}

void Canvas::push(Primitive p, double bottom)
{
    p.transform = m_transform;
    m_maxY = std::max(m_maxY, bottom - m_origin.y());
    m_page.add(std::move(p));
}

void Canvas::pushText(double x, double baseline, const QString &text, const QFont &font, double hScale,
                      const QString &link)
{
    if (text.isEmpty())
        return;
    const FontMetricsMm m = Fonts::metrics(font);
    TextRun run;
    run.baseline = QPointF(x, baseline);
    run.text = text;
    run.font = font;
    run.color = m_textColor;
    run.width = Fonts::width(font, text);
    run.ascent = m.ascent;
    run.descent = m.descent;
    run.hScale = hScale;
    run.link = link;
    push(Primitive{std::move(run)}, baseline + m.descent);
}

void Canvas::text(double x, double y, const QString &text)
{
    pushText(m_origin.x() + x, m_origin.y() + y, text, m_font, 1, {});
}

double Canvas::textBox(const QRectF &boxIn, const QString &text, const TextBoxOptions &o)
{
    const QRectF box = boxIn.translated(m_origin);
    if (o.border) {
        BoxShape frame;
        frame.rect = box;
        frame.stroke = m_stroke;
        push(Primitive{frame}, box.bottom());
    }
    const QRectF inner = box.adjusted(o.padding, 0, -o.padding, 0);
    QFont font = m_font;
    LaidOutLines laid = layLines(text, font, inner.width(), o.indent, o.wordWrap);
    if (o.shrinkToFit && !text.isEmpty()) {
        if (!o.wordWrap) {
            const double w = widest(laid.lines, font) + o.indent;
            if (w > inner.width() && inner.width() > 0) {
                font.setPointSizeF(std::max(1.0, font.pointSizeF() * inner.width() / w * 0.999));
                laid = layLines(text, font, inner.width(), o.indent, false);
            }
        } else {
            while (font.pointSizeF() > 4
                   && laid.lines.size() * naturalLineHeight(font) * o.lineSpacing > inner.height() + 1e-6) {
                font.setPointSizeF(font.pointSizeF() - 0.5);
                laid = layLines(text, font, inner.width(), o.indent, true);
            }
        }
    }
    double hScale = 1;
    if (o.scaleToFit && !o.wordWrap) {
        const double w = widest(laid.lines, font);
        if (w > inner.width() && w > 0)
            hScale = inner.width() / w;
    }
    drawLines(inner, laid.lines, laid.lastOfParagraph, font, o, hScale);
    return laid.lines.size() * naturalLineHeight(font) * o.lineSpacing;
}

void Canvas::drawLines(const QRectF &inner, const QStringList &lines, const std::vector<bool> &lastOfParagraph,
                       const QFont &font, const TextBoxOptions &o, double hScale)
{
    const FontMetricsMm m = Fonts::metrics(font);
    const double natural = m.ascent + m.descent;
    const double lh = natural * o.lineSpacing;
    const double total = lines.size() * lh;
    double top = inner.top();
    if (o.vAlign == VAlign::Center)
        top += (inner.height() - total) / 2;
    else if (o.vAlign == VAlign::Bottom)
        top += inner.height() - total;

    for (qsizetype i = 0; i < lines.size(); ++i) {
        const double lineTop = top + i * lh;
        if (o.clip && lineTop + natural > inner.bottom() + 0.01)
            break;
        const double baseline = lineTop + (lh - natural) / 2 + m.ascent;
        const QString &line = lines[i];
        const double indent = i == 0 ? o.indent : 0;
        const double w = Fonts::width(font, line) * hScale;
        const double avail = inner.width() - indent;
        if (o.hAlign == HAlign::Justify && !lastOfParagraph[size_t(i)] && line.contains(QLatin1Char(' '))) {
            const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            double wordsWidth = 0;
            for (const QString &word : words)
                wordsWidth += Fonts::width(font, word);
            const double gap = words.size() > 1 ? (avail - wordsWidth) / (words.size() - 1) : 0;
            double x = inner.left() + indent;
            for (const QString &word : words) {
                pushText(x, baseline, word, font, 1, o.link);
                x += Fonts::width(font, word) + gap;
            }
            continue;
        }
        double x = inner.left() + indent;
        if (o.hAlign == HAlign::Center)
            x = inner.left() + indent + (avail - w) / 2;
        else if (o.hAlign == HAlign::Right)
            x = inner.right() - w;
        pushText(x, baseline, line, font, hScale, o.link);
    }
}

void Canvas::line(double x1, double y1, double x2, double y2)
{
    LineShape l;
    l.line = QLineF(m_origin + QPointF(x1, y1), m_origin + QPointF(x2, y2));
    l.stroke = m_stroke;
    push(Primitive{l}, std::max(l.line.y1(), l.line.y2()));
}

void Canvas::dashedLine(double x1, double y1, double x2, double y2, double dashWidth)
{
    const Stroke saved = m_stroke;
    setDash(dashWidth);
    line(x1, y1, x2, y2);
    m_stroke = saved;
}

void Canvas::rect(const QRectF &r, ShapeStyle style)
{
    BoxShape b;
    b.rect = r.translated(m_origin);
    b.drawn = style != ShapeStyle::Fill;
    b.stroke = m_stroke;
    if (style != ShapeStyle::Draw)
        b.fill = m_fill.isValid() ? m_fill : QColor(Qt::black);
    push(Primitive{b}, b.rect.bottom());
}

void Canvas::dashedRect(const QRectF &r, double dashWidth)
{
    const Stroke saved = m_stroke;
    setDash(dashWidth);
    rect(r, ShapeStyle::Draw);
    m_stroke = saved;
}

void Canvas::roundedRect(const QRectF &r, double radius, ShapeStyle style)
{
    rect(r, style);
    auto &b = std::get<BoxShape>(m_page.primitives().back().shape);
    b.kind = ShapeKind::RoundedRectangle;
    b.radius = radius;
}

void Canvas::ellipse(const QRectF &r, ShapeStyle style)
{
    rect(r, style);
    std::get<BoxShape>(m_page.primitives().back().shape).kind = ShapeKind::Ellipse;
}

void Canvas::image(const QRectF &boxIn, const QImage &img, HAlign h, VAlign v, bool stretch)
{
    if (img.isNull() || boxIn.width() <= 0 || boxIn.height() <= 0)
        return;
    const QRectF box = boxIn.translated(m_origin);
    QRectF target = box;
    if (!stretch) {
        const double sx = box.width() / img.width();
        const double sy = box.height() / img.height();
        const double s = std::min(sx, sy);
        const double w = img.width() * s, hgt = img.height() * s;
        double x = box.left(), y = box.top();
        if (h == HAlign::Center)
            x += (box.width() - w) / 2;
        else if (h == HAlign::Right)
            x += box.width() - w;
        if (v == VAlign::Center)
            y += (box.height() - hgt) / 2;
        else if (v == VAlign::Bottom)
            y += box.height() - hgt;
        target = QRectF(x, y, w, hgt);
    }
    push(Primitive{Picture{target, img}}, target.bottom());
}

bool Canvas::image(const QRectF &box, const QByteArray &data, HAlign h, VAlign v, bool stretch)
{
    QImage img;
    if (data.isEmpty() || !img.loadFromData(data))
        return false;
    image(box, img, h, v, stretch);
    return true;
}

void Canvas::barcode(const QRectF &boxIn, const Barcode &symbol)
{
    Bars bars;
    bars.rects = symbol.layout(boxIn.translated(m_origin));
    bars.color = m_fill.isValid() ? m_fill : QColor(Qt::black);
    push(Primitive{std::move(bars)}, boxIn.translated(m_origin).bottom());
}

void Canvas::barcode(const QRectF &box, BarcodeType type, const QString &data, const BarcodeOptions &options)
{
    barcode(box, Barcode::encode(type, data, options));
}

} // namespace nx::report
