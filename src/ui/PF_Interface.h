#pragma once
// Form set-up and the application-wide services every form and frame uses.

#include <QString>
#include <exception>

class QObject;

class TPF_Interface {
public:
    // The application's exception handler: reports, shows in the dialog of
    // the current visual family and logs (validation errors are not logged).
    static void ExceptionShow(QObject *Sender, const std::exception &E);
    // Appends one entry to the error log; nothing for EAbort.
    static void ExceptionSave(QObject *Sender, const std::exception &E);
    // Hands an exception to the crash reporter from any thread.
    static void SendException(const std::exception &E, const QString &pClassName = QString());
};
