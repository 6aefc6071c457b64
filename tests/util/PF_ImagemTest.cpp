#include "common/Exceptions.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/settings/Paths.h"
#include "support/QtPrinters.h"
#include "util/PF_Imagem.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

QByteArray codificar(const QImage &pImagem, const char *pFormato, int pQualidade = -1)
{
    QByteArray r;
    QBuffer b(&r);
    b.open(QIODevice::WriteOnly);
    pImagem.save(&b, pFormato, pQualidade);
    return r;
}

QImage cheia(int w, int h, QColor c = Qt::red)
{
    QImage i(w, h, QImage::Format_RGB32);
    i.fill(c);
    return i;
}

// A JPEG whose EXIF orientation says "rotate 90 degrees clockwise to view":
// stored 40 wide and 20 high, seen 20 wide and 40 high; its top half (as
// stored) is red, the bottom blue.
QByteArray jpegDeitado()
{
    QImage i(40, 20, QImage::Format_RGB32);
    i.fill(Qt::blue);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 40; ++x)
            i.setPixel(x, y, qRgb(255, 0, 0));
    QByteArray jpeg = codificar(i, "JPEG", 95);
    // APP1 "Exif", little-endian TIFF with one IFD entry: 0x0112 = 6.
    QByteArray tiff("II\x2A\x00\x08\x00\x00\x00", 8);
    tiff += QByteArray("\x01\x00", 2);                                  // one entry
    tiff += QByteArray("\x12\x01\x03\x00\x01\x00\x00\x00\x06\x00\x00\x00", 12);
    tiff += QByteArray("\x00\x00\x00\x00", 4);                          // no next IFD
    const QByteArray dados = QByteArray("Exif\x00\x00", 6) + tiff;
    QByteArray app1("\xFF\xE1", 2);
    const int tamanho = int(dados.size()) + 2;
    app1.append(char(tamanho >> 8)).append(char(tamanho & 0xFF)).append(dados);
    return jpeg.left(2) + app1 + jpeg.mid(2);
}

void gravar(const QString &pArquivo, const QByteArray &pDados)
{
    QFile f(pArquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(pDados);
}

// A dataset with one blob field, in edit mode.
struct Registro {
    nx::db::DataSet ds;
    Registro()
    {
        ds.FieldDefs().Add("IMAGEM", nx::db::ftBlob);
        ds.CreateDataSet();
        ds.Append();
    }
    nx::db::Field *campo() { return ds.FieldByName(QStringLiteral("IMAGEM")); }
    QImage semOrientacao()
    {
        QByteArray bytes = campo()->AsBytes();
        QBuffer b(&bytes);
        QImageReader leitor(&b);
        leitor.setAutoTransform(false);
        return leitor.read();
    }
};

class PF_ImagemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FPasta.isValid());
        nx::Paths::SetBaseFolder(FPasta.path());
    }
    void TearDown() override { nx::Paths::SetBaseFolder(QString()); }
    QString arquivo(const QString &pNome) const { return FPasta.filePath(pNome); }
    QTemporaryDir FPasta;
};

TEST(PF_Imagem, FormatsAreRecognisedByTheirFirstBytes)
{
    const auto comPrefixo = [](const QByteArray &p, int tamanho = 44) { return p + QByteArray(tamanho - p.size(), '\0'); };
    QByteArray emf = comPrefixo(QByteArray("\x01\x00\x00\x00", 4));
    emf.replace(40, 4, " EMF");
    struct Caso {
        QByteArray dados;
        bool reconhecido;
        TGraphicClass classe;
    };
    const Caso casos[] = {
        {comPrefixo("GIF89a", 43), false, gcNenhum},
        {comPrefixo("GIF89a"), true, gcGIF},
        {comPrefixo("BM"), true, gcBitmap},
        {comPrefixo("\xFF\xD8\xFF"), true, gcJPEG},
        {comPrefixo("\x89PNG\r\n\x1A\n"), true, gcPNG},
        {comPrefixo(QByteArray("II\x2A\x00", 4)), true, gcTIFF},
        {comPrefixo(QByteArray("MM\x00\x2A", 4)), true, gcTIFF},
        {comPrefixo("\xD7\xCD\xC6\x9A"), true, gcMetafile},
        {emf, true, gcMetafile},
        {comPrefixo(QByteArray("\x00\x00\x01\x00", 4)), true, gcIcon},
        {comPrefixo("texto qualquer"), false, gcNenhum},
    };
    for (const Caso &c : casos) {
        TGraphicClass classe = gcPNG;
        EXPECT_EQ(TPF_Imagem::FindGraphicClass(c.dados, classe), c.reconhecido) << c.dados.left(8).toHex().constData();
        EXPECT_EQ(classe, c.classe) << c.dados.left(8).toHex().constData();
    }
}

