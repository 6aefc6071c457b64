#include "util/PF_Cores.h"

#include "platform/rtl/StrUtils.h"
#include "util/EConvertError.h"

namespace {

QString hex2(int valor) { return QStringLiteral("%1").arg(valor, 2, 16, QLatin1Char('0')).toUpper(); }

} // namespace

QString TPF_Cores::TColorToHex(TColor pCor)
{
    const quint32 c = quint32(pCor);
    return QLatin1Char('#') + hex2(c & 0xFF) + hex2((c >> 8) & 0xFF) + hex2((c >> 16) & 0xFF);
}

TColor TPF_Cores::HexToTColor(const QString &pHex)
{
    if (!pHex.startsWith(QLatin1Char('#')))
        return clWhite;
    // Blue, green, red: the byte order of the colour value.
    const QString digitos = nx::rtl::Copy(pHex, 6, 2) + nx::rtl::Copy(pHex, 4, 2) + nx::rtl::Copy(pHex, 2, 2);
    bool ok = false;
    const uint valor = digitos.toUInt(&ok, 16);
    if (!ok || digitos.isEmpty() || digitos.startsWith(QLatin1Char('+')) || digitos.startsWith(QLatin1Char('-'))
        || digitos.contains(QLatin1Char(' ')))
        throw EConvertErrorInteiro(QLatin1Char('$') + digitos);
    return TColor(valor);
}

bool TPF_Cores::VerificaHexValido(const QString &pHex)
{
    for (QChar c : pHex) {
        const bool valido = c == QLatin1Char('#') || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            || (c >= QLatin1Char('A') && c <= QLatin1Char('F')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'));
        if (!valido)
            return false;
    }
    return true;
}
