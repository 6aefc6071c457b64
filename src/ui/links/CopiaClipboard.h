#pragma once
// The application-wide copy guard: a double click on a read-only or
// disabled edit or memo, on a caption label or on a combo box puts its text
// on the clipboard (the double click still reaches the control). Password
// edits are refused.

class QEvent;
class QObject;
class QWidget;

class T_CopyClipboardUtils {
public:
    T_CopyClipboardUtils() = delete;
    // Seen by the application's message listener for every event.
    static void AppMessage(QObject *pReceiver, QEvent *pEvent, bool &Handled);
    // Copies the control's text when its kind and state allow; whether it
    // copied.
    static bool Copiar(QWidget *pControle);
};
