#include "platform/widgets/Control.h"

#include "platform/widgets/Form.h"

#include <QDebug>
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

QColor toQColor(int tcolor)
{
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
