#include "config/Exceptions.h"

TExceptionErroInterno TExceptionErroInterno::CreateErroInterno(TErroInternoMsg pErroInterno)
{
    static const char *const kMensagens[] = {
        "Violação do padrao singleton!",
        "Recurso não Disponível!",
        "Falha na definição de classe!",
    };
    return TExceptionErroInterno(QString::fromUtf8(kMensagens[pErroInterno]));
}
