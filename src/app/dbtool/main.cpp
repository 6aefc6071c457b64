// The database tool: the commands registered by the files of this folder
// (see Comandos.h); "nolvex-db --help" lists them.

#include "Comandos.h"
#include "data/AmbienteFirebird.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TAmbienteFirebird::Preparar();
    QTextStream out(stdout);
    QTextStream err(stderr);
    return TComandos::Executar(app.arguments().mid(1), out, err);
}
