#pragma once
// Paper and margins of a report, in millimetres. Roll paper has a fixed width
// and no fixed length: a roll page is as long as what is printed on it.

#include <QMarginsF>
#include <QSizeF>

namespace nx::report {

enum class PaperSize { A4, A5, Letter, Legal, Roll80, Roll58, Label, Custom };
enum class Orientation { Portrait, Landscape };

class PageSetup {
public:
    PageSetup() = default;
    explicit PageSetup(PaperSize paper, Orientation orientation = Orientation::Portrait);

    static PageSetup a4(Orientation orientation = Orientation::Portrait);
    static PageSetup letter(Orientation orientation = Orientation::Portrait);
    // Roll of the given width (80 or 58 mm rolls print on 72 and 48 mm).
    static PageSetup roll(PaperSize roll);
    static PageSetup label(double widthMm, double heightMm);
    static PageSetup custom(double widthMm, double heightMm);

    PaperSize paper() const { return m_paper; }
    Orientation orientation() const { return m_orientation; }
    void setOrientation(Orientation orientation);

    // Page size as printed, orientation applied. A roll's height is the
    // length of paper a page may take before the engine cuts it (0 = none).
    QSizeF size() const;
    double width() const { return size().width(); }
    double height() const { return size().height(); }
    void setSize(double widthMm, double heightMm);

    bool isRoll() const { return m_paper == PaperSize::Roll80 || m_paper == PaperSize::Roll58; }
    // A page whose height grows with its content (rolls, or a custom page
    // given no height).
    bool growsWithContent() const { return m_heightMm <= 0; }
    // Longest page a roll page may become before the engine starts another.
    double maxRollLength() const { return m_maxRollLengthMm; }
    void setMaxRollLength(double mm) { m_maxRollLengthMm = mm; }

    QMarginsF margins() const { return m_margins; }
    void setMargins(double left, double top, double right, double bottom);
    void setMargins(const QMarginsF &margins) { m_margins = margins; }

    // Area inside the margins.
    double printableWidth() const { return width() - m_margins.left() - m_margins.right(); }

private:
    PaperSize m_paper = PaperSize::A4;
    Orientation m_orientation = Orientation::Portrait;
    double m_widthMm = 210;   // portrait width
    double m_heightMm = 297;  // portrait height, 0 for rolls
    double m_maxRollLengthMm = 3000;
    QMarginsF m_margins{10, 10, 10, 10};
};

} // namespace nx::report
