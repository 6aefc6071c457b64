#pragma once
// How code below the screens tells the user something: a notice, a yes/no
// question, or a long text to read (a log). Business rules call
// TNotificador; the shell installs the implementation that opens the
// message windows at start-up.
//
// Without an installed notifier, or outside the GUI thread, a notice and a
// question are logged and raise TExceptionNotificacao with their text (a
// worker cannot ask anybody); a log is only logged.

#include "common/Exceptions.h"

#include <QString>

NX_DECLARE_EXCEPTION(TExceptionNotificacao, nx::Exception)

class INotificador {
public:
    virtual ~INotificador() = default;
    virtual void Aviso(const QString &pTexto) = 0;
    virtual bool Confirmacao(const QString &pTexto, bool pPadraoSim) = 0;
    virtual void Log(const QString &pTitulo, const QString &pTexto) = 0;
};

class TNotificador {
public:
    // Not owned; nullptr removes it. Returns the one installed before.
    static INotificador *Instalar(INotificador *pNotificador);
    static INotificador *Instalado();

    static void Aviso(const QString &pTexto);
    static bool Confirmacao(const QString &pTexto, bool pPadraoSim = true);
    static void Log(const QString &pTitulo, const QString &pTexto);

private:
    // The installed notifier when this is the GUI thread, else nullptr.
    static INotificador *NaThreadDaInterface();
};
