#pragma once
// An enumeration's captions as one table of {value, caption} in ordinal
// order. The table is checked at compile time against the enumeration:
//
//     constexpr TCaption<TSimNao> kCaptionSimNao[] = {{tSim, u"Sim"}, {tNao, u"Não"}};
//     static_assert(CaptionsCobrem(kCaptionSimNao, tNao));
//
// so a value added to the enumeration without its caption, or a table out
// of order, does not build. An enumeration whose values have no names yet
// can only be checked for order (CaptionsEmOrdem).

#include <QString>
#include <QStringList>

#include <cstddef>

template <typename E>
struct TCaption {
    E Valor;
    const char16_t *Texto;
};

// The values are 0, 1, 2 ... in order.
template <typename E, std::size_t N>
constexpr bool CaptionsEmOrdem(const TCaption<E> (&pTabela)[N])
{
    for (std::size_t i = 0; i < N; ++i)
        if (static_cast<std::size_t>(pTabela[i].Valor) != i)
            return false;
    return true;
}

// In order, and the last value is pUltimo: one caption for each value.
template <typename E, std::size_t N>
constexpr bool CaptionsCobrem(const TCaption<E> (&pTabela)[N], E pUltimo)
{
    return N == static_cast<std::size_t>(pUltimo) + 1 && CaptionsEmOrdem(pTabela);
}

// The captions by ordinal, for lists and combo boxes.
template <typename E, std::size_t N>
QStringList CaptionsDe(const TCaption<E> (&pTabela)[N])
{
    QStringList captions;
    captions.reserve(qsizetype(N));
    for (const TCaption<E> &c : pTabela)
        captions << QString::fromUtf16(c.Texto);
    return captions;
}
