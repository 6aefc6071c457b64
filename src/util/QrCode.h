#pragma once
// QR-code pictures of the fiscal prints (class methods over the program's
// QR-code encoder). Level is the error-correction level (0 L, 1 M, 2 Q,
// 3 H), Pixel_Tamanho the pixels of one module, Margem the quiet zone in
// modules.

#include <QImage>
#include <QString>

class QIODevice;

class TQRCode {
public:
    TQRCode() = delete;

    // A 32-bit picture of the code; errors raise TExceptionErroInterno
    // "Ocorreu o seguinte erro: \r" + the cause.
    static QImage GetBitmapImage(const QString &Texto, int Margem, int Nivel, int Pixel_Tamanho);
    // Appends the PNG bytes at the stream's position (nothing when there
    // are none).
    static void GetPngStream(QIODevice &Stream, const QString &Texto, int Nivel, int Pixel_Tamanho, int Margem);
    static void GenerateBitmapFile(const QString &Nome_Arquivo, const QString &Texto, int Level, int Pixel_Tamanho,
                                   int Margem);
    static void GeneratePngFile(const QString &Nome_Arquivo, const QString &Texto, int Level, int Pixel_Tamanho,
                                int Margem);
};
