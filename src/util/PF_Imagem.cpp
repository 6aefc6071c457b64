#include "util/PF_Imagem.h"

#include "common/Exceptions.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>

namespace {

[[noreturn]] void imagemInvalida(const QString &pFileName)
{
    throw TExceptionValidacao(QStringLiteral("Imagem Inválida!\rO arquivo \"%1\" não contém uma imagem que o "
                                             "sistema consiga ler (JPEG, PNG, BMP ou GIF).")
                                  .arg(QFileInfo(pFileName).fileName()));
}

void exigirArquivo(const QString &pFileName)
{
    if (!QFileInfo(pFileName).isFile())
        throw TExceptionValidacao(QStringLiteral("Arquivo não encontrado!\r%1").arg(pFileName));
}

void exigirEdicao(const nx::db::Field *pCampo)
{
    const nx::db::DataSetState estado = pCampo->DataSet()->State();
    if (estado != nx::db::dsEdit && estado != nx::db::dsInsert)
        throw TExceptionErroInterno(
            QStringLiteral("O registro precisa estar em edição para receber a imagem (%1).").arg(pCampo->FieldName()));
}

// The picture of the file, upright. A picture too large to be held in
// memory is refused with its size.
QImage lerImagem(const QString &pFileName)
{
    exigirArquivo(pFileName);
    QImageReader leitor(pFileName);
    leitor.setAutoTransform(true);
    if (!leitor.canRead())
        imagemInvalida(pFileName);
    const QSize tamanho = leitor.size();
    QImage imagem = leitor.read();
    if (imagem.isNull()) {
        const qint64 limite = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
        if (tamanho.isValid() && limite > 0 && qint64(tamanho.width()) * tamanho.height() * 4 > limite)
            throw TExceptionValidacao(QStringLiteral("A imagem \"%1\" (%2 x %3 pixels) é grande demais para ser "
                                                     "carregada. Reduza a imagem e tente novamente.")
                                          .arg(QFileInfo(pFileName).fileName())
                                          .arg(tamanho.width())
                                          .arg(tamanho.height()));
        imagemInvalida(pFileName);
    }
    return imagem;
}

bool ehPng(const QString &pFileName) { return QFileInfo(pFileName).suffix().toUpper() == QLatin1String("PNG"); }

void gravar(const QImage &pImagem, const QString &pDestino, bool pPng, int pQualidade)
{
    QImageWriter escritor(pDestino, pPng ? "png" : "jpeg");
    if (pPng)
        escritor.setCompression(3);
    else
        escritor.setQuality(pQualidade);
    // JPEG has no transparency: transparent parts become white, not black.
    QImage saida = pImagem;
    if (!pPng && saida.hasAlphaChannel()) {
        saida = QImage(pImagem.size(), QImage::Format_RGB32);
        saida.fill(Qt::white);
        QPainter pintor(&saida);
        pintor.drawImage(0, 0, pImagem);
    }
    if (!escritor.write(saida))
        throw TExceptionErroInterno(QStringLiteral("Erro ao converter Imagem! ") + escritor.errorString());
}

QByteArray lerArquivo(const QString &pFileName)
{
    QFile f(pFileName);
    if (!f.open(QIODevice::ReadOnly))
        throw TExceptionValidacao(QStringLiteral("Não foi possível ler o arquivo %1.").arg(pFileName));
    return f.readAll();
}

// The file to store: pFileName itself when it is small enough, else a copy
// in pPasta whose width is 100 pixels smaller at every try until it fits.
QString reduzido(const QString &pFileName, const QTemporaryDir &pPasta)
{
    exigirArquivo(pFileName);
    if (QFileInfo(pFileName).size() <= TPF_Imagem::TamanhoMaximo)
        return pFileName;
    const QImage original = lerImagem(pFileName);
    const QString destino = pPasta.filePath(QStringLiteral("Converted_") + QFileInfo(pFileName).fileName());
    for (int largura = original.width() - 100; largura > 0; largura -= 100) {
        gravar(original.scaledToWidth(largura, Qt::SmoothTransformation), destino, ehPng(pFileName), 90);
        if (QFileInfo(destino).size() <= TPF_Imagem::TamanhoMaximo)
            return destino;
    }
    throw TExceptionValidacao(
        QStringLiteral("Não foi possível reduzir a imagem \"%1\" ao tamanho máximo de %2 bytes.")
            .arg(QFileInfo(pFileName).fileName())
            .arg(TPF_Imagem::TamanhoMaximo));
}

void exigirPasta(const QTemporaryDir &pPasta)
{
    if (!pPasta.isValid())
        throw TExceptionErroInterno(QStringLiteral("Não foi possível criar a pasta temporária das imagens."));
}

} // namespace

QByteArray TPF_Imagem::FormatoImagem(const QString &pFileName)
{
    exigirArquivo(pFileName);
    QImageReader leitor(pFileName);
    if (!leitor.canRead())
        imagemInvalida(pFileName);
    return leitor.format();
}

void TPF_Imagem::ImageSaveToDB(const QString &pFileName, nx::db::Field *pFieldImagem)
{
    exigirEdicao(pFieldImagem);
    FormatoImagem(pFileName);
    const QTemporaryDir pasta;
    exigirPasta(pasta);
    pFieldImagem->setAsBytes(lerArquivo(reduzido(pFileName, pasta)));
}

void TPF_Imagem::ImageSaveToDBCompressed(const QString &pFileName, nx::db::Field *pFieldImagem)
{
    exigirEdicao(pFieldImagem);
    QImage imagem = lerImagem(pFileName);
    if (imagem.width() > 800 || imagem.height() >= 601) {
        const int largura = imagem.width() * 600 / imagem.height();
        const int altura = largura * imagem.height() / imagem.width();
        imagem = imagem.scaled(largura, altura, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    const QTemporaryDir pasta;
    exigirPasta(pasta);
    const QString trabalho = pasta.filePath(QFileInfo(pFileName).fileName());
    gravar(imagem, trabalho, ehPng(pFileName), 100);
    ImageSaveToDB(trabalho, pFieldImagem);
}

void TPF_Imagem::JPEGSaveToDB(const QString &pFileName, nx::db::Field *pFieldImagem)
{
    exigirEdicao(pFieldImagem);
    FormatoImagem(pFileName);
    const QTemporaryDir pasta;
    exigirPasta(pasta);
    const QString arquivo = reduzido(pFileName, pasta);
    if (FormatoImagem(arquivo) == "jpeg") {
        pFieldImagem->setAsBytes(lerArquivo(arquivo));
        return;
    }
    const QString trabalho = pasta.filePath(QStringLiteral("jpeg_") + QFileInfo(arquivo).completeBaseName());
    gravar(lerImagem(arquivo), trabalho, false, 90);
    pFieldImagem->setAsBytes(lerArquivo(trabalho));
}
