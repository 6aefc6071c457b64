// The first page of the product lookup over a catalogue of 1,000,000
// products (each with a barcode and a price in two price tables, its
// description made of a kind, a finish, a material and a five-digit model
// code shared by 50 products), searched by code, by barcode and by two
// words of the description (a kind and a model). Our side is the paged search as the query screen runs it: a
// search owned by a window, a page of 50 rows, the price tables read, the
// statement built with every lookup column, prepared, opened and copied
// into the grid's dataset. The raw side runs a plain indexed SELECT FIRST 50
// on the same key through the Firebird interfaces and fetches its rows.
// Both sides search the same keys in every round, each in a transaction of
// its own. Both keep their statements prepared across rounds: the search
// keeps its wide statement (and the price tables' one) prepared from one
// search to the next, so the raw statement is prepared once, before the
// timing; every other step of the search (the price tables read, the text
// built, the keyword counts, the page copied) runs in every round.
//
// The catalogue is generated once per run, set-based in the database,
// before any timing.
#include "RawFirebird.h"
#include "SideBySide.h"
#include "common/ConfiguracaoInstalacao.h"
#include "data/AbsDataBase.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/settings/Paths.h"
#include "registry/products/Cns_Produto.h"
#include "support/Migrations.h"
#include "support/TempDatabase.h"

#include <QTemporaryDir>
#include <QWidget>
#include <benchmark/benchmark.h>

namespace {

constexpr int kProdutos = 1000000;
constexpr int kLote = 100000;
constexpr int kModelos = 20000;

QString L(const char *p) { return QLatin1String(p); }

// One block of products, their barcodes and prices, from pDe to pAte.
const char *const kGerar = R"(
EXECUTE BLOCK (DE INTEGER = ?, ATE INTEGER = ?) AS
DECLARE I INTEGER;
BEGIN
  I = DE;
  WHILE (I <= ATE) DO
  BEGIN
    INSERT INTO PRODUTO (ID, DESCRICAO, REFERENCIA, TIPO, STATUS, FK_PRODUTO_UNIDADE, ITENS_CAIXA)
    VALUES (:I,
      DECODE(MOD(:I, 10), 0, 'PARAFUSO', 1, 'PORCA', 2, 'ARRUELA', 3, 'REBITE', 4, 'BUCHA',
                         5, 'PREGO', 6, 'DOBRADICA', 7, 'CANTONEIRA', 8, 'ABRACADEIRA', 'GANCHO')
      || ' ' || DECODE(MOD(:I / 10, 8), 0, 'SEXTAVADO', 1, 'PHILLIPS', 2, 'FENDA', 3, 'LISO',
                         4, 'ROSCADO', 5, 'ZINCADO', 6, 'POLIDO', 'ESCOVADO')
      || ' ' || DECODE(MOD(:I / 80, 5), 0, 'INOX', 1, 'ACO', 2, 'LATAO', 3, 'NYLON', 'BRONZE')
      || ' M' || LPAD(MOD(:I, 20000), 5, '0'),
      'R' || :I, 0, 0, 1, 0);
    INSERT INTO PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, COD_BAR_CAIXA)
    VALUES (:I, :I, '789' || LPAD(:I, 10, '0'), 'N');
    INSERT INTO PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR) VALUES (2 * :I - 1, :I, 1, MOD(:I, 997) + 0.99);
    INSERT INTO PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR) VALUES (2 * :I, :I, 2, MOD(:I, 997) + 0.49);
    I = I + 1;
  END
END)";

struct Ambiente {
    QTemporaryDir pasta;
    std::unique_ptr<nx::test::TempDatabase> banco;
    std::unique_ptr<TAbsDataBase> db;
    std::unique_ptr<rawfb::Client> cru;

    Ambiente()
    {
        nx::Paths::SetBaseFolder(pasta.path());
        TConfiguracaoInstalacao::Criar(nx::Paths::InstallSettingsFile(), TConfiguracaoInstalacao::GerarSegredos());
        banco = std::make_unique<nx::test::TempDatabase>(nx::test::withSchema(nx::test::migratedSchema()));
        executar({L("insert into PRODUTO_UNIDADE (ID, SIGLA, DESCRICAO) values (1, 'UN', 'UNIDADE')"),
                  L("insert into TABELA_PRECO (ID, DESCRICAO, STATUS) values (1, 'Varejo', 0)"),
                  L("insert into TABELA_PRECO (ID, DESCRICAO, STATUS) values (2, 'Atacado', 0)")});
        for (int de = 1; de <= kProdutos; de += kLote) {
            nx::fb::Transaction tr(banco->attachment());
            tr.start();
            nx::fb::Statement st(tr, QString::fromLatin1(kGerar));
            st.setParam(0, de);
            st.setParam(1, de + kLote - 1);
            st.execute(tr);
            tr.commit();
        }
        executar({L("SET STATISTICS INDEX IX_PRODUTO_DESCRICAO"), L("SET STATISTICS INDEX IX_PRODUTO_CHAVECONSULTA_PAL"),
                  L("SET STATISTICS INDEX IX_PRODUTO_CHAVECONSULTA_PROD"), L("SET STATISTICS INDEX UX_PRODUTO_CODIGO_BARRA"),
                  L("SET STATISTICS INDEX IX_PRODUTO_CODIGO_BARRA_PROD"), L("SET STATISTICS INDEX IX_PRODUTO_PRECO_PROD")});
        db = std::make_unique<TAbsDataBase>();
        TConexao c;
        c.Alias = banco->path();
        c.User = QStringLiteral("SYSDBA");
        db->Conectar(c);
        cru = std::make_unique<rawfb::Client>(db->Attachment().handle());
    }

