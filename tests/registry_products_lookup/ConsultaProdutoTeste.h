#pragma once
// The fixture of the product lookup tests: a migrated database with two
// companies (one inactive), price tables, a small catalogue of hardware
// with barcodes, prices and suppliers, and stock moved by orders.

#include "support/DatabaseFixtures.h"

#include "common/DadosGerais.h"
#include "data/BaseDadosPadrao.h"
#include "data/ControleTBaseRegistro.h"
#include "platform/db/Field.h"

#include <QStringList>

namespace consultateste {

inline QString L(const char *p) { return QString::fromUtf8(p); }

class ConsultaProdutoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(TBaseDadosPadrao::Padrao()->Conectar(base.conexao()));
        T_ControleTBaseRegistro::INICIALIZAR();
        if (!DadosGerais) {
            TDadosGerais::INICIALIZAR();
            FDadosProprios = true;
        }
        DadosGerais->setEmpresaID(1);
        base.Executar({
            L("insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_EMPRESA, STATUS) values (1, 'Loja Centro Ltda', 'Centro', 'S', 1)"),
            L("insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_EMPRESA, STATUS) values (2, 'Loja Norte Ltda', 'Norte', 'S', 1)"),
            L("insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_EMPRESA, STATUS) values (3, 'Loja Fechada Ltda', 'Fechada', 'S', 2)"),
            L("insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_FORNECEDOR, STATUS) values (10, 'Metalúrgica Alfa', 'Alfa', 'S', 1)"),
            L("insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_FORNECEDOR, STATUS) values (11, 'Zeta Fixadores', 'Zeta', 'S', 1)"),
            L("insert into PRODUTO_UNIDADE (ID, SIGLA, DESCRICAO) values (1, 'UN', 'UNIDADE')"),
            L("insert into TABELA_PRECO (ID, DESCRICAO, STATUS) values (1, 'Varejo', 0)"),
            L("insert into TABELA_PRECO (ID, DESCRICAO, STATUS) values (2, 'Atacado', 0)"),
            L("insert into TABELA_PRECO (ID, DESCRICAO, STATUS) values (3, 'Antiga', 1)"),
        });
        // id, description, type, status, reference
        const struct {
            int id;
            const char *descricao;
            int tipo;
            int status;
            const char *referencia;
        } produtos[] = {
            {1, "PARAFUSO SEXTAVADO 10MM", 0, 0, nullptr},
            {2, "PARAFUSOS PHILLIPS", 0, 0, nullptr},
            {3, "PORCA SEXTAVADA", 0, 0, nullptr},
            {4, "ARRUELA LISA", 0, 1, nullptr},
            {5, "PARAFUSO PHILLIPS INOX LONGO COMPRIMENTO", 0, 0, "PH-5"},
            {6, "PARAFUSO INSTALACAO", 1, 0, nullptr},      // service
            {7, "PARAFUSO REMEDIO", 12, 0, nullptr},        // medicine
            {8, "PARAFUSO LANCHE", 13, 0, nullptr},         // meal
            {9, "PARAFUSO GRADE", 14, 0, nullptr},          // grid parent
            {10, "CHAVE D'AGUA", 0, 0, "CH'10"},
        };
        for (const auto &p : produtos)
            base.Executar({L("insert into PRODUTO (ID, DESCRICAO, TIPO, STATUS, REFERENCIA, FK_PRODUTO_UNIDADE, ITENS_CAIXA) "
                             "values (?, ?, ?, ?, ?, 1, 0)")},
                          {p.id, QString::fromUtf8(p.descricao), p.tipo, p.status,
                           p.referencia ? nx::fb::Value(QString::fromUtf8(p.referencia)) : nx::fb::Value()});
        base.Executar({
            L("insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, COD_BAR_CAIXA) values (1, 1, '7891000000011', 'N')"),
            L("insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, COD_BAR_CAIXA) values (2, 1, '7891000000028', 'N')"),
            L("insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, COD_BAR_CAIXA) values (3, 1, '7891000000099', 'S')"),
            L("insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, COD_BAR_CAIXA) values (4, 3, '7892000000030', 'N')"),
            L("insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR) values (1, 1, 1, 0.50)"),
            L("insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR) values (2, 1, 2, 0.40)"),
            L("insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR) values (3, 3, 1, 0.30)"),
            L("insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR) values (4, 5, 1, 2.75)"),
            L("insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR) values (5, 2, 3, 9.99)"),
            L("insert into PRODUTO_FORNECEDOR (ID, FK_PRODUTO, FK_FORNECEDOR, NRO_FABRICANTE, PRINCIPAL, PRECO_COMPRA) "
              "values (1, 1, 10, 'abc-77', 'S', 0.20)"),
            L("insert into PRODUTO_FORNECEDOR (ID, FK_PRODUTO, FK_FORNECEDOR, NRO_FABRICANTE, PRINCIPAL, PRECO_COMPRA) "
              "values (2, 1, 11, 'ZX-1', 'N', 0.25)"),
            L("insert into PRODUTO_FORNECEDOR (ID, FK_PRODUTO, FK_FORNECEDOR, NRO_FABRICANTE, PRINCIPAL, PRECO_COMPRA) "
              "values (3, 3, 11, 'ZX-2', 'S', 0.10)"),
            // Stock: an entry of 10 of product 1 at company 1, an exit of 4
            // of product 3 (negative), and 7 of product 1 at company 2.
            L("insert into TIPO_PEDIDO (ID, DESCRICAO, TIPO, GERA_ESTOQUE, ESTOQUE_ENTRADA_SAIDA) values (901, 'Compra', 1, 'S', 'E')"),
            L("insert into TIPO_PEDIDO (ID, DESCRICAO, TIPO, GERA_ESTOQUE, ESTOQUE_ENTRADA_SAIDA) values (902, 'Venda', 0, 'S', 'S')"),
            L("insert into TIPO_PEDIDO (ID, DESCRICAO, TIPO, GERA_ESTOQUE, ESTOQUE_ENTRADA_SAIDA) values (908, 'Orçamento', 8, 'N', 'S')"),
            L("insert into TIPO_PEDIDO (ID, DESCRICAO, TIPO, GERA_ESTOQUE, ESTOQUE_ENTRADA_SAIDA) values (926, 'Encomenda', 26, 'N', 'S')"),
            L("insert into PEDIDO (ID, NRO_PEDIDO, FK_EMPRESA, FK_TIPO_PEDIDO, STATUS) values (901, 1, 1, 901, 2)"),
            L("insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, QUANTIDADE) values (901, 901, 1, 10)"),
            L("insert into PEDIDO (ID, NRO_PEDIDO, FK_EMPRESA, FK_TIPO_PEDIDO, STATUS) values (902, 2, 1, 902, 0)"),
            L("insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, QUANTIDADE) values (902, 902, 3, 4)"),
            L("insert into PEDIDO (ID, NRO_PEDIDO, FK_EMPRESA, FK_TIPO_PEDIDO, STATUS) values (903, 3, 2, 901, 2)"),
            L("insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, QUANTIDADE) values (903, 903, 1, 7)"),
            L("alter sequence GEN_PRODUTO_FORNECEDOR restart with 100"),
        });
    }
    void TearDown() override
    {
        T_ControleTBaseRegistro::FINALIZAR();
        TBaseDadosPadrao::FINALIZAR();
        if (FDadosProprios)
            TDadosGerais::FINALIZAR();
    }

    nx::test::DataLayerDatabase base;
    bool FDadosProprios = false;
};

} // namespace consultateste
