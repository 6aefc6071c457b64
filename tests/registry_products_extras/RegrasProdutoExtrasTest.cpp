// The rules of a product's extra records: serial numbers unique per
// product, commission bands, video addresses, and the web-shop information
// (GTIN, friendly URL, HTML images, meta texts, cubage).

#include "registry/ProdutoTeste.h"

#include "registry/products/Cad_ProdutoComissao.h"
#include "registry/products/Cad_ProdutoGrade.h"
#include "registry/products/Cad_ProdutoInfoAdicionais.h"
#include "registry/products/Cad_ProdutoSerie.h"

namespace {

using namespace produtoteste;

class RegrasProdutoExtrasTest : public ProdutoTest {
protected:
    void produtos()
    {
        base.Executar({
            L("insert into PRODUTO (ID, DESCRICAO, TIPO, FK_PRODUTO_UNIDADE, CONTROLA_LOTE_SERIE) values (900, 'Rifle', 0, 1, 'S')"),
            L("insert into PRODUTO (ID, DESCRICAO, TIPO, FK_PRODUTO_UNIDADE, CONTROLA_LOTE_SERIE) values (901, 'Moto', 0, 1, 'S')"),
            L("insert into PRODUTO_NRO_SERIE (ID, FK_PRODUTO, NRO_SERIE) values (100, 900, 'AX-1')"),
        });
    }
    QString novaSerie(TCad_ProdutoSerie &s, int pProduto, const char *pSerie)
    {
        return recusa([&] {
            s.Incluir();
            if (pProduto)
                s.Campo(L("FK_PRODUTO"))->setAsInteger(pProduto);
            s.Campo(L("NRO_SERIE"))->setAsString(L(pSerie));
            try {
                s.Gravar();
            } catch (...) {
                s.Cancelar();
                throw;
            }
        });
    }
};

TEST_F(RegrasProdutoExtrasTest, ASerialIsUniquePerProduct)
{
    produtos();
    auto s = makeUnique<TCad_ProdutoSerie>(TBaseDadosPadrao::BD());
    EXPECT_EQ(novaSerie(*s, 900, "AX-1"), L("Esse Nro de Serie ja foi cadastrado: AX-1"));
    EXPECT_EQ(novaSerie(*s, 901, "AX-1"), QString());
    EXPECT_EQ(s->Campo(L("LKP_PRODUTO_DESCRICAO"))->AsString(), L("Moto"));
    EXPECT_GT(s->Campo(L("ID"))->AsInteger(), 0) << "drawn from the generator at once";
    s->SendToDB();
    EXPECT_EQ(valor(L("select count(*) from PRODUTO_NRO_SERIE where NRO_SERIE = 'AX-1'")), L("2"));
    EXPECT_EQ(novaSerie(*s, 901, "AX-1"), L("Esse Nro de Serie ja foi cadastrado: AX-1"));
    EXPECT_EQ(novaSerie(*s, 0, "ZZ"), L("Produto não pode ficar em Branco !"));
    // Editing a saved serial does not find itself.
    s->LoadFromDB({valor(L("select ID from PRODUTO_NRO_SERIE where FK_PRODUTO = 901")).toInt()});
    s->Editar();
    EXPECT_EQ(recusa([&] { s->Gravar(); }), QString());
}

TEST_F(RegrasProdutoExtrasTest, ThePickerOffersSerialsWithBalanceOfProductsInOrders)
{
    produtos();
    base.Executar({
        L("insert into PRODUTO_NRO_SERIE (ID, FK_PRODUTO, NRO_SERIE) values (2, 900, 'AX-2')"),
        L("insert into PRODUTO_NRO_SERIE (ID, FK_PRODUTO, NRO_SERIE) values (3, 901, 'M-1')"),
        L("insert into TIPO_PEDIDO (ID, DESCRICAO, TIPO, ESTOQUE_ENTRADA_SAIDA) values (901, 'Venda', 0, 'S')"),
        L("insert into PEDIDO (ID, FK_TIPO_PEDIDO, STATUS) values (1, 901, 1)"),
        L("insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, QUANTIDADE) values (1, 1, 900, 1)"),
        // AX-2 was sold: its balance is 0.
        L("insert into PEDIDO_ITEM_GARANTIA (ID, FK_PEDIDO_ITEM, FK_PRODUTO_NRO_SERIE) values (1, 1, 2)"),
    });
    const auto series = [&](int pProduto) {
        TCns_ProdutoNroSeries c(nullptr);
        c.ProdutoID = pProduto;
        c.Abrir();
        QStringList r;
        for (c.DtSet()->First(); !c.DtSet()->Eof(); c.DtSet()->Next())
            r << c.DtSet()->FieldByName(L("NRO_SERIE"))->AsString();
        return r;
    };
    // AX-1 never moved: the balance procedure gives no row and it is offered.
    EXPECT_EQ(series(900), QStringList{L("AX-1")});
    EXPECT_EQ(series(901), QStringList()) << "its product is in no order";
}

TEST_F(RegrasProdutoExtrasTest, CommissionBandsHaveOneTopBandAndNoRepeatedValue)
{
    Arvore a(TBaseDadosPadrao::BD());
    auto *bandas = make<TCad_ProdutoComissao>(a.produto.get());
    novoProduto(a);
    a.produto->Editar();
    bandas->LoadDefault();
    bandas->LoadDefault();
    EXPECT_EQ(bandas->DtSet()->RecordCount(), 1);
    EXPECT_EQ(bandas->Campo(L("VALOR"))->AsCurrency(), TCad_ProdutoComissao::ValorFaixaSuperior());
    const auto banda = [&](const char *pValor, int pPercentual) {
        return recusa([&] {
            bandas->Incluir();
            bandas->Campo(L("VALOR"))->setAsCurrency(*nx::rtl::Currency::fromString(QString::fromLatin1(pValor)));
            bandas->Campo(L("PERCENTUAL"))->setAsInteger(pPercentual);
            try {
                bandas->Gravar();
            } catch (...) {
                bandas->Cancelar();
                throw;
            }
        });
    };
    EXPECT_EQ(banda("-1", 2), L("Faixa de Valor da Comissão não pode ser menor ou igual a zero!"));
    EXPECT_EQ(banda("0", 2), L("Faixa de Valor da Comissão não pode ser menor ou igual a zero!"));
    EXPECT_EQ(banda("500", 2), QString());
    EXPECT_EQ(recusa([&] { bandas->Validar(); }), QString());
    EXPECT_EQ(banda("500", 5), QString());
    EXPECT_EQ(recusa([&] { bandas->Validar(); }), L("Faixa de Valor de Comissão já existente!"));
    bandas->DtSet()->First();
    EXPECT_EQ(bandas->Campo(L("VALOR"))->AsCurrency().toString(), L("500")) << "kept in value order";

    auto grade = makeUnique<TCad_ProdutoGrade>(TBaseDadosPadrao::BD());
    auto *bandasGrade = make<TCad_ProdutoGradeComissao>(grade.get());
    grade->Incluir();
    bandasGrade->Incluir();
    bandasGrade->Campo(L("VALOR"))->setAsInteger(-1);
    EXPECT_EQ(recusa([&] { bandasGrade->Gravar(); }), QString()) << "a variant band may be negative";
    EXPECT_EQ(bandasGrade->Campo(L("UUID"))->AsString().size(), 38);
    bandasGrade->Incluir();
    bandasGrade->Campo(L("VALOR"))->setAsInteger(0);
    EXPECT_EQ(recusa([&] { bandasGrade->Gravar(); }), L("Faixa de Valor da Comissão não pode ser zero!"));
}

TEST_F(RegrasProdutoExtrasTest, VideoAddressesAreReducedToTheirId)
{
    const QString incompativel = L("Link Incompatível! Por favor verifique.");
    struct Caso {
        const char *endereco;
        const char *id; // nullptr: refused
    };
    const Caso casos[] = {
        {"https://www.youtube.com/watch?v=abc123", "abc123"},
        {"https://www.youtube.com/watch?v=abc123&t=42s", "abc123&t=42s"},
        {"https://www.YouTube.com/watch?v=Xy", "Xy"},
        {"https://youtu.be/abc123", "abc123"},
        {"HTTPS://YOUTU.BE/abc123", "abc123"},
        {"https://www.youtube.com/channel", nullptr},
        {"https://vimeo.com/123", nullptr},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.endereco);
        QString id;
        const QString erro = recusa([&] { id = TCad_ProdutoVideo::GetVideoID(L(c.endereco)); });
        if (c.id) {
            EXPECT_EQ(erro, QString());
            EXPECT_EQ(id, L(c.id));
        } else {
            EXPECT_EQ(erro, incompativel);
        }
    }
    EXPECT_TRUE(TCad_ProdutoVideo::GetVideoURL(L("a b")).endsWith(L("/utilitarios/video_youtube/video.php?videoid=a%20b")));

