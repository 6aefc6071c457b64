#include "ReportTestSupport.h"

#include "platform/report/BarcodeItem.h"
#include "platform/report/CallbackSource.h"
#include "platform/report/FieldItem.h"
#include "platform/report/ImageItem.h"
#include "platform/report/ImageOutput.h"
#include "platform/report/LineItem.h"
#include "platform/report/PagePainter.h"
#include "platform/report/RegionItem.h"
#include "platform/report/Report.h"
#include "platform/report/ReportError.h"
#include "platform/report/ShapeItem.h"
#include "platform/report/TextOutput.h"
#include "platform/rtl/Currency.h"

#include <QBuffer>
#include <QPainter>
#include <QProcess>

#include <gtest/gtest.h>

using namespace nx::report;
using namespace nx::report::test;

namespace {

const QString kBoleto = QStringLiteral("23791123400000123453381260007827135200076300");
const QString kChave = QStringLiteral("35240112345678000195550010000012341000012345");

} // namespace

TEST(ReportItems, BarcodesDecodeBackToTheirData)
{
    Report r;
    r.setPageSetup(PageSetup::a4());
    Band *band = r.addBand(BandType::Detail, 200);
    struct Case {
        BarcodeType type;
        QString data;
        QRectF box;
        QString decoded;
    };
    const std::vector<Case> cases = {
        {BarcodeType::Interleaved2of5, kBoleto, QRectF(0, 0, 110, 13), QStringLiteral("I2/5:") + kBoleto},
        {BarcodeType::Code128, kChave, QRectF(0, 25, 100, 12), QStringLiteral("CODE-128:") + kChave},
        {BarcodeType::Ean13, QStringLiteral("789100031550"), QRectF(0, 50, 40, 20), QStringLiteral("EAN-13:7891000315507")},
        {BarcodeType::Code39, QStringLiteral("nx-2024"), QRectF(60, 50, 60, 15), QStringLiteral("CODE-39:NX-2024")},
        {BarcodeType::QrCode, QStringLiteral("https://exemplo.gov.br/nfce?p=3524|2|1|1|ABCDEF"), QRectF(0, 90, 40, 40),
         QStringLiteral("QR-Code:https://exemplo.gov.br/nfce?p=3524|2|1|1|ABCDEF")},
    };
    for (const Case &c : cases)
        band->add<BarcodeItem>(c.box, c.type, c.data);
    // From a field, through the get-text callback.
    r.setSource(CallbackSource::fromRows({QStringLiteral("LINHA")}, {{QStringLiteral("00190500954014481606906809350314337370000000100")}}));
    auto *fromField = band->add<BarcodeItem>(QRectF(60, 90, 110, 13), BarcodeType::Interleaved2of5);
    fromField->setField(QStringLiteral("LINHA"));
    fromField->OnGetText = [](BarcodeItem &, QString &data, PrintContext &) { data = data.left(44); };

    const Document doc = r.prepare();
    QStringList decoded = decodeSymbols(doc);
    decoded.sort();
    QStringList expected;
    for (const Case &c : cases)
        expected.push_back(c.decoded);
    expected.push_back(QStringLiteral("I2/5:00190500954014481606906809350314337370000000100").left(5 + 44));
    expected.sort();
    EXPECT_EQ(decoded, expected);
}

TEST(ReportItems, DataMatrixDecodesBack)
{
    Report r;
    r.setPageSetup(PageSetup::a4());
    r.addBand(BandType::Detail, 40)->add<BarcodeItem>(QRectF(10, 10, 25, 25), BarcodeType::DataMatrix,
                                                     QStringLiteral("NOLVEX 0001|ETIQUETA"));
    const Document doc = r.prepare();
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("dm.png"));
    // The corner of the page that holds the symbol (decoding a whole page is slow).
    PagePainter::render(doc.page(0), 300).copy(0, 0, 700, 700).save(png);
    QProcess p;
    p.start(QStringLiteral("dmtxread"), {png});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()).trimmed(), QStringLiteral("NOLVEX 0001|ETIQUETA"));
}

TEST(ReportItems, InvalidBarcodeDataIsReported)
{
    Report r;
    r.setPageSetup(PageSetup::a4());
    r.addBand(BandType::Detail, 20)->add<BarcodeItem>(QRectF(0, 0, 50, 10), BarcodeType::Ean13, QStringLiteral("ABC"));
    EXPECT_THROW(r.prepare(), ReportError);
}

