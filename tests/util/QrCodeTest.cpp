#include "common/Exceptions.h"
#include "support/QtPrinters.h"
#include "util/QrCode.h"
#include "util/QuricolCode.h"

#include <QBuffer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The text zbarimg reads from the picture file.
QString decodificar(const QString &pArquivo)
{
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), pArquivo});
    if (!zbar.waitForFinished(30000))
        return QStringLiteral("<zbarimg não terminou>");
    return QString::fromUtf8(zbar.readAllStandardOutput()).trimmed();
}

QString decodificar(const QImage &pImagem, const QTemporaryDir &pPasta)
{
    const QString arquivo = pPasta.filePath(QStringLiteral("qr.png"));
    pImagem.save(arquivo, "PNG");
    return decodificar(arquivo);
}

const QString kTexto =
    QStringLiteral("https://www.fazenda.sp.gov.br/nfce/qrcode?p=35250112345678000190650010000001231000001230|2|1|1|ABC");

TEST(QrCode, PicturesDecodeToTheText)
{
    QTemporaryDir pasta;
    const QImage imagem = TQRCode::GetBitmapImage(kTexto, 4, 1, 3);
    EXPECT_EQ(imagem.format(), QImage::Format_ARGB32);
    // Whole modules of 3 pixels plus 4 quiet modules on each side.
    EXPECT_EQ(imagem.width() % 3, 0);
    EXPECT_EQ(imagem.width(), imagem.height());
    EXPECT_EQ(qRed(imagem.pixel(0, 0)), 255) << "quiet zone";
    EXPECT_EQ(decodificar(imagem, pasta), kTexto);

    const QString acentos = QStringLiteral("Ação: R$ 10,00 — nº 5");
    EXPECT_EQ(decodificar(TQRCode::GetBitmapImage(acentos, 2, 3, 4), pasta), acentos);

    for (const auto &[nome, gerar] :
         std::initializer_list<std::pair<const char *, void (*)(const QString &, const QString &, int, int, int)>>{
             {"qr.bmp", &TQRCode::GenerateBitmapFile}, {"qr2.png", &TQRCode::GeneratePngFile}}) {
        const QString arquivo = pasta.filePath(QLatin1String(nome));
        gerar(arquivo, kTexto, 2, 2, 4);
        EXPECT_EQ(decodificar(arquivo), kTexto) << nome;
    }
}

TEST(QrCode, PngStreamAppendsAtThePosition)
{
    QByteArray dados("XYZ");
    QBuffer b(&dados);
    ASSERT_TRUE(b.open(QIODevice::ReadWrite));
    b.seek(3);
    TQRCode::GetPngStream(b, kTexto, 1, 2, 4);
    EXPECT_TRUE(dados.startsWith("XYZ\x89PNG"));
    QImage lida;
    EXPECT_TRUE(lida.loadFromData(dados.mid(3), "PNG"));
    EXPECT_EQ(T_QuricolCode::getInstance()->BuffersAbertos(), 0) << "the encoder's buffer was released";
}

TEST(QrCode, EncoderBuffersAndTextForms)
{
    T_QuricolCode *q = T_QuricolCode::getInstance();
    EXPECT_EQ(q, T_QuricolCode::getInstance());
    EXPECT_EQ(q->objectName(), QStringLiteral("T_QuricolCode"));
    int tamanho = 0;
    uchar *buffer = nullptr;
    q->GetPNGW(QStringLiteral("abc"), 1, 1, 0, tamanho, buffer);
    ASSERT_NE(buffer, nullptr);
    EXPECT_GT(tamanho, 8);
    EXPECT_EQ(QByteArray(reinterpret_cast<char *>(buffer), 4), QByteArray("\x89PNG"));
    EXPECT_EQ(q->BuffersAbertos(), 1);
    uchar alheio = 0;
    q->DestroyBuffer(&alheio);
    EXPECT_EQ(q->BuffersAbertos(), 1) << "a buffer the encoder did not give is left alone";
    q->DestroyBuffer(buffer);
    EXPECT_EQ(q->BuffersAbertos(), 0);

    // W forms encode UTF-8; A forms the 8-bit bytes as given.
    QTemporaryDir pasta;
    const QString acentos = QStringLiteral("Ação: R$ 10,00 — nº 5");
    EXPECT_EQ(decodificar(q->GetHBitmap(acentos, 4, 4, 1), pasta), acentos);
    EXPECT_EQ(q->GetHBitmapW(QStringLiteral("ç"), 4, 4, 1), q->GetHBitmap(QStringLiteral("ç"), 4, 4, 1));
    EXPECT_NE(q->GetHBitmapA(QByteArray("\xE7"), 4, 4, 1), q->GetHBitmapW(QStringLiteral("ç"), 4, 4, 1));
    EXPECT_EQ(decodificar(q->GetHBitmapA(QByteArray("ABC123"), 4, 4, 1), pasta), QStringLiteral("ABC123"));

    EXPECT_THROW(q->GetHBitmap(QStringLiteral("x"), 1, 1, 7), EArgumentException);
    try {
        TQRCode::GetBitmapImage(QStringLiteral("x"), 1, 9, 1);
        FAIL() << "no error";
    } catch (const TExceptionErroInterno &e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Ocorreu o seguinte erro: \r"))) << e.message().toStdString();
    }
    T_QuricolCode::INICIALIZAR();
    EXPECT_NE(T_QuricolCode::getInstance(), nullptr);
}

} // namespace
