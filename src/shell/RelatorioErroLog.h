#pragma once
// The local copy of the program's error reports: the crash reporter
// (TSentryReporter) writes every report here before it decides whether to
// send it, as an entry in the error log file (nx::Paths::ErrorLogFile()),
// written from any thread without touching a window. The hooks of the lower layers that
// report misuse (a thread without its own connection or configuration, a
// failed background load, an exception of the event loop) are pointed here
// by the start-up.

#include <QString>

#include <exception>

class TRelatorioErroLog {
public:
    TRelatorioErroLog() = delete;

    // Appends "Relatório de erro", the time, the class name, the client id
    // and user text when given, the message and a line of 60 '-'. A log that
    // cannot be opened loses the entry: reporting raises no error.
    static void Enviar(const std::exception &pErro, const QString &pClassName, int pClienteID = 0,
                       const QString &pUsuario = QString());
};
