// Pictures into blob fields: what each operation stores, the reduction of
// large pictures and the refusal of files that hold no picture.

#include "util/PF_Imagem.h"

#include "common/Exceptions.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>
#include <zlib.h>

#include <functional>

namespace {

using TOperacao = void (*)(const QString &, nx::db::Field *);

class PF_ImagemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        ds.FieldDefs().Add(QStringLiteral("IMG"), nx::db::ftBlob);
        ds.CreateDataSet();
        ds.Append();
    }

    nx::db::Field *campo() const { return ds.FieldByName(QStringLiteral("IMG")); }

    // A picture of pLargura x pAltura in a file of the given format.
    QString imagem(const QString &pNome, int pLargura, int pAltura, const char *pFormato)
    {
        QImage img(pLargura, pAltura, QImage::Format_RGB32);
        QPainter pintor(&img);
        pintor.fillRect(img.rect(), QColor(0x20, 0x60, 0xA0));
        pintor.fillRect(QRect(0, 0, pLargura / 2, pAltura / 2), QColor(0xF0, 0xC0, 0x10));
        pintor.end();
        const QString caminho = pasta.filePath(pNome);
        EXPECT_TRUE(img.save(caminho, pFormato, 95));
        return caminho;
    }
    QString arquivo(const QString &pNome, const QByteArray &pConteudo)
    {
        QFile f(pasta.filePath(pNome));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(pConteudo);
        return f.fileName();
    }
    static QByteArray ler(const QString &pCaminho)
    {
        QFile f(pCaminho);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The format and size of what the field holds.
    QPair<QByteArray, QSize> armazenada() const
    {
        QByteArray dados = campo()->AsBytes();
        QBuffer buffer(&dados);
        QImageReader leitor(&buffer);
        return {leitor.format(), leitor.size()};
    }

    QTemporaryDir pasta;
    nx::db::DataSet ds;
};

TEST_F(PF_ImagemTest, EachOperationStoresThePictureInItsFormatAndSize)
{
    struct Caso {
        const char *nome;
        TOperacao operacao;
        QString arquivo;
        QByteArray formato;
        QSize tamanho;
        bool comoOArquivo; // the file's own bytes
    } casos[] = {
        // Compressed: about 600 high when wider than 800 or at least 601 high.
        {"grande jpg", &TPF_Imagem::ImageSaveToDBCompressed, imagem("grande.jpg", 3000, 2000, "JPG"), "jpeg", {900, 600}, false},
        {"larga png", &TPF_Imagem::ImageSaveToDBCompressed, imagem("larga.png", 1000, 400, "PNG"), "png", {1500, 600}, false},
        {"alta bmp", &TPF_Imagem::ImageSaveToDBCompressed, imagem("alta.bmp", 500, 700, "BMP"), "jpeg", {428, 599}, false},
        {"pequena png", &TPF_Imagem::ImageSaveToDBCompressed, imagem("pequena.png", 300, 200, "PNG"), "png", {300, 200}, false},
        {"limite 800x600", &TPF_Imagem::ImageSaveToDBCompressed, imagem("limite.jpg", 800, 600, "JPG"), "jpeg", {800, 600}, false},
        // JPEG: a JPEG file as it is, any other picture re-encoded.
        {"jpeg de png", &TPF_Imagem::JPEGSaveToDB, imagem("foto.png", 400, 300, "PNG"), "jpeg", {400, 300}, false},
        {"jpeg de jpeg", &TPF_Imagem::JPEGSaveToDB, imagem("foto.jpg", 400, 300, "JPG"), "jpeg", {400, 300}, true},
        // As it is.
        {"png", &TPF_Imagem::ImageSaveToDB, imagem("logo.png", 640, 480, "PNG"), "png", {640, 480}, true},
    };
    for (const Caso &c : casos) {
        campo()->Clear();
        c.operacao(c.arquivo, campo());
        const auto [formato, tamanho] = armazenada();
        EXPECT_EQ(formato, c.formato) << c.nome;
        EXPECT_EQ(tamanho, c.tamanho) << c.nome;
        if (c.comoOArquivo) {
            EXPECT_EQ(campo()->AsBytes(), ler(c.arquivo)) << c.nome;
        }
    }
}

