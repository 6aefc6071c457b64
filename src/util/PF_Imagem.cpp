#include "util/PF_Imagem.h"

#include "common/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/settings/Paths.h"
#include "util/PF_Sistema.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>

#include <cmath>

namespace {

[[noreturn]] void imagemInvalida()
{
    throw TExceptionValidacao(QStringLiteral("Imagem Inválida!"));
}

[[noreturn]] void erroConversao(const QString &pMotivo)
{
    throw TExceptionErroInterno(QStringLiteral("Erro ao converter Imagem! ") + pMotivo);
}

bool ehPng(const QString &pFileName)
{
    return QFileInfo(pFileName).suffix().toUpper() == QLatin1String("PNG");
}

QImage decodificar(const QByteArray &pDados, const char *pFormato = nullptr)
{
    QBuffer b;
    b.setData(pDados);
    b.open(QIODevice::ReadOnly);
    QImageReader leitor(&b, pFormato);
    leitor.setAutoTransform(true);
    return leitor.read();
}

// JPEG has no transparency: transparent parts become white, not black.
QImage semTransparencia(const QImage &pImagem)
{
    if (!pImagem.hasAlphaChannel())
        return pImagem;
    QImage r(pImagem.size(), QImage::Format_RGB32);
    r.fill(Qt::white);
    QPainter(&r).drawImage(0, 0, pImagem);
    return r;
}

QByteArray codificar(const QImage &pImagem, bool pPng, int pQualidadeOuNivel)
{
    QByteArray dados;
    QBuffer b(&dados);
    b.open(QIODevice::WriteOnly);
    QImageWriter escritor(&b, pPng ? "png" : "jpeg");
    if (pPng)
        escritor.setCompression(pQualidadeOuNivel);
    else
        escritor.setQuality(pQualidadeOuNivel);
    if (!escritor.write(pPng ? pImagem : semTransparencia(pImagem)))
        erroConversao(escritor.errorString());
    return dados;
}

void gravarArquivo(const QString &pArquivo, const QByteArray &pDados)
{
    QDir().mkpath(QFileInfo(pArquivo).absolutePath());
    QSaveFile f(pArquivo);
    if (!f.open(QIODevice::WriteOnly) || f.write(pDados) != pDados.size() || !f.commit())
        erroConversao(QStringLiteral("não foi possível gravar %1: %2").arg(pArquivo, f.errorString()));
}

QString arquivoTrabalho(const QString &pPrefixo, const QString &pFileName)
{
    return TPF_Sistema::GetTempDir() + pPrefixo + QFileInfo(pFileName).fileName();
}

QImage escalar(const QImage &pImagem, int pLargura, int pAltura)
{
    return pImagem.scaled(std::max(1, pLargura), std::max(1, pAltura), Qt::IgnoreAspectRatio,
                          Qt::SmoothTransformation);
}

// About 600 pixels high when wider than 800 or at least 601 high.
QImage reduzirPara600(const QImage &pImagem)
{
    if (pImagem.width() <= 800 && pImagem.height() < 601)
        return pImagem;
    const int largura = pImagem.width() * 600 / pImagem.height();
    return escalar(pImagem, largura, largura * pImagem.height() / pImagem.width());
}

QByteArray dadosCampo(const nx::db::Field *pCampo)
{
    return !pCampo || pCampo->IsNull() ? QByteArray() : pCampo->AsBytes();
}

} // namespace

// ---------------------------------------------------------------- files

QImage TPF_Imagem::LerImagem(const QString &pFileName)
{
    if (!QFileInfo(pFileName).isFile())
        throw TExceptionValidacao(QStringLiteral("Arquivo não encontrado!\r%1").arg(pFileName));
    QImageReader leitor(pFileName);
    leitor.setAutoTransform(true);
    QImage imagem = leitor.read();
    if (imagem.isNull())
        throw TExceptionValidacao(QStringLiteral("Imagem Inválida!\rO arquivo \"%1\" não contém uma imagem que o "
                                                 "sistema consiga ler (JPEG, PNG, BMP ou GIF).")
                                      .arg(QFileInfo(pFileName).fileName()));
    return imagem;
}

