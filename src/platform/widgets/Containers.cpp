#include "platform/widgets/Containers.h"

#include <QPainter>

namespace nx::widgets {

Panel::Panel(QWidget *parent) : QFrame(parent) {}

void Panel::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void Panel::setBorderColor(const QColor &color)
{
    m_border = color;
    update();
}

void Panel::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    if (m_color.isValid())
        p.fillRect(rect(), m_color);
    if (m_border.isValid()) {
        p.setPen(m_border);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    p.end();
    QFrame::paintEvent(event);
}

PageControl::PageControl(QWidget *parent) : QTabWidget(parent) {}

TabSheet *PageControl::AddPage(const QString &caption)
{
    auto *page = new TabSheet(this);
    addTab(page, caption);
    return page;
}

TabSheet *PageControl::Pages(int i) const
{
    return qobject_cast<TabSheet *>(widget(i));
}

ScrollBox::ScrollBox(QWidget *parent) : QScrollArea(parent)
{
    setWidgetResizable(true);
    setWidget(new QWidget(this));
}

} // namespace nx::widgets
