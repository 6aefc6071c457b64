#include "common/Exceptions.h"

#include "common/Constante.h"

TExceptionErroInterno TExceptionErroInterno::CreateErroInterno(TErroInternoMsg pErroInterno)
{
    return TExceptionErroInterno(MensagensErroInterno.at(pErroInterno));
}
