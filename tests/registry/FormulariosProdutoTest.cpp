// The small product dialogs headless: the unit conversion of an imported
// unit (also on the product's grid) and the benefit-code grid.

#include "ProdutoTeste.h"

#include "registry/products/Cad_CodigoBeneficio.h"
#include "registry/products/fCad_CodigoBeneficioSimples.h"
#include "registry/products/fCad_ProdutoConversao.h"
#include "registry/products/fCad_ProdutoFiscalSimples.h"
#include "registry/products/Cad_ProdutoRTC.h"

#include <QPushButton>

namespace {

using namespace produtoteste;

TEST_F(ProdutoTest, ImportedUnitConversionIsStoredForTheProductAndItsGridWithOneUuid)
{
    base.Executar({
        L("insert into PRODUTO (ID, DESCRICAO, TIPO, FK_PRODUTO_UNIDADE, FK_CLASSIFICACAO_FISCAL, VALIDADE_TIPO) "
          "values (950, 'Camiseta P', 14, 1, 12, 2)"),
        L("insert into PRODUTO_GRADE (ID, DESCRICAO, TIPO, FK_PRODUTO_UNIDADE, EMBALAGEM_QUANT_ITENS) "
          "values (60, 'Camiseta', 14, 1, 1)"),
        L("insert into PRODUTO_GRADE_ITEM (ID, FK_PRODUTO, FK_PRODUTO_GRADE) values (1, 950, 60)"),
        L("insert into PRODUTO (ID, DESCRICAO, TIPO, FK_PRODUTO_UNIDADE, FK_CLASSIFICACAO_FISCAL, VALIDADE_TIPO) "
          "values (951, 'Camiseta M', 14, 1, 12, 2)"),
        L("insert into PRODUTO_GRADE_ITEM (ID, FK_PRODUTO, FK_PRODUTO_GRADE) values (2, 951, 60)"),
    });
    TfCad_ProdutoConversao dialogo;
    dialogo.IncluirUnidadeconversao(950, L("FD"));
    EXPECT_EQ(valor(L("select DESCRICAO from PRODUTO_UNIDADE where SIGLA = 'FD'")), L("FD"));
    dialogo.ProdutoConversao()->Campo(L("FATOR"))->setAsFloat(0);
    EXPECT_EQ(recusa([&] { dialogo.Btn_GravarConversaoClick(); }), L("Fator deve ser maior do que 0!"));
    dialogo.ProdutoConversao()->Campo(L("FATOR"))->setAsFloat(12);
    dialogo.Btn_GravarConversaoClick();
    const QString uuid = valor(L("select UUID from PRODUTO_CONVERSAO where FK_PRODUTO = 950"));
    EXPECT_EQ(uuid.size(), 38);
    EXPECT_EQ(valor(L("select UUID from PRODUTO_GRADE_CONVERSAO where FK_PRODUTO_GRADE = 60")), uuid);
    EXPECT_EQ(valor(L("select FATOR from PRODUTO_GRADE_CONVERSAO where FK_PRODUTO_GRADE = 60")).toDouble(), 12.0);
    // the other variant of the grid gets the conversion too, once
    EXPECT_EQ(valor(L("select UUID from PRODUTO_CONVERSAO where FK_PRODUTO = 951")), uuid);
    EXPECT_EQ(valor(L("select count(*) from PRODUTO_CONVERSAO where FK_PRODUTO = 950")).toInt(), 1);
}

TEST_F(ProdutoTest, BenefitCodeGridCyclesKindAndPrincipalAndRefusesDeletingNothing)
{
    Arvore a(TBaseDadosPadrao::BD());
    auto *codigos = make<TCad_CodigoBeneficio>(a.fiscal);
    novoProduto(a);
    a.fiscal->LoadsDefault();
    a.fiscal->DtSet()->First();
    TfCad_CodigoBeneficioSimples dialogo(nullptr, codigos);
    dialogo.Editando = true;
    EXPECT_EQ(recusa([&] { dialogo.ExcluirLinha(); }), L("Não há código de benefício para ser excluído!"));
    dialogo.ProximaLinha(); // the first row
    codigos->Campo(L("CBENEF"))->setAsString(L("SP800001"));
    codigos->Campo(L("TIPO"))->setAsInteger(0);
    codigos->Campo(L("PRINCIPAL"))->setAsString(L("N"));
    QStringList tipos;
    for (int i = 0; i < 3; ++i) {
        dialogo.AlternarValor(L("TIPO"));
        tipos << codigos->Campo(L("TIPO"))->DisplayText();
    }
    EXPECT_EQ(tipos, (QStringList{L("Venda Interestadual"), L("Importação"), L("Venda Interna")}));
    dialogo.AlternarValor(L("PRINCIPAL"));
    EXPECT_EQ(codigos->Campo(L("PRINCIPAL"))->DisplayText(), L("Sim"));
    dialogo.ProximaLinha(); // posts and appends the next row
    EXPECT_EQ(codigos->DtSet()->RecordCount(), 1);
    EXPECT_EQ(codigos->DtSet()->State(), nx::db::dsInsert);
}

} // namespace

namespace {

using namespace produtoteste;

TEST_F(ProdutoTest, SimpleFiscalDialogCompletesAnImportedProductAndClosesOnlyOnceSaved)
{
    Arvore a(TBaseDadosPadrao::BD());
    auto *rtc = make<TCad_ProdutoRTC>(a.produto.get());
    a.produto->Incluir();
    a.f("DESCRICAO")->setAsString(L("Importado"));
    a.f("FK_PRODUTO_UNIDADE")->setAsInteger(1);
    a.fiscal->LoadsDefault();
    rtc->LoadDefault();
    TfCad_ProdutoFiscalSimples dialogo(nullptr, false, rtc, a.fiscal);
    EXPECT_TRUE(dialogo.Btn_Cancelar->isHidden());
    EXPECT_EQ(recusa([&] { dialogo.PesquisarCEST(); }), L("Selecione uma classificação Fiscal!"));
    FEscolhas[L("TPF_ConsultaComum.ClassificacaoFiscalResultClass")] = L("09012100");
    dialogo.PesquisarClassificacao();
    EXPECT_EQ(a.f("FK_CLASSIFICACAO_FISCAL")->AsInteger(), 12);
    EXPECT_EQ(recusa([&] { dialogo.PesquisarCEST(); }), L("Essa classificação fiscal não possui registros de CEST!"));

    // Still being edited: closing is refused.
    dialogo.done(1);
    EXPECT_NE(dialogo.result(), 1);
    a.fiscal->DtSet()->First();
    a.fiscal->Editar();
    a.fiscal->Campo(L("ICMS_DIF_PERCENTUAL"))->setAsInteger(0);
    dialogo.Btn_GravarClick();
    EXPECT_EQ(dialogo.result(), 1);
    const QString id = a.f("ID")->AsString();
    EXPECT_EQ(valor(L("select FK_CLASSIFICACAO_FISCAL from PRODUTO where ID = ") + id), L("12"));
    EXPECT_EQ(valor(L("select count(*) from PRODUTO_FISCAL where FK_PRODUTO = ") + id), L("1"));
    EXPECT_EQ(valor(L("select count(*) from PRODUTO_RTC where FK_PRODUTO = ") + id), L("1"));
}

} // namespace
