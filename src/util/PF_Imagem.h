#pragma once
// Pictures kept in blob fields and on disk (class methods only): load and
// store JPEG and other formats, recognise a format by its first bytes,
// reduce large pictures before they are stored, Base64 in and out, and a
// cache folder of pictures read from blobs (<base folder>/ImgTemp/, one file
// per content, named by its MD5, written once).
//
// Pictures are read with their EXIF orientation applied, so a camera
// picture is stored and shown upright. Work files go to the temporary
// folder ("Converted_" + the source's name) and are written whole or not at
// all.
//
// A blob field's dataset must be editing or inserting when a picture is
// stored into it; the caller saves the record afterwards. The company logos
// read from the database are in services/PF_ImagemLogo.h.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace nx::db {
class Field;
}

// The picture kinds FindGraphicClass recognises.
enum TGraphicClass : int {
    gcNenhum,
    gcTIFF,     // the Windows imaging component's kind
    gcBitmap,
    gcJPEG,
    gcPNG,
    gcMetafile,
    gcGIF,
    gcIcon,
};

class TPF_Imagem {
public:
    TPF_Imagem() = delete;

    static constexpr qint64 TamanhoMaximo = 10485760;

    // ---- files
    // Raises TExceptionValidacao "Arquivo de Imagem não Encontrado" for a
    // missing file.
    static void JPEGLoad(const QString &pFileName, QImage &pImagem);
    // JPEG data; an empty buffer clears the picture.
    static void JPEGLoad(const QByteArray &pBlobStream, QImage &pImagem);
    static void JPEGSave(const QString &pFileName, const QImage &pImagem);

    // ---- blobs
    // An empty or null blob clears the picture, and so do JPEG data that
    // cannot be decoded; data that is no JPEG raise "Imagem Inválida!".
    static void JPEGLoadFromDB(const QByteArray &pBlobStream, QImage &pImagem);
    static void JPEGLoadFromDB(const nx::db::Field *pFieldImagem, QImage &pImagem);
    // The file reduced below the size limit, as JPEG data.
    static void JPEGSaveToDB(const QString &pFileName, nx::db::Field *pFieldImagem);
    // The file reduced below the size limit, in its own format.
    static void ImageSaveToDB(const QString &pFileName, nx::db::Field *pFieldImagem);
    // Re-encoded about 600 pixels high when wider than 800 or at least 601
    // high (PNG stays PNG, every other file becomes JPEG quality 100).
    static void ImageSaveToDBCompressed(const QString &pFileName, nx::db::Field *pFieldImagem);
    // The file's bytes into a statement parameter (anything with AsBytes).
    template <class TParam>
    static void ImageSaveToDBParamByName(const QString &pFileName, TParam &pParam)
    {
        pParam.AsBytes = DadosArquivo(pFileName);
    }
    // The cache file of the blob's picture, loaded into pImagem; a null blob
    // or one of 100 bytes or less clears the picture and gives "".
    static QString ImageLoadFromDB(const nx::db::Field *pFieldImagem, QImage &pImagem);
    static QString ImageLoadFromDB(const QByteArray &pBlob, QImage &pImagem);
    // The blob's picture; a null image on any error.
    static QImage ImageLoadFromDB(const nx::db::Field *pFieldImagem);
    // The blob's picture resampled to pLargura wide (height in proportion),
    // re-encoded as PNG (PNG sources) or JPEG with the quality. Raises
    // "Imagem Inválida!" for an unknown format.
    static QImage ImageLoadFromDBCompress(const nx::db::Field *pFieldImagem, int pLargura, int pQualidade);

    // ---- conversions
    // Upright copy resampled to pLargura wide when compressing or at least
    // that wide (JPEG 90, PNG level 3), else same size (JPEG 100); written as
    // "Converted_" + name in the temporary folder, whose path is returned;
    // "" for a picture without width or height. Failures raise
    // TExceptionErroInterno "Erro ao converter Imagem! " + the reason.
    static QString ImageenConvert(const QString &pFileName, int pLargura, bool pComprimir);
    // Shrinks the picture to pAltura high (width in proportion).
    static void ImageResize(QImage &pFile, int pAltura);
    static QString NormalizarImagemSeMaior(const QString &pFileName, const QString &pFileNameDestino,
                                           int pMaxLargura, int pMaxAltura, qint64 pMaxBytes, int pQualidade);
    // The file itself, or a copy 100 pixels narrower at a time until it is
    // at most TamanhoMaximo bytes. Raises "Arquivo não encontrado!".
    static QString VerificaTamanhoMaximo(const QString &pFileName);
    static bool FindGraphicClass(const QByteArray &Buffer, TGraphicClass &GraphicClass);
    // The picture drawn on an opaque bitmap of its size.
    static void ConvertToBitmap(const QImage &Source, QImage &Bitmap);
    static QImage convertBase64ToBitmap(const QString &base64);
    // "" for a missing file, "Error" when nothing could be encoded.
    static QString ImageToBase64Encoding(const QString &pFileName, bool pMime);
    static QString GetExtensionFromBase64(const QString &pBase64);
    static QString CarregaImagemPontoMobile(const QString &pPath);

    // The folder of the blob cache.
    static QString PastaCache();
    // The file's bytes; raises TExceptionValidacao when it cannot be read.
    static QByteArray DadosArquivo(const QString &pFileName);
    // The picture of the file (EXIF orientation applied); raises
    // TExceptionValidacao naming the file when it is missing or unreadable.
    static QImage LerImagem(const QString &pFileName);
};
