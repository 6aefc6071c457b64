#pragma once
// The drawing API of the reports: text boxes with font and alignment, lines,
// frames, images and barcodes, placed in millimetres relative to an origin
// (the top-left corner of the band being drawn). A Canvas records what is
// drawn into a Page; it never touches a device, so it can run in a worker
// thread. Band items draw through it, and forms that are laid out block by
// block in code (the PDF DANFE) use it directly.

#include "platform/report/Barcode.h"
#include "platform/report/Page.h"

#include <QByteArray>
#include <QFont>
#include <QStringList>

namespace nx::report {

enum class HAlign { Left, Center, Right, Justify };
enum class VAlign { Top, Center, Bottom };

// Frame and fill of a rectangle or shape.
enum class ShapeStyle { Draw, Fill, DrawFill };

struct TextBoxOptions {
    TextBoxOptions(HAlign h = HAlign::Left, VAlign v = VAlign::Top) : hAlign(h), vAlign(v) {}

    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    bool border = false;
    // Words wrap inside the width; otherwise only explicit breaks start a
    // line.
    bool wordWrap = false;
    // The font shrinks until the widest line fits the width (and, with word
    // wrap, until the lines fit the height).
    bool shrinkToFit = false;
    // Lines wider than the box are compressed horizontally.
    bool scaleToFit = false;
    // Lines below the box are not drawn.
    bool clip = false;
    double lineSpacing = 1.0; // times the font's natural line height
    double indent = 0;        // first line
    double padding = 0;       // left and right inner margin
    QString link;
};

class Canvas {
public:
    explicit Canvas(Page &page);

    Page &page() { return m_page; }
    QPointF origin() const { return m_origin; }
    void setOrigin(QPointF origin) { m_origin = origin; }

    // Drawing state.
    void setFont(const QFont &font);
    // style: "" regular, "B" bold, "I" italic, "BI", "U" underline.
    void setFont(const QString &family, const QString &style, double pointSize);
    // Keeps the family.
    void setFont(double pointSize, const QString &style = {});
    const QFont &font() const { return m_font; }
    double fontSizeMm() const;
    double fontSizePt() const { return m_font.pointSizeF(); }
    void setTextColor(const QColor &c) { m_textColor = c; }
    QColor textColor() const { return m_textColor; }
    void setDrawColor(const QColor &c) { m_stroke.color = c; }
    void setFillColor(const QColor &c) { m_fill = c; }
    QColor fillColor() const { return m_fill; }
    void setLineWidth(double mm) { m_stroke.width = mm; }
    double lineWidth() const { return m_stroke.width; }
    // Dash pattern of lines and frames; setDash(0) is solid.
    void setDash(double drawn, double blank);
    void setDash(double width);
    // Rotates what is drawn next by the angle (degrees, counter-clockwise)
    // about the point; 0 ends the rotation.
    void rotate(double degrees, double x = 0, double y = 0);

    // Measures (current font unless given).
    double stringWidth(const QString &text) const;
    double lineHeight(double lineSpacing = 1.0) const;
    QStringList wordWrap(const QString &text, double maxWidth, double indent = 0) const;
    int numLines(const QString &text, double width, double indent = 0) const;
    double stringHeight(const QString &text, double width, double lineSpacing = 1.0, double indent = 0) const;

    // Text with its baseline starting at (x, y).
    void text(double x, double y, const QString &text);
    // Text inside a box; returns the height the lines took.
    double textBox(const QRectF &box, const QString &text, const TextBoxOptions &options = {});
    // An empty framed box.
    void box(const QRectF &box) { rect(box, ShapeStyle::Draw); }

    void line(double x1, double y1, double x2, double y2);
    void dashedLine(double x1, double y1, double x2, double y2, double dashWidth);
    void rect(const QRectF &r, ShapeStyle style = ShapeStyle::Draw);
    void dashedRect(const QRectF &r, double dashWidth);
    void roundedRect(const QRectF &r, double radius, ShapeStyle style = ShapeStyle::Draw);
    void ellipse(const QRectF &r, ShapeStyle style = ShapeStyle::Draw);

    // The image fitted into the box (proportions kept unless stretched),
    // aligned inside it.
    void image(const QRectF &box, const QImage &image, HAlign h = HAlign::Center, VAlign v = VAlign::Center,
               bool stretch = false);
    // PNG, JPEG, BMP or GIF bytes; false (nothing drawn) when undecodable.
    bool image(const QRectF &box, const QByteArray &data, HAlign h = HAlign::Center, VAlign v = VAlign::Center,
               bool stretch = false);

    // Dark modules in the current fill colour when set, else black.
    void barcode(const QRectF &box, const Barcode &symbol);
    void barcode(const QRectF &box, BarcodeType type, const QString &data, const BarcodeOptions &options = {});

    // Lowest point drawn so far, relative to the origin.
    double maxY() const { return m_maxY; }
    void resetMaxY() { m_maxY = 0; }

private:
    void push(Primitive p, double bottom);
    void pushText(double x, double baseline, const QString &text, const QFont &font, double hScale,
                  const QString &link);
    void drawLines(const QRectF &inner, const QStringList &lines, const std::vector<bool> &lastOfParagraph,
                   const QFont &font, const TextBoxOptions &o, double hScale);

    Page &m_page;
    QPointF m_origin;
    QFont m_font;
    QColor m_textColor = Qt::black;
    QColor m_fill;
    Stroke m_stroke;
    int m_transform = -1;
    double m_maxY = 0;
};

} // namespace nx::report
