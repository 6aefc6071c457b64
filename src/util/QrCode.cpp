#include "util/QrCode.h"

#include "common/Exceptions.h"
#include "util/QuricolCode.h"

#include <QIODevice>

#include <memory>

QImage TQRCode::GetBitmapImage(const QString &Texto, int Margem, int Nivel, int Pixel_Tamanho)
{
    try {
        return T_QuricolCode::getInstance()
            ->GetHBitmap(Texto, Margem, Pixel_Tamanho, Nivel)
            .convertToFormat(QImage::Format_ARGB32);
    } catch (const std::exception &e) {
        const auto *nx = dynamic_cast<const nx::Exception *>(&e);
        throw TExceptionErroInterno(QStringLiteral("Ocorreu o seguinte erro: \r")
                                    + (nx ? nx->message() : QString::fromLocal8Bit(e.what())));
    }
}

void TQRCode::GetPngStream(QIODevice &Stream, const QString &Texto, int Nivel, int Pixel_Tamanho, int Margem)
{
    T_QuricolCode *q = T_QuricolCode::getInstance();
    int tamanho = 0;
    uchar *dados = nullptr;
    q->GetPNG(Texto, Margem, Pixel_Tamanho, Nivel, tamanho, dados);
    const auto liberar = [q](uchar *b) { q->DestroyBuffer(b); };
    std::unique_ptr<uchar, decltype(liberar)> guarda(dados, liberar);
    if (dados && tamanho > 0)
        Stream.write(reinterpret_cast<const char *>(dados), tamanho);
}

void TQRCode::GenerateBitmapFile(const QString &Nome_Arquivo, const QString &Texto, int Level, int Pixel_Tamanho,
                                 int Margem)
{
    T_QuricolCode::getInstance()->GenerateBMP(Nome_Arquivo, Texto, Margem, Pixel_Tamanho, Level);
}

void TQRCode::GeneratePngFile(const QString &Nome_Arquivo, const QString &Texto, int Level, int Pixel_Tamanho,
                              int Margem)
{
    T_QuricolCode::getInstance()->GeneratePNG(Nome_Arquivo, Texto, Margem, Pixel_Tamanho, Level);
}
