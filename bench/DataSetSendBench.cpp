// The change-logging dataset over 100,000 rows: loading them, editing
// 10,000, sending the changes, and locating rows by key and by index. The
// sends run beside the same statements executed straight through the
// platform layer, and report how much the dataset adds to that time
// ("overhead": dataset time / platform time - 1, on the wall clock;
// "overhead_cpu" the same on the CPU time of the thread, where the embedded
// engine does its work, and which a busy machine disturbs less).
#include "common/ConfiguracaoInstalacao.h"
#include "data/AbsDataBase.h"
#include "data/AbsDtSet.h"
#include "data/AbsTransaction.h"
#include "data/PF_DataBase.h"
#include "platform/db/Field.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/settings/Paths.h"
#include "support/TempDatabase.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <random>

#include <time.h>

namespace {

constexpr int kLinhas = 100000;
constexpr int kAlteradas = 10000;

void executar(nx::fb::Attachment &att, const QString &sql)
{
    nx::fb::Transaction tr(att);
    tr.start();
    nx::fb::Statement st(tr, sql);
    st.execute(tr);
    tr.commit();
}

struct Ambiente {
    QTemporaryDir pasta;
    std::unique_ptr<nx::test::TempDatabase> banco;
    std::unique_ptr<TAbsDataBase> db;
    std::unique_ptr<TAbsTransaction> tr;
    TAbsDefTabela def;
    std::unique_ptr<TAbsDtSet> ds;

    Ambiente()
    {
        nx::Paths::SetBaseFolder(pasta.path());
        TConfiguracaoInstalacao::Criar(nx::Paths::InstallSettingsFile(), TConfiguracaoInstalacao::GerarSegredos());
        banco = std::make_unique<nx::test::TempDatabase>();
        auto &att = banco->attachment();
        executar(att, QStringLiteral("create table CLIENTE (ID integer not null primary key, NOME varchar(60), "
                                     "VALOR numeric(18,2), QUANDO timestamp)"));
        executar(att, QStringLiteral("execute block as declare i integer = 1; begin "
                                     "while (i <= %1) do begin "
                                     "insert into CLIENTE values (:i, 'Cliente número ' || :i, :i * 1.25, "
                                     "dateadd(:i minute to timestamp '2024-01-01 08:00:00')); i = i + 1; end end")
                          .arg(kLinhas));
        db = std::make_unique<TAbsDataBase>();
        TConexao c;
        c.Alias = banco->path();
        c.User = QStringLiteral("SYSDBA");
        db->Conectar(c);
        tr = db->GetNewAbsTransaction();
        def.TableName = QStringLiteral("CLIENTE");
        def.PrimaryKeys = {QStringLiteral("ID")};
        def.Fields = {QStringLiteral("ID"), QStringLiteral("NOME"), QStringLiteral("VALOR"), QStringLiteral("QUANDO")};
        def.DataBase = db.get();
        def.Transaction = tr.get();
        def.SQL_Select = QStringLiteral("select * from CLIENTE where ID > ?");
        def.SQL_Insert = TPF_DataBase::GetSQLInsert(def);
        def.SQL_Update = TPF_DataBase::GetSQLUpdate(def);
        def.SQL_Delete = TPF_DataBase::GetSQLDelete(def);
        ds = std::make_unique<TAbsDtSet>();
        ds->CreateDataSet(def);
        ds->LoadOfDB({-1});
    }
};

Ambiente &ambiente()
{
    static Ambiente a;
    return a;
}

double cpuDaThread()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + t.tv_nsec / 1e9;
}

// Wall-clock and CPU seconds of one measured stretch.
struct Medida {
    double parede = 0, cpu = 0;
    Medida &operator+=(const Medida &m)
    {
        parede += m.parede;
        cpu += m.cpu;
        return *this;
    }
};

template <class F>
Medida medir(F f)
{
    QElapsedTimer relogio;
    relogio.start();
    const double cpu0 = cpuDaThread();
    f();
    return {relogio.nsecsElapsed() / 1e9, cpuDaThread() - cpu0};
}

void informar(benchmark::State &state, const Medida &dataSet, const Medida &direto)
{
    const double n = double(state.iterations());
    state.counters["dataset_ms"] = 1000 * dataSet.parede / n;
    state.counters["platform_ms"] = 1000 * direto.parede / n;
    state.counters["overhead"] = dataSet.parede / direto.parede - 1;
    state.counters["dataset_cpu_ms"] = 1000 * dataSet.cpu / n;
    state.counters["platform_cpu_ms"] = 1000 * direto.cpu / n;
    state.counters["overhead_cpu"] = dataSet.cpu / direto.cpu - 1;
}

// The platform layer alone: one prepared statement, executed per row.
Medida enviarDireto(const QString &sql, int primeiro, int quantos, int rodada)
{
    nx::fb::Attachment &att = ambiente().db->Attachment();
    QElapsedTimer relogio;
    relogio.start();
    const double cpu0 = cpuDaThread();
    nx::fb::Transaction tr(att);
    tr.start();
    nx::fb::Statement st(tr, sql);
    for (int i = 0; i < quantos; ++i) {
        const int id = primeiro + i;
        st.setParam(QStringLiteral("ID"), id);
        st.setParam(QStringLiteral("NOME"), QStringLiteral("Direto %1 %2").arg(rodada).arg(id));
        st.setParam(QStringLiteral("VALOR"), nx::fb::Decimal{qint64(id) * 100 + rodada, 2});
        st.setParam(QStringLiteral("QUANDO"), QDateTime(QDate(2025, 1, 1), QTime(12, 0)));
        st.execute(tr);
    }
    tr.commit();
    return {relogio.nsecsElapsed() / 1e9, cpuDaThread() - cpu0};
}