QByteArray blocoPng(const char *pTipo, const QByteArray &pDados)
{
    const QByteArray corpo = QByteArray(pTipo) + pDados;
    const quint32 tamanho = qToBigEndian(quint32(pDados.size()));
    const quint32 crc = qToBigEndian(quint32(crc32(0, reinterpret_cast<const Bytef *>(corpo.constData()), uInt(corpo.size()))));
    return QByteArray(reinterpret_cast<const char *>(&tamanho), 4) + corpo + QByteArray(reinterpret_cast<const char *>(&crc), 4);
}

// A PNG that declares pLargura x pAltura pixels and holds no picture data.
QByteArray cabecalhoPng(quint32 pLargura, quint32 pAltura)
{
    const quint32 dimensoes[2] = {qToBigEndian(pLargura), qToBigEndian(pAltura)};
    QByteArray ihdr(reinterpret_cast<const char *>(dimensoes), 8);
    ihdr.append("\x08\x02\x00\x00\x00", 5);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + blocoPng("IHDR", ihdr) + blocoPng("IDAT", {}) + blocoPng("IEND", {});
}

TEST_F(PF_ImagemTest, FilesWithoutAReadablePictureAreRefusedNamingTheFile)
{
    struct Caso {
        QString arquivo;
        const char *mensagem;
    } casos[] = {
        {pasta.filePath(QStringLiteral("sumiu.jpg")), "Arquivo não encontrado!"},
        {arquivo(QStringLiteral("nota.jpg"), "isto é um texto, não uma imagem"), "Imagem Inválida!\rO arquivo \"nota.jpg\""},
        {arquivo(QStringLiteral("vazia.png"), QByteArray()), "Imagem Inválida!\rO arquivo \"vazia.png\""},
        {arquivo(QStringLiteral("enorme.png"), cabecalhoPng(100000, 100000)),
         "A imagem \"enorme.png\" (100000 x 100000 pixels) é grande demais"},
    };
    for (TOperacao operacao : {&TPF_Imagem::ImageSaveToDBCompressed, &TPF_Imagem::JPEGSaveToDB}) {
        for (const Caso &c : casos) {
            try {
                operacao(c.arquivo, campo());
                ADD_FAILURE() << "no error for " << c.arquivo.toStdString();
            } catch (const TExceptionValidacao &e) {
                EXPECT_TRUE(e.message().startsWith(QString::fromUtf8(c.mensagem)))
                    << e.message().toStdString() << " / " << c.mensagem;
            }
            EXPECT_TRUE(campo()->IsNull()) << c.arquivo.toStdString() << " " << campo()->AsBytes().size();
        }
    }
    // ImageSaveToDB stores bytes as they are, but only a picture's.
    EXPECT_THROW(TPF_Imagem::ImageSaveToDB(casos[1].arquivo, campo()), TExceptionValidacao);
}

TEST_F(PF_ImagemTest, AFileAboveTheLimitIsNarrowedUntilItFits)
{
    // Noise does not compress: 2000 x 2000 pixels take about 12 MB as PNG.
    QImage ruido(2000, 2000, QImage::Format_RGB32);
    QRandomGenerator gerador(7);
    for (int y = 0; y < ruido.height(); ++y) {
        auto *linha = reinterpret_cast<quint32 *>(ruido.scanLine(y));
        for (int x = 0; x < ruido.width(); ++x)
            linha[x] = gerador.generate() | 0xFF000000u;
    }
    const QString caminho = pasta.filePath(QStringLiteral("ruido.png"));
    ASSERT_TRUE(ruido.save(caminho, "PNG", 0));
    ASSERT_GT(QFile(caminho).size(), TPF_Imagem::TamanhoMaximo);

    TPF_Imagem::ImageSaveToDB(caminho, campo());
    EXPECT_LE(campo()->AsBytes().size(), TPF_Imagem::TamanhoMaximo);
    const auto [formato, tamanho] = armazenada();
    EXPECT_EQ(formato, "png");
    EXPECT_EQ(tamanho.width() % 100, 0);
    EXPECT_LT(tamanho.width(), 2000);
    EXPECT_EQ(tamanho.height(), tamanho.width());
}

TEST_F(PF_ImagemTest, TheRecordMustBeEditing)
{
    const QString caminho = imagem("foto.jpg", 100, 100, "JPG");
    ds.Post();
    EXPECT_THROW(TPF_Imagem::JPEGSaveToDB(caminho, campo()), TExceptionErroInterno);
    EXPECT_TRUE(campo()->IsNull());
}

} // namespace
