// The change-logging dataset over 100,000 rows: loading them, editing
// 10,000, locating rows by key and by index, and sending 10,000 inserted,
// updated or deleted rows side by side with the raw Firebird interfaces
// running the same statement text over 10,000 other rows (see SideBySide.h
// for the counters). The sends run on the embedded engine and, when a
// server was started for the run (NX_FB_HOST, scripts/firebird-server.sh),
// over TCP/IP as well.
#include "RawFirebird.h"
#include "SideBySide.h"
#include "common/ConfiguracaoInstalacao.h"
#include "data/AbsDataBase.h"
#include "data/AbsDtSet.h"
#include "data/AbsTransaction.h"
#include "data/PF_DataBase.h"
#include "platform/db/Field.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/settings/Paths.h"
#include "support/FirebirdServer.h"
#include "support/TempDatabase.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <map>
#include <random>

namespace {

constexpr int kLinhas = 100000;
constexpr int kAlteradas = 10000;
// The rows our side changes and the rows the raw side changes: the same
// number, in the same table, never the same rows.
constexpr int kNossas = 20001;
constexpr int kCruas = 40001;
constexpr int kNovasNossas = 200001;
constexpr int kNovasCruas = 300001;

void executar(nx::fb::Attachment &att, const QString &sql)
{
    nx::fb::Transaction tr(att);
    tr.start();
    nx::fb::Statement st(tr, sql);
    st.execute(tr);
    tr.commit();
}

QString inserirLinhas(int pPrimeiro, int pUltimo)
{
    return QStringLiteral("execute block as declare i integer = %1; begin "
                          "while (i <= %2) do begin "
                          "insert into CLIENTE values (:i, 'Cliente número ' || :i, :i * 1.25, "
                          "dateadd(:i minute to timestamp '2024-01-01 08:00:00')); i = i + 1; end end")
        .arg(pPrimeiro)
        .arg(pUltimo);
}

enum class Caminho { Embarcado, Servidor };

struct Ambiente {
    QTemporaryDir pasta;
    std::unique_ptr<nx::test::TempDatabase> local;
    std::unique_ptr<TAbsDataBase> db;
    std::unique_ptr<TAbsTransaction> tr;
    TAbsDefTabela def;
    std::unique_ptr<TAbsDtSet> ds;
    std::unique_ptr<rawfb::Client> cru;

    explicit Ambiente(Caminho pCaminho)
    {
        nx::Paths::SetBaseFolder(pasta.path());
        TConfiguracaoInstalacao::Criar(nx::Paths::InstallSettingsFile(), TConfiguracaoInstalacao::GerarSegredos());
        nx::fb::ConnectParams params;
        if (pCaminho == Caminho::Servidor) {
            const auto servidor = nx::test::FirebirdServer::fromEnvironment();
            params = servidor->newDatabase(QStringLiteral("bench_send"));
            nx::fb::Attachment criar;
            criar.createDatabase(params);
            criar.detach();
        } else {
            local = std::make_unique<nx::test::TempDatabase>();
            params = local->params();
        }
        db = std::make_unique<TAbsDataBase>();
        TConexao c;
        c.IP = params.host;
        c.Porta = params.port;
        c.Alias = params.database;
        c.User = params.user;
        c.Senha = params.password;
        db->Conectar(c);
        auto &att = db->Attachment();
        executar(att, QStringLiteral("create table CLIENTE (ID integer not null primary key, NOME varchar(60), "
                                     "VALOR numeric(18,2), QUANDO timestamp)"));
        executar(att, inserirLinhas(1, kLinhas));
        tr = db->GetNewAbsTransaction();
        def.TableName = QStringLiteral("CLIENTE");
        def.PrimaryKeys = {QStringLiteral("ID")};
        def.Fields = {QStringLiteral("ID"), QStringLiteral("NOME"), QStringLiteral("VALOR"), QStringLiteral("QUANDO")};
        def.DataBase = db.get();
        def.Transaction = tr.get();
        def.SQL_Select = QStringLiteral("select * from CLIENTE where ID > ?");
        TPF_DataBase::DerivarComandos(def);
        ds = std::make_unique<TAbsDtSet>();
        ds->CreateDataSet(def);
        cru = std::make_unique<rawfb::Client>(att.handle());
        recomecar();
    }
    ~Ambiente()
    {
        ds.reset();
        cru.reset();
        if (!local)
            db->Attachment().dropDatabase();
    }

