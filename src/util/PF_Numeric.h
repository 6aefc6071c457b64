#pragma once
// Arithmetic on money, quantities and percentages. Arredondar is the one
// rounding routine of every money and tax rule of the system.

#include "common/TipoComumVendas.h"

#include <QString>
#include <QVariant>

class TPF_Numeric {
public:
    TPF_Numeric() = delete;

    // pValue rounded to pDecimals decimals (negative: tens, hundreds, ...).
    // value x 10^pDecimals is first cut to 15 significant digits, so binary
    // noise cannot move a half (2.675 x 100 = 267.4999... counts as 267.5).
    // pParaMais: exact halves go away from zero; otherwise toward zero.
    static double Arredondar(double pValue, int pDecimals, bool pParaMais);
    // pValue cut toward zero to pDecimals decimals, after the same 15-digit
    // normalisation as Arredondar.
    static double Truncar(double pValue, int pDecimals);

    static double GetValor(double pValorTotal, double pPerc);
    static double GetPerc(double pValorTotal, double pValorPerc);
    static double GetLucro(double pValorVenda, double pValorCusto, TPercentualTipo Tipo);
    static double GetValorVenda(double pValorCusto, double pPerc, TPercentualTipo Tipo);

    // True when the text is a 32-bit integer by the run-time's integer
    // conversion (nx::rtl::TryStrToInt).
    static bool IsInteger(const QString &pValue);
    // Texts are read with the program's settings ("12,5").
    static double VariantToFloat(const QVariant &pVariant, double pPadrao);
    static int VariantToInt(const QVariant &pVariant, int pPadrao);

    // True when the last character of the number's general text is an even
    // digit (so 2.5 is odd).
    static bool VerificarParidade(double pNro);
    // Amount in words ("Reais", "Centavos"), for 0 <= pValor < 10^12. The
    // text keeps the blanks its joining leaves (" Um Real").
    static QString NroExtenso(double pValor);
    // A random number: integer part below pMaxInteger, then a decimal part
    // made of a random integer from 0 to 10 x pCasasDecimais - 2.
    static double GetRandom(int pMaxInteger, int pCasasDecimais);

};
