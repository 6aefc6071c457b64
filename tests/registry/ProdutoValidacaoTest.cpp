// The products of an invoice without a fiscal classification, listed per
// item in the dialog that runs before issuing, headless.

#include "ProdutoTeste.h"

#include "registry/products/Cad_ProdutoValidacao.h"

namespace {

using namespace produtoteste;

class ProdutoValidacaoTest : public ProdutoTest {
protected:
    void SetUp() override
    {
        ProdutoTest::SetUp();
        base.Executar({
            L("insert into PRODUTO (ID, DESCRICAO, TIPO, FK_PRODUTO_UNIDADE, VALIDADE_TIPO) values (901, 'Sem NCM', 0, 1, 2)"),
            L("insert into PRODUTO (ID, DESCRICAO, TIPO, VALIDADE_TIPO) values (902, 'Serviço', 1, 2)"),
            L("insert into PRODUTO (ID, DESCRICAO, TIPO, FK_PRODUTO_UNIDADE, FK_CLASSIFICACAO_FISCAL, VALIDADE_TIPO) "
              "values (903, 'Com NCM', 0, 1, 12, 2)"),
            L("insert into NOTA_FISCAL (ID) values (1)"),
            L("insert into NOTA_FISCAL (ID) values (2)"),
            L("insert into NOTA_FISCAL_ITEM (ID, FK_NOTA_FISCAL, FK_PRODUTO) values (11, 1, 901)"),
            L("insert into NOTA_FISCAL_ITEM (ID, FK_NOTA_FISCAL, FK_PRODUTO) values (12, 1, 901)"),
            L("insert into NOTA_FISCAL_ITEM (ID, FK_NOTA_FISCAL, FK_PRODUTO) values (13, 1, 902)"),
            L("insert into NOTA_FISCAL_ITEM (ID, FK_NOTA_FISCAL, FK_PRODUTO) values (14, 1, 903)"),
            L("insert into NOTA_FISCAL_ITEM (ID, FK_NOTA_FISCAL, FK_PRODUTO) values (21, 2, 903)"),
        });
    }
    QString ncmDoItem(int pItem)
    {
        return valor(L("select coalesce(FK_CLASSIFICACAO_FISCAL, 0) from NOTA_FISCAL_ITEM where ID = ") + QString::number(pItem));
    }
};

TEST_F(ProdutoValidacaoTest, EachItemOfAProductWithoutClassificationReceivesTheOneChosenOnItsRow)
{
    TfCad_ProdutoValidacao vazio;
    EXPECT_FALSE(vazio.Carregar(2)); // every product has its classification

    TfCad_ProdutoValidacao dialogo;
    ASSERT_TRUE(dialogo.Carregar(1));
    TCad_ProdutoValidacao *rows = dialogo.Produtos();
    // One row per item of the product, the service left out.
    EXPECT_EQ(rows->DtSet()->RecordCount(), 2);
    EXPECT_ANY_THROW(rows->DtSet()->Append());
    EXPECT_EQ(rows->DtSet()->RecordCount(), 2);

    rows->DtSet()->First();
    FEscolhas[L("TPF_ConsultaComum.ClassificacaoFiscalResultClass")] = L("22021000");
    dialogo.EscolherClassificacao();
    EXPECT_EQ(rows->Campo(L("FK_CLASSIFICACAO_FISCAL"))->AsInteger(), 10);
    EXPECT_EQ(rows->Campo(L("FK_CLASSIFICACAO_IPI"))->AsInteger(), 5); // the classification's rules ran
    rows->Gravar();
    rows->DtSet()->Next();
    rows->Editar();
    rows->Campo(L("LKP_CF"))->setAsString(L("09012100"));
    dialogo.Btn_GravarClick();

    EXPECT_EQ(ncmDoItem(11), L("10"));
    EXPECT_EQ(ncmDoItem(12), L("12"));
    EXPECT_EQ(ncmDoItem(13), L("0"));
    EXPECT_FALSE(valor(L("select FK_CLASSIFICACAO_FISCAL from PRODUTO where ID = 901")).isEmpty());
}

TEST_F(ProdutoValidacaoTest, CancellingLeavesProductsAndItemsAsTheyWere)
{
    TfCad_ProdutoValidacao dialogo;
    ASSERT_TRUE(dialogo.Carregar(1));
    dialogo.Produtos()->DtSet()->First();
    dialogo.Produtos()->Editar();
    dialogo.Produtos()->Campo(L("LKP_CF"))->setAsString(L("09012100"));
    dialogo.Btn_CancelarClick();
    EXPECT_EQ(ncmDoItem(11), L("0"));
    EXPECT_TRUE(valor(L("select FK_CLASSIFICACAO_FISCAL from PRODUTO where ID = 901")).isEmpty());
}

} // namespace
