// Money arithmetic and number formatting: they run for every item of every
// tax and settlement rule and for every number a grid or report shows.
#include "platform/rtl/Currency.h"
#include "platform/rtl/Format.h"

#include <benchmark/benchmark.h>

using nx::rtl::Currency;
using nx::rtl::RoundingMode;

static void BM_CurrencyItemTotal(benchmark::State &state)
{
    const Currency price = *Currency::fromString(u"19.9900");
    const Currency quantity = *Currency::fromString(u"3.125");
    const Currency rate = *Currency::fromString(u"17.5");
    const Currency hundred = Currency::fromInt(100);
    for (auto _ : state) {
        Currency total = (price * quantity).round(2);
        total += total.mulDiv(rate, hundred).round(2);
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_CurrencyItemTotal);

static void BM_CurrencyFromDouble(benchmark::State &state)
{
    double v = 1234.5678;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Currency::fromDouble(v, RoundingMode::HalfEven));
        v += 0.0001;
    }
}
BENCHMARK(BM_CurrencyFromDouble);

static void BM_CurrencyFromString(benchmark::State &state)
{
    const QString text = QStringLiteral("1.234.567,89");
    for (auto _ : state)
        benchmark::DoNotOptimize(Currency::fromString(text));
}
BENCHMARK(BM_CurrencyFromString);

static void BM_FormatFloatDouble(benchmark::State &state)
{
    const QString mask = QStringLiteral("#,##0.00");
    double v = 1234567.891;
    for (auto _ : state) {
        benchmark::DoNotOptimize(nx::rtl::FormatFloat(mask, v));
        v += 0.01;
    }
}
BENCHMARK(BM_FormatFloatDouble);

static void BM_FormatFloatCurrencySections(benchmark::State &state)
{
    const QString mask = QStringLiteral("R$ #,##0.00;(R$ #,##0.00);-");
    const Currency v = *Currency::fromString(u"-1234567.8912");
    for (auto _ : state)
        benchmark::DoNotOptimize(nx::rtl::FormatFloat(mask, v));
}
BENCHMARK(BM_FormatFloatCurrencySections);

static void BM_FormatDateTime(benchmark::State &state)
{
    const QString mask = QStringLiteral("dd/mm/yyyy hh:nn:ss");
    const QDateTime v(QDate(2023, 3, 15), QTime(14, 5, 9));
    for (auto _ : state)
        benchmark::DoNotOptimize(nx::rtl::FormatDateTime(mask, v));
}
BENCHMARK(BM_FormatDateTime);
