#pragma once
// Enumerations of the character-grid printers (stored as ordinals, in this
// order) and the display names of the printer models.

#include <QString>

#include <initializer_list>

enum TAcentuacaoTipo : int { Transliterate, SemAcento };

// Characters per inch.
enum TTamanhoFonte : int { S05cpp, S10cpp, S12cpp, S17cpp, S20cpp, S15cpp };

// Lines per inch.
enum TTamanhoQteLPP : int { seis, oito };

enum TPrinterModeloTipo : int {
    Epson,
    Rima,
    HP,
    Grafico,
    Personalizado,
    Bobina,
    Daruma,
    Ziza_Texto,
    Ziza_EscPosEpson,
    Ziza_EscBematech,
    Ziza_EscDaruma,
    Ziza_EscVox,
    Ziza_EscDiebold,
    Ziza_EscEpsonP2,
    Ziza_CustomPos,
    Ziza_EscPosStar,
    Ziza_EscZJiang,
    Ziza_EscGPrinter,
    Ziza_EscDatecs,
    Ziza_EscSunmi,
};

enum TGenericoTipoFonte : int {
    negrito,
    italico,
    sublinhado,
    expandido,
    normal,
    comp12,
    comp17,
    comp20,
    comp15,
    ziza_pequeno,
    ziza_normal,
    ziza_normalnegrito,
    ziza_grande,
    ziza_extragrande,
};

enum TPrinterModelo : int { TPrMd_RDPrint, TPrMd_VdoPrinter, TPrMd_ZiZaPosPrinter };

// A set of TGenericoTipoFonte (bit n = ordinal n).
class TGenericofonte {
public:
    constexpr TGenericofonte() = default;
    constexpr TGenericofonte(std::initializer_list<TGenericoTipoFonte> pMembros)
    {
        for (TGenericoTipoFonte m : pMembros)
            FBits |= 1u << m;
    }
    constexpr bool contains(TGenericoTipoFonte m) const { return FBits & (1u << m); }
    constexpr void incluir(TGenericoTipoFonte m) { FBits |= 1u << m; }
    constexpr bool isEmpty() const { return FBits == 0; }
    constexpr unsigned bits() const { return FBits; }

private:
    unsigned FBits = 0;
};

// The display name of a model, by ordinal ("" outside the enumeration).
QString PrinterModeloTipoNome(int pModelo);
