#include "platform/widgets/Shape.h"

#include "platform/widgets/Control.h"

#include <QMouseEvent>
#include <QPainter>

namespace nx::widgets {

Shape::Shape(QWidget *parent) : QWidget(parent) {}

void Shape::setBrushColor(int tcolor)
{
    m_brushColor = tcolor;
    update();
}

void Shape::setType(ShapeType type)
{
    m_type = type;
    update();
}

void Shape::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(toQColor(m_brushColor));
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    switch (m_type) {
    case ShapeType::Rectangle: p.drawRect(r); break;
    case ShapeType::RoundRect: p.drawRoundedRect(r, 4, 4); break;
    case ShapeType::Ellipse: p.drawEllipse(r); break;
    }
}

void Shape::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && OnClick)
        OnClick(this);
}

void Shape::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    if (OnMouseEnter)
        OnMouseEnter(this);
}

void Shape::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    if (OnMouseLeave)
        OnMouseLeave(this);
}

} // namespace nx::widgets