QByteArray TPF_Imagem::DadosArquivo(const QString &pFileName)
{
    QFile f(pFileName);
    if (!f.open(QIODevice::ReadOnly))
        throw TExceptionValidacao(QStringLiteral("Arquivo não encontrado!"));
    return f.readAll();
}

void TPF_Imagem::JPEGLoad(const QString &pFileName, QImage &pImagem)
{
    if (!QFileInfo(pFileName).isFile())
        throw TExceptionValidacao(QStringLiteral("Arquivo de Imagem não Encontrado"));
    pImagem = LerImagem(pFileName);
}

void TPF_Imagem::JPEGLoad(const QByteArray &pBlobStream, QImage &pImagem)
{
    pImagem = pBlobStream.isEmpty() ? QImage() : decodificar(pBlobStream, "jpeg");
}

void TPF_Imagem::JPEGSave(const QString &pFileName, const QImage &pImagem)
{
    gravarArquivo(pFileName, codificar(pImagem, false, 90));
}

// ---------------------------------------------------------------- blobs

void TPF_Imagem::JPEGLoadFromDB(const QByteArray &pBlobStream, QImage &pImagem)
{
    pImagem = QImage();
    if (pBlobStream.isEmpty())
        return;
    TGraphicClass classe = gcNenhum;
    if (!pBlobStream.startsWith("\xFF\xD8") && !(FindGraphicClass(pBlobStream, classe) && classe == gcJPEG))
        imagemInvalida();
    // Damaged JPEG data leave the picture empty.
    pImagem = decodificar(pBlobStream, "jpeg");
}

void TPF_Imagem::JPEGLoadFromDB(const nx::db::Field *pFieldImagem, QImage &pImagem)
{
    JPEGLoadFromDB(dadosCampo(pFieldImagem), pImagem);
}

void TPF_Imagem::JPEGSaveToDB(const QString &pFileName, nx::db::Field *pFieldImagem)
{
    const QString arquivo = VerificaTamanhoMaximo(pFileName);
    const QByteArray dados = DadosArquivo(arquivo);
    TGraphicClass classe = gcNenhum;
    if (FindGraphicClass(dados, classe) && classe == gcJPEG) {
        pFieldImagem->setAsBytes(dados);
        return;
    }
    pFieldImagem->setAsBytes(codificar(LerImagem(arquivo), false, 90));
}

void TPF_Imagem::ImageSaveToDB(const QString &pFileName, nx::db::Field *pFieldImagem)
{
    const QString arquivo = VerificaTamanhoMaximo(pFileName);
    LerImagem(arquivo); // refuses what is no picture
    pFieldImagem->setAsBytes(DadosArquivo(arquivo));
}

void TPF_Imagem::ImageSaveToDBCompressed(const QString &pFileName, nx::db::Field *pFieldImagem)
{
    const bool png = ehPng(pFileName);
    const QImage imagem = reduzirPara600(LerImagem(pFileName));
    const QString trabalho = arquivoTrabalho(QStringLiteral("Compressed_"), pFileName);
    gravarArquivo(trabalho, codificar(imagem, png, png ? 3 : 100));
    ImageSaveToDB(trabalho, pFieldImagem);
    QFile::remove(trabalho);
}

QString TPF_Imagem::PastaCache()
{
    return nx::Paths::Join(nx::Paths::BaseFolder(), QStringLiteral("ImgTemp/"));
}

QString TPF_Imagem::ImageLoadFromDB(const QByteArray &pBlob, QImage &pImagem)
{
    if (pBlob.size() <= 100) {
        pImagem = QImage();
        return {};
    }
    const QString arquivo = PastaCache()
                          + QString::fromLatin1(QCryptographicHash::hash(pBlob, QCryptographicHash::Md5).toHex())
                          + QStringLiteral(".jpg");
    if (!QFileInfo::exists(arquivo))
        gravarArquivo(arquivo, pBlob);
    QImageReader leitor(arquivo); // by content: the name says .jpg whatever it holds
    leitor.setDecideFormatFromContent(true);
    leitor.setAutoTransform(true);
    pImagem = leitor.read();
    return arquivo;
}

