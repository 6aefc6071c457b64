// Throughput of the document validators and ciphers that run per row when
// lists of parties, products or stored settings are checked in bulk.
#include "util/PF_CMC7.h"
#include "util/PF_Criptografia.h"
#include "util/PF_Validacao.h"

#include <benchmark/benchmark.h>

static void BM_CNPJ_CPF_Valido(benchmark::State &state)
{
    const QString cnpj = QStringLiteral("12.ABC.345/01DE-35");
    for (auto _ : state)
        benchmark::DoNotOptimize(TPF_Validacao::CNPJ_CPF_Valido(cnpj));
}
BENCHMARK(BM_CNPJ_CPF_Valido);

static void BM_InscricaoValida(benchmark::State &state)
{
    const QString ie = QStringLiteral("062.307.904/0081");
    const QString uf = QStringLiteral("MG");
    for (auto _ : state)
        benchmark::DoNotOptimize(TPF_Validacao::InscricaoValida(ie, uf));
}
BENCHMARK(BM_InscricaoValida);

static void BM_Ean13(benchmark::State &state)
{
    const QString codigo = QStringLiteral("7891000315507");
    for (auto _ : state)
        benchmark::DoNotOptimize(TPF_Validacao::Ean(codigo));
}
BENCHMARK(BM_Ean13);

static void BM_CMC7Validar(benchmark::State &state)
{
    const QString linha = QStringLiteral("<00100122<0180000075>300000003459:");
    for (auto _ : state)
        benchmark::DoNotOptimize(TPF_CMC7::Validar(linha));
}
BENCHMARK(BM_CMC7Validar);

static void BM_DescriptografarAES256(benchmark::State &state)
{
    const QString chave = QStringLiteral("0123456789abcdef0123456789abcdef");
    const QString cifrado = TPF_Criptografia::CriptografarAES256(QString(int(state.range(0)), QLatin1Char('x')), chave);
    for (auto _ : state)
        benchmark::DoNotOptimize(TPF_Criptografia::DescriptografarAES256(cifrado, chave));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DescriptografarAES256)->Arg(32)->Arg(4096);

static void BM_CriptografarSenha(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(TPF_Criptografia::CriptografarSenha(QStringLiteral("senha"), QStringLiteral("abc123def")));
}
BENCHMARK(BM_CriptografarSenha);
