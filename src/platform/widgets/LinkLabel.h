#pragma once
// A clickable glyph placed beside a control (lookup links, calendar and
// telephone links, copy icons). It follows the visibility of the control
// it serves, its anchor.

#include <QLabel>
#include <QPointer>

#include <functional>

namespace nx::widgets {

class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(QWidget *parent = nullptr);

    // The glyph by its code point in the original icon font.
    uint Glyph() const { return m_glyph; }
    void setGlyph(uint codePoint, int pointSize = 10);
    QWidget *Anchor() const { return m_anchor; }
    // Visible exactly while the anchor is (not hidden by code).
    void setAnchor(QWidget *anchor);
    QColor FontColor() const;
    void setFontColor(const QColor &color);
    QColor Color() const { return m_color; }
    void setColor(const QColor &color); // invalid: transparent

    std::function<void(QObject *sender)> OnClick;

signals:
    void clicked();

protected:
    // The anchor moved or changed size (links inside an edit follow it).
    virtual void anchorGeometryChanged() {}
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    uint m_glyph = 0;
    QPointer<QWidget> m_anchor;
    QColor m_color;
};

} // namespace nx::widgets
