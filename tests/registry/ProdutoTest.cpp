// The product and its detail objects on a migrated database: a product
// saved with prices, barcodes, fiscal rows, conversions and a kit; the
// internal EAN-13 codes; duplicate barcodes refused by the database; the
// NCM chain; the fiscal-row rules per company regime.

#include "ProdutoTeste.h"

namespace {

using namespace produtoteste;

TEST_F(ProdutoTest, ProductSavesWithPricesBarcodesFiscalRowsAndConversionInOneTree)
{
    base.Executar({L("update PARAMETROS set CODBARRAS_IGUAL_ID = 'S'")});
    Arvore a(TBaseDadosPadrao::BD());
    novoProduto(a);
    // The single IPI class of the NCM came without asking.
    EXPECT_EQ(a.f("FK_CLASSIFICACAO_IPI")->AsInteger(), 5);
    EXPECT_EQ(FConsultas.value(L("TPF_Consulta.ClassificacaoFiscalIpi")), 0);

    a.precos->LoadDefault();
    a.precos->DtSet()->First();
    a.precos->Editar();
    a.precos->Campo(L("LUCRO"))->setAsFloat(50);
    a.precos->Gravar();
    a.barras->InsereCodigodeBarras();
    a.barras->Gravar();
    a.fiscal->LoadsDefault();
    a.conversoes->Incluir();
    a.conversoes->Campo(L("FK_PRODUTO_UNIDADE"))->setAsInteger(2);
    a.conversoes->Campo(L("FATOR"))->setAsFloat(12);
    a.conversoes->Gravar();
    a.produto->SendToDB();

    const QString id = a.f("ID")->AsString();
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(valor(L("select count(*) from PRODUTO_PRECO where FK_PRODUTO = ") + id), L("2")); // active tables only
    EXPECT_EQ(valor(L("select VALOR from PRODUTO_PRECO where FK_TABELA_PRECO = 1 and FK_PRODUTO = ") + id).toDouble(), 15.0);
    // The internal code and the code equal to the id.
    EXPECT_EQ(valor(L("select count(*) from PRODUTO_CODIGO_BARRA where FK_PRODUTO = ") + id), L("2"));
    EXPECT_EQ(valor(L("select count(*) from PRODUTO_CODIGO_BARRA where CODIGO_BARRA = '") + id + L("'")), L("1"));
    // One fiscal row for the group, with the Simples Nacional defaults.
    EXPECT_EQ(valor(L("select PIS_CST || '/' || COFINS_CST || '/' || IPI_CST || '/' || FK_ICMS from PRODUTO_FISCAL "
                      "where FK_PRODUTO = ")
                    + id),
              L("49/49/53/2"));
    EXPECT_EQ(valor(L("select FATOR from PRODUTO_CONVERSAO where FK_PRODUTO = ") + id).toDouble(), 12.0);
    EXPECT_EQ(valor(L("select REFERENCIA from PRODUTO where ID = ") + id), id);
}

TEST_F(ProdutoTest, InternalBarcodesCarryTheEan13CheckDigit)
{
    const struct {
        const char *doze;
        int digito;
    } casos[] = {{"789835741001", 5}, {"200000000000", 8}, {"200000000017", 6}, {"000000000000", 0}, {"400638133393", 1}};
    for (const auto &c : casos) {
        EXPECT_EQ(TCad_ProdutoCodigoBarra::DigitoEAN13(QLatin1String(c.doze)), c.digito) << c.doze;
        EXPECT_EQ(TCad_ProdutoCodigoBarra::CodigoInterno(QLatin1String(c.doze)),
                  QLatin1String(c.doze) + QString::number(c.digito));
    }
    EXPECT_TRUE(TCad_ProdutoCodigoBarra::CodigoValido(L("7898357410015")));
    EXPECT_FALSE(TCad_ProdutoCodigoBarra::CodigoValido(L("7898357410016")));
    Arvore a(TBaseDadosPadrao::BD());
    novoProduto(a);
    a.barras->InsereCodigodeBarras();
    const QString codigo = a.barras->Campo(L("CODIGO_BARRA"))->AsString();
    ASSERT_EQ(codigo.size(), 13);
    EXPECT_TRUE(codigo.startsWith(QLatin1Char('2')));
    EXPECT_EQ(codigo.right(1).toInt(), TCad_ProdutoCodigoBarra::DigitoEAN13(codigo.left(12)));
}

TEST_F(ProdutoTest, DuplicateBarcodeIsRefusedEvenWhenAnotherSessionSavedItFirst)
{
    Arvore primeiro(TBaseDadosPadrao::BD());
    novoProduto(primeiro, L("Primeiro"));
    primeiro.barras->setCadastraCodigoIgualID(false);
    primeiro.barras->Incluir();
    primeiro.barras->Campo(L("CODIGO_BARRA"))->setAsString(L("7891000315507"));
    primeiro.barras->Gravar();

    // Another workstation stores the same code before this product is sent.
    base.Executar({L("insert into PRODUTO (ID, DESCRICAO, TIPO) values (900, 'Outro', 0)"),
                   L("insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, STATUS) "
                     "values (900, 900, '7891000315507', 1)")});
    EXPECT_ANY_THROW(primeiro.produto->SendToDB());
    EXPECT_EQ(valor(L("select count(*) from PRODUTO_CODIGO_BARRA where CODIGO_BARRA = '7891000315507'")), L("1"));

    // Typed again on a new product, the code is refused before any save.
    Arvore segundo(TBaseDadosPadrao::BD());
    novoProduto(segundo, L("Segundo"));
    segundo.barras->Incluir();
    segundo.barras->Campo(L("CODIGO_BARRA"))->setAsString(L("7891000315507"));
    EXPECT_FALSE(recusa([&] { segundo.barras->Gravar(); }).isEmpty());
}

TEST_F(ProdutoTest, NcmChangeRefillsIpiClassAndAsksWhenThereIsAChoice)
{
    Arvore a(TBaseDadosPadrao::BD());
    novoProduto(a);
    a.fiscal->LoadsDefault();
    ASSERT_EQ(a.f("FK_CLASSIFICACAO_IPI")->AsInteger(), 5);

    // Two IPI classes: the user's choice is stored.
    FEscolhas[L("TPF_Consulta.ClassificacaoFiscalIpi")] = 7;
    a.produto->Editar();
    a.f("FK_CLASSIFICACAO_FISCAL")->setAsInteger(11);
    EXPECT_EQ(a.f("FK_CLASSIFICACAO_IPI")->AsInteger(), 7);
    EXPECT_EQ(a.f("LKP_CF")->AsString(), L("84713012"));
    EXPECT_EQ(FConsultas.value(L("TPF_Consulta.ClassificacaoFiscalIpi")), 1);

    // No IPI class: the field stays empty.
    a.f("FK_CLASSIFICACAO_FISCAL")->setAsInteger(12);
    EXPECT_TRUE(a.f("FK_CLASSIFICACAO_IPI")->IsNull());
}

TEST_F(ProdutoTest, CostChangeMovesProfitOrPriceByTheParameter)
{
    Arvore a(TBaseDadosPadrao::BD());
    novoProduto(a);
    a.precos->LoadDefault();
    a.precos->DtSet()->First();
    a.precos->Editar();
    a.precos->Campo(L("VALOR"))->setAsFloat(15);
    a.precos->Gravar();
    ASSERT_DOUBLE_EQ(a.precos->Campo(L("LUCRO"))->AsFloat(), 50.0);

    // Default: the price stays and the profit follows the new cost.
    a.produto->Editar();
    a.f("CUSTO")->setAsFloat(12);
    a.precos->DtSet()->First();
    EXPECT_DOUBLE_EQ(a.precos->Campo(L("VALOR"))->AsFloat(), 15.0);
    EXPECT_DOUBLE_EQ(a.precos->Campo(L("LUCRO"))->AsFloat(), 25.0);

    // ATUALIZA_CUSTO 1: the profit stays and the price follows.
    base.Executar({L("update PARAMETROS set ATUALIZA_CUSTO = 1")});
    a.f("CUSTO")->setAsFloat(20);
    a.precos->DtSet()->First();
    EXPECT_DOUBLE_EQ(a.precos->Campo(L("LUCRO"))->AsFloat(), 25.0);
    EXPECT_DOUBLE_EQ(a.precos->Campo(L("VALOR"))->AsFloat(), 25.0);
}

TEST_F(ProdutoTest, ConversionRefusesZeroFactorSecondUnitAndRepeatedUnit)
{
    Arvore a(TBaseDadosPadrao::BD());
    novoProduto(a);
    a.produto->Editar();
    a.f("FK_PRODUTO_UNIDADE_2")->setAsInteger(2);
    a.produto->Gravar();
    const int fardo = a.conversoes->GetUnidade(L("FD"));
    EXPECT_EQ(valor(L("select SIGLA || '/' || DESCRICAO from PRODUTO_UNIDADE where ID = ") + QString::number(fardo)), L("FD/FD"));
    EXPECT_EQ(a.conversoes->GetUnidade(L("FD")), fardo);

    const struct {
        int unidade;
        double fator;
        const char *mensagem;
    } casos[] = {
        {fardo, 0, "Fator deve ser maior do que 0!"},
        {2, 6, "Já existe uma conversão para esta unidade!"},
        {fardo, 6, ""},
        {fardo, 3, "Já existe uma conversão para esta unidade!"},
    };
    for (const auto &c : casos) {
        a.conversoes->Incluir();
        a.conversoes->Campo(L("FK_PRODUTO_UNIDADE"))->setAsInteger(c.unidade);
        a.conversoes->Campo(L("FATOR"))->setAsFloat(c.fator);
        EXPECT_EQ(recusa([&] { a.conversoes->Gravar(); }), QString::fromUtf8(c.mensagem)) << c.unidade << ' ' << c.fator;
        if (a.conversoes->DtSet()->State() == nx::db::dsInsert)
            a.conversoes->Cancelar();
    }
    EXPECT_EQ(a.conversoes->Campo(L("UUID"))->AsString().size(), 38);
}

TEST_F(ProdutoTest, FiscalRowRulesFollowTheCompanyRegime)
{
    Arvore a(TBaseDadosPadrao::BD());
    novoProduto(a);
    a.fiscal->LoadsDefault();
    a.fiscal->DtSet()->First();
    const auto com = [&](const std::function<void()> &pMudar) {
        a.fiscal->Editar();
        a.fiscal->Campo(L("ICMS_DIF_PERCENTUAL"))->setAsInteger(0);
        pMudar();
        const QString m = recusa([&] { a.fiscal->Gravar(); });
        if (a.fiscal->DtSet()->State() != nx::db::dsBrowse)
            a.fiscal->Cancelar();
        return m;
    };
    const auto campo = [&](const char *n) { return a.fiscal->Campo(QLatin1String(n)); };
    EXPECT_EQ(com([] {}), QString());
    EXPECT_EQ(com([&] { campo("FK_ICMS")->setAsInteger(1); }),
              L("Empresas que pertencem ao Simples Nacional, não podem possuir produtos com ICMS acima de zero! Por Favor "
                "Altere o ICMS!"));
    EXPECT_EQ(com([&] { campo("ORIGEM_MERCADORIA")->setAsInteger(6); }),
              L("Para \"ORIGEM DA MERCADORIA\" 1 ou 6 o ramo de atividade da empresa deve ser importador"));
    EXPECT_EQ(com([&] { campo("ICMS_CST_INTERNO")->setAsString(L("10")); }),
              L("Para sua empresa, não é permitido os CST ICMS interno igual a 10,30,70!"));
    EXPECT_EQ(com([&] { campo("ICMS_CST_INTERESTADUAL")->setAsString(L("10")); }),
              L("CST interestadual igual a 10, 30 ou 70 é obrigatório selecionar a base legal ou a pauta fiscal!"));
    EXPECT_EQ(com([&] { campo("IPI_PERCENTUAL")->setAsFloat(5); }), L("Para CST IPI 53 o percentual de IPI deve ser 0 !"));
    EXPECT_EQ(com([&] {
                  campo("ICMS_CST_INTERNO")->setAsString(L("61"));
                  campo("ADREMICMSRET")->setAsInteger(0);
              }),
              L("Para tributação Monofásica, CST 61, a alíquota ad rem do imposto retido anteriormente, deve estar preenchida!"));
    // Framework 1 is an immunity: it needs IPI code 54.
    EXPECT_EQ(com([&] { campo("FK_CODIGO_ENQUADRAMENTO_IPI")->setAsInteger(1); }),
              L("Para \"ENQUADRAMENTO IPI\" de \"GRUPO CST\" do tipo Imunidade, o \"IPI CST\" deve ser 54."));

    // A service may keep an ICMS group with rates.
    a.produto->Editar();
    a.f("TIPO")->setAsInteger(PrTp_Servico);
    a.produto->Gravar();
    EXPECT_EQ(com([&] { campo("FK_ICMS")->setAsInteger(1); }), QString());
}

TEST_F(ProdutoTest, FiscalRowOfAProductWithoutNcmIsRefusedWhenAppendedByHand)
{
    auto produto = makeUnique<TCad_Produto>(TBaseDadosPadrao::BD());
    auto *fiscal = make<TCad_ProdutoFiscal>(produto.get());
    produto->Incluir();
    produto->Campo(L("DESCRICAO"))->setAsString(L("Sem NCM"));
    // The rows of LoadsDefault come without the check.
    EXPECT_EQ(recusa([&] { fiscal->LoadsDefault(); }), QString());
    fiscal->DtSet()->EmptyDataSet();
    fiscal->Incluir();
    EXPECT_EQ(recusa([&] { fiscal->Campo(L("FK_PRODUTO_FISCAL_GRUPO"))->setAsInteger(1); }),
              L("Class. fiscal não preenchida, ou com valor inválido!"));
}

TEST_F(ProdutoTest, KitValueFollowsItsItems)
{
    Arvore lata(TBaseDadosPadrao::BD());
    novoProduto(lata, L("Lata"));
    lata.produto->SendToDB();
    Arvore copo(TBaseDadosPadrao::BD());
    novoProduto(copo, L("Copo"));
    copo.produto->Editar();
    copo.f("CUSTO")->setAsFloat(3.5);
    copo.produto->Gravar();
    copo.produto->SendToDB();
    Arvore caixa(TBaseDadosPadrao::BD());
    novoProduto(caixa, L("Kit festa"));
    caixa.produto->SendToDB();

    auto kit = makeUnique<TCad_ProdutoKit>(TBaseDadosPadrao::BD());
    auto *itens = make<TCad_ProdutoKitItem>(kit.get());
    kit->Incluir();
    EXPECT_EQ(recusa([&] { itens->Incluir(); }), L("Insira o produto do Kit!"));
    kit->Campo(L("DESCRICAO"))->setAsString(L("Kit festa"));
    kit->Campo(L("FK_PRODUTO"))->setAsInteger(caixa.f("ID")->AsInteger());
    kit->Campo(L("VALOR_UNITARIO"))->setAsInteger(0);

    itens->Incluir();
    itens->Campo(L("FK_PRODUTO"))->setAsInteger(lata.f("ID")->AsInteger());
    EXPECT_DOUBLE_EQ(itens->Campo(L("VALOR_UNITARIO"))->AsFloat(), 10.0); // the product's cost
    itens->Campo(L("VALOR_UNITARIO"))->setAsFloat(5);
    itens->Campo(L("QUANTIDADE"))->setAsFloat(2);
    itens->Gravar();
    itens->Incluir();
    itens->Campo(L("FK_PRODUTO"))->setAsInteger(copo.f("ID")->AsInteger());
    itens->Campo(L("QUANTIDADE"))->setAsFloat(1);
    itens->Gravar();
    EXPECT_EQ(kit->Campo(L("VALOR_UNITARIO"))->AsCurrency(), nx::rtl::Currency::fromDouble(13.5));

    itens->Excluir();
    EXPECT_EQ(kit->Campo(L("VALOR_UNITARIO"))->AsCurrency(), nx::rtl::Currency::fromDouble(10));
    itens->DtSet()->First();
    itens->Editar();
    itens->Campo(L("QUANTIDADE"))->setAsFloat(3);
    itens->Gravar();
    EXPECT_EQ(kit->Campo(L("VALOR_UNITARIO"))->AsCurrency(), nx::rtl::Currency::fromDouble(15));

    // The kit's own product is no item of it.
    itens->Incluir();
    itens->Campo(L("FK_PRODUTO"))->setAsInteger(caixa.f("ID")->AsInteger());
    itens->Campo(L("QUANTIDADE"))->setAsFloat(1);
    EXPECT_EQ(recusa([&] { itens->Gravar(); }), L("O produto do Itens deve ser diferente do Kit!"));
    itens->Cancelar();

    kit->Gravar();
    kit->SendToDB();
    EXPECT_EQ(valor(L("select VALOR_UNITARIO from PRODUTO_KIT where ID = ") + kit->Campo(L("ID"))->AsString()).toDouble(), 15.0);
    EXPECT_EQ(valor(L("select count(*) from PRODUTO_KIT_ITEM")), L("1"));
}

} // namespace
