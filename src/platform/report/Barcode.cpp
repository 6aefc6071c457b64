#include "platform/report/Barcode.h"

#include "platform/report/ReportError.h"

#include <qrencode.h>
#include <zint.h>

#include <memory>

namespace nx::report {

namespace {

int zintSymbology(BarcodeType type)
{
    switch (type) {
    case BarcodeType::Interleaved2of5: return BARCODE_C25INTER;
    case BarcodeType::Code128: return BARCODE_CODE128;
    case BarcodeType::Ean13: return BARCODE_EANX;
    case BarcodeType::Code39: return BARCODE_CODE39;
    case BarcodeType::DataMatrix: return BARCODE_DATAMATRIX;
    case BarcodeType::QrCode: return BARCODE_QRCODE;
    }
    return BARCODE_CODE128;
}

QRecLevel qrLevel(QrErrorLevel level)
{
    switch (level) {
    case QrErrorLevel::L: return QR_ECLEVEL_L;
    case QrErrorLevel::M: return QR_ECLEVEL_M;
    case QrErrorLevel::Q: return QR_ECLEVEL_Q;
    case QrErrorLevel::H: return QR_ECLEVEL_H;
    }
    return QR_ECLEVEL_M;
}

struct ZintDeleter {
    void operator()(zint_symbol *s) const { ZBarcode_Delete(s); }
};

struct QrDeleter {
    void operator()(QRcode *q) const { QRcode_free(q); }
};

} // namespace

Barcode Barcode::encode(BarcodeType type, const QString &data, const BarcodeOptions &options)
{
    Barcode b;
    b.m_type = type;
    if (data.isEmpty())
        throw ReportError(QStringLiteral("Código de barras sem dados"));

    if (type == BarcodeType::QrCode)
        return encodeQr(data.toUtf8(), options);

    std::unique_ptr<zint_symbol, ZintDeleter> sym(ZBarcode_Create());
    sym->symbology = zintSymbology(type);
    sym->show_hrt = 0;
    sym->output_options |= BARCODE_NO_QUIET_ZONES;
    sym->input_mode = UNICODE_MODE;
    if (options.checkDigit && (type == BarcodeType::Interleaved2of5 || type == BarcodeType::Code39))
        sym->option_2 = 1;
    const QByteArray utf8 = (type == BarcodeType::Code39 ? data.toUpper() : data).toUtf8();
    const int rc = ZBarcode_Encode(sym.get(), reinterpret_cast<const unsigned char *>(utf8.constData()),
                                   int(utf8.size()));
    if (rc >= ZINT_ERROR)
        throw ReportError(QStringLiteral("Código de barras inválido (%1): %2")
                              .arg(QString::fromLatin1(sym->errtxt), data.left(60)));
    if (ZBarcode_Buffer_Vector(sym.get(), 0) >= ZINT_ERROR || !sym->vector)
        throw ReportError(QStringLiteral("Código de barras não pôde ser desenhado: ") + data.left(60));

    // zint draws in its own units; its symbol width is counted in modules.
    const int q = b.isTwoDimensional() ? options.quietZone : 0;
    const double unit = double(sym->vector->width) / std::max(1, sym->width);
    b.m_width = sym->vector->width / unit + 2 * q;
    b.m_height = sym->vector->height / unit + 2 * q;
    for (const zint_vector_rect *r = sym->vector->rectangles; r; r = r->next)
        b.m_rects.emplace_back(r->x / unit + q, r->y / unit + q, r->width / unit, r->height / unit);
    return b;
}

Barcode Barcode::encodeQr(const QByteArray &data, const BarcodeOptions &options)
{
    Barcode b;
    b.m_type = BarcodeType::QrCode;
    if (data.isEmpty())
        throw ReportError(QStringLiteral("Código de barras sem dados"));
    std::unique_ptr<QRcode, QrDeleter> qr(QRcode_encodeData(int(data.size()),
        reinterpret_cast<const unsigned char *>(data.constData()), 0, qrLevel(options.qrLevel)));
    if (!qr)
        throw ReportError(QStringLiteral("QR code não pôde ser gerado: ") + QString::fromUtf8(data.left(40)));
    const int n = qr->width;
    const int q = options.quietZone;
    b.m_width = b.m_height = n + 2 * q;
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            if (!(qr->data[y * n + x] & 1))
                continue;
            // Runs of dark modules along a row become one rectangle.
            int run = 1;
            while (x + run < n && (qr->data[y * n + x + run] & 1))
                ++run;
            b.m_rects.emplace_back(x + q, y + q, run, 1);
            x += run - 1;
        }
    }
    return b;
}

std::vector<QRectF> Barcode::layout(const QRectF &box) const
{
    std::vector<QRectF> out;
    out.reserve(m_rects.size());
    if (m_width <= 0 || m_height <= 0)
        return out;
    double sx = box.width() / m_width;
    double sy = box.height() / m_height;
    double ox = box.x(), oy = box.y();
    if (isTwoDimensional()) {
        const double s = std::min(sx, sy);
        ox += (box.width() - s * m_width) / 2;
        oy += (box.height() - s * m_height) / 2;
        sx = sy = s;
    }
    for (const QRectF &r : m_rects)
        out.emplace_back(ox + r.x() * sx, oy + r.y() * sy, r.width() * sx, r.height() * sy);
    return out;
}

} // namespace nx::report