    // Every benchmark starts from the 100,000 stored rows, without an index
    // and without changes left by the one before.
    void recomecar()
    {
        executar(db->Attachment(), QStringLiteral("delete from CLIENTE where ID > %1").arg(kLinhas));
        ds->ClearIndex();
        ds->LoadOfDB({-1});
    }
};

std::map<Caminho, std::unique_ptr<Ambiente>> &ambientes()
{
    static std::map<Caminho, std::unique_ptr<Ambiente>> todos;
    return todos;
}

// The environment of the path, or null (with the benchmark skipped) when
// that path has no server in this run.
Ambiente *ambiente(benchmark::State &state, Caminho pCaminho = Caminho::Embarcado)
{
    if (pCaminho == Caminho::Servidor && !nx::test::FirebirdServer::fromEnvironment()) {
        state.SkipWithError("NX_FB_HOST is not set: no Firebird server for this run");
        return nullptr;
    }
    auto &a = ambientes()[pCaminho];
    if (!a)
        a = std::make_unique<Ambiente>(pCaminho);
    a->recomecar();
    return a.get();
}

QString nome(int pRodada, int pId) { return QStringLiteral("Conjunto %1 %2").arg(pRodada).arg(pId); }
qint64 centavos(int pRodada, int pId) { return qint64(pId) * 100 + pRodada; }
const QDate kDia(2025, 1, 1);
const QTime kHora(12, 0);

// The values a round gives a row of ours.
void preencher(TAbsDtSet &ds, int rodada, int id)
{
    ds.FieldByName(QStringLiteral("NOME"))->setAsString(nome(rodada, id));
    ds.FieldByName(QStringLiteral("VALOR"))->setAsCurrency(nx::rtl::Currency::fromRaw(centavos(rodada, id) * 100));
    ds.FieldByName(QStringLiteral("QUANDO"))->setAsDateTime(QDateTime(kDia, kHora));
}

void editar(TAbsDtSet &ds, int primeiro, int quantos, int rodada)
{
    for (int id = primeiro; id < primeiro + quantos; ++id) {
        ds.Locate(QStringLiteral("ID"), id);
        ds.Edit();
        preencher(ds, rodada, id);
        ds.Post();
    }
}

void incluir(TAbsDtSet &ds, int primeiro, int quantos, int rodada)
{
    for (int id = primeiro; id < primeiro + quantos; ++id) {
        ds.Append();
        ds.FieldByName(QStringLiteral("ID"))->setAsInteger(id);
        preencher(ds, rodada, id);
        ds.Post();
    }
}

void excluir(TAbsDtSet &ds, int primeiro, int quantos)
{
    for (int id = primeiro; id < primeiro + quantos; ++id) {
        ds.Locate(QStringLiteral("ID"), id);
        ds.Delete();
    }
}

// The values of the raw side's rows, one per name of its statement.
std::vector<std::vector<rawfb::Param>> valoresCrus(const QStringList &pNomes, int primeiro, int quantos, int rodada)
{
    std::vector<std::vector<rawfb::Param>> linhas(static_cast<std::size_t>(quantos));
    for (int i = 0; i < quantos; ++i) {
        const int id = primeiro + i;
        for (const QString &n : pNomes) {
            if (n == QLatin1String("ID"))
                linhas[i].push_back(rawfb::Param::of(qint64(id)));
            else if (n == QLatin1String("NOME"))
                linhas[i].push_back(rawfb::Param::of(nome(rodada, id)));
            else if (n == QLatin1String("VALOR"))
                linhas[i].push_back(rawfb::Param::of(centavos(rodada, id)));
            else
                linhas[i].push_back(rawfb::Param::of(kDia, kHora));
        }
    }
    return linhas;
}

void enviarCru(rawfb::Client &c, rawfb::NamedStatement &st, const std::vector<std::vector<rawfb::Param>> &linhas)
{
    Firebird::ITransaction *tx = c.start();
    for (const auto &linha : linhas)
        st.execute(tx, linha);
    c.commit(tx);
}

enum class Envio { Insercoes, Alteracoes, Exclusoes };

// One comparison: each round changes 10,000 rows of the dataset and sends
// them, and runs the same statement on 10,000 other rows through the raw
// interfaces; what a round added or removed is put back outside the timing.
void compararEnvio(benchmark::State &state, Envio pEnvio, Caminho pCaminho)
{
    Ambiente *amb = ambiente(state, pCaminho);
    if (!amb)
        return;
    TAbsDtSet &ds = *amb->ds;
    const TAbsDefTabela &def = amb->def;
    const QString &sql = pEnvio == Envio::Insercoes ? def.SQL_Insert
                       : pEnvio == Envio::Alteracoes ? def.SQL_Update
                                                     : def.SQL_Delete;
    rawfb::NamedStatement cru(*amb->cru, sql);
    ds.IndexAdd(QStringLiteral("IDX_ID"), QStringLiteral("ID"));
    // The changes of a round on our side; the values of the raw side's.
    const auto mudar = [&](int rodada) {
        const bool novas = pEnvio == Envio::Insercoes;
        switch (pEnvio) {
        case Envio::Insercoes: incluir(ds, kNovasNossas, kAlteradas, rodada); break;
        case Envio::Alteracoes: editar(ds, kNossas, kAlteradas, rodada); break;
        case Envio::Exclusoes: excluir(ds, kNossas, kAlteradas); break;
        }
        return valoresCrus(cru.names(), novas ? kNovasCruas : kCruas, kAlteradas, rodada);
    };
    // What a round added or removed goes back, outside the timing.
    const auto desfazer = [&] {
        if (pEnvio == Envio::Alteracoes)
            return;
        executar(amb->db->Attachment(), QStringLiteral("delete from CLIENTE where ID > %1").arg(kLinhas));
        if (pEnvio == Envio::Exclusoes) {
            executar(amb->db->Attachment(), inserirLinhas(kNossas, kNossas + kAlteradas - 1));
            executar(amb->db->Attachment(), inserirLinhas(kCruas, kCruas + kAlteradas - 1));
        }
        ds.LoadOfDB({-1});
    };
    // Round 0, outside the timing, prepares our statements, as the raw side
    // prepared its own before.
    {
        const auto linhas = mudar(0);
        ds.SendToDB();
        enviarCru(*amb->cru, cru, linhas);
        desfazer();
    }
    nx::bench::SideBySide lado;
    int rodada = 0;
    for (auto _ : state) {
        const auto linhas = mudar(++rodada);
        state.SetIterationTime(
            lado.round([&] { ds.SendToDB(); }, [&] { enviarCru(*amb->cru, cru, linhas); }).wall);
        desfazer();
    }
    ds.ClearIndex();
    lado.report(state);
    state.SetItemsProcessed(state.iterations() * kAlteradas);
}

void comparar(benchmark::State &state, Envio pEnvio, Caminho pCaminho)
{
    rawfb::guarded(state, [&] { compararEnvio(state, pEnvio, pCaminho); });
}

void BM_LoadOfDB_100k(benchmark::State &state)
{
    Ambiente *amb = ambiente(state);
    for (auto _ : state) {
        amb->ds->LoadOfDB({-1});
        if (amb->ds->RecordCount() != kLinhas)
            state.SkipWithError("wrong row count");
    }
    state.SetItemsProcessed(state.iterations() * kLinhas);
}
BENCHMARK(BM_LoadOfDB_100k)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Edit10k_IndexedByKey(benchmark::State &state)
{
    TAbsDtSet &ds = *ambiente(state)->ds;
    ds.IndexAdd(QStringLiteral("IDX_ID"), QStringLiteral("ID"));
    int rodada = 0;
    for (auto _ : state)
        editar(ds, 1, kAlteradas, ++rodada);
    state.SetItemsProcessed(state.iterations() * kAlteradas);
}
BENCHMARK(BM_Edit10k_IndexedByKey)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DataSetSend_Updates10k(benchmark::State &state)
{
    comparar(state, Envio::Alteracoes, Caminho(state.range(0)));
}
void BM_DataSetSend_Inserts10k(benchmark::State &state)
{
    comparar(state, Envio::Insercoes, Caminho(state.range(0)));
}
void BM_DataSetSend_Deletes10k(benchmark::State &state)
{
    comparar(state, Envio::Exclusoes, Caminho(state.range(0)));
}
// Argument 0: the embedded engine; 1: the server over TCP/IP.
BENCHMARK(BM_DataSetSend_Inserts10k)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(6);
BENCHMARK(BM_DataSetSend_Updates10k)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(6);
BENCHMARK(BM_DataSetSend_Deletes10k)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(6);

void localizar(benchmark::State &state, bool indexado)
{
    TAbsDtSet &ds = *ambiente(state)->ds;
    if (indexado)
        ds.IndexAdd(QStringLiteral("IDX_ID"), QStringLiteral("ID"));
    std::mt19937 aleatorio(42);
    std::uniform_int_distribution<int> chaves(1, kLinhas);
    for (auto _ : state) {
        if (!ds.Locate(QStringLiteral("ID"), chaves(aleatorio)))
            state.SkipWithError("not found");
    }
}

void BM_LocateByKey_100k(benchmark::State &state) { localizar(state, false); }
BENCHMARK(BM_LocateByKey_100k)->Unit(benchmark::kMicrosecond);

void BM_LocateByIndex_100k(benchmark::State &state) { localizar(state, true); }
BENCHMARK(BM_LocateByIndex_100k)->Unit(benchmark::kMicrosecond);

} // namespace
