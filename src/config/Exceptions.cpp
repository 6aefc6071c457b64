#include "config/Exceptions.h"

#include "config/Constante.h"

TExceptionErroInterno TExceptionErroInterno::CreateErroInterno(TErroInternoMsg pErroInterno)
{
    return TExceptionErroInterno(MensagensErroInterno.at(pErroInterno));
}
