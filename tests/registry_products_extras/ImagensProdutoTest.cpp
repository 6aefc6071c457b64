// Product and grid pictures: the three renditions drawn from a file (sizes,
// upright orientation, extension), the refusals of narrow pictures, and the
// decoding of a stored picture for display.

#include "registry/ProdutoTeste.h"

#include "registry/products/Cad_ProdutoGrade.h"
#include "registry/products/Cad_ProdutoImagem.h"
#include "data/AbsQuery.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>

namespace {

using namespace produtoteste;

QSize tamanho(const QByteArray &pDados)
{
    QImage i;
    i.loadFromData(pDados);
    return i.size();
}

class ImagensProdutoTest : public ProdutoTest {
protected:
    // A picture file of that size; pGirar stores it lying on its side with
    // an orientation tag that turns it upright.
    QString arquivo(const QString &pNome, int pLargura, int pAltura, bool pGirar = false)
    {
        QImage img(pLargura, pAltura, QImage::Format_RGB32);
        img.fill(Qt::darkGreen);
        const QString caminho = FPasta.filePath(pNome);
        QImageWriter w(caminho, QFileInfo(pNome).suffix().toLower() == QLatin1String("png") ? "png" : "jpeg");
        if (pGirar)
            w.setTransformation(QImageIOHandler::TransformationRotate90);
        EXPECT_TRUE(w.write(img)) << w.errorString().toStdString();
        return caminho;
    }

