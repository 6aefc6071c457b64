// Lookups with and without the cache, and reading 10,000 rows through the
// data layer's query against the platform layer's statement.
#include "common/ConfiguracaoInstalacao.h"
#include "data/AbsDataBase.h"
#include "data/AbsQuery.h"
#include "data/AbsTransaction.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/settings/Paths.h"
#include "support/TempDatabase.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kLinhas = 10000;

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

    Ambiente()
    {
        nx::Paths::SetBaseFolder(pasta.path());
        TConfiguracaoInstalacao::Criar(nx::Paths::InstallSettingsFile(), TConfiguracaoInstalacao::GerarSegredos());
        banco = std::make_unique<nx::test::TempDatabase>();
        auto &att = banco->attachment();
        executar(att, QStringLiteral("create table CADASTRO (ID integer not null primary key, NOME varchar(60), "
                                     "VALOR numeric(18,2), QUANDO timestamp)"));
        executar(att, QStringLiteral("execute block as declare i integer = 1; begin "
                                     "while (i <= %1) do begin "
                                     "insert into CADASTRO values (:i, 'Cliente número ' || :i, :i * 1.25, "
                                     "dateadd(:i minute to timestamp '2024-01-01 08:00:00')); i = i + 1; end end")
                          .arg(kLinhas));
        db = std::make_unique<TAbsDataBase>();
        TConexao c;
        c.Alias = banco->path();
        c.User = QStringLiteral("SYSDBA");
        db->Conectar(c);
    }
};

Ambiente &ambiente()
{
    static Ambiente a;
    return a;
}

void BM_GetLookupCached(benchmark::State &state)
{
    TAbsDataBase &db = *ambiente().db;
    int chave = 0;
    for (auto _ : state) {
        chave = chave % 50 + 1;
        benchmark::DoNotOptimize(db.GetLookup(chave, QStringLiteral("ID"), QStringLiteral("CADASTRO"), QStringLiteral("NOME")));
    }
}
BENCHMARK(BM_GetLookupCached);

void BM_GetLookupUncached(benchmark::State &state)
{
    TAbsDataBase &db = *ambiente().db;
    int chave = 0;
    for (auto _ : state) {
        chave = chave % kLinhas + 1;
        benchmark::DoNotOptimize(db.GetLookup(chave, QStringLiteral("ID"), QStringLiteral("CADASTRO"),
                                              QStringLiteral("NOME"), {}, nullptr, false));
    }
}
BENCHMARK(BM_GetLookupUncached);

const QString kSelect = QStringLiteral("select ID, NOME, VALOR, QUANDO from CADASTRO");

void lerComQuery(benchmark::State &state, bool unidirecional)
{
    TAbsDataBase &db = *ambiente().db;
    std::unique_ptr<TAbsTransaction> tr(db.GetNewAbsTransactionReadOnly());
    std::unique_ptr<TAbsQuery> q(tr->GetNewAbsQuery());
    q->setUniDirectional(unidirecional);
    q->SQL().setText(kSelect);
    for (auto _ : state) {
        tr->StartTransaction();
        q->Open();
        qint64 soma = 0;
        int linhas = 0;
        for (; !q->Eof(); q->Next()) {
            soma += q->FieldByName(QStringLiteral("ID")).AsInteger();
            benchmark::DoNotOptimize(q->FieldByName(QStringLiteral("NOME")).Value());
            benchmark::DoNotOptimize(q->FieldByName(QStringLiteral("VALOR")).AsDecimal());
            benchmark::DoNotOptimize(q->FieldByName(QStringLiteral("QUANDO")).AsDateTime());
            ++linhas;
        }
        q->Close();
        tr->Commit();
        if (linhas != kLinhas)
            state.SkipWithError("wrong row count");
        benchmark::DoNotOptimize(soma);
    }
    state.SetItemsProcessed(state.iterations() * kLinhas);
}

void BM_Fetch10k_TAbsQuery(benchmark::State &state)
{
    lerComQuery(state, false);
}
BENCHMARK(BM_Fetch10k_TAbsQuery)->Unit(benchmark::kMillisecond);

void BM_Fetch10k_TAbsQueryUniDirectional(benchmark::State &state)
{
    lerComQuery(state, true);
}
BENCHMARK(BM_Fetch10k_TAbsQueryUniDirectional)->Unit(benchmark::kMillisecond);

void BM_Fetch10k_PlatformStatement(benchmark::State &state)
{
    nx::fb::Attachment &att = ambiente().db->Attachment();
    nx::fb::Transaction tr(att, nx::fb::TransactionOptions::readOnlyCommitted());
    tr.start();
    nx::fb::Statement st(tr, kSelect);
    tr.commit();
    for (auto _ : state) {
        tr.start();
        st.openCursor(tr);
        qint64 soma = 0;
        int linhas = 0;
        while (st.fetch()) {
            soma += st.value(0).toInt();
            benchmark::DoNotOptimize(st.value(1));
            benchmark::DoNotOptimize(st.value(2).toDecimal());
            benchmark::DoNotOptimize(st.value(3).toDateTime());
            ++linhas;
        }
        tr.commit();
        if (linhas != kLinhas)
            state.SkipWithError("wrong row count");
        benchmark::DoNotOptimize(soma);
    }
    state.SetItemsProcessed(state.iterations() * kLinhas);
}
BENCHMARK(BM_Fetch10k_PlatformStatement)->Unit(benchmark::kMillisecond);

} // namespace
