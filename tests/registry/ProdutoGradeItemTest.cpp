// The variants made from a grid: every chosen combination becomes one
// product with the grid's data, a second run updates instead of adding,
// and prices reach the old variants only when asked.

#include "ProdutoTeste.h"

#include "registry/products/Otr_ProdutoGradeItem.h"

namespace {

using namespace produtoteste;

class ProdutoGradeItemTest : public ProdutoTest {
protected:
    void SetUp() override
    {
        ProdutoTest::SetUp();
        base.Executar({
            L("insert into PRODUTO_TAMANHO (ID, TAMANHO) values (1, 'P')"),
            L("insert into PRODUTO_TAMANHO (ID, TAMANHO) values (2, 'M')"),
            L("insert into PRODUTO_TAMANHO (ID, TAMANHO) values (3, 'G')"),
            L("insert into PRODUTO_COR (ID, CODIGO, DESCRICAO) values (1, 'AZ', 'Azul')"),
            L("insert into PRODUTO_COR (ID, CODIGO, DESCRICAO) values (2, 'VM', 'Vermelho')"),
            L("insert into PRODUTO_GRADE (ID, REFERENCIA, DESCRICAO, TIPO, FK_PRODUTO_UNIDADE, FK_CLASSIFICACAO_FISCAL, "
              "EMBALAGEM_QUANT_ITENS, CUSTO, VALIDADE_TIPO, STATUS) values (70, 'CAM', 'Camiseta', 14, 1, 12, 1, 20, 2, 0)"),
            L("insert into PRODUTO_GRADE_VALOR (ID, FK_PRODUTO_GRADE, FK_TABELA_PRECO, VALOR, LUCRO) values (1, 70, 1, 39.9, 99.5)"),
            L("insert into PRODUTO_GRADE_VALOR (ID, FK_PRODUTO_GRADE, FK_TABELA_PRECO, VALOR, LUCRO) values (2, 70, 2, 29.9, 49.5)"),
            L("insert into PRODUTO_GRADE_CONVERSAO (ID, FK_PRODUTO_GRADE, FK_PRODUTO_UNIDADE, OPERACAO, FATOR, UUID) "
              "values (1, 70, 2, 0, 12, '{11111111-2222-3333-4444-555555555555}')"),
            L("insert into PRODUTO_GRADE_FISCAL (ID, FK_PRODUTO_GRADE, FK_PRODUTO_FISCAL_GRUPO, PIS_CST, COFINS_CST) "
              "values (1, 70, 1, '01', '01')"),
            L("insert into PRODUTO_GRADE_RTC (ID, FK_PRODUTO_GRADE, CST, CCLASSTRIB) values (1, 70, '000', '000001')"),
        });
    }