void editar(TAbsDtSet &ds, int primeiro, int quantos, int rodada)
{
    nx::db::Field *nome = ds.FieldByName(QStringLiteral("NOME"));
    nx::db::Field *valor = ds.FieldByName(QStringLiteral("VALOR"));
    for (int id = primeiro; id < primeiro + quantos; ++id) {
        ds.Locate(QStringLiteral("ID"), id);
        ds.Edit();
        nome->setAsString(QStringLiteral("Conjunto %1 %2").arg(rodada).arg(id));
        valor->setAsCurrency(nx::rtl::Currency::fromRaw(qint64(id) * 10000 + rodada));
        ds.Post();
    }
}

void BM_LoadOfDB_100k(benchmark::State &state)
{
    TAbsDtSet &ds = *ambiente().ds;
    for (auto _ : state) {
        ds.LoadOfDB({-1});
        if (ds.RecordCount() != kLinhas)
            state.SkipWithError("wrong row count");
    }
    state.SetItemsProcessed(state.iterations() * kLinhas);
}
BENCHMARK(BM_LoadOfDB_100k)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Edit10k_IndexedByKey(benchmark::State &state)
{
    TAbsDtSet &ds = *ambiente().ds;
    ds.IndexAdd(QStringLiteral("IDX_ID"), QStringLiteral("ID"));
    int rodada = 0;
    for (auto _ : state)
        editar(ds, 1, kAlteradas, ++rodada);
    ds.ClearIndex();
    state.SetItemsProcessed(state.iterations() * kAlteradas);
}
BENCHMARK(BM_Edit10k_IndexedByKey)->Unit(benchmark::kMillisecond)->Iterations(3);

// Each round edits 10,000 rows spread over the 100,000, sends them, and runs
// the same updates on 10,000 other rows through the platform layer.
void BM_SendUpdates10k_VsPlatform(benchmark::State &state)
{
    TAbsDtSet &ds = *ambiente().ds;
    ds.IndexAdd(QStringLiteral("IDX_ID"), QStringLiteral("ID"));
    Medida totalDataSet, totalDireto;
    int rodada = 0;
    for (auto _ : state) {
        ++rodada;
        state.PauseTiming();
        editar(ds, 20001, kAlteradas, rodada);
        state.ResumeTiming();
        totalDataSet += medir([&] { ds.SendToDB(); });
        state.PauseTiming();
        totalDireto += enviarDireto(ambiente().def.SQL_Update, 40001, kAlteradas, rodada);
        state.ResumeTiming();
    }
    ds.ClearIndex();
    informar(state, totalDataSet, totalDireto);
    state.SetItemsProcessed(state.iterations() * kAlteradas);
}
BENCHMARK(BM_SendUpdates10k_VsPlatform)->Unit(benchmark::kMillisecond)->Iterations(5);

// New rows: 10,000 appended and sent against 10,000 direct inserts; both
// are removed again outside the measure.
void BM_SendInserts10k_VsPlatform(benchmark::State &state)
{
    TAbsDtSet &ds = *ambiente().ds;
    Medida totalDataSet, totalDireto;
    int rodada = 0;
    nx::db::Field *id = ds.FieldByName(QStringLiteral("ID"));
    nx::db::Field *nome = ds.FieldByName(QStringLiteral("NOME"));
    for (auto _ : state) {
        ++rodada;
        state.PauseTiming();
        for (int i = 0; i < kAlteradas; ++i) {
            ds.Append();
            id->setAsInteger(200001 + i);
            nome->setAsString(QStringLiteral("Novo %1").arg(i));
            ds.Post();
        }
        state.ResumeTiming();
        totalDataSet += medir([&] { ds.SendToDB(); });
        state.PauseTiming();
        totalDireto += enviarDireto(ambiente().def.SQL_Insert, 300001, kAlteradas, rodada);
        executar(ambiente().db->Attachment(), QStringLiteral("delete from CLIENTE where ID > 200000"));
        ds.LoadOfDB({-1});
        state.ResumeTiming();
    }
    informar(state, totalDataSet, totalDireto);
    state.SetItemsProcessed(state.iterations() * kAlteradas);
}
BENCHMARK(BM_SendInserts10k_VsPlatform)->Unit(benchmark::kMillisecond)->Iterations(3);

void localizar(benchmark::State &state, bool indexado)
{
    TAbsDtSet &ds = *ambiente().ds;
    if (indexado)
        ds.IndexAdd(QStringLiteral("IDX_ID"), QStringLiteral("ID"));
    std::mt19937 aleatorio(42);
    std::uniform_int_distribution<int> chaves(1, kLinhas);
    for (auto _ : state) {
        if (!ds.Locate(QStringLiteral("ID"), chaves(aleatorio)))
            state.SkipWithError("not found");
    }
    ds.ClearIndex();
}

void BM_LocateByKey_100k(benchmark::State &state) { localizar(state, false); }
BENCHMARK(BM_LocateByKey_100k)->Unit(benchmark::kMicrosecond);

void BM_LocateByIndex_100k(benchmark::State &state) { localizar(state, true); }
BENCHMARK(BM_LocateByIndex_100k)->Unit(benchmark::kMicrosecond);

} // namespace
