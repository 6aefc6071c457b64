// Saving and loading a document tree of 1 order, 200 items and 400 lots
// through the business objects, against the platform layer's prepared
// inserts of the same rows in one transaction.
#include "common/ConfiguracaoInstalacao.h"
#include "data/AbsDataBase.h"
#include "data/BaseSistemaTerceiroNivel.h"
#include "platform/db/Field.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/settings/Paths.h"
#include "support/Migrations.h"
#include "support/TempDatabase.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kItens = 200;
constexpr int kLotesPorItem = 2;

void executarCom(nx::fb::Statement &st, nx::fb::Transaction &tr, std::initializer_list<nx::fb::Value> valores)
{
    int i = 0;
    for (const nx::fb::Value &v : valores)
        st.setParam(i++, v);
    st.execute(tr);
}

void executar(nx::fb::Attachment &att, const QString &sql)
{
    nx::fb::Transaction tr(att);
    tr.start();
    nx::fb::Statement st(tr, sql);
    st.execute(tr);
    tr.commit();
}

class TBenchPedido : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override
    {
        Def().TableName = QStringLiteral("BO_PEDIDO");
        Def().Generator = QStringLiteral("GEN_BO_PEDIDO");
        Def().GeneratorField = QStringLiteral("ID");
        DefineChavePrimaria({QStringLiteral("ID")});
        Def().SQL_Select = QStringLiteral("select * from BO_PEDIDO where ID = ?");
        TBaseSistema::CreateBefore();
    }
};

class TBenchItem : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override
    {
        Def().TableName = QStringLiteral("BO_ITEM");
        Def().Generator = QStringLiteral("GEN_BO_ITEM");
        Def().GeneratorField = QStringLiteral("ID");
        DefineChavePrimaria({QStringLiteral("ID")});
        Def().FieldKeyMaster = QStringLiteral("ID");
        Def().FieldKeyDetail = QStringLiteral("FK_PEDIDO");
        Def().SQL_Select = QStringLiteral("select * from BO_ITEM where FK_PEDIDO = ? order by ID");
        TBaseSistema::CreateBefore();
    }
};

class TBenchLote : public TBaseSistemaTerceiroNivel {
public:
    using TBaseSistemaTerceiroNivel::TBaseSistemaTerceiroNivel;

protected:
    void CreateBefore() override
    {
        Def().TableName = QStringLiteral("BO_LOTE");
        Def().Generator = QStringLiteral("GEN_BO_LOTE");
        Def().GeneratorField = QStringLiteral("ID");
        DefineChavePrimaria({QStringLiteral("ID")});
        Def().FieldKeyMaster = QStringLiteral("ID");
        Def().FieldKeyDetail = QStringLiteral("FK_ITEM");
        Def().SQL_Select = QStringLiteral(
            "select L.* from BO_LOTE L join BO_ITEM I on I.ID = L.FK_ITEM where I.FK_PEDIDO = ? order by L.ID");
        TBaseSistemaTerceiroNivel::CreateBefore();
    }
};

struct Ambiente {
    QTemporaryDir pasta;
    std::unique_ptr<nx::test::TempDatabase> banco;
    std::unique_ptr<TAbsDataBase> db;
    int ultimoPedido = 0;