    int contar(const QString &pSQL) { return valor(pSQL).toInt(); }
};

TEST_F(ProdutoGradeItemTest, TheCompleteGridMakesEveryCombinationOnceAndCopiesTheGridToIt)
{
    base.Executar({
        L("insert into PRODUTO_GRADE_TAMANHO (ID, FK_PRODUTO_GRADE, FK_PRODUTO_TAMANHO) values (1, 70, 1)"),
        L("insert into PRODUTO_GRADE_TAMANHO (ID, FK_PRODUTO_GRADE, FK_PRODUTO_TAMANHO) values (2, 70, 2)"),
        L("insert into PRODUTO_GRADE_COR (ID, FK_PRODUTO_GRADE, FK_PRODUTO_COR) values (1, 70, 1)"),
        L("insert into PRODUTO_GRADE_COR (ID, FK_PRODUTO_GRADE, FK_PRODUTO_COR) values (2, 70, 2)"),
    });
    auto variantes = TOtr_ProdutoGradeItemFactory::GetProdutoGradeItem(TPrgTp_Completo);
    QStringList progresso;
    variantes->OnProgress = [&](QObject *, const QString &pMensagem, int pPos, int pMax, TProgressOperacao) {
        progresso << QStringLiteral("%1 %2/%3").arg(pMensagem).arg(pPos).arg(pMax);
    };
    variantes->Execute(70, false);
    EXPECT_EQ(progresso.size(), 4);
    EXPECT_EQ(progresso.value(3), L("Gerando/Atualizando Grade 4/4"));

    const QString produtos = L("select P.ID from PRODUTO P join PRODUTO_GRADE_ITEM I on I.FK_PRODUTO = P.ID "
                               "where I.FK_PRODUTO_GRADE = 70");
    EXPECT_EQ(contar(L("select count(*) from (") + produtos + L(")")), 4);
    for (const char *descricao : {"Camiseta P Azul", "Camiseta P Vermelho", "Camiseta M Azul", "Camiseta M Vermelho"})
        EXPECT_EQ(contar(L("select count(*) from PRODUTO where DESCRICAO = '") + L(descricao) + L("' and ID in (")
                         + produtos + L(")")),
                  1)
            << descricao;
    // the grid's data, prices, conversion, fiscal and tax-reform rows on every variant
    EXPECT_EQ(contar(L("select count(*) from PRODUTO where TIPO = 14 and CUSTO = 20 and FK_CLASSIFICACAO_FISCAL = 12 "
                       "and REFERENCIA = 'CAM-' || ID and ID in (") + produtos + L(")")),
              4);
    EXPECT_EQ(contar(L("select count(*) from PRODUTO_PRECO where VALOR = 39.9 and FK_TABELA_PRECO = 1 and FK_PRODUTO in (")
                     + produtos + L(")")),
              4);
    EXPECT_EQ(contar(L("select count(*) from PRODUTO_CONVERSAO where FATOR = 12 and FK_PRODUTO in (") + produtos + L(")")), 4);
    EXPECT_EQ(contar(L("select count(*) from PRODUTO_FISCAL where PIS_CST = '01' and FK_PRODUTO in (") + produtos + L(")")), 4);
    EXPECT_EQ(contar(L("select count(*) from PRODUTO_RTC where CCLASSTRIB = '000001' and FK_PRODUTO in (") + produtos + L(")")),
              4);

    // A third size, a new cost and a new price: the second run adds two
    // variants, updates the four, and keeps their prices unless asked.
    base.Executar({
        L("insert into PRODUTO_GRADE_TAMANHO (ID, FK_PRODUTO_GRADE, FK_PRODUTO_TAMANHO) values (3, 70, 3)"),
        L("update PRODUTO_GRADE set CUSTO = 25 where ID = 70"),
        L("update PRODUTO_GRADE_VALOR set VALOR = 44.9 where ID = 1"),
    });
    variantes->LoadFromDB(70);
    variantes->Execute(70, false);
    EXPECT_EQ(contar(L("select count(*) from (") + produtos + L(")")), 6);
    EXPECT_EQ(contar(L("select count(*) from PRODUTO where CUSTO = 25 and ID in (") + produtos + L(")")), 6);
    EXPECT_EQ(contar(L("select count(*) from PRODUTO_PRECO where FK_TABELA_PRECO = 1 and VALOR = 44.9 and FK_PRODUTO in (")
                     + produtos + L(")")),
              2);
    EXPECT_EQ(contar(L("select count(*) from PRODUTO_CONVERSAO where FK_PRODUTO in (") + produtos + L(")")), 6);
    variantes->Execute(70, true);
    EXPECT_EQ(contar(L("select count(*) from PRODUTO_PRECO where FK_TABELA_PRECO = 1 and VALOR = 44.9 and FK_PRODUTO in (")
                     + produtos + L(")")),
              6);
    EXPECT_EQ(contar(L("select count(*) from PRODUTO_PRECO where FK_PRODUTO in (") + produtos + L(")")), 12);
}

TEST_F(ProdutoGradeItemTest, TheDynamicGridFillsItsListedCombinationsAndRefusesAMissingGrid)
{
    base.Executar({
        L("insert into PRODUTO_GRADE_ITEM (ID, FK_PRODUTO_GRADE, FK_PRODUTO_TAMANHO, FK_PRODUTO_COR) values (10, 70, 3, 2)"),
        L("insert into PRODUTO_GRADE_ITEM (ID, FK_PRODUTO_GRADE, FK_PRODUTO_TAMANHO) values (11, 70, 1)"),
        L("alter sequence GEN_PRODUTO_GRADE_ITEM restart with 20"),
    });
    auto variantes = TOtr_ProdutoGradeItemFactory::GetProdutoGradeItem(TPrgTp_Dinamico);
    variantes->LoadFromDB(70);
    ASSERT_EQ(variantes->Combinacoes().size(), 2);
    variantes->Execute(70, false);
    variantes->Execute(70, false);
    EXPECT_EQ(contar(L("select count(*) from PRODUTO_GRADE_ITEM where FK_PRODUTO_GRADE = 70")), 2);
    EXPECT_EQ(valor(L("select P.DESCRICAO from PRODUTO P join PRODUTO_GRADE_ITEM I on I.FK_PRODUTO = P.ID where I.ID = 10")),
              L("Camiseta G Vermelho"));
    EXPECT_EQ(valor(L("select P.DESCRICAO from PRODUTO P join PRODUTO_GRADE_ITEM I on I.FK_PRODUTO = P.ID where I.ID = 11")),
              L("Camiseta P"));
    EXPECT_EQ(contar(L("select count(*) from PRODUTO where FK_PRODUTO_TAMANHO = 3 and FK_PRODUTO_COR = 2")), 1);

    auto outra = TOtr_ProdutoGradeItemFactory::GetProdutoGradeItem(TPrgTp_Dinamico);
    EXPECT_EQ(recusa([&] { outra->LoadFromDB(71); }), L("Grade 71 não encontrada!"));
}

} // namespace
