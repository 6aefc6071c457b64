// The memory dataset under the loads of business objects and grids: filling
// it, editing many rows, searching, sorting and snapshots.
#include "platform/db/DataSet.h"

#include <benchmark/benchmark.h>

#include <QVariant>
#include <memory>
#include <random>

using namespace nx::db;

namespace {

constexpr int kRows = 100000;

std::unique_ptr<DataSet> makeSchema()
{
    auto ds = std::make_unique<DataSet>();
    ds->FieldDefs().Add("ID", ftInteger);
    ds->FieldDefs().Add("RegSt", ftInteger);
    ds->FieldDefs().Add("DESCRICAO", ftString, 60);
    ds->FieldDefs().Add("QUANTIDADE", ftFloat);
    ds->FieldDefs().Add("VALOR_UNITARIO", ftCurrency);
    ds->FieldDefs().Add("DATA", ftDate);
    ds->CreateDataSet();
    return ds;
}

// Rows with shuffled keys, so that sorted views really move rows around.
std::unique_ptr<DataSet> makeFilled(int rows)
{
    auto ds = makeSchema();
    std::vector<int> keys(rows);
    for (int i = 0; i < rows; ++i)
        keys[i] = i + 1;
    std::shuffle(keys.begin(), keys.end(), std::mt19937(42));
    Field *id = ds->FieldByName("ID");
    Field *st = ds->FieldByName("RegSt");
    Field *desc = ds->FieldByName("DESCRICAO");
    Field *qtd = ds->FieldByName("QUANTIDADE");
    Field *valor = ds->FieldByName("VALOR_UNITARIO");
    Field *data = ds->FieldByName("DATA");
    ds->DisableControls();
    for (int i = 0; i < rows; ++i) {
        ds->Append();
        id->setAsInteger(keys[i]);
        st->setAsInteger(0);
        desc->setAsString(QStringLiteral("Produto %1").arg(keys[i]));
        qtd->setAsFloat(i % 17);
        valor->setAsCurrency(nx::rtl::Currency::fromRaw(i * 125));
        data->setAsDate(QDate(2024, 1, 1).addDays(i % 365));
        ds->Post();
    }
    ds->EnableControls();
    return ds;
}

} // namespace

