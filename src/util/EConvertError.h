#pragma once
// The run-time's conversion error, raised where a text that must hold a
// number (an integer part of an IP address, a digit of a CEI, the hex digits
// of a colour) does not. One class with the run-time's own, so a handler of
// either catches both.

#include "platform/rtl/ConvertError.h"

using EConvertError = nx::rtl::EConvertError;

inline EConvertError EConvertErrorInteiro(const QString &pValor)
{
    return EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(pValor));
}
