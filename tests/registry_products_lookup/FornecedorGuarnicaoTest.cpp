// The suppliers of a product with the purchase price their terms make,
// and the garnishes of a product and of a pizza grid.

#include "ConsultaProdutoTeste.h"

#include "common/Exceptions.h"
#include "registry/products/Cad_Produto.h"
#include "registry/products/Cad_ProdutoAdicional.h"
#include "registry/products/Cad_ProdutoFornecedor.h"
#include "registry/products/Cad_ProdutoGrade.h"
#include "registry/products/ProdutoComum.h"
#include "util/PF_Geral.h"

#include <QDateTime>

namespace {

using namespace consultateste;

QString recusa(const std::function<void()> &pChamada)
{
    try {
        pChamada();
        return {};
    } catch (const TExceptionValidacao &e) {
        return e.message();
    }
}

class FornecedorTest : public ConsultaProdutoTest {
protected:
    void SetUp() override
    {
        ConsultaProdutoTest::SetUp();
        base.Executar({L("insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_FORNECEDOR, STATUS) "
                         "values (12, 'Velha Distribuidora', 'Velha', 'S', 2)")});
        DadosGerais->setGeralCasasDecimais(2);
        DadosGerais->setCasasDecimaisIPI(2);
        produto = makeUnique<TCad_Produto>(TBaseDadosPadrao::BD());
        fornecedores = make<TCad_ProdutoFornecedor>(produto.get());
        produto->LoadFromDBChildrens({5}); // no supplier yet
    }
    void TearDown() override
    {
        TPF_Geral::Relogio() = nullptr;
        produto.reset();
        ConsultaProdutoTest::TearDown();
    }
    nx::db::Field *f(const char *pNome) { return fornecedores->Campo(L(pNome)); }
    void novo(int pFornecedor)
    {
        fornecedores->Incluir();
        f("FK_FORNECEDOR")->setAsInteger(pFornecedor);
    }

