#pragma once
// Helpers of the layout tests: mouse events as the user sends them, and the
// text of the toast on screen.

#include "ui/dialogs/Toast.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QWidget>

namespace layoutteste {

inline void mouse(QWidget *pAlvo, QEvent::Type pTipo, QPoint pPos,
                  Qt::MouseButtons pBotoes = Qt::LeftButton)
{
    QMouseEvent e(pTipo, QPointF(pPos), QPointF(pAlvo->mapToGlobal(pPos)),
                  pTipo == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, pBotoes, Qt::NoModifier);
    QApplication::sendEvent(pAlvo, &e);
}

// Presses on pDe, drags by pDelta and releases.
inline void arrastar(QWidget *pAlvo, QPoint pDe, QPoint pDelta)
{
    mouse(pAlvo, QEvent::MouseButtonPress, pDe);
    mouse(pAlvo, QEvent::MouseMove, pDe + pDelta);
    mouse(pAlvo, QEvent::MouseButtonRelease, pDe + pDelta, Qt::NoButton);
}

// The texts of the toasts on screen, one a line.
inline QString textoToast()
{
    QStringList r;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<Tf_Toast *>(w) && w->isVisible())
            if (auto *l = w->findChild<QLabel *>(QStringLiteral("Lbl_Mensagem")))
                r << l->text();
    return r.join(QLatin1Char('\n'));
}

} // namespace layoutteste