QString TPF_Imagem::ImageLoadFromDB(const nx::db::Field *pFieldImagem, QImage &pImagem)
{
    return ImageLoadFromDB(dadosCampo(pFieldImagem), pImagem);
}

QImage TPF_Imagem::ImageLoadFromDB(const nx::db::Field *pFieldImagem)
{
    const QByteArray dados = dadosCampo(pFieldImagem);
    TGraphicClass classe = gcNenhum;
    if (!FindGraphicClass(dados, classe))
        return {};
    return decodificar(dados);
}

QImage TPF_Imagem::ImageLoadFromDBCompress(const nx::db::Field *pFieldImagem, int pLargura, int pQualidade)
{
    const QByteArray dados = dadosCampo(pFieldImagem);
    TGraphicClass classe = gcNenhum;
    if (!FindGraphicClass(dados, classe))
        imagemInvalida();
    const QImage origem = decodificar(dados);
    if (origem.isNull() || origem.width() == 0)
        imagemInvalida();
    const QImage escalada = escalar(origem, pLargura, pLargura * origem.height() / origem.width());
    const bool png = classe == gcPNG;
    // PNG level: 10 minus a tenth of the quality, halves to even, 0 to 9.
    const int nivel = std::clamp(int(std::nearbyint(10 - pQualidade / 10.0)), 0, 9);
    return decodificar(codificar(escalada, png, png ? nivel : pQualidade));
}

// ---------------------------------------------------------------- conversions

QString TPF_Imagem::ImageenConvert(const QString &pFileName, int pLargura, bool pComprimir)
{
    try {
        const QImage imagem = LerImagem(pFileName);
        const bool png = ehPng(pFileName);
        if (imagem.width() == 0 || imagem.height() == 0)
            return {};
        QImage saida;
        int qualidade = 0;
        if (pComprimir || imagem.width() >= pLargura) {
            qualidade = png ? 3 : 90;
            saida = escalar(imagem, pLargura, pLargura * imagem.height() / imagem.width());
        } else {
            qualidade = png ? 3 : 100;
            saida = imagem;
        }
        const QString destino = arquivoTrabalho(QStringLiteral("Converted_"), pFileName);
        gravarArquivo(destino, codificar(saida, png, qualidade));
        return destino;
    } catch (const TExceptionErroInterno &) {
        throw;
    } catch (const nx::Exception &e) {
        erroConversao(e.message());
    }
}

void TPF_Imagem::ImageResize(QImage &pFile, int pAltura)
{
    if (pAltura >= pFile.height() || pFile.height() == 0)
        return;
    pFile = escalar(pFile, pAltura * pFile.width() / pFile.height(), pAltura);
}

QString TPF_Imagem::NormalizarImagemSeMaior(const QString &pFileName, const QString &pFileNameDestino,
                                            int pMaxLargura, int pMaxAltura, qint64 pMaxBytes, int pQualidade)
{
    if (!QFileInfo(pFileName).isFile())
        return pFileName;
    const QImage imagem = LerImagem(pFileName);
    bool reduzir = imagem.width() > pMaxLargura || imagem.height() > pMaxAltura;
    if (!reduzir && pMaxBytes > 0)
        reduzir = QFileInfo(pFileName).size() > pMaxBytes;
    if (!reduzir || pMaxLargura <= 0 || pMaxAltura <= 0 || imagem.width() <= 0 || imagem.height() <= 0)
        return pFileName;
    const double escala = std::min({double(pMaxLargura) / imagem.width(), double(pMaxAltura) / imagem.height(), 1.0});
    const int largura = std::max(1, int(std::lround(imagem.width() * escala)));
    const int altura = std::max(1, int(std::lround(imagem.height() * escala)));
    QImage fundo(largura, altura, QImage::Format_RGB888);
    fundo.fill(Qt::white);
    {
        QPainter p(&fundo);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRect(0, 0, largura, altura), imagem);
    }
    gravarArquivo(pFileNameDestino, codificar(fundo, false, pQualidade));
    return pFileNameDestino;
}

