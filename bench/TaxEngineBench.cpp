// The per-item tax engine: the in-memory invoice lookup the invoice screen
// runs for every posted item, and the stored-invoice recalculation of a large
// invoice (interstate sale with ST, FCP-ST and reform taxes).
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include "support/Migrations.h"
#include "support/TempDatabase.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace nx;

namespace {

constexpr int kItemCalls = 10000;
constexpr int kInvoiceItems = 500;

const char *const kSetup[] = {
    "INSERT INTO PRODUTO_FISCAL_GRUPO (ID, DESCRICAO) VALUES (1, 'Geral')",
    "INSERT INTO CLASSIFICACAO_FISCAL (ID, CODIGO, CLASSIFICACAO) VALUES (1, '1', '22030000')",
    "INSERT INTO CADASTRO (ID, RAZAO_SOCIAL, FISICA_JURIDICA, CONTRIBUINTE_ICMS) VALUES (1, 'Empresa', 'J', 1)",
    "INSERT INTO CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, UF) VALUES (1, 1, 0, 'SP')",
    "INSERT INTO CADASTRO_FISCAL (ID, FK_CADASTRO, FK_PRODUTO_FISCAL_GRUPO, CRT, CHK_INDUSTRIAL) VALUES (1, 1, 1, 2, 'S')",
    "INSERT INTO CADASTRO (ID, RAZAO_SOCIAL, FISICA_JURIDICA, CONTRIBUINTE_ICMS) VALUES (11, 'Cliente', 'J', 1)",
    "INSERT INTO CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, UF) VALUES (11, 11, 0, 'BA')",
    "INSERT INTO BASE_LEGAL (ID, DESTINO, UF_ORIGEM) VALUES (1, 1, 'SP')",
    "INSERT INTO BASE_LEGAL_DESCRICAO (ID, FK_BASE_LEGAL, TIPO, REVOGADO) VALUES (1, 1, 0, 'N')",
    "INSERT INTO BASE_LEGAL_DESCRICAO_CF (ID, FK_BASE_LEGAL_DESCRICAO, FK_CLASSIFICACAO_FISCAL, UF, NEW_IVA_ORIGINAL, "
    "NEW_ALIQUOTA_INTERNA, NEW_FCP_ST, NEW_ESPECIFICACAO_CALCULO) VALUES (1, 1, 1, 'BA', 50, 20.5, 2, 1)",
    "INSERT INTO PRODUTO (ID, DESCRICAO, TIPO, FK_CLASSIFICACAO_FISCAL) VALUES (1, 'Produto', 0, 1)",
    "INSERT INTO PRODUTO_FISCAL (ID, FK_PRODUTO, FK_PRODUTO_FISCAL_GRUPO, ORIGEM_MERCADORIA, ICMS_CST_INTERNO, "
    "ICMS_CST_INTERESTADUAL, FK_ICMS, FK_BL_DESC_INTERESTADUAL, IPI_PERCENTUAL, PIS_CST, PIS_PERCENTUAL, COFINS_CST, "
    "COFINS_PERCENTUAL) VALUES (1, 1, 1, 0, '00', '10', 1, 1, 10, '01', 1.65, '01', 7.6)",
    "INSERT INTO NOTA_FISCAL (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, DATA_EMISSAO, DATA_COMPETENCIA) "
    "VALUES (1, 1, 11, 1, DATE '2026-03-10', DATE '2026-03-10')",
};

void prepareDatabase(fb::Attachment &db)
{
    test::applyMigrations(db);
    fb::Transaction tr(db);
    tr.start();
    for (const char *sql : kSetup)
        fb::Statement(tr, QString::fromUtf8(sql)).execute(tr);
    fb::Statement item(tr, QStringLiteral("INSERT INTO NOTA_FISCAL_ITEM (ID, FK_NOTA_FISCAL, SEQUENCIA, TIPO, FK_PRODUTO, "
                                          "QUANTIDADE, VALOR_UNITARIO, FRETE_VALOR) VALUES (:ID, 1, :ID, 0, 1, :Q, :V, 1.5)"));
    for (int i = 1; i <= kInvoiceItems; ++i) {
        item.setParam(QStringLiteral("ID"), i);
        item.setParam(QStringLiteral("Q"), double(1 + i % 7));
        item.setParam(QStringLiteral("V"), 10.0 + i * 0.37);
        item.execute(tr);
    }
    tr.commit();
}

test::TempDatabase &database()
{
    static std::unique_ptr<test::TempDatabase> db = [] {
        test::TempDatabase::Options options;
        options.afterCreate = prepareDatabase;
        return std::make_unique<test::TempDatabase>(options);
    }();
    return *db;
}

void BM_GetImpostosNotaFiscal(benchmark::State &state)
{
    fb::Attachment &db = database().attachment();
    fb::Transaction tr(db, fb::TransactionOptions::readOnlyCommitted());
    tr.start();
    fb::Statement st(tr, QStringLiteral("SELECT * FROM GET_IMPOSTOS_NOTA_FISCAL(1, 11, 1, 0, 1, :V, :Q, 0, 0, 2.5, 0, 10, 0)"));
    for (auto _ : state) {
        for (int i = 0; i < kItemCalls; ++i) {
            st.setParam(QStringLiteral("V"), 10.0 + (i % 1000) * 0.01);
            st.setParam(QStringLiteral("Q"), double(1 + i % 5));
            st.openCursor(tr);
            st.fetch();
            benchmark::DoNotOptimize(st.value(0));
            st.closeCursor();
        }
    }
    state.counters["items/s"] = benchmark::Counter(double(state.iterations()) * kItemCalls, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GetImpostosNotaFiscal)->Unit(benchmark::kMillisecond);

void BM_NotaFiscalExecute500Items(benchmark::State &state)
{
    fb::Attachment &db = database().attachment();
    fb::Transaction tr(db);
    for (auto _ : state) {
        tr.start();
        fb::Statement(tr, QStringLiteral("EXECUTE PROCEDURE NOTA_FISCAL_EXECUTE(1)")).execute(tr);
        tr.rollback();
    }
    state.counters["items/s"] =
        benchmark::Counter(double(state.iterations()) * kInvoiceItems, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_NotaFiscalExecute500Items)->Unit(benchmark::kMillisecond);

} // namespace
