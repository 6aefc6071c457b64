#pragma once
// Colour arithmetic of the touch forms, whose colours carry an alpha byte:
// TAlphaColor is 0xAARRGGBB (the layout of QRgb), while the program's
// classic colours are 0x00BBGGRR.

#include <QtGlobal>

using TAlphaColor = quint32;

class TPF_Geral {
public:
    TPF_Geral() = delete;

    // The RGB bytes of a classic colour with alpha 255; a system-colour
    // value is not resolved.
    static TAlphaColor ColorToAlphaColor(qint32 BaseColor);
    // Each of red, green and blue times (1 - p), p = Percentual / 100 kept
    // within 0 and 1, rounded half to even; alpha kept.
    static TAlphaColor EscureceAlphaColor(TAlphaColor BaseColor, float Percentual);
    // Each channel c becomes c + (255 - c) × p, rounded the same way.
    static TAlphaColor ClareiaAlphaColor(TAlphaColor BaseColor, float Percentual);
};