QString TPF_Imagem::VerificaTamanhoMaximo(const QString &pFileName)
{
    if (!QFileInfo(pFileName).isFile())
        throw TExceptionValidacao(QStringLiteral("Arquivo não encontrado!"));
    QString atual = pFileName;
    if (QFileInfo(atual).size() <= TamanhoMaximo)
        return atual;
    int largura = LerImagem(pFileName).width();
    while (QFileInfo(atual).size() > TamanhoMaximo) {
        largura -= 100;
        if (largura <= 0)
            throw TExceptionValidacao(QStringLiteral("Não foi possível reduzir a imagem ao tamanho máximo de %1 bytes.")
                                          .arg(TamanhoMaximo));
        atual = ImageenConvert(pFileName, largura, true);
    }
    return atual;
}

bool TPF_Imagem::FindGraphicClass(const QByteArray &Buffer, TGraphicClass &GraphicClass)
{
    GraphicClass = gcNenhum;
    if (Buffer.size() < 44)
        return false;
    const auto u8 = [&](int i) { return quint8(Buffer.at(i)); };
    const auto u16 = [&](int i) { return quint16(u8(i) | (u8(i + 1) << 8)); };
    const auto u32 = [&](int i) { return quint32(u16(i) | (quint32(u16(i + 2)) << 16)); };
    if ((Buffer.startsWith("II") && u16(2) == 42) || (Buffer.startsWith("MM") && u8(2) == 0 && u8(3) == 42))
        GraphicClass = gcTIFF;
    else if (Buffer.startsWith("BM"))
        GraphicClass = gcBitmap;
    else if (u8(0) == 0xFF && u8(1) == 0xD8)
        GraphicClass = gcJPEG;
    else if (Buffer.startsWith("\x89PNG\r\n\x1A\n"))
        GraphicClass = gcPNG;
    else if (u32(0) == 0x9AC6CDD7u || (u32(0) == 1 && Buffer.mid(40, 4) == " EMF"))
        GraphicClass = gcMetafile;
    else if (Buffer.startsWith("GIF"))
        GraphicClass = gcGIF;
    else if (u16(2) == 1)
        GraphicClass = gcIcon;
    return GraphicClass != gcNenhum;
}

void TPF_Imagem::ConvertToBitmap(const QImage &Source, QImage &Bitmap)
{
    Bitmap = QImage(Source.size(), QImage::Format_RGB32);
    Bitmap.fill(Qt::white);
    QPainter(&Bitmap).drawImage(0, 0, Source);
}

QImage TPF_Imagem::convertBase64ToBitmap(const QString &base64)
{
    return decodificar(QByteArray::fromBase64(base64.toLatin1()), "bmp");
}

QString TPF_Imagem::ImageToBase64Encoding(const QString &pFileName, bool pMime)
{
    QFile f(pFileName);
    if (!f.exists())
        return {};
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("Error");
    const QString codificado = QString::fromLatin1(f.readAll().toBase64());
    if (codificado.isEmpty())
        return QStringLiteral("Error");
    if (!pMime)
        return codificado;
    return QStringLiteral("data:image/") + QFileInfo(pFileName).suffix().remove(QLatin1Char('.'))
         + QStringLiteral(";base64,") + codificado;
}

QString TPF_Imagem::GetExtensionFromBase64(const QString &pBase64)
{
    static const std::pair<const char *, const char *> assinaturas[] = {
        {"JVBERi0", "PDF"}, {"R0lGODdh", "GIF"}, {"R0lGODlh", "GIF"}, {"iVBORw0KGgo", "PNG"}, {"/9j/", "JPG"},
    };
    for (const auto &[assinatura, extensao] : assinaturas)
        if (pBase64.contains(QLatin1String(assinatura)))
            return QLatin1String(extensao);
    return {};
}

QString TPF_Imagem::CarregaImagemPontoMobile(const QString &pPath)
{
    const QString destino = arquivoTrabalho(QStringLiteral("Converted_"), pPath);
    gravarArquivo(destino, codificar(reduzirPara600(LerImagem(pPath)), false, 100));
    return destino;
}
