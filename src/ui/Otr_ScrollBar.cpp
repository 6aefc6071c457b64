#include "ui/Otr_ScrollBar.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QWheelEvent>

TOtr_ScrollBar::TOtr_ScrollBar(QWidget *AOwner) : QObject(AOwner), m_form(AOwner)
{
    for (QScrollArea *s : AOwner->findChildren<QScrollArea *>())
        if (!m_scrolls.contains(s))
            m_scrolls.append(s);
    for (const auto &s : std::as_const(m_scrolls))
        s->viewport()->installEventFilter(this);
    AOwner->installEventFilter(this);
}

namespace {
// A box on a page of a page control that is not the active page is hidden.
bool oculto(QScrollArea *s)
{
    for (QWidget *w = s; w && w->parentWidget(); w = w->parentWidget())
        if (auto *stack = qobject_cast<QStackedWidget *>(w->parentWidget());
            stack && qobject_cast<QTabWidget *>(stack->parentWidget()) && stack->currentWidget() != w)
            return true;
    return !s->isVisible();
}
} // namespace

void TOtr_ScrollBar::OnMouseWheel(QObject *Sender, Qt::KeyboardModifiers Shift, int WheelDelta,
                                  const QPoint &MousePos, bool &Handled)
{
    for (const auto &s : std::as_const(m_scrolls)) {
        if (!s)
            continue;
        const QRect r(s->mapToGlobal(QPoint(0, 0)), s->size());
        if (r.contains(MousePos) && !oculto(s)) {
            s->verticalScrollBar()->setValue(s->verticalScrollBar()->value() - WheelDelta / 8);
            Handled = true;
            break;
        }
    }
    if (FEvent)
        FEvent(Sender, Shift, WheelDelta, MousePos, Handled);
}

bool TOtr_ScrollBar::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Wheel)
        return false;
    auto *wheel = static_cast<QWheelEvent *>(event);
    bool handled = false;
    OnMouseWheel(m_form, wheel->modifiers(), wheel->angleDelta().y(), wheel->globalPosition().toPoint(), handled);
    return handled;
}