    Ambiente()
    {
        nx::Paths::SetBaseFolder(pasta.path());
        TConfiguracaoInstalacao::Criar(nx::Paths::InstallSettingsFile(), TConfiguracaoInstalacao::GerarSegredos());
        nx::test::TempDatabase::Options opcoes;
        opcoes.afterCreate = nx::test::applyBaseMigrations; // the generator procedures
        banco = std::make_unique<nx::test::TempDatabase>(opcoes);
        auto &att = banco->attachment();
        for (const char *sql : {
                 "create table BO_PEDIDO (ID integer not null primary key, CLIENTE varchar(60), TOTAL numeric(18,2))",
                 "create table BO_ITEM (ID integer not null primary key, FK_PEDIDO integer, DESCRICAO varchar(60), "
                 "QTDE numeric(18,4), VALOR numeric(18,2))",
                 "create table BO_LOTE (ID integer not null primary key, FK_ITEM integer, LOTE varchar(20), "
                 "QTDE numeric(18,4))",
                 "create generator GEN_BO_PEDIDO", "create generator GEN_BO_ITEM", "create generator GEN_BO_LOTE"})
            executar(att, QString::fromLatin1(sql));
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

struct Arvore {
    std::unique_ptr<TBenchPedido> pedido;
    TBenchItem *itens;
    TBenchLote *lotes;
    explicit Arvore(TAbsDataBase *db)
        : pedido(makeUnique<TBenchPedido>(db)), itens(make<TBenchItem>(pedido.get())),
          lotes(make<TBenchLote>(itens))
    {
    }
};

void preencher(Arvore &a)
{
    a.pedido->Incluir();
    a.pedido->Campo(QStringLiteral("CLIENTE"))->setAsString(QStringLiteral("Cliente"));
    a.pedido->Gravar();
    for (int i = 0; i < kItens; ++i) {
        a.itens->Incluir();
        a.itens->Campo(QStringLiteral("DESCRICAO"))->setAsString(QStringLiteral("Item %1").arg(i));
        a.itens->Campo(QStringLiteral("QTDE"))->setAsFloat(2);
        a.itens->Campo(QStringLiteral("VALOR"))->setAsFloat(10.5);
        for (int l = 0; l < kLotesPorItem; ++l) {
            a.lotes->Incluir();
            a.lotes->Campo(QStringLiteral("LOTE"))->setAsString(QStringLiteral("L%1-%2").arg(i).arg(l));
            a.lotes->Campo(QStringLiteral("QTDE"))->setAsFloat(1);
            a.lotes->Gravar();
        }
        a.itens->Gravar();
    }
}

void BM_BusinessObjectSaveTree(benchmark::State &state)
{
    Ambiente &amb = ambiente();
    for (auto _ : state) {
        state.PauseTiming();
        Arvore a(amb.db.get());
        preencher(a);
        state.ResumeTiming();
        a.pedido->SendToDB();
        amb.ultimoPedido = a.pedido->Campo(QStringLiteral("ID"))->AsInteger();
    }
    state.SetItemsProcessed(state.iterations() * (1 + kItens * (1 + kLotesPorItem)));
}
BENCHMARK(BM_BusinessObjectSaveTree)->Unit(benchmark::kMillisecond);

void BM_BusinessObjectLoadTree(benchmark::State &state)
{
    Ambiente &amb = ambiente();
    if (amb.ultimoPedido == 0) {
        Arvore a(amb.db.get());
        preencher(a);
        a.pedido->SendToDB();
        amb.ultimoPedido = a.pedido->Campo(QStringLiteral("ID"))->AsInteger();
    }
    Arvore a(amb.db.get());
    for (auto _ : state) {
        a.pedido->LoadFromDBChildrens({amb.ultimoPedido});
        a.lotes->LoadFromDB({amb.ultimoPedido});
        if (a.lotes->DtSet()->RecordCount() != kLotesPorItem)
            state.SkipWithError("the lots did not follow the first item");
    }
    state.SetItemsProcessed(state.iterations() * (1 + kItens * (1 + kLotesPorItem)));
}
BENCHMARK(BM_BusinessObjectLoadTree)->Unit(benchmark::kMillisecond);

// The same rows through prepared platform statements in one transaction.
void BM_RawPlatformInsertTree(benchmark::State &state)
{
    Ambiente &amb = ambiente();
    auto &att = amb.banco->attachment();
    static int proximo = 1000000; // across the runs of the benchmark
    for (auto _ : state) {
        nx::fb::Transaction tr(att);
        tr.start();
        nx::fb::Statement pedido(tr, QStringLiteral("insert into BO_PEDIDO (ID, CLIENTE, TOTAL) values (?, ?, ?)"));
        nx::fb::Statement item(tr, QStringLiteral(
                                       "insert into BO_ITEM (ID, FK_PEDIDO, DESCRICAO, QTDE, VALOR) values (?, ?, ?, ?, ?)"));
        nx::fb::Statement lote(tr, QStringLiteral("insert into BO_LOTE (ID, FK_ITEM, LOTE, QTDE) values (?, ?, ?, ?)"));
        const int idPedido = ++proximo;
        executarCom(pedido, tr, {nx::fb::Value(idPedido), nx::fb::Value(QStringLiteral("Cliente")), nx::fb::Value(0.0)});
        for (int i = 0; i < kItens; ++i) {
            const int idItem = ++proximo;
            executarCom(item, tr, {nx::fb::Value(idItem), nx::fb::Value(idPedido), nx::fb::Value(QStringLiteral("Item %1").arg(i)),
                              nx::fb::Value(2.0), nx::fb::Value(10.5)});
            for (int l = 0; l < kLotesPorItem; ++l)
                executarCom(lote, tr, {nx::fb::Value(++proximo), nx::fb::Value(idItem),
                                  nx::fb::Value(QStringLiteral("L%1-%2").arg(i).arg(l)), nx::fb::Value(1.0)});
        }
        tr.commit();
    }
    state.SetItemsProcessed(state.iterations() * (1 + kItens * (1 + kLotesPorItem)));
}
BENCHMARK(BM_RawPlatformInsertTree)->Unit(benchmark::kMillisecond);

} // namespace
