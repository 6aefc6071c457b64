// The program: its units initialise, then the start-up sequence runs (see
// TProgramaNolvex). The process ends directly with the sequence's exit code:
// nothing may rely on work done while globals are destroyed, and background
// threads end with the process.

#include "common/DPIAwarenessManager.h"
#include "data/AmbienteFirebird.h"
#include "shell/forms/ProgramaNolvex.h"
#include "ui/ExcecaoAplicacao.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    // The scaling policy only takes effect before the application exists.
    TDPIAwarenessInitialization::INICIALIZAR();
    TAplicacaoNolvex app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Nolvex"));
    TAmbienteFirebird::Preparar();
    TProgramaNolvex::InicializarSistema();
    const int codigo = TProgramaNolvex::Executar(app);
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(codigo);
}