TEST(ReportItems, FieldFormatsFollowTheBrazilianMasks)
{
    struct Case {
        QVariant value;
        QString mask;
        QString text;
    };
    const std::vector<Case> cases = {
        {1234.5, QStringLiteral(",0.00"), QStringLiteral("1.234,50")},
        {1234567.891, QStringLiteral("#,##0.00"), QStringLiteral("1.234.567,89")},
        {12.3456, QStringLiteral("#,0.000"), QStringLiteral("12,346")},
        {QVariant::fromValue(nx::rtl::Currency::fromRaw(99995000)), QStringLiteral(",0.00"), QStringLiteral("9.999,50")},
        {qlonglong(1234567), QStringLiteral("00000-000"), QStringLiteral("01234-567")},
        {QDate(2026, 12, 16), QStringLiteral("dd/mm/yyyy"), QStringLiteral("16/12/2026")},
        {QDateTime(QDate(2026, 12, 16), QTime(10, 15, 24)), QStringLiteral("hh:nn"), QStringLiteral("10:15")},
        {QVariant(), QStringLiteral(",0.00"), QString()},
        {2.5, QString(), QStringLiteral("2,5")},
        {QStringLiteral("texto"), QString(), QStringLiteral("texto")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FieldItem::formatValue(c.value, c.mask), c.text) << c.mask.toStdString();
}

TEST(ReportItems, ItemsBelowAGrowingMemoMoveDownAndHiddenRegionsTakeNoRoom)
{
    Report r;
    r.setPageSetup(PageSetup::a4());
    r.pageSetup().setMargins(10, 10, 10, 10);
    Band *band = r.addBand(BandType::Detail, 40);
    band->setCanShrink(true);
    auto *memo = band->add<TextItem>(QRectF(0, 0, 40, 5), QString(QStringLiteral("palavra ")).repeated(30));
    memo->setAutoStretch(true);
    auto *below = band->add<TextItem>(QRectF(0, 6, 40, 5), QStringLiteral("ABAIXO"));
    auto *beside = band->add<TextItem>(QRectF(50, 6, 40, 5), QStringLiteral("AOLADO"));
    // Two stacked regions: the second sits 2 mm under the first.
    auto *first = band->add<RegionItem>(QRectF(100, 0, 60, 10));
    first->add<TextItem>(QRectF(0, 0, 60, 5), QStringLiteral("BLOCO1"));
    auto *second = band->add<RegionItem>(QRectF(100, 12, 60, 10));
    second->add<TextItem>(QRectF(0, 0, 60, 5), QStringLiteral("BLOCO2"));
    second->setShiftRelativeTo(first);
    bool showFirst = true;
    first->OnBeforePrint = [&](ReportItem &, PrintContext &, bool &print) { print = showFirst; };

    QTemporaryDir dir;
    const PdfText shown = roundTrip(r.prepare(), dir, QStringLiteral("a.pdf"));
    const double memoBottom = 10 + memo->naturalHeight(40);
    ASSERT_GT(memo->naturalHeight(40), 10);
    EXPECT_NEAR(shown.find(QStringLiteral("ABAIXO"))->yMin, memoBottom + 1, 0.8);
    EXPECT_NEAR(shown.find(QStringLiteral("AOLADO"))->yMin, 16, 0.8); // no growing item above it
    EXPECT_NEAR(shown.find(QStringLiteral("BLOCO2"))->yMin, 22, 0.8);

    showFirst = false;
    const PdfText hidden = roundTrip(r.prepare(), dir, QStringLiteral("b.pdf"));
    EXPECT_FALSE(hidden.find(QStringLiteral("BLOCO1")));
    EXPECT_NEAR(hidden.find(QStringLiteral("BLOCO2"))->yMin, 12, 0.8);
    (void)below;
    (void)beside;
}

TEST(ReportItems, BandTallerThanAPageSplitsBetweenLines)
{
    Report r;
    r.setPageSetup(PageSetup::a4());
    r.pageSetup().setMargins(10, 10, 10, 10);
    QStringList words;
    for (int i = 1; i <= 120; ++i)
        words.push_back(QStringLiteral("L%1").arg(i, 3, 10, QLatin1Char('0')));
    Band *band = r.addBand(BandType::Detail, 10);
    auto *memo = band->add<TextItem>(QRectF(0, 0, 100, 10), words.join(QLatin1Char('\n')));
    memo->setFont(QStringLiteral("Arial"), 14);
    memo->setAutoStretch(true);
    const Document doc = r.prepare();
    ASSERT_GE(doc.pageCount(), 2);
    QTemporaryDir dir;
    const PdfText pdf = roundTrip(doc, dir);
    // Every line exactly once, inside the margins, in order.
    int page = 1;
    double lastY = 0;
    for (const QString &w : words) {
        const auto all = pdf.findAll(w);
        ASSERT_EQ(all.size(), 1u) << w.toStdString();
        EXPECT_GE(all[0]->yMin, 10 - 0.5);
        EXPECT_LE(all[0]->yMax, 287 + 0.5);
        if (all[0]->page != page) {
            EXPECT_EQ(all[0]->page, page + 1);
            page = all[0]->page;
        } else {
            EXPECT_GT(all[0]->yMin, lastY);
        }
        lastY = all[0]->yMin;
    }
}

TEST(ReportItems, LabelsPrintAcrossThenDown)
{
    Report r;
    r.setPageSetup(PageSetup::letter());
    r.pageSetup().setMargins(5, 12.7, 5, 12.7);
    std::vector<QVariantList> rows;
    for (int i = 1; i <= 35; ++i)
        rows.push_back({QStringLiteral("ETQ%1").arg(i, 2, 10, QLatin1Char('0'))});
    r.setSource(CallbackSource::fromRows({QStringLiteral("NOME")}, std::move(rows)));
    Band *label = r.addBand(BandType::Detail, 25.4);
    label->setColumns({3, 3, 66.7, ColumnDirection::AcrossThenDown});
    label->add<FieldItem>(QRectF(2, 2, 60, 6), QStringLiteral("NOME"));
    const Document doc = r.prepare();
    ASSERT_EQ(doc.pageCount(), 2); // 10 rows of 3 a page
    QTemporaryDir dir;
    const PdfText pdf = roundTrip(doc, dir);
    const PdfWord *a = pdf.find(QStringLiteral("ETQ01"));
    const PdfWord *b = pdf.find(QStringLiteral("ETQ02"));
    const PdfWord *c = pdf.find(QStringLiteral("ETQ03"));
    const PdfWord *d = pdf.find(QStringLiteral("ETQ04"));
    EXPECT_NEAR(a->xMin, 7, 0.3);
    EXPECT_NEAR(b->xMin, 7 + 69.7, 0.3);
    EXPECT_NEAR(c->xMin, 7 + 2 * 69.7, 0.3);
    EXPECT_NEAR(d->xMin, 7, 0.3);
    EXPECT_NEAR(d->yMin - a->yMin, 25.4, 0.1);
    EXPECT_EQ(pdf.find(QStringLiteral("ETQ30"))->page, 1);
    EXPECT_EQ(pdf.find(QStringLiteral("ETQ31"))->page, 2);
}

TEST(ReportItems, NewspaperColumnsFillDownThenAcross)
{
    Report r;
    r.setPageSetup(PageSetup::a4());
    r.pageSetup().setMargins(10, 10, 10, 10);
    std::vector<QVariantList> rows;
    for (int i = 1; i <= 40; ++i)
        rows.push_back({QStringLiteral("N%1").arg(i, 2, 10, QLatin1Char('0'))});
    r.setSource(CallbackSource::fromRows({QStringLiteral("NOME")}, std::move(rows)));
    Band *detail = r.addBand(BandType::Detail, 10);
    detail->setColumns({2, 10, 0, ColumnDirection::DownThenAcross});
    detail->add<FieldItem>(QRectF(0, 0, 50, 6), QStringLiteral("NOME"));
    QTemporaryDir dir;
    const PdfText pdf = roundTrip(r.prepare(), dir);
    ASSERT_EQ(pdf.pages.size(), 1u); // 27 rows per column, 40 rows fit in two
    EXPECT_NEAR(pdf.find(QStringLiteral("N27"))->xMin, 10, 0.3);
    EXPECT_NEAR(pdf.find(QStringLiteral("N28"))->xMin, 10 + 90 + 10, 0.3);
    EXPECT_NEAR(pdf.find(QStringLiteral("N28"))->yMin, pdf.find(QStringLiteral("N01"))->yMin, 0.1);
}

TEST(ReportItems, ImagesFromFileAndBytesAndShapes)
{
    QTemporaryDir dir;
    QImage red(40, 20, QImage::Format_RGB32);
    red.fill(Qt::red);
    const QString file = dir.filePath(QStringLiteral("logo.png"));
    red.save(file);
    QImage blue(10, 10, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    blue.save(&buffer, "JPEG");

    Report r;
    r.setPageSetup(PageSetup::a4());
    r.pageSetup().setMargins(0, 0, 0, 0);
    Band *band = r.addBand(BandType::Detail, 100);
    auto *fromFile = band->add<ImageItem>(QRectF(10, 10, 40, 40)); // keeps 2:1 inside a square
    EXPECT_TRUE(fromFile->loadFile(file));
    auto *fromBytes = band->add<ImageItem>(QRectF(60, 10, 20, 20));
    EXPECT_TRUE(fromBytes->loadData(bytes));
    auto *missing = band->add<ImageItem>(QRectF(90, 10, 20, 20));
    EXPECT_FALSE(missing->loadFile(dir.filePath(QStringLiteral("nao-existe.png"))));
    auto *shape = band->add<ShapeItem>(QRectF(10, 60, 30, 20), ShapeKind::RoundedRectangle);
    shape->setFill(Qt::green);
    shape->setFramed(false);

    const QImage page = PagePainter::render(r.prepare().page(0), 254); // 10 pixels a millimetre
    auto at = [&](double xMm, double yMm) { return page.pixelColor(int(xMm * 10), int(yMm * 10)); };
    EXPECT_EQ(at(30, 30), QColor(Qt::red));
    EXPECT_EQ(at(30, 15), QColor(Qt::white)); // 40 x 20 centred vertically: 20..40
    EXPECT_EQ(at(30, 21), QColor(Qt::red));
    EXPECT_LT(std::abs(at(70, 20).blue() - 255), 10);
    EXPECT_EQ(at(100, 20), QColor(Qt::white));
    EXPECT_EQ(at(25, 70), QColor(Qt::green));
    EXPECT_EQ(at(10.2, 60.2), QColor(Qt::white)); // rounded corner
}

TEST(ReportItems, PageImagesAndPlainText)
{
    Report r;
    r.setPageSetup(PageSetup::a4());
    r.pageSetup().setMargins(10, 10, 10, 10);
    std::vector<QVariantList> rows;
    for (int i = 1; i <= 40; ++i)
        rows.push_back({QStringLiteral("P%1").arg(i), i * 1.5});
    r.setSource(CallbackSource::fromRows({QStringLiteral("PRODUTO"), QStringLiteral("VALOR")}, std::move(rows)));
    Band *detail = r.addBand(BandType::Detail, 10);
    detail->add<FieldItem>(QRectF(0, 0, 30, 6), QStringLiteral("PRODUTO"));
    detail->add<FieldItem>(QRectF(60, 0, 30, 6), QStringLiteral("VALOR"), QStringLiteral(",0.00"))->setAlignment(HAlign::Right);
    const Document doc = r.prepare();
    ASSERT_EQ(doc.pageCount(), 2);

    QTemporaryDir dir;
    const QStringList files = ImageOutput::writeFiles(doc, dir.filePath(QStringLiteral("saida/boleto")));
    EXPECT_EQ(files, (QStringList{dir.filePath(QStringLiteral("saida/boleto001.png")),
                                  dir.filePath(QStringLiteral("saida/boleto002.png"))}));
    const QImage first(files[0]);
    EXPECT_EQ(first.size(), QSize(qRound(210 / 25.4 * 150), qRound(297 / 25.4 * 150)));

    const QString text = TextOutput::toText(doc);
    const QStringList pages = text.split(QLatin1Char('\f'));
    ASSERT_EQ(pages.size(), 2);
    const QStringList lines = pages[0].split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(lines.size(), 27);
    // Right-aligned amounts end in the same column.
    const qsizetype end1 = lines[0].size(), end9 = lines[8].size();
    EXPECT_EQ(lines[0].simplified(), QStringLiteral("P1 1,50"));
    EXPECT_EQ(lines[8].simplified(), QStringLiteral("P9 13,50"));
    EXPECT_LE(std::abs(end1 - end9), 1);
}
