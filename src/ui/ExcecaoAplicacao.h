#pragma once
// What ties the program's exceptions to the exception handler
// (TPF_Interface::ExceptionShow): the application whose event dispatch hands
// every escaping exception to it, a guard for lambdas and callbacks that run
// outside an event handler, the hand-off of a worker's exception to the main
// thread, the hook of the crash reporter and the class names of exceptions.

#include "platform/rtl/Exception.h"

#include <QApplication>
#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

class TExcecaoAplicacao {
public:
    TExcecaoAplicacao() = delete;

    // The class name written to the error log and given to the crash
    // reporter: the program's own name for its exceptions, the C++ type name
    // for the others ("std::bad_alloc").
    static QString ClassName(const std::exception &E);
    // The text of an exception (the program's message, or what()).
    static QString Mensagem(const std::exception &E);

    // The crash reporter; the application shell connects it. Called in the
    // main thread with the exception and the class-name text given to
    // SendException.
    using TCrashReporter = std::function<void(const std::exception &E, const QString &pClassName)>;
    static void SetCrashReporter(TCrashReporter pReporter);
    static bool CrashReporterLigado();
    // Calls the crash reporter when one is connected.
    static void EnviarRelatorio(const std::exception &E, const QString &pClassName);

    // Where the major version of the running program comes from (the
    // program's version information unless a test sets another source).
    static void SetFonteVersaoMaior(std::function<quint32()> pFonte);
    static quint32 VersaoMaior();

    // The program is ending: no more crash reports. The shell sets it when
    // it starts to close; the application's own closing-down counts too.
    static void SetTerminando(bool pTerminando);
    static bool Terminando();

    // Runs pDespachar; an exception escaping it goes to the exception
    // handler with pReceptor as sender. Returns what pDespachar returned,
    // false after an exception.
    static bool Despachar(QObject *pReceptor, const std::function<bool()> &pDespachar);

    // Wraps a callable (a lambda connected to a signal, a timer or a queued
    // call) so that an exception leaving it reaches the exception handler.
    template <typename F>
    static auto Protegido(QObject *Sender, F pFuncao)
    {
        return [Sender, f = std::move(pFuncao)](auto &&...args) mutable {
            Despachar(Sender, [&] {
                if constexpr (std::is_invocable_v<F &, decltype(args)...>)
                    f(std::forward<decltype(args)>(args)...);
                else
                    f();
                return true;
            });
        };
    }

    // From any thread: the exception is copied and shown by the handler in
    // the main thread (queued; the worker does not wait). A worker never
    // touches a widget itself.
    static void MostrarNaThreadPrincipal(const std::exception &E);

    // A copy of any exception that keeps its class and message.
    static std::shared_ptr<nx::Exception> Copiar(const std::exception &E);
};

// The application object of the program: every exception that escapes an
// event handler or a slot is handed to TPF_Interface::ExceptionShow instead
// of ending the program.
class TAplicacaoNolvex : public QApplication {
    Q_OBJECT
public:
    TAplicacaoNolvex(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};
