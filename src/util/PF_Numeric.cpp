#include "util/PF_Numeric.h"

#include "platform/rtl/DecimalDigits.h"
#include "platform/rtl/Format.h"

#include <QRandomGenerator>

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

namespace {

double pow10(int n)
{
    static const double kExact[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    return n >= 0 && n <= 22 ? kExact[n] : std::pow(10.0, n);
}

// value x 10^decimals as the run-time writes it with 15 significant digits
// and reads it back: what lies beyond the 15th digit is binary noise of the
// product (2.675 x 100 is 267.4999... and counts as 267.5). Kept as its
// whole part and the side of one half on which the rest of the decimal
// falls, both found exactly on the decimal digits.
struct Scaled {
    bool finite = true;
    bool negative = false;
    double whole = 0;  // the absolute whole part
    int half = -1;     // rest below (-1), at (0) or above (1) one half
};

Scaled scaled(double value, int decimals)
{
    const double v = decimals >= 0 ? value * pow10(decimals) : value / pow10(-decimals);
    Scaled s;
    s.finite = std::isfinite(v);
    s.negative = v < 0;
    if (!s.finite || v == 0)
        return s;

    using nx::rtl::detail::DecimalDigits;
    const DecimalDigits d = DecimalDigits::fromDouble(v, nx::rtl::detail::DoubleDigits);
    std::int64_t inteiro = 0; // the digits before the point, at most 15
    for (int power = d.point - 1; power >= 0 && d.point - 1 - power < d.count; --power)
        inteiro = inteiro * 10 + (d.digitAt(power) - '0');
    s.whole = d.point > d.count ? static_cast<double>(inteiro) * pow10(d.point - d.count)
                                : static_cast<double>(inteiro);
    if (d.decimals() > 0) {
        const char primeiro = d.digitAt(-1);
        s.half = primeiro < '5' ? -1 : (primeiro > '5' || d.decimals() > 1 ? 1 : 0);
    }
    return s;
}

// whole / 10^decimals with the sign. Dividing two exact doubles gives the
// double nearest to the decimal result, so 268 at 2 decimals is exactly
// the literal 2.68.
double unscaled(const Scaled &s, double whole, int decimals)
{
    const double magnitude = decimals >= 0 ? whole / pow10(decimals) : whole * pow10(-decimals);
    return s.negative ? -magnitude : magnitude;
}

std::optional<int> textToInt(const QString &text)
{
    int value = 0;
    return nx::rtl::TryStrToInt(text, value) ? std::optional<int>(value) : std::nullopt;
}

std::optional<double> textToFloat(const QString &text)
{
    double value = 0;
    return nx::rtl::TryStrToFloat(text, value) ? std::optional<double>(value) : std::nullopt;
}

// Half to even, as the run-time converts a floating variant to an integer.
std::optional<int> roundToInt(double value)
{
    const double r = std::nearbyint(value);
    if (!std::isfinite(r) || r < -2147483648.0 || r > 2147483647.0)
        return std::nullopt;
    return static_cast<int>(r);
}

bool isFloating(const QVariant &v)
{
    const int id = v.typeId();
    return id == QMetaType::Double || id == QMetaType::Float;
}

bool isText(const QVariant &v)
{
    return v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray;
}

const std::array<const char *, 10> kCentenas = {
    "", "Cento", "Duzentos", "Trezentos", "Quatrocentos", "Quinhentos",
    "Seiscentos", "Setecentos", "Oitocentos", "Novecentos"};
const std::array<const char *, 10> kDezenas = {
    "", "", "Vinte", "Trinta", "Quarenta", "Cinquenta", "Sessenta", "Setenta", "Oitenta", "Noventa"};
const std::array<const char *, 10> kDezADezenove = {
    "Dez", "Onze", "Doze", "Treze", "Quatorze", "Quinze", "Dezesseis", "Dezessete", "Dezoito", "Dezenove"};
const std::array<const char *, 10> kUnidades = {
    "", "Um", "Dois", "Tres", "Quatro", "Cinco", "Seis", "Sete", "Oito", "Nove"};

// Words of a group of three digits. "Cem" is joined with " e " only when
// the amount already has words; the joiner stays a blank after an empty
// hundreds or a tens below twenty ("Cento Um", " Vinte e Cinco").
QString grupoExtenso(int grupo, const QString &palavrasAteAqui)
{
    const int x = grupo / 100, y = grupo / 10 % 10, z = grupo % 10;
    QString texto, junta;
    if (x == 1 && y == 0 && z == 0) {
        if (!palavrasAteAqui.isEmpty())
            junta = QStringLiteral(" e ");
        texto += junta + QStringLiteral("Cem");
        junta = QStringLiteral(" e ");
    } else if (x >= 1) {
        texto += junta + QLatin1String(kCentenas[x]);
        junta = QStringLiteral(" e ");
    } else {
        junta = QStringLiteral(" ");
    }
    if (y >= 2) {
        texto += junta + QLatin1String(kDezenas[y]);
        junta = QStringLiteral(" e ");
    } else {
        junta = QStringLiteral(" ");
    }
    if (y == 1)
        texto += junta + QLatin1String(kDezADezenove[z]);
    else if (z >= 1)
        texto += junta + QLatin1String(kUnidades[z]);
    return texto;
}

} // namespace

double TPF_Numeric::Arredondar(double pValue, int pDecimals, bool pParaMais)
{
    const Scaled s = scaled(pValue, pDecimals);
    if (!s.finite)
        return pValue;
    const bool away = pParaMais ? s.half >= 0 : s.half > 0;
    return unscaled(s, away ? s.whole + 1 : s.whole, pDecimals);
}

double TPF_Numeric::Truncar(double pValue, int pDecimals)
{
    const Scaled s = scaled(pValue, pDecimals);
    if (!s.finite)
        return pValue;
    return unscaled(s, s.whole, pDecimals);
}

double TPF_Numeric::GetValor(double pValorTotal, double pPerc)
{
    if (pValorTotal == 0 || pPerc == 0)
        return 0;
    return pPerc * pValorTotal / 100;
}

double TPF_Numeric::GetPerc(double pValorTotal, double pValorPerc)
{
    if (pValorTotal == 0 || pValorPerc == 0)
        return 0;
    return pValorPerc * 100 / pValorTotal;
}

double TPF_Numeric::GetLucro(double pValorVenda, double pValorCusto, TPercentualTipo Tipo)
{
    if (pValorVenda == 0 || pValorCusto == 0)
        return 0;
    if (Tipo == PerTp_BaseadoPrecoVenda)
        return 100 - pValorCusto * 100 / pValorVenda;
    return pValorVenda * 100 / pValorCusto - 100;
}

double TPF_Numeric::GetValorVenda(double pValorCusto, double pPerc, TPercentualTipo Tipo)
{
    if (pValorCusto == 0 || pPerc == 0)
        return 0;
    if (Tipo == PerTp_BaseadoPrecoVenda)
        return pPerc == 100 ? 0 : pValorCusto * 100 / (100 - pPerc);
    return pValorCusto * (pPerc / 100 + 1);
}

bool TPF_Numeric::IsInteger(const QString &pValue)
{
    return textToInt(pValue).has_value();
}

double TPF_Numeric::VariantToFloat(const QVariant &pVariant, double pPadrao)
{
    if (pVariant.isNull())
        return pPadrao;
    if (isText(pVariant))
        return textToFloat(pVariant.toString()).value_or(pPadrao);
    bool ok = false;
    const double value = pVariant.toDouble(&ok);
    return ok ? value : pPadrao;
}

int TPF_Numeric::VariantToInt(const QVariant &pVariant, int pPadrao)
{
    if (pVariant.isNull())
        return pPadrao;
    if (isText(pVariant)) {
        const QString text = pVariant.toString();
        if (const auto value = textToInt(text))
            return *value;
        if (const auto value = textToFloat(text))
            return roundToInt(*value).value_or(pPadrao);
        return pPadrao;
    }
    if (isFloating(pVariant))
        return roundToInt(pVariant.toDouble()).value_or(pPadrao);
    bool ok = false;
    const qlonglong value = pVariant.toLongLong(&ok);
    if (!ok || value < INT32_MIN || value > INT32_MAX)
        return pPadrao;
    return static_cast<int>(value);
}

bool TPF_Numeric::VerificarParidade(double pNro)
{
    const QString texto = nx::rtl::FloatToStr(pNro);
    return !texto.isEmpty() && QStringLiteral("02468").contains(texto.back());
}

QString TPF_Numeric::NroExtenso(double pValor)
{
    // Twelve integer digits, the decimal separator and two decimals.
    const QString s = nx::rtl::FormatFloat(QStringLiteral("000000000000.00"), pValor);
    const auto digitos = [&](int from, int count) { return s.mid(from, count).toInt(); };
    const std::int64_t inteiro = s.left(12).toLongLong();
    const int centavos = digitos(13, 2);

    static const char *const kEscalaUm[] = {" bilhão ", " milhão ", " mil "};
    static const char *const kEscalaMais[] = {" bilhões ", " milhões ", " mil "};
    QString w;
    const int grupos[] = {digitos(0, 3), digitos(3, 3), digitos(6, 3), digitos(9, 3)};
    for (int g = 0; g < 4; ++g) {
        if (grupos[g] == 0)
            continue;
        w += grupoExtenso(grupos[g], w);
        if (g < 3)
            w += QString::fromUtf8(grupos[g] == 1 ? kEscalaUm[g] : kEscalaMais[g]);
    }
    if (inteiro == 1)
        w += QStringLiteral(" Real");
    else if (inteiro > 1)
        w += QStringLiteral(" Reais");

    if (centavos >= 1) {
        w += inteiro > 0 ? QStringLiteral(" e ") : QStringLiteral(" ");
        w += grupoExtenso(centavos, w);
        w += centavos == 1 ? QStringLiteral(" Centavo") : QStringLiteral(" Centavos");
    }
    return w;
}

double TPF_Numeric::GetRandom(int pMaxInteger, int pCasasDecimais)
{
    auto *gerador = QRandomGenerator::global();
    const int inteiro = pMaxInteger > 0 ? gerador->bounded(pMaxInteger) : 0;
    const int limiteDecimais = 10 * pCasasDecimais - 1;
    const int decimais = pCasasDecimais > 0 && limiteDecimais > 0 ? gerador->bounded(limiteDecimais) : 0;
    const QString texto = QString::number(inteiro) + u'.' + QString::number(decimais);
    return texto.toDouble();
}
