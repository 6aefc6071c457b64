// Saving and loading a document tree of 1 order, 200 items and 400 lots
// through the business objects. The save runs side by side with the raw
// Firebird interfaces inserting the same rows in one transaction (see
// SideBySide.h for the counters), keys drawn the same way: the items get
// theirs while the tree is filled (a lot added under a new item gives the
// item its key), outside the timing on both sides; the order and the lots
// get theirs during the save, one generator call per table.
#include "RawFirebird.h"
#include "SideBySide.h"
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
    std::unique_ptr<rawfb::Client> cru;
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
        cru = std::make_unique<rawfb::Client>(db->Attachment().handle());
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

QString descricao(int i) { return QStringLiteral("Item %1").arg(i); }
QString lote(int i, int l) { return QStringLiteral("L%1-%2").arg(i).arg(l); }

void preencher(Arvore &a)
{
    a.pedido->Incluir();
    a.pedido->Campo(QStringLiteral("CLIENTE"))->setAsString(QStringLiteral("Cliente"));
    a.pedido->Gravar();
    for (int i = 0; i < kItens; ++i) {
        a.itens->Incluir();
        a.itens->Campo(QStringLiteral("DESCRICAO"))->setAsString(descricao(i));
        a.itens->Campo(QStringLiteral("QTDE"))->setAsFloat(2);
        a.itens->Campo(QStringLiteral("VALOR"))->setAsFloat(10.5);
        for (int l = 0; l < kLotesPorItem; ++l) {
            a.lotes->Incluir();
            a.lotes->Campo(QStringLiteral("LOTE"))->setAsString(lote(i, l));
            a.lotes->Campo(QStringLiteral("QTDE"))->setAsFloat(1);
            a.lotes->Gravar();
        }
        a.itens->Gravar();
    }
}

// The raw side: the same inserts with the same column lists, prepared once
// like the business objects' statements, and the generators drawn by
// GEN_ID with the number of keys a save needs.
struct ArvoreCrua {
    rawfb::Client &c;
    rawfb::Statement genPedido{c, "select gen_id(GEN_BO_PEDIDO, cast(? as bigint)) from RDB$DATABASE"};
    rawfb::Statement genItem{c, "select gen_id(GEN_BO_ITEM, cast(? as bigint)) from RDB$DATABASE"};
    rawfb::Statement genLote{c, "select gen_id(GEN_BO_LOTE, cast(? as bigint)) from RDB$DATABASE"};
    rawfb::Statement pedido{c, "insert into BO_PEDIDO (ID, CLIENTE, TOTAL) values (?, ?, ?)"};
    rawfb::Statement item{c, "insert into BO_ITEM (ID, FK_PEDIDO, DESCRICAO, QTDE, VALOR) values (?, ?, ?, ?, ?)"};
    rawfb::Statement loteSt{c, "insert into BO_LOTE (ID, FK_ITEM, LOTE, QTDE) values (?, ?, ?, ?)"};
    // The texts of a save, built before it.
    std::vector<rawfb::Param> descricoes, lotes;
    qint64 primeiroItem = 0;

    explicit ArvoreCrua(rawfb::Client &pClient) : c(pClient)
    {
        for (int i = 0; i < kItens; ++i) {
            descricoes.push_back(rawfb::Param::of(descricao(i)));
            for (int l = 0; l < kLotesPorItem; ++l)
                lotes.push_back(rawfb::Param::of(lote(i, l)));
        }
    }

    static qint64 reservar(rawfb::Statement &pGerador, Firebird::ITransaction *tx, qint64 pQuantos)
    {
        pGerador.bind(0, rawfb::Param::of(pQuantos));
        return pGerador.selectInteger(tx) - pQuantos + 1;
    }

    // What filling the tree does on our side: the items' keys.
    void preencher()
    {
        Firebird::ITransaction *tx = c.start();
        primeiroItem = reservar(genItem, tx, kItens);
        c.commit(tx);
    }

    void gravar()
    {
        Firebird::ITransaction *tx = c.start();
        const qint64 idPedido = reservar(genPedido, tx, 1);
        qint64 idLote = reservar(genLote, tx, kItens * kLotesPorItem);
        pedido.bind(0, rawfb::Param::of(idPedido));
        pedido.bind(1, rawfb::Param::of(QStringLiteral("Cliente")));
        pedido.bind(2, rawfb::Param::of(0));
        pedido.execute(tx);
        for (int i = 0; i < kItens; ++i) {
            const qint64 idItem = primeiroItem + i;
            item.bind(0, rawfb::Param::of(idItem));
            item.bind(1, rawfb::Param::of(idPedido));
            item.bind(2, descricoes[std::size_t(i)]);
            item.bind(3, rawfb::Param::of(20000));
            item.bind(4, rawfb::Param::of(1050));
            item.execute(tx);
            for (int l = 0; l < kLotesPorItem; ++l) {
                loteSt.bind(0, rawfb::Param::of(idLote++));
                loteSt.bind(1, rawfb::Param::of(idItem));
                loteSt.bind(2, lotes[std::size_t(i * kLotesPorItem + l)]);
                loteSt.bind(3, rawfb::Param::of(10000));
                loteSt.execute(tx);
            }
        }
        c.commit(tx);
    }
};

// One order object kept across the rounds, as a screen keeps its own: each
// round starts a new order in it and saves it.
void salvarArvore(benchmark::State &state)
{
    Ambiente &amb = ambiente();
    Arvore a(amb.db.get());
    ArvoreCrua cru(*amb.cru);
    // One save outside the timing prepares our statements, as the raw side
    // prepares its own before it.
    preencher(a);
    cru.preencher();
    a.pedido->SendToDB();
    cru.gravar();
    nx::bench::SideBySide lado;
    for (auto _ : state) {
        preencher(a);
        cru.preencher();
        state.SetIterationTime(lado.round([&] { a.pedido->SendToDB(); }, [&] { cru.gravar(); }).wall);
        if (a.pedido->DtSet()->RegStatus() != RegSt_Browsing)
            state.SkipWithError("the order was not saved");
    }
    amb.ultimoPedido = a.pedido->Campo(QStringLiteral("ID"))->AsInteger();
    lado.report(state);
    state.SetItemsProcessed(state.iterations() * (1 + kItens * (1 + kLotesPorItem)));
}

void BM_BusinessObjectSaveTree(benchmark::State &state)
{
    rawfb::guarded(state, [&] { salvarArvore(state); });
}
BENCHMARK(BM_BusinessObjectSaveTree)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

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

} // namespace