TEST(PF_Imagem, Base64Signatures)
{
    struct Caso {
        const char *base64, *extensao;
    };
    for (const Caso &c : {Caso{"JVBERi0xLjQK", "PDF"}, Caso{"R0lGODlhAQAB", "GIF"}, Caso{"R0lGODdh", "GIF"},
                          Caso{"iVBORw0KGgoAAAA", "PNG"}, Caso{"/9j/4AAQ", "JPG"}, Caso{"AAAA/9j/JVBERi0", "PDF"},
                          Caso{"SGVsbG8=", ""}})
        EXPECT_EQ(TPF_Imagem::GetExtensionFromBase64(QLatin1String(c.base64)), QLatin1String(c.extensao)) << c.base64;
}

TEST_F(PF_ImagemTest, BlobsAreCachedOncePerContent)
{
    QImage vazia = cheia(1, 1);
    EXPECT_EQ(TPF_Imagem::ImageLoadFromDB(QByteArray(100, 'x'), vazia), QString());
    EXPECT_TRUE(vazia.isNull()) << "100 bytes or less clear the picture";

    const QByteArray png = codificar(cheia(30, 20), "PNG");
    ASSERT_GT(png.size(), 100);
    QImage imagem;
    const QString cache = TPF_Imagem::ImageLoadFromDB(png, imagem);
    EXPECT_TRUE(cache.startsWith(FPasta.filePath(QStringLiteral("ImgTemp/"))));
    EXPECT_TRUE(cache.endsWith(QStringLiteral(".jpg")));
    EXPECT_EQ(imagem.size(), QSize(30, 20));

    // The cached file is not written again: a second read loads it as it is.
    gravar(cache, codificar(cheia(5, 5), "PNG"));
    EXPECT_EQ(TPF_Imagem::ImageLoadFromDB(png, imagem), cache);
    EXPECT_EQ(imagem.size(), QSize(5, 5));

    const QByteArray outro = codificar(cheia(31, 20, Qt::green), "PNG");
    EXPECT_NE(TPF_Imagem::ImageLoadFromDB(outro, imagem), cache);
    EXPECT_EQ(QDir(FPasta.filePath(QStringLiteral("ImgTemp"))).entryList(QDir::Files).size(), 2);
}

TEST_F(PF_ImagemTest, CameraPicturesAreStoredUpright)
{
    const QString foto = arquivo(QStringLiteral("foto.jpg"));
    gravar(foto, jpegDeitado());
    Registro r;
    TPF_Imagem::ImageSaveToDBCompressed(foto, r.campo());
    const QImage guardada = r.semOrientacao();
    ASSERT_EQ(guardada.size(), QSize(20, 40)) << "the pixels themselves are upright";
    // Rotated clockwise: the red top of the stored picture is now its right.
    EXPECT_GT(qRed(guardada.pixel(15, 20)), 200);
    EXPECT_GT(qBlue(guardada.pixel(4, 20)), 200);

    const QString convertida = TPF_Imagem::ImageenConvert(foto, 100, false);
    EXPECT_EQ(QFileInfo(convertida).fileName(), QStringLiteral("Converted_foto.jpg"));
    QImageReader leitor(convertida);
    leitor.setAutoTransform(false);
    EXPECT_EQ(leitor.read().size(), QSize(20, 40));
}

TEST_F(PF_ImagemTest, StoringReducesLargePictures)
{
    const QString grande = arquivo(QStringLiteral("grande.jpg"));
    gravar(grande, codificar(cheia(3000, 2000), "JPEG"));
    Registro r;
    TPF_Imagem::ImageSaveToDBCompressed(grande, r.campo());
    EXPECT_EQ(TPF_Imagem::ImageLoadFromDB(r.campo()).size(), QSize(900, 600));

    const QString pequena = arquivo(QStringLiteral("pequena.png"));
    gravar(pequena, codificar(cheia(300, 200), "PNG"));
    TPF_Imagem::ImageSaveToDBCompressed(pequena, r.campo());
    TGraphicClass classe = gcNenhum;
    ASSERT_TRUE(TPF_Imagem::FindGraphicClass(r.campo()->AsBytes(), classe));
    EXPECT_EQ(classe, gcPNG) << "PNG stays PNG";

    TPF_Imagem::JPEGSaveToDB(pequena, r.campo());
    ASSERT_TRUE(TPF_Imagem::FindGraphicClass(r.campo()->AsBytes(), classe));
    EXPECT_EQ(classe, gcJPEG);

    gravar(arquivo(QStringLiteral("texto.png")), "isto nao e uma imagem");
    EXPECT_THROW(TPF_Imagem::ImageSaveToDB(arquivo(QStringLiteral("texto.png")), r.campo()), TExceptionValidacao);
    EXPECT_THROW(TPF_Imagem::ImageSaveToDB(arquivo(QStringLiteral("nada.png")), r.campo()), TExceptionValidacao);
}

