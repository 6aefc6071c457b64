#include "TaxFixture.h"

#include "support/Migrations.h"

#include <QStringList>

using namespace nx;

namespace taxtest {

namespace {

const char *const kFixture[] = {
    // Sales orders compute ST in these cases; a new database starts with it off.
    "UPDATE PARAMETROS SET VENDA_PEDIDO_ST_CALCULA = 'S' WHERE ID = 1",
    "INSERT INTO PRODUTO_FISCAL_GRUPO (ID, DESCRICAO) VALUES (1, 'Geral')",
    "INSERT INTO CLASSIFICACAO_FISCAL (ID, CODIGO, CLASSIFICACAO) VALUES (1, '1', '22030000')",

    "INSERT INTO CADASTRO (ID, RAZAO_SOCIAL, FISICA_JURIDICA, CONTRIBUINTE_ICMS) VALUES (1, 'Empresa SP', 'J', 1)",
    "INSERT INTO CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, UF) VALUES (1, 1, 0, 'SP')",
    "INSERT INTO CADASTRO_FISCAL (ID, FK_CADASTRO, FK_PRODUTO_FISCAL_GRUPO, CRT, CHK_INDUSTRIAL) VALUES (1, 1, 1, 2, 'S')",
    "INSERT INTO CADASTRO (ID, RAZAO_SOCIAL, FISICA_JURIDICA, CONTRIBUINTE_ICMS) VALUES (2, 'Empresa SN', 'J', 1)",
    "INSERT INTO CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, UF) VALUES (2, 2, 0, 'SP')",
    "INSERT INTO CADASTRO_FISCAL (ID, FK_CADASTRO, FK_PRODUTO_FISCAL_GRUPO, CRT) VALUES (2, 2, 1, 0)",
    "INSERT INTO CADASTRO_SN_ICMS (ID, FK_CADASTRO, PERIODO, ICMS_CREDITO_ALIQUOTA, ICMS_CREDITO_ALIQUOTA_IND) "
    "VALUES (1, 2, DATE '2026-02-01', 2.56, 3.10)",
    "INSERT INTO CADASTRO (ID, RAZAO_SOCIAL, FISICA_JURIDICA, CONTRIBUINTE_ICMS) VALUES (3, 'Empresa PR', 'J', 1)",
    "INSERT INTO CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, UF) VALUES (3, 3, 0, 'PR')",
    "INSERT INTO CADASTRO_FISCAL (ID, FK_CADASTRO, FK_PRODUTO_FISCAL_GRUPO, CRT) VALUES (3, 3, 1, 2)",

    "INSERT INTO CADASTRO (ID, RAZAO_SOCIAL, FISICA_JURIDICA, CONTRIBUINTE_ICMS) VALUES (10, 'Cliente SP', 'J', 1)",
    "INSERT INTO CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, UF) VALUES (10, 10, 0, 'SP')",
    "INSERT INTO CADASTRO (ID, RAZAO_SOCIAL, FISICA_JURIDICA, CONTRIBUINTE_ICMS) VALUES (11, 'Cliente BA', 'J', 1)",
    "INSERT INTO CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, UF) VALUES (11, 11, 0, 'BA')",
    "INSERT INTO CADASTRO (ID, RAZAO_SOCIAL, FISICA_JURIDICA, CONTRIBUINTE_ICMS) VALUES (12, 'Consumidor RJ', 'F', 9)",
    "INSERT INTO CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, UF) VALUES (12, 12, 0, 'RJ')",
    "INSERT INTO CADASTRO (ID, RAZAO_SOCIAL, FISICA_JURIDICA, CONTRIBUINTE_ICMS) VALUES (13, 'Consumidor MG', 'F', 9)",
    "INSERT INTO CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, UF) VALUES (13, 13, 0, 'MG')",
    "INSERT INTO CADASTRO (ID, RAZAO_SOCIAL, FISICA_JURIDICA, CONTRIBUINTE_ICMS) VALUES (14, 'Cliente PR', 'J', 1)",
    "INSERT INTO CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, UF) VALUES (14, 14, 0, 'PR')",
    "INSERT INTO CADASTRO (ID, RAZAO_SOCIAL, FISICA_JURIDICA, CONTRIBUINTE_ICMS) VALUES (15, 'Fornecedor exterior', 'J', 9)",
    "INSERT INTO CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, UF) VALUES (15, 15, 0, 'EX')",

    "INSERT INTO OPERACAO_ST (ID, DESCRICAO) VALUES (1, 'Bebidas')",
    "INSERT INTO BASE_LEGAL (ID, FK_OPERACAO, DESTINO, UF_ORIGEM) VALUES (1, 1, 1, 'SP')",
    "INSERT INTO BASE_LEGAL (ID, FK_OPERACAO, DESTINO, UF_ORIGEM) VALUES (2, 1, 0, 'SP')",
    "INSERT INTO BASE_LEGAL_DESCRICAO (ID, FK_BASE_LEGAL, TIPO, REVOGADO) VALUES (1, 1, 0, 'N')",
    "INSERT INTO BASE_LEGAL_DESCRICAO (ID, FK_BASE_LEGAL, TIPO, REVOGADO) VALUES (2, 2, 0, 'N')",
    "INSERT INTO BASE_LEGAL_DESCRICAO_CF (ID, FK_BASE_LEGAL_DESCRICAO, FK_CLASSIFICACAO_FISCAL, UF, NEW_IVA_ORIGINAL, "
    "NEW_ALIQUOTA_INTERNA, NEW_FCP_ST, NEW_ESPECIFICACAO_CALCULO, DATA_EFEITO) VALUES (1, 1, 1, 'BA', 50, 20.5, 2, 1, DATE '2024-01-01')",
    "INSERT INTO BASE_LEGAL_DESCRICAO_CF (ID, FK_BASE_LEGAL_DESCRICAO, FK_CLASSIFICACAO_FISCAL, UF, NEW_IVA_ORIGINAL, "
    "NEW_ALIQUOTA_INTERNA, NEW_FCP_ST, NEW_ESPECIFICACAO_CALCULO, DATA_EFEITO) VALUES (2, 1, 1, 'PR', 40, 19.5, 0, 1, DATE '2024-01-01')",
    "INSERT INTO BASE_LEGAL_DESCRICAO_CF (ID, FK_BASE_LEGAL_DESCRICAO, FK_CLASSIFICACAO_FISCAL, UF, NEW_IVA_ORIGINAL, "
    "NEW_ALIQUOTA_INTERNA, NEW_ESPECIFICACAO_CALCULO, DATA_EFEITO) VALUES (3, 2, 1, 'SP', 35, 18, 2, DATE '2024-01-01')",
};

void loadFixture(fb::Attachment &db)
{
    test::applyMigrations(db);
    fb::Transaction tr(db);
    tr.start();
    for (const char *sql : kFixture)
        exec(tr, QString::fromUtf8(sql));
    tr.commit();
}

} // namespace

namespace {
std::unique_ptr<test::TempDatabase> g_db;
}

test::TempDatabase &database()
{
    if (!g_db) {
        g_db = std::make_unique<test::TempDatabase>(test::withSchema({QStringLiteral("tax-engine"), loadFixture}));
    }
    return *g_db;
}

void closeDatabase()
{
    g_db.reset();
}

void insertProduct(fb::Transaction &tr, int id, int tipo, const QString &fiscal)
{
    exec(tr, QStringLiteral("INSERT INTO PRODUTO (ID, DESCRICAO, TIPO, FK_CLASSIFICACAO_FISCAL) VALUES (:ID, :D, :T, 1)"),
         {{"ID", id}, {"D", QStringLiteral("Produto %1").arg(id)}, {"T", tipo}});
    exec(tr, QStringLiteral("INSERT INTO PRODUTO_FISCAL (ID, FK_PRODUTO, FK_PRODUTO_FISCAL_GRUPO, ORIGEM_MERCADORIA, "
                            "ICMS_CST_INTERNO, ICMS_CST_INTERESTADUAL, FK_ICMS, PIS_CST, PIS_PERCENTUAL, COFINS_CST, "
                            "COFINS_PERCENTUAL) VALUES (:ID, :ID, 1, 0, '00', '00', 1, '01', 1.65, '01', 7.6)"),
         {{"ID", id}});
    if (!fiscal.isEmpty())
        exec(tr, QStringLiteral("UPDATE PRODUTO_FISCAL SET ") + fiscal + QStringLiteral(" WHERE ID = :ID"), {{"ID", id}});
}

void insertInvoice(fb::Transaction &tr, int id, int empresa, int cliente, int tipoPedido, int finalidade)
{
    exec(tr, QStringLiteral("INSERT INTO NOTA_FISCAL (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, OPERACAO_FINALIDADE, "
                            "DATA_EMISSAO, DATA_COMPETENCIA, SERIE) VALUES (:ID, :E, :C, :T, :F, DATE '2026-03-10', "
                            "DATE '2026-03-10', '1')"),
         {{"ID", id}, {"E", empresa}, {"C", cliente}, {"T", tipoPedido}, {"F", finalidade}});
}

void insertItem(fb::Transaction &tr, int invoice, int id, int produto, double qtd, double preco, double desconto,
                double frete, double ipi, double seguro)
{
    exec(tr, QStringLiteral("INSERT INTO NOTA_FISCAL_ITEM (ID, FK_NOTA_FISCAL, SEQUENCIA, TIPO, FK_PRODUTO, QUANTIDADE, "
                            "VALOR_UNITARIO, DESCONTO_VALOR, FRETE_VALOR, SEGURO_VALOR, IPI_PERCENTUAL) "
                            "VALUES (:ID, :NF, :ID, 0, :P, :Q, :V, :D, :FR, :S, :IPI)"),
         {{"ID", id}, {"NF", invoice}, {"P", produto}, {"Q", qtd}, {"V", preco}, {"D", desconto}, {"FR", frete},
          {"S", seguro}, {"IPI", ipi < 0 ? fb::Value() : fb::Value(ipi)}});
}

} // namespace taxtest