    QTemporaryDir FPasta;
};

TEST_F(ImagensProdutoTest, RenditionsKeepTheAspectRatioAndEnlargeOnlyTheFixedWidths)
{
    struct Caso {
        const char *nome;
        int largura, altura;
        bool girar;
        QSize padrao, baixa, alta;
    };
    const Caso casos[] = {
        {"grande.jpg", 3000, 2000, false, {600, 400}, {100, 66}, {1400, 933}},
        {"estreita.jpg", 400, 300, false, {600, 450}, {100, 75}, {400, 300}},
        // Stored lying down with its tag: every rendition is upright.
        {"deitada.jpg", 800, 600, true, {600, 800}, {100, 133}, {600, 800}},
        {"larga.PNG", 800, 400, false, {600, 300}, {100, 50}, {800, 400}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        Arvore a(TBaseDadosPadrao::BD());
        auto *imagens = make<TCad_ProdutoImage>(a.produto.get());
        novoProduto(a);
        a.produto->Editar();
        imagens->Incluir();
        imagens->CarregaImagem(arquivo(L(c.nome), c.largura, c.altura, c.girar));
        EXPECT_EQ(tamanho(imagens->Campo(L("FOTO"))->AsBytes()), c.padrao);
        EXPECT_EQ(tamanho(imagens->Campo(L("FOTO_LOW"))->AsBytes()), c.baixa);
        EXPECT_EQ(tamanho(imagens->Campo(L("FOTO_HIGH"))->AsBytes()), c.alta);
        const QString ext = QFileInfo(L(c.nome)).suffix().toUpper();
        for (const char *col : {"FOTO_EXTENSAO", "FOTO_LOW_EXTENSAO", "FOTO_HIGH_EXTENSAO"})
            EXPECT_EQ(imagens->Campo(L(col))->AsString(), ext);
        EXPECT_FALSE(imagens->Campo(L("FOTO_BITMAP"))->AsBytes().isEmpty());
        EXPECT_FALSE(imagens->Campo(L("DATA_HORA"))->IsNull());
        imagens->Gravar();
        a.produto->Gravar();
        a.produto->SendToDB();
        const QString id = a.f("ID")->AsString();
        EXPECT_EQ(valor(L("select FOTO_EXTENSAO from PRODUTO_IMAGEM where FK_PRODUTO = ") + id), ext);
        EXPECT_EQ(valor(L("select PRINCIPAL from PRODUTO_IMAGEM where FK_PRODUTO = ") + id), L("N"));
        EXPECT_EQ(valor(L("select char_length(UUID) from PRODUTO_IMAGEM where FK_PRODUTO = ") + id), L("38"));
    }
}

TEST_F(ImagensProdutoTest, NarrowPicturesAreRefusedAndTheRowKeepsItsPicture)
{
    Arvore a(TBaseDadosPadrao::BD());
    auto *imagens = make<TCad_ProdutoImage>(a.produto.get());
    auto grade = makeUnique<TCad_ProdutoGrade>(TBaseDadosPadrao::BD());
    auto *imagensGrade = make<TCad_ProdutoGradeImagem>(grade.get());
    novoProduto(a);
    a.produto->Editar();
    imagens->Incluir();
    imagens->CarregaImagem(arquivo(L("boa.jpg"), 800, 600));
    const QByteArray antes = imagens->Campo(L("FOTO"))->AsBytes();
    const QString msg = L("São permitidas apenas imagens com largura a partir de 600!");
    EXPECT_EQ(recusa([&] { imagens->CarregaImagem(arquivo(L("estreita.png"), 400, 400)); }), msg);
    EXPECT_EQ(imagens->Campo(L("FOTO"))->AsBytes(), antes);
    // A JPEG as narrow is taken for a product, never for a grid.
    EXPECT_EQ(recusa([&] { imagens->CarregaImagem(arquivo(L("estreita.jpg"), 599, 400)); }), QString());
    grade->Incluir();
    grade->Campo(L("DESCRICAO"))->setAsString(L("Camiseta"));
    imagensGrade->Incluir();
    EXPECT_EQ(recusa([&] { imagensGrade->CarregaImagem(arquivo(L("g.jpg"), 599, 400)); }), msg);
    EXPECT_EQ(recusa([&] { imagensGrade->CarregaImagem(arquivo(L("g600.jpg"), 600, 400)); }), QString());
    EXPECT_EQ(tamanho(imagensGrade->Campo(L("FOTO"))->AsBytes()), QSize(600, 400));
    EXPECT_EQ(imagensGrade->Campo(L("UUID"))->AsString().size(), 38);
}

TEST_F(ImagensProdutoTest, AStoredPictureIsDecodedForDisplayOnlyWhenItIsOne)
{
    Arvore a(TBaseDadosPadrao::BD());
    auto *imagens = make<TCad_ProdutoImage>(a.produto.get());
    novoProduto(a);
    a.produto->Editar();
    imagens->Incluir();
    EXPECT_EQ(recusa([&] { imagens->Campo(L("FOTO"))->setAsBytes(QByteArray(200, 'x')); }), L("Imagem Inválida!"));
    // A JPEG cut short shows nothing instead of failing.
    QFile f(arquivo(L("cortada.jpg"), 800, 600));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray jpeg = f.readAll();
    imagens->Campo(L("FOTO_BITMAP"))->setAsBytes("antes");
    EXPECT_EQ(recusa([&] { imagens->Campo(L("FOTO"))->setAsBytes(jpeg.left(60)); }), QString());
    EXPECT_TRUE(imagens->Campo(L("FOTO_BITMAP"))->AsBytes().isEmpty());
    imagens->Campo(L("FOTO"))->setAsBytes(jpeg);
    QImage bitmap;
    bitmap.loadFromData(imagens->Campo(L("FOTO_BITMAP"))->AsBytes(), "BMP");
    EXPECT_EQ(bitmap.size(), QSize(800, 600));
    // With decoding off nothing is checked.
    imagens->setValidar(false);
    EXPECT_EQ(recusa([&] { imagens->Campo(L("FOTO"))->setAsBytes(QByteArray(200, 'y')); }), QString());
}

TEST_F(ImagensProdutoTest, TheLookupListsAProductsPicturesOrOnlyItsMainOne)
{
    base.Executar({
        L("insert into PRODUTO (ID, DESCRICAO, TIPO, FK_PRODUTO_UNIDADE) values (900, 'Caneca', 0, 1)"),
        L("insert into PRODUTO (ID, DESCRICAO, TIPO, FK_PRODUTO_UNIDADE) values (901, 'Copo', 0, 1)"),
        L("insert into PRODUTO_IMAGEM (ID, FK_PRODUTO, PRINCIPAL) values (1, 900, 'N')"),
        L("insert into PRODUTO_IMAGEM (ID, FK_PRODUTO, PRINCIPAL) values (2, 900, 'S')"),
        L("insert into PRODUTO_IMAGEM (ID, FK_PRODUTO, PRINCIPAL) values (3, 901, 'S')"),
    });
    TCns_ProdutoImagem consulta(nullptr);
    const auto ids = [&](bool pPrincipal) {
        consulta.Fechar();
        consulta.ProdutoId = 900;
        consulta.Principal = pPrincipal;
        consulta.Abrir();
        QStringList r;
        for (; !consulta.Query()->Eof(); consulta.Query()->Next())
            r << consulta.Query()->FieldByName(L("ID")).AsString();
        return r;
    };
    EXPECT_EQ(ids(false), (QStringList{L("1"), L("2")}));
    EXPECT_EQ(ids(true), QStringList{L("2")});
    EXPECT_THROW(consulta.AbrirGridDinamico(), TExceptionErroInterno);
}

} // namespace
