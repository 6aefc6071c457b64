#pragma once
// Barcode symbols: Interleaved 2 of 5, Code 128, EAN-13 and Code 39 (one-
// dimensional, through zint), DataMatrix (zint) and QR code (libqrencode).
// A symbol is a set of dark rectangles in module units; Canvas scales it into
// the box it is drawn in.

#include <QRectF>
#include <QString>

#include <vector>

namespace nx::report {

enum class BarcodeType { Interleaved2of5, Code128, Ean13, Code39, DataMatrix, QrCode };

enum class QrErrorLevel { L, M, Q, H };

struct BarcodeOptions {
    // Interleaved 2 of 5 and Code 39: append the optional check digit.
    bool checkDigit = false;
    QrErrorLevel qrLevel = QrErrorLevel::M;
    // Light modules kept around a two-dimensional symbol.
    int quietZone = 0;
};

class Barcode {
public:
    // Raises ReportError when the encoder rejects the data.
    static Barcode encode(BarcodeType type, const QString &data, const BarcodeOptions &options = {});
    // A QR code of the bytes as they are (encode() takes the text's UTF-8).
    static Barcode encodeQr(const QByteArray &data, const BarcodeOptions &options = {});

    BarcodeType type() const { return m_type; }
    bool isTwoDimensional() const { return m_type == BarcodeType::DataMatrix || m_type == BarcodeType::QrCode; }
    // Size in modules (one-dimensional symbols: the height is nominal).
    double width() const { return m_width; }
    double height() const { return m_height; }
    const std::vector<QRectF> &rects() const { return m_rects; }

    // Dark rectangles scaled into the box: one-dimensional symbols fill it;
    // two-dimensional ones keep square modules, centred.
    std::vector<QRectF> layout(const QRectF &box) const;

private:
    BarcodeType m_type = BarcodeType::Code128;
    double m_width = 0;
    double m_height = 0;
    std::vector<QRectF> m_rects;
};

} // namespace nx::report
