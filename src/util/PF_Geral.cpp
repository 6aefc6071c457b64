#include "util/PF_Geral.h"

#include <algorithm>
#include <cmath>

namespace {

template <typename F>
TAlphaColor PorCanal(TAlphaColor cor, F f)
{
    TAlphaColor r = cor & 0xFF000000u;
    for (int desloc : {16, 8, 0}) {
        const double c = double((cor >> desloc) & 0xFF);
        // nearbyint rounds halves to the even neighbour.
        const auto novo = TAlphaColor(std::clamp(std::nearbyint(f(c)), 0.0, 255.0));
        r |= novo << desloc;
    }
    return r;
}

double Fracao(float pPercentual)
{
    return std::clamp(double(pPercentual) / 100.0, 0.0, 1.0);
}

} // namespace

TAlphaColor TPF_Geral::ColorToAlphaColor(qint32 BaseColor)
{
    const auto c = quint32(BaseColor);
    return 0xFF000000u | ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

TAlphaColor TPF_Geral::EscureceAlphaColor(TAlphaColor BaseColor, float Percentual)
{
    const double p = Fracao(Percentual);
    return PorCanal(BaseColor, [p](double c) { return c * (1 - p); });
}

TAlphaColor TPF_Geral::ClareiaAlphaColor(TAlphaColor BaseColor, float Percentual)
{
    const double p = Fracao(Percentual);
    return PorCanal(BaseColor, [p](double c) { return c + (255 - c) * p; });
}
