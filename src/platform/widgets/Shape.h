#pragma once
// A plain coloured shape (rectangle, rounded rectangle or ellipse) filled
// with its brush colour, as legends beside grids use. It tells clicks and
// the mouse entering and leaving through handler slots.

#include <QWidget>

#include <functional>

namespace nx::widgets {

enum class ShapeType { Rectangle, RoundRect, Ellipse };

class Shape : public QWidget {
    Q_OBJECT
public:
    using NotifyEvent = std::function<void(QObject *sender)>;

    explicit Shape(QWidget *parent = nullptr);

    // The brush colour as a TColor (0x00BBGGRR; system colours allowed).
    int BrushColor() const { return m_brushColor; }
    void setBrushColor(int tcolor);
    ShapeType Type() const { return m_type; }
    void setType(ShapeType type);

    NotifyEvent OnClick;
    NotifyEvent OnMouseEnter;
    NotifyEvent OnMouseLeave;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    int m_brushColor = 0xFFFFFF;
    ShapeType m_type = ShapeType::Rectangle;
};

} // namespace nx::widgets