    Arvore a(TBaseDadosPadrao::BD());
    auto *videos = make<TCad_ProdutoVideo>(a.produto.get());
    novoProduto(a);
    a.produto->Editar();
    videos->Incluir();
    EXPECT_EQ(recusa([&] { videos->Gravar(); }), L("É necessário preencher a descrição"));
    videos->Campo(L("DESCRICAO"))->setAsString(L("Montagem"));
    EXPECT_EQ(recusa([&] { videos->Gravar(); }), L("É necessário preencher o link!"));
    videos->Campo(L("LINK"))->setText(L("https://www.youtube.com/watch?v=abc"));
    EXPECT_EQ(videos->Campo(L("LINK"))->AsString(), L("abc"));
    EXPECT_EQ(videos->Campo(L("LINK"))->DisplayText(), L("http://youtu.be/abc"));
    videos->Campo(L("LINK"))->setText(L("  "));
    EXPECT_EQ(videos->Campo(L("LINK"))->AsString(), L("abc")) << "a blank entry keeps the link";
    EXPECT_EQ(recusa([&] { videos->Campo(L("LINK"))->setText(L("http://example.com/x")); }), incompativel);
    EXPECT_EQ(recusa([&] { videos->Gravar(); }), QString());
}

TEST_F(RegrasProdutoExtrasTest, WebShopInformationChecksItsTextsCodesAndDimensions)
{
    base.Executar({L("insert into PRODUTO_COMBO (ID, CODIGO_COMBO) values (1, '7891000315507')")});
    Arvore a(TBaseDadosPadrao::BD());
    auto *info = make<TCad_ProdutoInfoAdicionais>(a.produto.get());
    novoProduto(a);
    a.produto->Editar();
    info->Incluir();
    EXPECT_EQ(info->Campo(L("LIST_IN_FEEDS"))->AsString(), L("S"));
    // Cubage follows length, width and height once all are above zero.
    a.f("CUBAGEM")->setAsInteger(7);
    info->Campo(L("COMPRIMENTO"))->setAsInteger(10);
    info->Campo(L("LARGURA"))->setAsInteger(20);
    info->Campo(L("ALTURA"))->setAsInteger(0);
    EXPECT_EQ(a.f("CUBAGEM")->AsFloat(), 7.0);
    info->Campo(L("ALTURA"))->setAsInteger(5);
    EXPECT_EQ(a.f("CUBAGEM")->AsFloat(), 1000.0);
    EXPECT_FALSE(info->Campo(L("QUANTIDADE_MINIMA"))->IsNull()) << "the measures are never left empty";

    struct Caso {
        const char *campo;
        QString valor;
        QString mensagem;
    };
    const QString local = L("Há uma imagem local na Descrição Completa (aba eNolvex).\nPor favor altere para uma imagem online.");
    const Caso casos[] = {
        {"META_DESCRICAO", QString(256, QLatin1Char('a')), L("Não é permitido mais que 255 caracteres neste campo!")},
        {"META_DESCRICAO", QString(255, QLatin1Char('a')), QString()},
        {"DESCRICAO_COMPLETA", L("<p><img src=\"https://x/a.png\"><img src=\"C:\\a.png\"></p>"), local},
        {"DESCRICAO_COMPLETA", L("<img src=\"http://x/a.png\"> <IMG src=\"c:/b\">"), QString()},
        {"CODIGO_BARRA", L("0000000000000"), L("O campo GTIN/EAN/UPC não pode ser uma sequência de Zeros (0)!")},
        {"CODIGO_BARRA", L("7891000315507"), L("O campo GTIN/EAN/UPC do produto não pode ser igual ao código de um Combo cadastrado!")},
        {"CODIGO_BARRA", L("7891000315508"), L("O campo GTIN/EAN/UPC não está em nenhum padrão aceito")},
        {"CODIGO_BARRA", L("7891000100103"), QString()},
        {"LARGURA", L("-1"), L("Largura não pode ser negativa !")},
        {"ALT_PROGRESSIVA", L("-1"), L("Altura Progressiva não pode ser negativa !")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.campo) + "=" + c.valor.left(20).toStdString());
        if (info->DtSet()->State() == nx::db::dsBrowse)
            info->Editar();
        const QVariant antes = info->Campo(L(c.campo))->AsVariant();
        info->Campo(L(c.campo))->setAsString(c.valor);
        EXPECT_EQ(recusa([&] { info->Gravar(); }), c.mensagem);
        if (!c.mensagem.isEmpty())
            info->Campo(L(c.campo))->setAsVariant(antes);
    }
    // An inactive product keeps a GTIN with a wrong check digit.
    info->Editar();
    a.f("STATUS")->setAsInteger(1);
    info->Campo(L("CODIGO_BARRA"))->setAsString(L("7891000315508"));
    EXPECT_EQ(recusa([&] { info->Gravar(); }), QString());
    a.produto->Gravar();
    a.produto->SendToDB();
    EXPECT_EQ(valor(L("select CODIGO_BARRA from PRODUTO_INFO_ADICIONAIS")), L("7891000315508"));

    // Another product may not take the same GTIN nor the same friendly URL.
    base.Executar({L("update PRODUTO_INFO_ADICIONAIS set URL_AMIGAVEL = 'cha-mate'")});
    Arvore b(TBaseDadosPadrao::BD());
    auto *info2 = make<TCad_ProdutoInfoAdicionais>(b.produto.get());
    novoProduto(b, L("Outro"));
    b.produto->Editar();
    info2->Incluir();
    info2->Campo(L("CODIGO_BARRA"))->setAsString(L("7891000315508"));
    EXPECT_EQ(recusa([&] { info2->Gravar(); }), L("Este Campo GTIN/EAN/UPC ja existe, por favor tente outro!"));
    info2->Campo(L("CODIGO_BARRA"))->setAsString(L(" "));
    info2->Campo(L("URL_AMIGAVEL"))->setAsString(L("cha-mate"));
    EXPECT_EQ(recusa([&] { info2->Gravar(); }), L("URL amigável já existente, insira outra !"));
    info2->Campo(L("URL_AMIGAVEL"))->Clear();
    EXPECT_EQ(recusa([&] { info2->Gravar(); }), QString());
    EXPECT_TRUE(info2->Campo(L("CODIGO_BARRA"))->IsNull()) << "a blank GTIN is stored as null";
}

} // namespace
