#pragma once
// The QR-code encoder of the program (one object per process, a child of
// the application object): a text's QR code as a PNG or BMP file, as a
// picture, or as PNG bytes in a buffer the encoder owns until DestroyBuffer.
// Texts are encoded as UTF-8 by the W forms and the forms without suffix,
// and as the given 8-bit bytes by the A forms. Margem is the quiet zone in
// modules, Tamanho the pixels of one module, Nivel the error-correction
// level (0 L, 1 M, 2 Q, 3 H). libqrencode is linked into the program, so
// the encoder is always there.

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QString>

#include <set>

class T_QuricolCode : public QObject {
    Q_OBJECT
public:
    static T_QuricolCode *getInstance();
    // Forgets the instance (the next getInstance makes a new one).
    static void INICIALIZAR();

    void GeneratePNGW(const QString &Nome_Arquivo, const QString &Texto, int Margem, int Tamanho, int Nivel);
    void GeneratePNGA(const QString &Nome_Arquivo, const QByteArray &Texto, int Margem, int Tamanho, int Nivel);
    void GeneratePNG(const QString &Nome_Arquivo, const QString &Texto, int Margem, int Tamanho, int Nivel);
    void GenerateBMPW(const QString &Nome_Arquivo, const QString &Texto, int Margem, int Tamanho, int Nivel);
    void GenerateBMPA(const QString &Nome_Arquivo, const QByteArray &Texto, int Margem, int Tamanho, int Nivel);
    void GenerateBMP(const QString &Nome_Arquivo, const QString &Texto, int Margem, int Tamanho, int Nivel);
    QImage GetHBitmapW(const QString &Texto, int Margem, int Tamanho, int Nivel);
    QImage GetHBitmapA(const QByteArray &Texto, int Margem, int Tamanho, int Nivel);
    QImage GetHBitmap(const QString &Texto, int Margem, int Tamanho, int Nivel);
    // The PNG bytes in a buffer of the encoder; release it with
    // DestroyBuffer.
    void GetPNGW(const QString &Texto, int Margem, int Tamanho, int Nivel, int &bufSize, uchar *&ppvBits);
    void GetPNGA(const QByteArray &Texto, int Margem, int Tamanho, int Nivel, int &bufSize, uchar *&ppvBits);
    void GetPNG(const QString &Texto, int Margem, int Tamanho, int Nivel, int &bufSize, uchar *&ppvBits);
    // Releases a buffer of GetPNG; anything else is left alone.
    void DestroyBuffer(uchar *Buffer);
    int BuffersAbertos() const { return int(FBuffers.size()); }

    ~T_QuricolCode() override;

private:
    T_QuricolCode();
    QImage imagem(const QByteArray &pDados, int pMargem, int pTamanho, int pNivel) const;
    void gravar(const QString &pArquivo, const QImage &pImagem, const char *pFormato) const;
    void png(const QByteArray &pDados, int pMargem, int pTamanho, int pNivel, int &bufSize, uchar *&ppvBits);

    std::set<uchar *> FBuffers;
};
