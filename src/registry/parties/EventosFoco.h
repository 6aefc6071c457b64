#pragma once
// Focus events of a control as callbacks (the forms react to entering and
// leaving their edits).

#include <QEvent>
#include <QObject>
#include <QWidget>

#include <functional>

class TEventosFoco : public QObject {
    Q_OBJECT
public:
    using TEvento = std::function<void(QWidget *pControle)>;

    // Owned by the control.
    static TEventosFoco *De(QWidget *pControle)
    {
        if (auto *e = pControle->findChild<TEventosFoco *>(QString(), Qt::FindDirectChildrenOnly))
            return e;
        auto *e = new TEventosFoco(pControle);
        pControle->installEventFilter(e);
        return e;
    }

    TEvento OnEnter;
    TEvento OnExit;

protected:
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override
    {
        auto *w = qobject_cast<QWidget *>(pObjeto);
        if (w && pEvento->type() == QEvent::FocusIn && OnEnter)
            OnEnter(w);
        else if (w && pEvento->type() == QEvent::FocusOut && OnExit)
            OnExit(w);
        return false;
    }

private:
    explicit TEventosFoco(QWidget *pControle) : QObject(pControle) {}
};
