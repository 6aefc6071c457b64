#include "util/QuricolCode.h"

#include "common/Exceptions.h"
#include "platform/report/Barcode.h"
#include "platform/report/ReportError.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPainter>
#include <QPointer>
#include <QSaveFile>

#include <cstdlib>
#include <cstring>

namespace {

QPointer<T_QuricolCode> &instancia()
{
    static QPointer<T_QuricolCode> p;
    return p;
}

nx::report::QrErrorLevel nivel(int pNivel)
{
    switch (pNivel) {
    case 0: return nx::report::QrErrorLevel::L;
    case 1: return nx::report::QrErrorLevel::M;
    case 2: return nx::report::QrErrorLevel::Q;
    case 3: return nx::report::QrErrorLevel::H;
    }
    throw EArgumentException(QStringLiteral("Nível de correção do QR code inválido: %1").arg(pNivel));
}

} // namespace

T_QuricolCode::T_QuricolCode() : QObject(QCoreApplication::instance())
{
    setObjectName(QStringLiteral("T_QuricolCode"));
}

T_QuricolCode::~T_QuricolCode()
{
    for (uchar *b : FBuffers)
        std::free(b);
}

T_QuricolCode *T_QuricolCode::getInstance()
{
    if (!instancia())
        instancia() = new T_QuricolCode();
    return instancia();
}

void T_QuricolCode::INICIALIZAR()
{
    instancia() = nullptr;
}

QImage T_QuricolCode::imagem(const QByteArray &pDados, int pMargem, int pTamanho, int pNivel) const
{
    nx::report::BarcodeOptions o;
    o.qrLevel = nivel(pNivel);
    o.quietZone = std::max(0, pMargem);
    const nx::report::Barcode qr = nx::report::Barcode::encodeQr(pDados, o);
    const int modulo = std::max(1, pTamanho);
    QImage r(int(qr.width()) * modulo, int(qr.height()) * modulo, QImage::Format_RGB32);
    r.fill(Qt::white);
    QPainter p(&r);
    for (const QRectF &m : qr.rects())
        p.fillRect(QRectF(m.x() * modulo, m.y() * modulo, m.width() * modulo, m.height() * modulo), Qt::black);
    return r;
}

void T_QuricolCode::gravar(const QString &pArquivo, const QImage &pImagem, const char *pFormato) const
{
    QSaveFile f(pArquivo);
    if (!f.open(QIODevice::WriteOnly) || !pImagem.save(&f, pFormato) || !f.commit())
        throw TExceptionErroInterno(QStringLiteral("Não foi possível gravar o QR code em %1").arg(pArquivo));
}

void T_QuricolCode::GeneratePNGW(const QString &Nome_Arquivo, const QString &Texto, int Margem, int Tamanho, int Nivel)
{
    gravar(Nome_Arquivo, imagem(Texto.toUtf8(), Margem, Tamanho, Nivel), "PNG");
}

void T_QuricolCode::GeneratePNGA(const QString &Nome_Arquivo, const QByteArray &Texto, int Margem, int Tamanho,
                                 int Nivel)
{
    gravar(Nome_Arquivo, imagem(Texto, Margem, Tamanho, Nivel), "PNG");
}

void T_QuricolCode::GeneratePNG(const QString &Nome_Arquivo, const QString &Texto, int Margem, int Tamanho, int Nivel)
{
    GeneratePNGW(Nome_Arquivo, Texto, Margem, Tamanho, Nivel);
}

void T_QuricolCode::GenerateBMPW(const QString &Nome_Arquivo, const QString &Texto, int Margem, int Tamanho, int Nivel)
{
    gravar(Nome_Arquivo, imagem(Texto.toUtf8(), Margem, Tamanho, Nivel), "BMP");
}

void T_QuricolCode::GenerateBMPA(const QString &Nome_Arquivo, const QByteArray &Texto, int Margem, int Tamanho,
                                 int Nivel)
{
    gravar(Nome_Arquivo, imagem(Texto, Margem, Tamanho, Nivel), "BMP");
}

void T_QuricolCode::GenerateBMP(const QString &Nome_Arquivo, const QString &Texto, int Margem, int Tamanho, int Nivel)
{
    GenerateBMPW(Nome_Arquivo, Texto, Margem, Tamanho, Nivel);
}

QImage T_QuricolCode::GetHBitmapW(const QString &Texto, int Margem, int Tamanho, int Nivel)
{
    return imagem(Texto.toUtf8(), Margem, Tamanho, Nivel);
}

QImage T_QuricolCode::GetHBitmapA(const QByteArray &Texto, int Margem, int Tamanho, int Nivel)
{
    return imagem(Texto, Margem, Tamanho, Nivel);
}

QImage T_QuricolCode::GetHBitmap(const QString &Texto, int Margem, int Tamanho, int Nivel)
{
    return GetHBitmapW(Texto, Margem, Tamanho, Nivel);
}

void T_QuricolCode::png(const QByteArray &pDados, int pMargem, int pTamanho, int pNivel, int &bufSize,
                        uchar *&ppvBits)
{
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    imagem(pDados, pMargem, pTamanho, pNivel).save(&b, "PNG");
    ppvBits = static_cast<uchar *>(std::malloc(size_t(bytes.size())));
    if (!ppvBits)
        throw TExceptionErroInterno(QStringLiteral("Memória insuficiente para o QR code"));
    std::memcpy(ppvBits, bytes.constData(), size_t(bytes.size()));
    bufSize = int(bytes.size());
    FBuffers.insert(ppvBits);
}

void T_QuricolCode::GetPNGW(const QString &Texto, int Margem, int Tamanho, int Nivel, int &bufSize, uchar *&ppvBits)
{
    png(Texto.toUtf8(), Margem, Tamanho, Nivel, bufSize, ppvBits);
}

void T_QuricolCode::GetPNGA(const QByteArray &Texto, int Margem, int Tamanho, int Nivel, int &bufSize,
                            uchar *&ppvBits)
{
    png(Texto, Margem, Tamanho, Nivel, bufSize, ppvBits);
}

void T_QuricolCode::GetPNG(const QString &Texto, int Margem, int Tamanho, int Nivel, int &bufSize, uchar *&ppvBits)
{
    GetPNGW(Texto, Margem, Tamanho, Nivel, bufSize, ppvBits);
}

void T_QuricolCode::DestroyBuffer(uchar *Buffer)
{
    if (FBuffers.erase(Buffer))
        std::free(Buffer);
}
