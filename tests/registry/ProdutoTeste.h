#pragma once
// The fixture of the product tests: a migrated database with units,
// classifications, price tables, one fiscal group whose company is in the
// Simples Nacional, and the lookups answered as a user would.

#include "support/DatabaseFixtures.h"

#include "common/Exceptions.h"
#include "data/BaseDadosPadrao.h"
#include "data/ControleTBaseRegistro.h"
#include "platform/db/Field.h"
#include "registry/products/Cad_Produto.h"
#include "registry/products/Cad_ProdutoCodigoBarra.h"
#include "registry/products/Cad_ProdutoConversao.h"
#include "registry/products/Cad_ProdutoFiscal.h"
#include "registry/products/Cad_ProdutoGrade.h"
#include "registry/products/Cad_ProdutoKit.h"
#include "registry/products/Cad_ProdutoPreco.h"
#include "registry/products/ConsultasProduto.h"

#include <functional>

namespace produtoteste {

inline QString L(const char *p) { return QString::fromUtf8(p); }

// The message of a refused call, empty when it went through.
inline QString recusa(const std::function<void()> &pChamada)
{
    try {
        pChamada();
        return {};
    } catch (const TExceptionValidacao &e) {
        return e.message();
    }
}

class ProdutoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(TBaseDadosPadrao::Padrao()->Conectar(base.conexao()));
        T_ControleTBaseRegistro::INICIALIZAR();
        FExecutorAnterior = TConsultasProduto::Executor();
        // The choice a user would make in each lookup.
        TConsultasProduto::Executor() = [this](const QString &pNome, const TConsultaDeclarada &, const TLookupCondicao &) {
            ++FConsultas[pNome];
            return FEscolhas.value(pNome);
        };
        base.Executar({
            L("insert into PRODUTO_UNIDADE (ID, SIGLA, DESCRICAO) values (1, 'UN', 'UNIDADE')"),
            L("insert into PRODUTO_UNIDADE (ID, SIGLA, DESCRICAO) values (2, 'CX', 'CAIXA')"),
            L("alter sequence GEN_PRODUTO_UNIDADE_ID restart with 10"),
            L("insert into CLASSIFICACAO_FISCAL (ID, CODIGO, CLASSIFICACAO, STATUS) values (10, '2202.10.00', '22021000', 0)"),
            L("insert into CLASSIFICACAO_FISCAL (ID, CODIGO, CLASSIFICACAO, STATUS) values (11, '8471.30.12', '84713012', 0)"),
            L("insert into CLASSIFICACAO_FISCAL (ID, CODIGO, CLASSIFICACAO, STATUS) values (12, '0901.21.00', '09012100', 0)"),
            L("insert into CLASSIFICACAO_FISCAL_IPI (ID, FK_CLASSIFICACAO_FISCAL, DESCRICAO, CST_IPI_SAIDA, PERCENTUAL_IPI) "
              "values (5, 10, 'Bebidas', '50', 4)"),
            L("insert into CLASSIFICACAO_FISCAL_IPI (ID, FK_CLASSIFICACAO_FISCAL, DESCRICAO) values (6, 11, 'Portáteis')"),
            L("insert into CLASSIFICACAO_FISCAL_IPI (ID, FK_CLASSIFICACAO_FISCAL, DESCRICAO) values (7, 11, 'Outros')"),
            L("insert into TABELA_PRECO (ID, DESCRICAO, STATUS) values (1, 'Varejo', 0)"),
            L("insert into TABELA_PRECO (ID, DESCRICAO, STATUS) values (2, 'Atacado', 0)"),
            L("insert into TABELA_PRECO (ID, DESCRICAO, STATUS) values (3, 'Antiga', 1)"),
            L("insert into PRODUTO_FISCAL_GRUPO (ID, DESCRICAO, STATUS) values (1, 'Comércio', 0)"),
            L("insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_EMPRESA, STATUS, REGIME_APURACAO_ICMS) values (1, 'Loja', 'S', 1, 2)"),
            L("insert into CADASTRO_FISCAL (ID, FK_CADASTRO, FK_PRODUTO_FISCAL_GRUPO, CRT) values (1, 1, 1, 0)"),
            L("insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, UF) values (1, 1, 0, 'SP')"),
        });
    }
    void TearDown() override
    {
        TConsultasProduto::Executor() = FExecutorAnterior;
        T_ControleTBaseRegistro::FINALIZAR();
        TBaseDadosPadrao::FINALIZAR();
    }

    struct Arvore {
        explicit Arvore(TAbsDataBase *pDb)
            : produto(makeUnique<TCad_Produto>(pDb)), precos(make<TCad_ProdutoPreco>(produto.get())),
              barras(make<TCad_ProdutoCodigoBarra>(produto.get())), fiscal(make<TCad_ProdutoFiscal>(produto.get())),
              conversoes(make<TCad_ProdutoConversao>(produto.get()))
        {
        }
        std::unique_ptr<TCad_Produto> produto;
        TCad_ProdutoPreco *precos;
        TCad_ProdutoCodigoBarra *barras;
        TCad_ProdutoFiscal *fiscal;
        TCad_ProdutoConversao *conversoes;
        nx::db::Field *f(const char *pNome) { return produto->Campo(QLatin1String(pNome)); }
    };

    // A new resale product with unit, NCM 10 and cost 10, posted but not sent.
    void novoProduto(Arvore &a, const QString &pDescricao = L("Refrigerante lata"))
    {
        a.produto->Incluir();
        a.f("DESCRICAO")->setAsString(pDescricao);
        a.f("FK_PRODUTO_UNIDADE")->setAsInteger(1);
        a.f("TIPO")->setAsInteger(PrTp_Revenda);
        a.f("FK_CLASSIFICACAO_FISCAL")->setAsInteger(10);
        a.f("CUSTO")->setAsFloat(10);
        a.produto->Gravar();
    }

    QString valor(const QString &pSQL) { return base.Consultar(pSQL).toString(); }

    nx::test::DataLayerDatabase base;
    QHash<QString, QVariant> FEscolhas;
    QHash<QString, int> FConsultas;
    TConsultasProduto::TExecutor FExecutorAnterior;
};

} // namespace produtoteste
