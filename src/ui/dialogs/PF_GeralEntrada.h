#pragma once
// The one-value input dialogs that stay on top of every window: the
// classic one (a prompt, one edit, two buttons) sized in dialog units of
// its font, date and date-time variants with an edit mask and the caller's
// exit check, two large touch variants, and a bridge to the touch-framework
// dialog. InputQuery... edits Value and answers whether the user confirmed;
// InputBox... returns the edited text, or the default when cancelled. Each
// dialog lives for the call only. With the session's touch keyboard and
// touch system both set, the classic and touch dialogs are 800 x 600.

#include <QString>

#include <functional>

class QObject;
class QChar;
class QWidget;

class TPF_GeralEntrada {
public:
    TPF_GeralEntrada() = delete;
    using TNotifyEvent = std::function<void(QObject *Sender)>;

    static bool InputQueryStayOnTop(const QString &ACaption, const QString &APrompt, QString &Value, bool pUpperCase,
                                    bool pNumeric, const QString &pButtonOK, const QString &pButtonCancel,
                                    int AMaxInputLength);
    static QString InputBoxStayOnTop(const QString &ACaption, const QString &APrompt, const QString &ADefault,
                                     bool pUpperCase);
    static QString InputBoxStayOnTopCustom(const QString &ACaption, const QString &APrompt, const QString &ADefault,
                                           bool pUpperCase, bool pNumeric, const QString &pOk, const QString &pCancel);
    static bool InputQueryDataStayOnTop(const QString &ACaption, const QString &APrompt, QString &Value,
                                        TNotifyEvent pValidacao);
    static QString InputBoxDataStayOnTop(const QString &ACaption, const QString &APrompt, const QString &ADefault,
                                         TNotifyEvent pValidacao);
    static bool InputQueryDataHoraStayOnTop(const QString &ACaption, const QString &APrompt, QString &Value,
                                            TNotifyEvent pValidacao);
    static bool InputQueryStayOnTopTouch(const QString &ACaption, const QString &APrompt, QString &Value);
    static QString InputBoxStayOnTopTouch(const QString &ACaption, const QString &APrompt, const QString &ADefault);
    static bool InputQueryNumericStayOnTopTouch(const QString &ACaption, const QString &APrompt, QString &Value);
    static bool InputQueryStayOnTopTouchNew(const QString &ACaption, const QString &APrompt, QString &Value,
                                            bool pUpperCase, bool pNumeric, const QString &pButtonOK,
                                            const QString &pButtonCancel, int AMaxInputLength);
    static QString InputBoxStayOnTopFMX(const QString &ACaption, const QString &APrompt, const QString &ADefault,
                                        bool pUpperCase);

    // Discards every key but Backspace and digits (the key becomes 0).
    static void OnKeyPressNumeric(QObject *Sender, QChar &Key);
    // Clears a text that holds anything but digits.
    static void OnExitNumeric(QObject *Sender);
    // Close the sender's dialog with OK or Cancel.
    static void ConfirmarClick(QObject *Sender);
    static void CancelarClick(QObject *Sender);

    // The width divisor of the classic dialog for a prompt's length.
    static int DivisorLargura(int pTamanhoPrompt);
    // n x unit / d, rounded.
    static int MulDiv(int n, int pUnidade, int d);
};