    std::unique_ptr<TCad_Produto> produto;
    TCad_ProdutoFornecedor *fornecedores = nullptr;
};

TEST_F(FornecedorTest, PurchasePriceFromTheTermsRoundedToTheGeneralDecimals)
{
    const struct {
        double bruto, d1, d2, acrescimo, ipi, st, fcp, frete, seguro;
        double ipiValor, preco;
    } casos[] = {
        {100, 10, 10, 5, 10, 0, 0, 0, 0, 9.50, 95.50},
        // Freight and insurance enter the IPI base and the price.
        {100, 10, 10, 5, 10, 0, 0, 2, 1, 9.80, 98.80},
        {100, 0, 0, 0, 0, 1.23, 0.10, 0, 0, 0, 101.33},
        // Each step rounds: 4.16625 -> 4.17, 1.458 -> 1.46.
        {33.33, 12.5, 0, 0, 5, 0, 0, 0, 0, 1.46, 30.62},
        {0, 10, 10, 5, 10, 0, 0, 0, 0, 0, 0},
    };
    novo(10);
    for (const auto &c : casos) {
        for (const char *campo : {"DESCONTO_PERCENTUAL_1", "DESCONTO_PERCENTUAL_2", "ACRESCIMO_PERCENTUAL",
                                  "IPI_PERCENTUAL", "ICMS_ST_UNITARIO", "FCP_ST_VALOR", "FRETE", "SEGURO"})
            f(campo)->setAsFloat(0);
        f("VALOR_BRUTO")->setAsFloat(c.bruto);
        f("DESCONTO_PERCENTUAL_1")->setAsFloat(c.d1);
        f("DESCONTO_PERCENTUAL_2")->setAsFloat(c.d2);
        f("ACRESCIMO_PERCENTUAL")->setAsFloat(c.acrescimo);
        f("ICMS_ST_UNITARIO")->setAsFloat(c.st);
        f("FCP_ST_VALOR")->setAsFloat(c.fcp);
        f("FRETE")->setAsFloat(c.frete);
        f("SEGURO")->setAsFloat(c.seguro);
        f("IPI_PERCENTUAL")->setAsFloat(c.ipi);
        EXPECT_DOUBLE_EQ(f("IPI_VALOR")->AsFloat(), c.ipiValor) << c.bruto;
        EXPECT_DOUBLE_EQ(f("PRECO_COMPRA")->AsFloat(), c.preco) << c.bruto;
        // The typed percentages stay as typed.
        EXPECT_DOUBLE_EQ(f("IPI_PERCENTUAL")->AsFloat(), c.ipi);
    }
}

TEST_F(FornecedorTest, TypedIpiAmountGivesTheRateAndLeavesThePrice)
{
    novo(10);
    f("VALOR_BRUTO")->setAsFloat(95);
    const double preco = f("PRECO_COMPRA")->AsFloat();
    f("IPI_VALOR")->setAsFloat(9.5);
    EXPECT_DOUBLE_EQ(f("IPI_PERCENTUAL")->AsFloat(), 10.0);
    EXPECT_DOUBLE_EQ(f("PRECO_COMPRA")->AsFloat(), preco);
    DadosGerais->setCasasDecimaisIPI(4);
    f("IPI_VALOR")->setAsFloat(1);
    EXPECT_DOUBLE_EQ(f("IPI_PERCENTUAL")->AsFloat(), 1.0526);
}

TEST_F(FornecedorTest, TaxReformAmountsCountFrom2027)
{
    const struct {
        QDate hoje;
        double preco;
    } casos[] = {{QDate(2026, 12, 31), 10.0}, {QDate(2027, 1, 1), 11.85}};
    novo(10);
    for (const auto &c : casos) {
        TPF_Geral::Relogio() = [d = c.hoje] { return QDateTime(d, QTime(10, 0)); };
        f("CBS")->setAsFloat(1);
        f("IBS_UF")->setAsFloat(0.5);
        f("IBS_MUN")->setAsFloat(0.25);
        f("ISEL")->setAsFloat(0.1);
        f("VALOR_BRUTO")->setAsFloat(10);
        f("VALOR_BRUTO")->setAsFloat(10); // recomputed on the day
        f("SEGURO")->setAsFloat(1);
        f("SEGURO")->setAsFloat(0);
        EXPECT_DOUBLE_EQ(f("PRECO_COMPRA")->AsFloat(), c.preco) << c.hoje.toString().toStdString();
    }
}

TEST_F(FornecedorTest, FirstSupplierIsPrincipalAndAPrincipalMustBeActive)
{
    EXPECT_EQ(recusa([&] {
                  fornecedores->Incluir();
                  fornecedores->Gravar();
              }),
              L("O Campo Fornecedor não pode estar em Branco"));
    f("FK_FORNECEDOR")->setAsInteger(12);
    EXPECT_EQ(f("PRINCIPAL")->AsString(), L("S"));
    EXPECT_EQ(recusa([&] { fornecedores->Gravar(); }), L("O Fornecedor Principal deve estar ativo"));
    EXPECT_EQ(f("PRINCIPAL")->AsString(), L("N"));
    fornecedores->Gravar(); // not principal: an inactive supplier is allowed
    novo(10);
    EXPECT_EQ(f("PRINCIPAL")->AsString(), L("N"));
    fornecedores->Gravar();
    produto->Editar();
    produto->Gravar();
    produto->SendToDB();
    EXPECT_EQ(base.Consultar(L("select count(*) from PRODUTO_FORNECEDOR where FK_PRODUTO = 5")).toInt(), 2);
    EXPECT_EQ(base.Consultar(L("select LIST(FK_FORNECEDOR || PRINCIPAL) from (select FK_FORNECEDOR, PRINCIPAL from "
                               "PRODUTO_FORNECEDOR where FK_PRODUTO = 5 order by ID)"))
                  .toString(),
              L("12N,10N"));
}

class GuarnicaoTest : public ConsultaProdutoTest {
protected:
    void SetUp() override
    {
        ConsultaProdutoTest::SetUp();
        base.Executar({
            L("insert into PRODUTO (ID, DESCRICAO, TIPO, STATUS) values (20, 'ARROZ', 13, 0)"),
            L("insert into PRODUTO (ID, DESCRICAO, TIPO, STATUS) values (21, 'FEIJAO', 13, 0)"),
            L("insert into PRODUTO (ID, DESCRICAO, TIPO, STATUS) values (22, 'BACON', 15, 0)"),
            L("insert into PRODUTO (ID, DESCRICAO, TIPO, STATUS) values (23, 'PRATO FEITO', 13, 0)"),
        });
    }
};

TEST_F(GuarnicaoTest, AProductListsAGarnishOnceAndOtherKindsLoadElsewhere)
{
    auto produto = makeUnique<TCad_Produto>(TBaseDadosPadrao::BD());
    auto *guarnicoes = make<TCad_Guarnicao>(produto.get());
    produto->LoadFromDBChildrens({23});
    const auto g = [&](const char *c) { return guarnicoes->Campo(L(c)); };
    guarnicoes->Incluir();
    EXPECT_EQ(g("TIPO")->DisplayText(), L("Guarnição"));
    EXPECT_EQ(recusa([&] { guarnicoes->Gravar(); }), L("Indique uma guarnição/adicional !"));
    g("FK_PRODUTO_GUARNICAO")->setAsInteger(20);
    EXPECT_EQ(g("LKP_DESCRICAO_GUARNICAO")->AsString(), L("ARROZ"));
    g("VALOR")->setAsFloat(3);
    guarnicoes->Gravar();
    guarnicoes->Incluir();
    g("FK_PRODUTO_GUARNICAO")->setAsInteger(20);
    EXPECT_EQ(recusa([&] { guarnicoes->Gravar(); }),
              L("Um produto não pode ter a mesma guarnição cadastrada duas ou mais vezes!"));
    g("FK_PRODUTO_GUARNICAO")->setAsInteger(21);
    guarnicoes->Gravar();
    // Editing a row without changing its garnish passes.
    guarnicoes->DtSet()->First();
    guarnicoes->Editar();
    g("VALOR")->setAsFloat(4);
    guarnicoes->Gravar();
    // An add-on is chosen among ingredients; typed as a text.
    guarnicoes->Incluir();
    g("TIPO")->setText(L("Adicional"));
    EXPECT_EQ(g("TIPO")->AsInteger(), int(TpGrn_Adicional));
    g("FK_PRODUTO_GUARNICAO")->setAsInteger(22);
    EXPECT_EQ(g("LKP_DESCRICAO_GUARNICAO")->AsString(), L("BACON"));
    g("FK_PRODUTO_GUARNICAO")->setAsInteger(21);
    EXPECT_EQ(g("LKP_DESCRICAO_GUARNICAO")->AsString(), QString());
    g("FK_PRODUTO_GUARNICAO")->setAsInteger(22);
    guarnicoes->Gravar();
    guarnicoes->Editar();
    g("TIPO")->setText(L("Outra"));
    EXPECT_EQ(g("TIPO")->AsInteger(), -1);
    guarnicoes->Cancelar();
    produto->SendToDB();
    EXPECT_EQ(base.Consultar(L("select count(*) from PRODUTO_GUARNICOES where FK_PRODUTO_PRINCIPAL = 23")).toInt(), 3);

    // Loaded again: the add-on is not among the garnishes.
    auto outro = makeUnique<TCad_Produto>(TBaseDadosPadrao::BD());
    auto *lidas = make<TCad_Guarnicao>(outro.get());
    outro->LoadFromDBChildrens({23});
    EXPECT_EQ(lidas->DtSet()->RecordCount(), 2);
}

TEST_F(GuarnicaoTest, APizzaGridTakesNoGarnishOfTheFirstKind)
{
    const struct {
        int refeicao;
        int tipo;
        QString mensagem;
    } casos[] = {
        {TpRf_PizzaDoce, TpGrn_Guarnicao, L("Não pode ser adicionado guarnição para pizza!")},
        {TpRf_Pizza, TpGrn_Guarnicao, L("Não pode ser adicionado guarnição para pizza!")},
        {TpRf_Pizza, TpGrn_AdicionalPizza, QString()},
        {TpRf_Refeicao, TpGrn_Guarnicao, QString()},
    };
    int id = 70;
    for (const auto &c : casos) {
        base.Executar({L("insert into PRODUTO_GRADE (ID, DESCRICAO, TIPO, TIPO_REFEICAO) values (?, 'Pizza', 14, ?)")},
                      {id, c.refeicao});
        auto grade = makeUnique<TCad_ProdutoGrade>(TBaseDadosPadrao::BD());
        auto *guarnicoes = make<TCad_ProdutoGradeGuarnicao>(grade.get());
        grade->LoadFromDBChildrens({id++});
        guarnicoes->Incluir();
        EXPECT_EQ(guarnicoes->Campo(L("ATUALIZA_VALOR"))->DisplayText(), L("Não"));
        guarnicoes->Campo(L("TIPO"))->setAsInteger(c.tipo);
        guarnicoes->Campo(L("FK_PRODUTO_GUARNICAO"))->setAsInteger(22);
        EXPECT_EQ(recusa([&] { guarnicoes->Gravar(); }), c.mensagem) << c.refeicao << "/" << c.tipo;
    }
}

} // namespace

