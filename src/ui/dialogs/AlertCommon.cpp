#include "ui/dialogs/AlertCommon.h"

#include <QEvent>
#include <QTimer>

TAlertCommon::TAlertCommon(QWidget *AOwner) : TModalEscurecer(AOwner)
{
    setWindowOpacity(1.0);
    FTimer = new QTimer(this);
    FTimer->setInterval(10);
    FTimer->setSingleShot(false);
    connect(FTimer, &QTimer::timeout, this, [this] { OnTimer(FTimer); });
}

void TAlertCommon::SetInvisible() {}

void TAlertCommon::Deactivate(QObject *)
{
    if (FCentral)
        Animation(true);
}

void TAlertCommon::Animation(bool pFade)
{
    FFade = pFade;
    FTimer->start();
}

void TAlertCommon::OnTimer(QObject *)
{
    FTimer->stop();
    if (FFade) {
        if (FCentral)
            close();
        else
            SetInvisible();
    } else if (RecebeFoco()) {
        activateWindow();
        setFocus();
    }
}

void TAlertCommon::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible())
        Deactivate(this);
    TModalEscurecer::changeEvent(event);
}
