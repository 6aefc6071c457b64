#include "platform/widgets/LinkLabel.h"

#include "platform/widgets/IconFont.h"

#include <QEvent>
#include <QMouseEvent>

namespace nx::widgets {

LinkLabel::LinkLabel(QWidget *parent) : QLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
    setAlignment(Qt::AlignCenter);
}

void LinkLabel::setGlyph(uint codePoint, int pointSize)
{
    m_glyph = codePoint;
    setFont(IconFont::font(pointSize));
    setText(IconFont::glyph(codePoint));
}

void LinkLabel::setAnchor(QWidget *anchor)
{
    if (m_anchor)
        m_anchor->removeEventFilter(this);
    m_anchor = anchor;
    if (anchor) {
        anchor->installEventFilter(this);
        setVisible(!anchor->isHidden());
    }
}

QColor LinkLabel::FontColor() const
{
    return palette().color(QPalette::WindowText);
}

void LinkLabel::setFontColor(const QColor &color)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
}

void LinkLabel::setColor(const QColor &color)
{
    m_color = color;
    setAutoFillBackground(color.isValid());
    if (color.isValid()) {
        QPalette p = palette();
        p.setColor(QPalette::Window, color);
        setPalette(p);
    }
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
    emit clicked();
    if (OnClick)
        OnClick(this);
}

bool LinkLabel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_anchor && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
        setVisible(event->type() == QEvent::ShowToParent);
    if (watched == m_anchor && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        anchorGeometryChanged();
    return false;
}

} // namespace nx::widgets
