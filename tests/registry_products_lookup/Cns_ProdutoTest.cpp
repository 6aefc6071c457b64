// The paged product search on a small catalogue: keyword relevance and its
// groups, the product kinds every search leaves out, the text, number,
// barcode and supplier filters, one price column per active price table,
// the stock modes, and values with quotes found literally.

#include "ConsultaProdutoTeste.h"

#include "registry/products/Cns_Produto.h"

#include <QWidget>

namespace {

using namespace consultateste;

QList<int> ids(TCns_Produto &c)
{
    QList<int> r;
    for (c.DtSet()->First(); !c.DtSet()->Eof(); c.DtSet()->Next())
        r << c.DtSet()->FieldByName(L("ID"))->AsInteger();
    return r;
}

class Cns_ProdutoTest : public ConsultaProdutoTest {
protected:
    QList<int> chaves(const QStringList &pChaves)
    {
        consulta->setChaveConsulta(pChaves);
        consulta->Abrir();
        return ids(*consulta);
    }
    void TearDown() override
    {
        consulta.reset();
        ConsultaProdutoTest::TearDown();
    }
    std::unique_ptr<TCns_Produto> consulta{makeUnique<TCns_Produto>(TBaseDadosPadrao::BD())};
};

TEST_F(Cns_ProdutoTest, KeywordsRankWholeWordsFirstAndShorterKeysAmongEquals)
{
    const struct {
        QStringList chaves;
        QList<int> esperado;
    } casos[] = {
        // Whole word in 1 and 5 (1 has the shorter key), inside a word in 2;
        // the service, medicine, meal and grid parent never come.
        {{L("PARAFUSO")}, {1, 5, 2}},
        {{L("parafuso")}, {1, 5, 2}},
        {{L("PARAFUSO"), L(";")}, {1, 5, 2}},
        // Both words whole in 5; 2 has one inside a word.
        {{L("PARAFUSO"), L("PHILLIPS")}, {5, 2}},
        // Alternatives: equal scores and key lengths fall to the description.
        {{L("PORCA"), L("OU"), L("ARRUELA")}, {4, 3}},
        {{L(" porca "), L(""), L("ou"), L("ARRUELA")}, {4, 3}},
        // Only inside words: the shorter key first.
        {{L("SEXTAV")}, {3, 1}},
        // Every word of a group must be there.
        {{L("PARAFUSO"), L("PORCA")}, {}},
        {{L("PH-5")}, {5}},
        {{L("NADA")}, {}},
        {{L("OU"), L(";")}, {4, 10, 5, 1, 2, 3}}, // no group: no keyword search
    };
    for (const auto &c : casos)
        EXPECT_EQ(chaves(c.chaves), c.esperado) << c.chaves.join(L(" ")).toStdString();
}

TEST_F(Cns_ProdutoTest, KindsLeftOutUnlessAsked)
{
    const struct {
        const char *caso;
        std::function<void(TCns_Produto &)> filtros;
        QList<int> esperado;
    } casos[] = {
        {"no filter", [](TCns_Produto &) {}, {4, 10, 5, 1, 2, 3}},
        {"restaurant", [](TCns_Produto &c) { c.setRestaurante(true); }, {4, 10, 8, 5, 1, 2, 3}},
        {"medicines", [](TCns_Produto &c) { c.setFiltraMedicamento(false); }, {4, 10, 5, 7, 1, 2, 3}},
        {"grid parents", [](TCns_Produto &c) { c.setFiltraGrade(false); }, {4, 10, 9, 5, 1, 2, 3}},
        {"active", [](TCns_Produto &c) { c.setStatus(PrSt_Ativo); }, {10, 5, 1, 2, 3}},
        {"inactive", [](TCns_Produto &c) { c.setStatus(PrSt_Inativo); }, {4}},
        {"status 2 is every status", [](TCns_Produto &c) { c.setStatus(2); }, {4, 10, 5, 1, 2, 3}},
        {"type text", [](TCns_Produto &c) { c.setProdutoTipo(L("00 - Mercadoria para Revenda")); }, {4, 10, 5, 1, 2, 3}},
        {"unknown type text", [](TCns_Produto &c) { c.setProdutoTipo(L("XX")); }, {}},
    };
    for (const auto &c : casos) {
        c.filtros(*consulta);
        consulta->Abrir();
        EXPECT_EQ(ids(*consulta), c.esperado) << c.caso;
    }
}

TEST_F(Cns_ProdutoTest, TextNumberBarcodeAndSupplierFilters)
{
    const struct {
        const char *caso;
        std::function<void(TCns_Produto &)> filtros;
        QList<int> esperado;
    } casos[] = {
        {"id", [](TCns_Produto &c) { c.setID(3); }, {3}},
        {"id greater", [](TCns_Produto &c) { c.setID(3); c.setFiltroNumerico(Maior); c.setOrdem(CnsProOrdem_ID); }, {4, 5, 10}},
        {"id different", [](TCns_Produto &c) { c.setID(3); c.setFiltroNumerico(Diferente); c.setOrdem(CnsProOrdem_ID); }, {1, 2, 4, 5, 10}},
        {"description contains", [](TCns_Produto &c) { c.setDescricao(L("SEXTAVAD")); }, {1, 3}},
        {"description equal", [](TCns_Produto &c) { c.setDescricao(L("PORCA SEXTAVADA")); c.setFiltro(IgualA); }, {3}},
        {"description begins", [](TCns_Produto &c) { c.setDescricao(L("PARAFUSO ")); c.setFiltro(IniciaCom); }, {5, 1}},
        {"description ends", [](TCns_Produto &c) { c.setDescricao(L("LISA")); c.setFiltro(TerminaCom); }, {4}},
        {"quote in description", [](TCns_Produto &c) { c.setDescricao(L("D'AGUA")); }, {10}},
        {"quote in reference", [](TCns_Produto &c) { c.setReferencia(L("CH'10")); }, {10}},
        {"reference begins", [](TCns_Produto &c) { c.setReferencia(L("PH")); c.setFiltroReferencia(IniciaCom); }, {5}},
        {"barcode", [](TCns_Produto &c) { c.setCodigoBarras(L("7891000000028")); }, {1}},
        {"box barcode finds too", [](TCns_Produto &c) { c.setCodigoBarras(L("7891000000099")); }, {1}},
        {"barcode begins", [](TCns_Produto &c) { c.setCodigoBarras(L("789")); c.setFiltroCodBarras(IniciaCom); }, {1, 3}},
        {"barcode unknown", [](TCns_Produto &c) { c.setCodigoBarras(L("1")); }, {}},
        {"supplier", [](TCns_Produto &c) { c.setFornecedor(11); }, {1, 3}},
        {"principal supplier", [](TCns_Produto &c) { c.setFornecedor(11); c.setFornPrincipal(TFltrFrnPrncpl_SomentePrincipal); }, {3}},
        {"manufacturer number in any case", [](TCns_Produto &c) { c.setNroFabricante(L("ABC")); }, {1}},
        {"price in an active table", [](TCns_Produto &c) { c.setPreco(0.3); }, {3}},
        {"price of an inactive table", [](TCns_Produto &c) { c.setPreco(9.99); }, {}},
        {"quick filter by code", [](TCns_Produto &c) { c.setFiltroPadrao(L("5")); }, {5}},
        {"quick filter by description", [](TCns_Produto &c) { c.setFiltroPadrao(L("chave d'agua")); }, {}},
        {"quick filter wildcard", [](TCns_Produto &c) { c.setFiltroPadrao(L("CHAVE D'AGUA")); }, {10}},
        {"notes, each piece", [](TCns_Produto &c) { c.setObservacao(L("inox, ,longo")); }, {5}},
    };
    base.Executar({L("update PRODUTO set OBSERVACAO = 'Aço inox, tamanho longo' where ID = 5"),
                   L("update PRODUTO set OBSERVACAO = 'inox' where ID = 1")});
    for (const auto &c : casos) {
        c.filtros(*consulta);
        consulta->Abrir();
        EXPECT_EQ(ids(*consulta), c.esperado) << c.caso;
    }
}

TEST_F(Cns_ProdutoTest, OnePriceColumnPerActiveTableAndThePriceOrders)
{
    consulta->setOrdem(CnsProOrdem_MaiorPreco);
    consulta->Abrir();
    ASSERT_EQ(consulta->Tabelas().size(), 2);
    EXPECT_EQ(consulta->Tabelas()[1].Descricao, L("Atacado"));
    EXPECT_EQ(consulta->DtSet()->FindField(L("VALOR_TABELA2")), nullptr);
    // No sale table configured: the first active table's column orders.
    EXPECT_EQ(ids(*consulta).mid(0, 3), (QList<int>{5, 1, 3}));
    ASSERT_TRUE(consulta->DtSet()->Locate(L("ID"), 1));
    EXPECT_EQ(consulta->Campo(L("VALOR_TABELA0"))->DisplayText(), L("0,50"));
    EXPECT_EQ(consulta->Campo(L("VALOR_TABELA1"))->DisplayText(), L("0,40"));
    // The highest non-box barcode, the highest supplier values.
    EXPECT_EQ(consulta->Campo(L("CODIGO_BARRA"))->AsString(), L("7891000000028"));
    EXPECT_EQ(consulta->Campo(L("FORNECEDOR"))->AsString(), L("Zeta Fixadores"));
    EXPECT_EQ(consulta->Campo(L("NRO_FABRICANTE"))->AsString(), L("abc-77"));
    EXPECT_EQ(consulta->Campo(L("STATUS"))->DisplayText(), L("Ativo"));
    EXPECT_EQ(consulta->Campo(L("TIPO"))->DisplayText(), L("00 - Mercadoria para Revenda"));
    EXPECT_EQ(consulta->CnsID(), 1);

    consulta->setOrdem(CnsProOrdem_MenorPreco);
    consulta->Abrir();
    // Products without a price show 0 and come first.
    EXPECT_EQ(ids(*consulta).mid(3), (QList<int>{3, 1, 5}));

    // A barcode that begins so: the column shows the matching one.
    consulta->setCodigoBarras(L("78910000000"));
    consulta->setFiltroCodBarras(IniciaCom);
    consulta->Abrir();
    EXPECT_EQ(consulta->Campo(L("CODIGO_BARRA"))->AsString(), L("7891000000028"));
    consulta->setCodigoBarras(L("7891000000011"));
    consulta->setFiltroCodBarras(IgualA);
    consulta->Abrir();
    EXPECT_EQ(consulta->Campo(L("CODIGO_BARRA"))->AsString(), L("7891000000011"));
}

TEST_F(Cns_ProdutoTest, StockModesComputeTheBalanceOfTheCompanyAndFilterTheRows)
{
    const struct {
        TProdutoEstoque modo;
        QList<int> esperado;
    } casos[] = {
        {PrEst_Todos, {4, 10, 5, 1, 2, 3}},
        {PrEst_TodosCalc, {4, 10, 5, 1, 2, 3}},
        {PrEst_SomentePositivos, {1}},
        {PrEst_SomentePositivosCalc, {1}},
        {PrEst_SomenteNegativos, {3}},
        {PrEst_SomenteNegativosCalc, {3}},
    };
    for (const auto &c : casos) {
        consulta->setEmpresa(1);
        consulta->setEstoque(c.modo);
        consulta->Abrir();
        EXPECT_EQ(ids(*consulta), c.esperado) << int(c.modo);
    }
    consulta->setEmpresa(2);
    consulta->setEstoque(PrEst_TodosCalc);
    consulta->setID(1);
    consulta->Abrir();
    EXPECT_EQ(consulta->Campo(L("ESTOQUE"))->AsFloat(), 7.0);
}

TEST_F(Cns_ProdutoTest, FiltersAreConsumedByEachSearchButTheExtraJoinsStay)
{
    consulta->setDescricao(L("PORCA"));
    consulta->setAdicionar(L("left join PRODUTO_MARCA MarExtra on (MarExtra.ID = Pr.FK_PRODUTO_MARCA)"));
    consulta->Abrir();
    EXPECT_EQ(ids(*consulta), QList<int>{3});
    EXPECT_TRUE(consulta->Descricao().isEmpty());
    EXPECT_FALSE(consulta->Adicionar().isEmpty());
    consulta->Abrir();
    EXPECT_EQ(ids(*consulta).size(), 6);
}

TEST_F(Cns_ProdutoTest, PagesOfAWindowOwnedSearchHoldTheRowsOfTheWholeResult)
{
    for (int i = 0; i < 25; ++i)
        base.Executar({L("insert into PRODUTO (ID, DESCRICAO, TIPO, STATUS) values (?, ?, 0, 0)")},
                      {100 + i, QStringLiteral("ITEM %1").arg(i % 5)});
    QWidget janela;
    auto *paginada = make<TCns_Produto>(&janela, TBaseDadosPadrao::BD());
    paginada->setPaginacaoTamanho(4);
    paginada->setPaginacaoMargem(1);
    paginada->setDescricao(L("ITEM"));
    paginada->Abrir();
    EXPECT_LT(paginada->DtSet()->RecordCount(), 25);
    QList<int> vistos;
    for (paginada->DtSet()->First(); !paginada->DtSet()->Eof(); paginada->DtSet()->Next())
        vistos << paginada->DtSet()->FieldByName(L("ID"))->AsInteger();
    ASSERT_EQ(vistos.size(), 25);
    // Equal descriptions keep one order across pages: by id.
    for (int i = 1; i < vistos.size(); ++i) {
        const int a = vistos[i - 1] - 100;
        const int b = vistos[i] - 100;
        EXPECT_TRUE(a % 5 < b % 5 || (a % 5 == b % 5 && a < b)) << a << " " << b;
    }
}

TEST_F(Cns_ProdutoTest, SearchesOfTheSameTextTakeTheirOwnValuesAndANewTableItsColumn)
{
    // The same statement text search after search, its values changing.
    const struct {
        int id;
        const char *barras;
        QStringList chaves;
        QList<int> esperado;
    } casos[] = {
        {1, nullptr, {}, {1}},
        {3, nullptr, {}, {3}},
        {0, "7891000000028", {}, {1}},
        {0, "7892000000030", {}, {3}},
        {0, nullptr, {L("PORCA")}, {3}},
        {0, nullptr, {L("ARRUELA")}, {4}},
    };
    for (const auto &c : casos) {
        if (c.id)
            consulta->setID(c.id);
        if (c.barras) {
            consulta->setCodigoBarras(L(c.barras));
            consulta->setFiltro(IgualA);
        }
        consulta->setChaveConsulta(c.chaves);
        consulta->Abrir();
        EXPECT_EQ(ids(*consulta), c.esperado) << c.id << " " << (c.barras ? c.barras : "") << c.chaves.join(L(" ")).toStdString();
    }

    // A table activated between two searches brings its price column.
    base.Executar({L("update TABELA_PRECO set STATUS = 0 where ID = 3")});
    consulta->setID(2);
    consulta->Abrir();
    ASSERT_EQ(consulta->Tabelas().size(), 3);
    EXPECT_EQ(consulta->Campo(L("VALOR_TABELA2"))->AsFloat(), 9.99);

    // Closed, the search counts what its cleared filter selects, not the
    // last search it ran.
    consulta->setID(2);
    consulta->Abrir();
    consulta->Fechar(true);
    EXPECT_EQ(consulta->QuantidadeRegistros(), 6);
}

TEST(Cns_ProdutoGruposTest, KeywordGroupsAndQuickFilterText)
{
    EXPECT_EQ(TCns_Produto::GruposChave({L(" a "), L("b"), L("ou"), L(""), L(";"), L("c"), L(";")}),
              (QList<QStringList>{{L("a"), L("b")}, {L("c")}}));
    EXPECT_EQ(TCns_Produto::TextoFiltroPadrao(L(" Café 10% ")), L("Caf_ 10_"));
}

} // namespace
