#pragma once
// The pictures the system keeps in blob fields (logos, banners, background
// pictures): stored as the file holds them, re-encoded to a reduced size, or
// as JPEG. Every operation first checks that the file exists and holds a
// picture the program can read, with a message that names the file when it
// does not; a file above TamanhoMaximo bytes is reduced before it is stored
// (its width 100 pixels smaller at a time). Pictures taken by cameras are
// turned upright by their orientation tag when they are re-encoded.
//
// The field's dataset must be editing or inserting; the caller saves the
// record afterwards.

#include <QByteArray>
#include <QString>

namespace nx::db {
class Field;
}

class TPF_Imagem {
public:
    TPF_Imagem() = delete;

    static constexpr qint64 TamanhoMaximo = 10485760;

    // Stores the picture in its own format.
    static void ImageSaveToDB(const QString &pFileName, nx::db::Field *pFieldImagem);
    // Stores the picture reduced to about 600 pixels high when it is wider
    // than 800 or at least 601 pixels high: a ".png" file as PNG, any other
    // as JPEG of quality 100.
    static void ImageSaveToDBCompressed(const QString &pFileName, nx::db::Field *pFieldImagem);
    // Stores the picture as JPEG (a JPEG file as it is).
    static void JPEGSaveToDB(const QString &pFileName, nx::db::Field *pFieldImagem);

    // The format of the picture in the file, by its content ("jpeg", "png",
    // "bmp", "gif" ...). Raises TExceptionValidacao when the file is missing
    // or holds no picture the program can read.
    static QByteArray FormatoImagem(const QString &pFileName);
};
