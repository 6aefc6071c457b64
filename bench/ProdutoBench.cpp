// Creating products through the business objects: each product is a new
// record with its unit, classification and cost, one price per active price
// table and one barcode, saved as one tree in one transaction, with every
// rule of the objects on the way (classification follow-up, price and
// profit in step with the tax of the price, barcode checks, scale code,
// duplicate reference). The raw side inserts the same rows with the
// Firebird interfaces, keys drawn from the same generators, one transaction
// per product. 100 rounds of 1,000 products: 100,000 products per side.
#include "RawFirebird.h"
#include "SideBySide.h"
#include "common/ConfiguracaoInstalacao.h"
#include "data/AbsDataBase.h"
#include "platform/db/Field.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/settings/Paths.h"
#include "registry/products/Cad_Produto.h"
#include "registry/products/Cad_ProdutoCodigoBarra.h"
#include "registry/products/Cad_ProdutoPreco.h"
#include "support/Migrations.h"
#include "support/TempDatabase.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kProdutosPorRodada = 1000;

struct Ambiente {
    QTemporaryDir pasta;
    std::unique_ptr<nx::test::TempDatabase> banco;
    std::unique_ptr<TAbsDataBase> db;
    std::unique_ptr<rawfb::Client> cru;
    qint64 codigo = 0;