TEST_F(PF_ImagemTest, FilesAboveTheLimitLoseAHundredPixelsAtATime)
{
    // Noise does not compress: about 11.5 MB as PNG.
    QImage ruido(2400, 1600, QImage::Format_RGB32);
    auto *gerador = QRandomGenerator::global();
    for (int y = 0; y < ruido.height(); ++y) {
        auto *linha = reinterpret_cast<quint32 *>(ruido.scanLine(y));
        for (int x = 0; x < ruido.width(); ++x)
            linha[x] = gerador->generate() | 0xFF000000u;
    }
    const QString grande = arquivo(QStringLiteral("ruido.png"));
    gravar(grande, codificar(ruido, "PNG", 0));
    ASSERT_GT(QFileInfo(grande).size(), TPF_Imagem::TamanhoMaximo);
    const QString reduzido = TPF_Imagem::VerificaTamanhoMaximo(grande);
    EXPECT_NE(reduzido, grande);
    EXPECT_LE(QFileInfo(reduzido).size(), TPF_Imagem::TamanhoMaximo);
    EXPECT_EQ(QImageReader(reduzido).size().width() % 100, 0);
    EXPECT_LT(QImageReader(reduzido).size().width(), 2400);

    const QString pequeno = arquivo(QStringLiteral("p.png"));
    gravar(pequeno, codificar(cheia(10, 10), "PNG"));
    EXPECT_EQ(TPF_Imagem::VerificaTamanhoMaximo(pequeno), pequeno);
    EXPECT_THROW(TPF_Imagem::VerificaTamanhoMaximo(arquivo(QStringLiteral("nada"))), TExceptionValidacao);
}

TEST_F(PF_ImagemTest, ResizingAndNormalising)
{
    QImage i = cheia(400, 200);
    TPF_Imagem::ImageResize(i, 500);
    EXPECT_EQ(i.size(), QSize(400, 200));
    TPF_Imagem::ImageResize(i, 100);
    EXPECT_EQ(i.size(), QSize(200, 100));

    const QString origem = arquivo(QStringLiteral("n.png"));
    gravar(origem, codificar(cheia(400, 200), "PNG"));
    const QString destino = arquivo(QStringLiteral("saida/n.jpg"));
    EXPECT_EQ(TPF_Imagem::NormalizarImagemSeMaior(origem, destino, 100, 100, 0, 80), destino);
    EXPECT_EQ(QImageReader(destino).size(), QSize(100, 50));
    EXPECT_EQ(QImageReader(destino).format(), QByteArray("jpeg"));
    EXPECT_EQ(TPF_Imagem::NormalizarImagemSeMaior(origem, destino, 1000, 1000, 0, 80), origem);
    EXPECT_EQ(TPF_Imagem::NormalizarImagemSeMaior(origem, destino, 1000, 1000, 10, 80), destino) << "over the byte limit";

    Registro r;
    r.campo()->setAsBytes(codificar(cheia(200, 100), "PNG"));
    const QImage comprimida = TPF_Imagem::ImageLoadFromDBCompress(r.campo(), 50, 100);
    EXPECT_EQ(comprimida.size(), QSize(50, 25));
    r.campo()->setAsBytes(QByteArray(60, 'x'));
    EXPECT_THROW(TPF_Imagem::ImageLoadFromDBCompress(r.campo(), 50, 100), TExceptionValidacao);
    EXPECT_TRUE(TPF_Imagem::ImageLoadFromDB(r.campo()).isNull());
}

TEST_F(PF_ImagemTest, Base64AndJpegBlobs)
{
    const QString logo = arquivo(QStringLiteral("logo.png"));
    gravar(logo, codificar(cheia(4, 4), "PNG"));
    const QString uri = TPF_Imagem::ImageToBase64Encoding(logo, true);
    EXPECT_TRUE(uri.startsWith(QStringLiteral("data:image/png;base64,iVBORw0KGgo"))) << uri.left(40).toStdString();
    EXPECT_EQ(TPF_Imagem::ImageToBase64Encoding(arquivo(QStringLiteral("nada.png")), true), QString());

    const QString bmp = QString::fromLatin1(codificar(cheia(3, 2), "BMP").toBase64());
    EXPECT_EQ(TPF_Imagem::convertBase64ToBitmap(bmp).size(), QSize(3, 2));

    QImage imagem = cheia(2, 2);
    TPF_Imagem::JPEGLoadFromDB(QByteArray(), imagem);
    EXPECT_TRUE(imagem.isNull());
    TPF_Imagem::JPEGLoadFromDB(codificar(cheia(6, 3), "JPEG"), imagem);
    EXPECT_EQ(imagem.size(), QSize(6, 3));
    // Damaged JPEG data leave the picture empty; what is no JPEG is refused.
    TPF_Imagem::JPEGLoadFromDB(QByteArray("\xFF\xD8\xFF\xE0garbage", 11), imagem);
    EXPECT_TRUE(imagem.isNull());
    EXPECT_THROW(TPF_Imagem::JPEGLoadFromDB(codificar(cheia(6, 3), "PNG"), imagem), TExceptionValidacao);
    EXPECT_THROW(TPF_Imagem::JPEGLoad(arquivo(QStringLiteral("nada.jpg")), imagem), TExceptionValidacao);
}

} // namespace
