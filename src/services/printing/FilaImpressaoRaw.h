#pragma once
// Raw jobs to a print queue of the system's print service: the bytes go
// unchanged to the printer (ESC/POS commands), through the service's "lp"
// command, with no shell in between. The queue name is checked before use.

#include <QByteArray>
#include <QString>

class TFilaImpressaoRaw {
public:
    TFilaImpressaoRaw() = delete;

    // Raises TExceptionValidacao for a name the print service cannot hold
    // (blank, starting with '-', or with blanks, '/' or '#'),
    // TExceptionRecursoNaoDisponivel when "lp" is not installed, and
    // EInOutError with the command's message when the job is refused.
    static void Enviar(const QString &pFila, const QByteArray &pDados);
    static bool NomeValido(const QString &pFila);
};