    Ambiente()
    {
        nx::Paths::SetBaseFolder(pasta.path());
        TConfiguracaoInstalacao::Criar(nx::Paths::InstallSettingsFile(), TConfiguracaoInstalacao::GerarSegredos());
        banco = std::make_unique<nx::test::TempDatabase>(nx::test::withSchema(nx::test::migratedSchema()));
        nx::fb::Transaction tr(banco->attachment());
        tr.start();
        for (const char *sql :
             {"insert into PRODUTO_UNIDADE (ID, SIGLA, DESCRICAO) values (1, 'UN', 'UNIDADE')",
              "insert into CLASSIFICACAO_FISCAL (ID, CODIGO, CLASSIFICACAO, STATUS) values (10, '0901.21.00', '09012100', 0)",
              "insert into TABELA_PRECO (ID, DESCRICAO, STATUS) values (1, 'Varejo', 0)",
              "insert into TABELA_PRECO (ID, DESCRICAO, STATUS) values (2, 'Atacado', 0)"}) {
            nx::fb::Statement st(tr, QString::fromLatin1(sql));
            st.execute(tr);
        }
        tr.commit();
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

// Texts of the products, made before the timed part on both sides.
QString descricao(qint64 i) { return QStringLiteral("Produto de demonstração %1").arg(i); }
QString barras(qint64 i) { return TCad_ProdutoCodigoBarra::CodigoInterno(QStringLiteral("78900%1").arg(i, 7, 10, QLatin1Char('0'))); }

void criarProduto(TAbsDataBase *pDb, const QString &pDescricao, const QString &pBarras)
{
    auto produto = makeUnique<TCad_Produto>(pDb);
    auto *precos = make<TCad_ProdutoPreco>(produto.get());
    auto *codigos = make<TCad_ProdutoCodigoBarra>(produto.get());
    codigos->setCadastraCodigoIgualID(false);
    produto->Incluir();
    produto->Campo(QStringLiteral("DESCRICAO"))->setAsString(pDescricao);
    produto->Campo(QStringLiteral("FK_PRODUTO_UNIDADE"))->setAsInteger(1);
    produto->Campo(QStringLiteral("FK_CLASSIFICACAO_FISCAL"))->setAsInteger(10);
    produto->Campo(QStringLiteral("CUSTO"))->setAsFloat(10);
    produto->Gravar();
    precos->LoadDefault();
    for (precos->DtSet()->First(); !precos->DtSet()->Eof(); precos->DtSet()->Next()) {
        precos->Editar();
        precos->Campo(QStringLiteral("LUCRO"))->setAsFloat(50);
        precos->Gravar();
    }
    codigos->Incluir();
    codigos->Campo(QStringLiteral("CODIGO_BARRA"))->setAsString(pBarras);
    codigos->Gravar();
    produto->SendToDB();
}

// The raw side: the product with the columns our insert writes, its two
// prices and its barcode, prepared once.
struct ProdutoCru {
    rawfb::Client &c;
    rawfb::Statement genProduto{c, "select gen_id(GEN_PRODUTO, 1) from RDB$DATABASE"};
    rawfb::Statement genPreco{c, "select gen_id(GEN_PRODUTO_PRECO, 2) from RDB$DATABASE"};
    rawfb::Statement genBarras{c, "select gen_id(GEN_PRODUTO_CODIGO_BARRA, 1) from RDB$DATABASE"};
    rawfb::Statement produto{c, "insert into PRODUTO (ID, REFERENCIA, DESCRICAO, TIPO, STATUS, FK_PRODUTO_UNIDADE, "
                                "FK_CLASSIFICACAO_FISCAL, CUSTO, PESO_BRUTO, PESO_LIQUIDO, ESTOQUE_MAXIMO, ITENS_CAIXA, "
                                "SUBSTITUICAO_TRIB_RETIDO, UTILIZA_BALANCA_PESO, SITE_UTILIZA, VALIDADE_TIPO, "
                                "VALIDADE_DIAS, TIPO_REFEICAO, PRODUCAO_STATUS, IMPRIME_COZINHA, DATA_CADASTRO) "
                                "values (?, ?, ?, 0, 0, 1, 10, ?, 0, 0, 0, 10000, 'N', 'N', 'N', 2, 0, 0, 0, 'S', ?)"};
    rawfb::Statement preco{c, "insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR, LUCRO) values (?, ?, ?, ?, ?)"};
    rawfb::Statement codigo{c, "insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, STATUS, VALIDADO, "
                               "COD_BAR_CAIXA) values (?, ?, ?, 1, 0, 'N')"};

    explicit ProdutoCru(rawfb::Client &pClient) : c(pClient) {}

    void gravar(const rawfb::Param &pDescricao, const rawfb::Param &pBarras, const rawfb::Param &pAgora)
    {
        Firebird::ITransaction *tx = c.start();
        const qint64 id = genProduto.selectInteger(tx);
        produto.bind(0, rawfb::Param::of(id));
        produto.bind(1, rawfb::Param::of(QString::number(id)));
        produto.bind(2, pDescricao);
        produto.bind(3, rawfb::Param::of(100000));
        produto.bind(4, pAgora);
        produto.execute(tx);
        const qint64 primeiroPreco = genPreco.selectInteger(tx) - 1;
        for (int t = 0; t < 2; ++t) {
            preco.bind(0, rawfb::Param::of(primeiroPreco + t));
            preco.bind(1, rawfb::Param::of(id));
            preco.bind(2, rawfb::Param::of(t + 1));
            preco.bind(3, rawfb::Param::of(150000));
            preco.bind(4, rawfb::Param::of(500000));
            preco.execute(tx);
        }
        codigo.bind(0, rawfb::Param::of(genBarras.selectInteger(tx)));
        codigo.bind(1, rawfb::Param::of(id));
        codigo.bind(2, pBarras);
        codigo.execute(tx);
        c.commit(tx);
    }
};

void BM_ProdutoCriar(benchmark::State &state)
{
    Ambiente &amb = ambiente();
    ProdutoCru cru(*amb.cru);
    const int n = int(state.range(0));
    nx::bench::SideBySide lado;
    for (auto _ : state) {
        // Distinct texts for both sides, made outside the timing.
        std::vector<QString> nossos, nossosBarras;
        std::vector<rawfb::Param> crus, crusBarras;
        for (int i = 0; i < n; ++i) {
            const qint64 k = 2 * (amb.codigo + i);
            nossos.push_back(descricao(k));
            nossosBarras.push_back(barras(k));
            crus.push_back(rawfb::Param::of(descricao(k + 1)));
            crusBarras.push_back(rawfb::Param::of(barras(k + 1)));
        }
        amb.codigo += n;
        const rawfb::Param agora = rawfb::Param::of(QDate::currentDate(), QTime::currentTime());
        const nx::bench::Measure m = lado.round(
            [&] {
                for (int i = 0; i < n; ++i)
                    criarProduto(amb.db.get(), nossos[std::size_t(i)], nossosBarras[std::size_t(i)]);
            },
            [&] {
                for (int i = 0; i < n; ++i)
                    cru.gravar(crus[std::size_t(i)], crusBarras[std::size_t(i)], agora);
            });
        state.SetIterationTime(m.wall);
    }
    lado.report(state);
    state.counters["produtos"] = double(n) * double(state.iterations());
}

BENCHMARK(BM_ProdutoCriar)->Arg(kProdutosPorRodada)->Iterations(100)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
