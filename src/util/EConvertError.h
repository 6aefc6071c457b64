#pragma once
// The run-time's conversion error: raised where a text that must hold a
// number (an integer part of an IP address, a digit of a CEI, the hex
// digits of a colour) does not.

#include "platform/rtl/Exception.h"

NX_DECLARE_EXCEPTION(EConvertError, nx::Exception)

inline EConvertError EConvertErrorInteiro(const QString &pValor)
{
    return EConvertError(QStringLiteral("'%1' não é um valor inteiro válido").arg(pValor));
}
