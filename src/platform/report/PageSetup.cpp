#include "platform/report/PageSetup.h"

#include <utility>

namespace nx::report {

namespace {

QSizeF portraitSize(PaperSize paper)
{
    switch (paper) {
    case PaperSize::A4: return {210, 297};
    case PaperSize::A5: return {148, 210};
    case PaperSize::Letter: return {215.9, 279.4};
    case PaperSize::Legal: return {215.9, 355.6};
    case PaperSize::Roll80: return {80, 0};
    case PaperSize::Roll58: return {58, 0};
    case PaperSize::Label: return {100, 50};
    case PaperSize::Custom: return {210, 297};
    }
    return {210, 297};
}

} // namespace

PageSetup::PageSetup(PaperSize paper, Orientation orientation)
    : m_paper(paper), m_orientation(orientation)
{
    const QSizeF s = portraitSize(paper);
    m_widthMm = s.width();
    m_heightMm = s.height();
    if (isRoll())
        m_margins = QMarginsF(4, 2, 4, 2);
    else if (paper == PaperSize::Label)
        m_margins = QMarginsF(2, 2, 2, 2);
}

PageSetup PageSetup::a4(Orientation orientation) { return PageSetup(PaperSize::A4, orientation); }

PageSetup PageSetup::letter(Orientation orientation) { return PageSetup(PaperSize::Letter, orientation); }

PageSetup PageSetup::roll(PaperSize roll) { return PageSetup(roll); }

PageSetup PageSetup::label(double widthMm, double heightMm)
{
    PageSetup p(PaperSize::Label);
    p.m_widthMm = widthMm;
    p.m_heightMm = heightMm;
    return p;
}

PageSetup PageSetup::custom(double widthMm, double heightMm)
{
    PageSetup p(PaperSize::Custom);
    p.m_widthMm = widthMm;
    p.m_heightMm = heightMm;
    return p;
}

void PageSetup::setOrientation(Orientation orientation)
{
    if (!isRoll())
        m_orientation = orientation;
}

QSizeF PageSetup::size() const
{
    if (m_orientation == Orientation::Landscape && m_heightMm > 0)
        return {m_heightMm, m_widthMm};
    return {m_widthMm, m_heightMm};
}

void PageSetup::setSize(double widthMm, double heightMm)
{
    m_widthMm = widthMm;
    m_heightMm = heightMm;
    if (m_orientation == Orientation::Landscape && heightMm > 0)
        std::swap(m_widthMm, m_heightMm);
}

void PageSetup::setMargins(double left, double top, double right, double bottom)
{
    m_margins = QMarginsF(left, top, right, bottom);
}

} // namespace nx::report
