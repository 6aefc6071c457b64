#pragma once
// Text on a band: a fixed caption, or, through OnGetText and the derived
// items, text that changes per record. With autoStretch it is a memo: words
// wrap and the item grows with its lines, moving the items below it.

#include "platform/report/Canvas.h"
#include "platform/report/ReportItem.h"

#include <QColor>
#include <QFont>

namespace nx::report {

class TextItem : public ReportItem {
public:
    TextItem(const QRectF &geometry, const QString &text = {});

    QString text() const { return m_text; }
    void setText(const QString &t) { m_text = t; }
    QFont font() const { return m_font; }
    void setFont(const QFont &f) { m_font = f; }
    void setFont(const QString &family, double pointSize, bool bold = false, bool italic = false);
    QColor color() const { return m_color; }
    void setColor(const QColor &c) { m_color = c; }
    QColor background() const { return m_background; }
    void setBackground(const QColor &c) { m_background = c; }

    HAlign hAlign() const { return m_options.hAlign; }
    VAlign vAlign() const { return m_options.vAlign; }
    void setAlignment(HAlign h, VAlign v = VAlign::Top);
    bool wordWrap() const { return m_options.wordWrap; }
    void setWordWrap(bool on) { m_options.wordWrap = on; }
    bool autoStretch() const { return m_autoStretch; }
    void setAutoStretch(bool on);
    void setShrinkToFit(bool on) { m_options.shrinkToFit = on; }
    void setScaleToFit(bool on) { m_options.scaleToFit = on; }
    // Lines below the box are cut (fixed-size memos).
    void setClip(bool on) { m_options.clip = on; }
    void setLineSpacing(double factor) { m_options.lineSpacing = factor; }
    void setPadding(double mm) { m_options.padding = mm; }
    bool border() const { return m_border; }
    void setBorder(bool on, double width = 0.2);

    // Last text resolved for printing.
    QString resolvedText() const { return m_resolved; }

    // Called with the text about to print; may change it.
    std::function<void(TextItem &item, QString &text, PrintContext &ctx)> OnGetText;

    void prepare(PrintContext &ctx) override;
    bool stretches() const override { return m_autoStretch; }
    double naturalHeight(double width) const override;
    void draw(Canvas &canvas, const QRectF &rect) override;

protected:
    // Text of the current record before OnGetText.
    virtual QString content(PrintContext &ctx) const;

private:
    QString m_text;
    QFont m_font;
    QColor m_color = Qt::black;
    QColor m_background;
    TextBoxOptions m_options;
    bool m_autoStretch = false;
    bool m_border = false;
    double m_borderWidth = 0.2;
    QString m_resolved;
};

} // namespace nx::report
