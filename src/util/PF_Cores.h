#pragma once
// Colours between the program's TColor values (0x00BBGGRR) and the
// "#RRGGBB" texts stored in the database and exchanged with web pages.

#include <QString>
#include <QtGlobal>

using TColor = qint32;

class TPF_Cores {
public:
    TPF_Cores() = delete;

    static constexpr TColor clWhite = 0x00FFFFFF;

    static QString TColorToHex(TColor pCor);
    // A text that does not begin with "#" gives white; malformed hex digits
    // raise EConvertError.
    static TColor HexToTColor(const QString &pHex);
    static bool VerificaHexValido(const QString &pHex);
};
