#pragma once
// The base of the alert popups and of the screen-search popups. A central
// popup (FCentral) closes a timer tick after it loses the focus; the fade
// step closes a central popup and hides any other through SetInvisible.

#include "ui/dialogs/ModalEscurecer.h"

class QTimer;

class TAlertCommon : public TModalEscurecer {
    Q_OBJECT
public:
    explicit TAlertCommon(QWidget *AOwner = nullptr);

    // Does nothing here; descendants hide their content.
    virtual void SetInvisible();
    virtual void Deactivate(QObject *Sender);
    // Runs the step on the next tick of the 10 ms timer: pFade closes (a
    // central popup) or hides it; otherwise the popup takes the focus.
    virtual void Animation(bool pFade);

    bool FCentral = false;
    bool FFade = false;
    QTimer *FTimer = nullptr;

protected:
    // False for popups that must never take the focus (the alert popup).
    virtual bool RecebeFoco() const { return true; }
    void OnTimer(QObject *Sender);
    void changeEvent(QEvent *event) override;
};