static void BM_DataSetAppend100k(benchmark::State &state)
{
    for (auto _ : state) {
        auto ds = makeFilled(kRows);
        benchmark::DoNotOptimize(ds->RecordCount());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_DataSetAppend100k)->Unit(benchmark::kMillisecond);

static void BM_DataSetAppend100kByName(benchmark::State &state)
{
    for (auto _ : state) {
        auto ds = makeSchema();
        ds->DisableControls();
        for (int i = 0; i < kRows; ++i) {
            ds->Append();
            ds->FieldByName("ID")->setAsInteger(i);
            ds->FieldByName("RegSt")->setAsInteger(1);
            ds->FieldByName("DESCRICAO")->setAsString(QStringLiteral("Item"));
            ds->Post();
        }
        ds->EnableControls();
        benchmark::DoNotOptimize(ds->RecordCount());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_DataSetAppend100kByName)->Unit(benchmark::kMillisecond);

// Edits 10,000 rows of 100,000: the unsorted view keeps rows in place, the
// sorted one moves each edited row.
static void BM_DataSetEdit10k(benchmark::State &state)
{
    auto ds = makeFilled(kRows);
    if (state.range(0))
        ds->setIndexFieldNames("VALOR_UNITARIO");
    Field *valor = ds->FieldByName("VALOR_UNITARIO");
    Field *st = ds->FieldByName("RegSt");
    qint64 bump = 0;
    for (auto _ : state) {
        ds->First();
        for (int i = 0; i < 10000; ++i) {
            ds->setRecNo(1 + (i * 7919) % kRows);
            ds->Edit();
            valor->setAsCurrency(nx::rtl::Currency::fromRaw(++bump * 37 % 1000000));
            st->setAsInteger(2);
            ds->Post();
        }
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_DataSetEdit10k)->Arg(0)->Arg(1)->ArgNames({"sorted"})->Unit(benchmark::kMillisecond);

static void BM_DataSetLocate(benchmark::State &state)
{
    auto ds = makeFilled(kRows);
    if (state.range(0))
        ds->setIndexFieldNames("ID");
    int key = 1;
    for (auto _ : state) {
        key = key * 48271 % kRows + 1;
        benchmark::DoNotOptimize(ds->Locate("ID", key));
    }
}
BENCHMARK(BM_DataSetLocate)->Arg(0)->Arg(1)->ArgNames({"indexed"});

static void BM_DataSetSort(benchmark::State &state)
{
    static const char *const specs[] = {"ID", "DESCRICAO", "DESCRICAO:N", "DATA:D;ID"};
    auto ds = makeFilled(kRows);
    const QString spec = QLatin1String(specs[state.range(0)]);
    for (auto _ : state) {
        ds->setIndexFieldNames(spec);
        benchmark::DoNotOptimize(ds->RecNo());
    }
    state.SetLabel(specs[state.range(0)]);
}
BENCHMARK(BM_DataSetSort)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

static void BM_DataSetFilter(benchmark::State &state)
{
    auto ds = makeFilled(kRows);
    ds->setFiltered(true);
    bool flip = false;
    for (auto _ : state) {
        ds->setFilter((flip = !flip) ? QStringLiteral("(RegSt <> 3) and (QUANTIDADE = 5)") : QStringLiteral("(RegSt <> 3)"));
        benchmark::DoNotOptimize(ds->RecordCount());
    }
}
BENCHMARK(BM_DataSetFilter)->Unit(benchmark::kMillisecond);

static void BM_DataSetSaveToStream(benchmark::State &state)
{
    auto ds = makeFilled(kRows);
    size_t bytes = 0;
    for (auto _ : state) {
        const QByteArray saved = ds->SaveToBytes();
        bytes = saved.size();
        benchmark::DoNotOptimize(saved.data());
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_DataSetSaveToStream)->Unit(benchmark::kMillisecond);

static void BM_DataSetLoadFromStream(benchmark::State &state)
{
    auto ds = makeFilled(kRows);
    const QByteArray saved = ds->SaveToBytes();
    for (auto _ : state) {
        ds->LoadFromBytes(saved);
        benchmark::DoNotOptimize(ds->RecordCount());
    }
    state.SetBytesProcessed(state.iterations() * saved.size());
}
BENCHMARK(BM_DataSetLoadFromStream)->Unit(benchmark::kMillisecond);

static void BM_DataSetCopy(benchmark::State &state)
{
    auto source = makeFilled(kRows);
    DataSet target;
    for (auto _ : state) {
        target.CopyDataSet(source.get(), coRestart);
        benchmark::DoNotOptimize(target.RecordCount());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_DataSetCopy)->Unit(benchmark::kMillisecond);

// Why rows hold cells and not QVariants: building and copying a row of six
// values, as every edit buffer and post does.
static void BM_RowOfCells(benchmark::State &state)
{
    const QString text = QStringLiteral("Produto 123");
    for (auto _ : state) {
        std::vector<Cell> row{Cell(qint64(1)), Cell(qint64(0)), Cell(text), Cell(2.5), Cell(qint64(12345)), Cell()};
        std::vector<Cell> copy = row;
        benchmark::DoNotOptimize(copy.data());
    }
}
BENCHMARK(BM_RowOfCells);

static void BM_RowOfVariants(benchmark::State &state)
{
    const QString text = QStringLiteral("Produto 123");
    for (auto _ : state) {
        std::vector<QVariant> row{QVariant(1), QVariant(0), QVariant(text), QVariant(2.5), QVariant(qint64(12345)), QVariant()};
        std::vector<QVariant> copy = row;
        benchmark::DoNotOptimize(copy.data());
    }
}
BENCHMARK(BM_RowOfVariants);