#include "platform/widgets/DBGrid.h"
#include "registry/products/fCad_Produto.h"

namespace {

using namespace consultateste;

TEST_F(FornecedorTest, TheProductScreenListsAndSavesTheSuppliersWithTheProduct)
{
    TfCad_Produto f;
    f.show();
    f.getRegistro(1, QVariant());
    nx::widgets::DBGrid *grade = f.GradeDetalhe(QStringLiteral("Grd_Fornecedores"));
    ASSERT_NE(grade, nullptr);
    ASSERT_NE(f.GradeDetalhe(QStringLiteral("Grd_Guarnicoes")), nullptr);
    nx::db::DataSet *linhas = grade->DataSource()->DataSet();
    ASSERT_EQ(linhas->RecordCount(), 2);
    EXPECT_EQ(linhas->FieldByName(L("LKP_FORNECEDOR"))->AsString(), L("Alfa"));
    f.Editar();
    ASSERT_TRUE(f.EmEdicao());
    linhas->Last();
    linhas->Edit();
    linhas->FieldByName(L("VALOR_BRUTO"))->setAsFloat(100);
    linhas->FieldByName(L("IPI_PERCENTUAL"))->setAsFloat(10);
    linhas->Post();
    f.Gravar();
    EXPECT_FALSE(f.EmEdicao());
    EXPECT_DOUBLE_EQ(base.Consultar(L("select PRECO_COMPRA from PRODUTO_FORNECEDOR where ID = 2")).toDouble(), 110.0);
}

} // namespace
