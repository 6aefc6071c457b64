// Hot helpers of the tax and document code: money rounding runs for every
// value of every item, text cleaning for every field of fiscal XML and bank
// files.
#include "util/PF_Numeric.h"
#include "util/PF_String.h"

#include <benchmark/benchmark.h>


namespace {

void BM_Arredondar(benchmark::State &state)
{
    double value = 1.005;
    for (auto _ : state) {
        benchmark::DoNotOptimize(TPF_Numeric::Arredondar(value, 2, true));
        value += 0.0137;
    }
}
BENCHMARK(BM_Arredondar);

void BM_ArredondarUnitPrice(benchmark::State &state)
{
    double value = 12.3456789012;
    for (auto _ : state) {
        benchmark::DoNotOptimize(TPF_Numeric::Arredondar(value, 10, true));
        value += 0.0000001;
    }
}
BENCHMARK(BM_ArredondarUnitPrice);

void BM_SemCaracteresEspeciais(benchmark::State &state)
{
    const QString text = QStringLiteral("Av. São João, 1.234 - Sala 5 (Edifício Ação & Cia.)");
    for (auto _ : state)
        benchmark::DoNotOptimize(TPF_String::SemCaracteresEspeciais(text));
}
BENCHMARK(BM_SemCaracteresEspeciais);

void BM_NroExtenso(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(TPF_Numeric::NroExtenso(1234567.89));
}
BENCHMARK(BM_NroExtenso);

void BM_Alinhar(benchmark::State &state)
{
    const QString text = QStringLiteral("CLIENTE EXEMPLO LTDA");
    for (auto _ : state)
        benchmark::DoNotOptimize(TPF_String::Alinhar(40, u' ', text, alnEsquerda));
}
BENCHMARK(BM_Alinhar);

} // namespace