    void executar(const QStringList &pComandos)
    {
        nx::fb::Transaction tr(banco->attachment());
        tr.start();
        for (const QString &sql : pComandos) {
            nx::fb::Statement st(tr, sql);
            st.execute(tr);
        }
        tr.commit();
    }
};

Ambiente &ambiente()
{
    static Ambiente a;
    return a;
}

enum Modo { PorCodigo = 0, PorBarras = 1, PorPalavras = 2 };

// The key of round i: a product id, its barcode, or a kind and a model.
int produtoDaRodada(int pRodada) { return 1 + int((qint64(pRodada) * 7919 * 127) % kProdutos); }
QString barrasDe(int pId) { return L("789") + QStringLiteral("%1").arg(pId, 10, 10, QLatin1Char('0')); }
QString modeloDe(int pId) { return L("M") + QStringLiteral("%1").arg(pId % kModelos, 5, 10, QLatin1Char('0')); }
const char *tipoDe(int pId)
{
    static const char *const tipos[] = {"PARAFUSO", "PORCA", "ARRUELA", "REBITE", "BUCHA",
                                        "PREGO", "DOBRADICA", "CANTONEIRA", "ABRACADEIRA", "GANCHO"};
    return tipos[pId % 10];
}

const char *const kCru[] = {
    "select first 50 p.ID, p.REFERENCIA, p.DESCRICAO from PRODUTO p where p.ID = ?",
    "select first 50 p.ID, p.REFERENCIA, p.DESCRICAO from PRODUTO_CODIGO_BARRA cb "
    "inner join PRODUTO p on (p.ID = cb.FK_PRODUTO) where cb.CODIGO_BARRA = ?",
    "select first 50 p.ID, p.REFERENCIA, p.DESCRICAO from PRODUTO_CHAVECONSULTA k "
    "inner join PRODUTO p on (p.ID = k.FK_PRODUTO) where k.PALAVRA starting with ?",
};

void BM_ProdutoConsultaPrimeiraPagina(benchmark::State &state)
{
    const Modo modo = Modo(state.range(0));
    rawfb::Client *cru = nullptr;
    Ambiente *amb = nullptr;
    rawfb::guarded(state, [&] {
        amb = &ambiente();
        cru = amb->cru.get();
    });
    if (!amb)
        return;
    QWidget janela;
    auto *consulta = make<TCns_Produto>(&janela, amb->db.get());
    consulta->setPaginacaoTamanho(50);
    rawfb::Statement st(*cru, kCru[modo]);
    const auto nossa = [&](int pId) {
        consulta->setStatus(PrSt_Ativo);
        if (modo == PorCodigo) {
            consulta->setID(pId);
            consulta->setFiltroNumerico(Igual);
        } else if (modo == PorBarras) {
            consulta->setCodigoBarras(barrasDe(pId));
            consulta->setFiltro(IgualA);
        } else {
            consulta->setChaveConsulta({QLatin1String(tipoDe(pId)), modeloDe(pId)});
        }
        consulta->Abrir();
        return consulta->DtSet()->RecordCount();
    };
    const auto crua = [&](int pId) {
        st.bind(0, modo == PorCodigo ? rawfb::Param::of(qint64(pId))
                   : modo == PorBarras ? rawfb::Param::of(barrasDe(pId))
                                       : rawfb::Param::of(modeloDe(pId)));
        Firebird::ITransaction *tx = cru->start();
        const int n = st.fetchAll(tx);
        cru->commit(tx);
        return n;
    };
    // One search on each side before the timing, on a key the rounds do not
    // use: the first search's one-off work (its statements prepared, the
    // column formats read) is set-up.
    nossa(kProdutos - 3);
    crua(kProdutos - 3);
    nx::bench::SideBySide lado;
    int rodada = 0;
    int linhas = 0;
    for (auto _ : state) {
        const int id = produtoDaRodada(rodada++);
        const nx::bench::Measure m = lado.round([&] { linhas = nossa(id); },
                                                [&] { benchmark::DoNotOptimize(crua(id)); });
        state.SetIterationTime(m.wall);
    }
    lado.report(state);
    state.counters["linhas"] = linhas;
    consulta->Fechar(true);
}

BENCHMARK(BM_ProdutoConsultaPrimeiraPagina)
    ->ArgName("modo")
    ->Arg(PorCodigo)
    ->Arg(PorBarras)
    ->Arg(PorPalavras)
    ->Iterations(200)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
