#include "platform/report/TextItem.h"

#include "platform/report/Fonts.h"
#include "platform/report/PrintContext.h"
#include "platform/report/TextLayout.h"

namespace nx::report {

TextItem::TextItem(const QRectF &geometry, const QString &text)
    : ReportItem(geometry), m_text(text), m_font(Fonts::font(QStringLiteral("Arial"), 8))
{
}

void TextItem::setFont(const QString &family, double pointSize, bool bold, bool italic)
{
    m_font = Fonts::font(family, pointSize, bold, italic);
}

void TextItem::setAlignment(HAlign h, VAlign v)
{
    m_options.hAlign = h;
    m_options.vAlign = v;
}

void TextItem::setAutoStretch(bool on)
{
    m_autoStretch = on;
    if (on)
        m_options.wordWrap = true;
}

void TextItem::setBorder(bool on, double width)
{
    m_border = on;
    m_borderWidth = width;
}

QString TextItem::content(PrintContext &) const
{
    return m_text;
}

void TextItem::prepare(PrintContext &ctx)
{
    m_resolved = content(ctx);
    if (OnGetText)
        OnGetText(*this, m_resolved, ctx);
}

double TextItem::naturalHeight(double width) const
{
    const QFont f = Fonts::resolve(m_font);
    const FontMetricsMm m = Fonts::metrics(f);
    const double inner = width - 2 * m_options.padding;
    const qsizetype lines = m_resolved.isEmpty() ? 0 : TextLayout::wrap(m_resolved, f, inner, m_options.indent).size();
    return lines * (m.ascent + m.descent) * m_options.lineSpacing;
}

void TextItem::draw(Canvas &canvas, const QRectF &rect)
{
    if (m_background.isValid()) {
        canvas.setFillColor(m_background);
        canvas.rect(rect, ShapeStyle::Fill);
    }
    canvas.setFont(m_font);
    canvas.setTextColor(m_color);
    canvas.textBox(rect, m_resolved, m_options);
    if (m_border) {
        canvas.setDrawColor(Qt::black);
        canvas.setDash(0);
        canvas.setLineWidth(m_borderWidth);
        canvas.box(rect);
    }
}

} // namespace nx::report
