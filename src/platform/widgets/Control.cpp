#include "platform/widgets/Control.h"

#include "platform/widgets/Form.h"

#include <QApplication>
#include <QDebug>
#include <QPalette>
#include <QVariant>
#include <QWidget>

namespace nx::widgets {

namespace {
ErrorHandler &errorHandler()
{
    static ErrorHandler handler;
    return handler;
}
} // namespace

int Tag(const QObject *object)
{
    return object ? object->property("Tag").toInt() : 0;
}

void setTag(QObject *object, int tag)
{
    if (object)
        object->setProperty("Tag", tag);
}

namespace {
QPalette::ColorRole papelDaCorDeSistema(int indice)
{
    switch (indice) {
    case 4: return QPalette::Window;          // menu
    case 5: return QPalette::Base;            // window
    case 7: return QPalette::WindowText;      // menu text
    case 8: return QPalette::Text;            // window text
    case 13: return QPalette::Highlight;
    case 14: return QPalette::HighlightedText;
    case 15: return QPalette::Button;         // button face
    case 16: return QPalette::Dark;           // button shadow
    case 18: return QPalette::ButtonText;
    case 20: return QPalette::Light;          // button highlight
    case 21: return QPalette::Shadow;
    case 22: return QPalette::Midlight;
    case 23: return QPalette::ToolTipText;
    case 24: return QPalette::ToolTipBase;
    default: return QPalette::Window;
    }
}
} // namespace

QColor toQColor(int tcolor)
{
    if ((quint32(tcolor) & 0xFF000000u) == 0xFF000000u) {
        const int indice = tcolor & 0xFF;
        if (indice == 17) // grey text
            return QApplication::palette().color(QPalette::Disabled, QPalette::Text);
        return QApplication::palette().color(papelDaCorDeSistema(indice));
    }
    return QColor(tcolor & 0xFF, (tcolor >> 8) & 0xFF, (tcolor >> 16) & 0xFF);
}

int toTColor(const QColor &color)
{
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}

void setErrorHandler(ErrorHandler handler)
{
    errorHandler() = std::move(handler);
}

void reportError(QObject *sender, const std::exception &e)
{
    if (errorHandler()) {
        try {
            errorHandler()(sender, e);
            return;
        } catch (const std::exception &inner) {
            qWarning() << "error handler failed:" << inner.what();
        }
    }
    qWarning() << "unhandled error:" << e.what();
}

QWidget *formOf(QWidget *widget)
{
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        if (qobject_cast<Form *>(w) || qobject_cast<Frame *>(w))
            return w;
        if (w->isWindow())
            return w;
    }
    return nullptr;
}

bool focusNextControl(QWidget *root, QWidget *from)
{
    if (!root)
        return false;
    QWidget *start = from ? from : root;
    // The chain of a composite control (a spin box's inner edit) starts at
    // its focus proxy owner.
    for (QWidget *w = start->nextInFocusChain(); w && w != start; w = w->nextInFocusChain()) {
        if (!root->isAncestorOf(w))
            continue;
        if (w->focusProxy() || !w->isEnabled() || !w->isVisibleTo(root))
            continue;
        if (!(w->focusPolicy() & Qt::TabFocus))
            continue;
        if (from && (w == from || from->isAncestorOf(w)))
            continue;
        w->setFocus(Qt::TabFocusReason);
        return true;
    }
    return false;
}

} // namespace nx::widgets
