#include "ReportTestSupport.h"

#include "platform/report/Canvas.h"
#include "platform/report/Fonts.h"
#include "platform/report/PrinterOutput.h"

#include <QPrinter>

#include <gtest/gtest.h>

using namespace nx::report;
using namespace nx::report::test;

namespace {

Document singlePage(const std::function<void(Canvas &)> &draw, QSizeF size = {210, 297})
{
    Document doc;
    doc.pages().emplace_back(size);
    Canvas c(doc.pages().back());
    draw(c);
    return doc;
}

} // namespace

TEST(Canvas, TextBoxAlignmentsLandWhereAsked)
{
    QTemporaryDir dir;
    const Document doc = singlePage([](Canvas &c) {
        c.setFont(QStringLiteral("Arial"), QString(), 10);
        c.setOrigin({20, 30});
        c.textBox({0, 0, 100, 10}, QStringLiteral("Esquerda"), {HAlign::Left, VAlign::Top});
        c.textBox({0, 20, 100, 10}, QStringLiteral("Centro"), {HAlign::Center, VAlign::Center});
        c.textBox({0, 40, 100, 10}, QStringLiteral("Direita"), {HAlign::Right, VAlign::Bottom});
    });
    const PdfText pdf = roundTrip(doc, dir);
    ASSERT_EQ(pdf.pages.size(), 1u);
    EXPECT_NEAR(pdf.pages[0].width, 210, 0.1);
    EXPECT_NEAR(pdf.pages[0].height, 297, 0.1);

    const PdfWord *left = pdf.find(QStringLiteral("Esquerda"));
    ASSERT_TRUE(left);
    EXPECT_NEAR(left->xMin, 20, 0.3);
    EXPECT_NEAR(left->yMin, 30, 0.8);

    const PdfWord *centre = pdf.find(QStringLiteral("Centro"));
    ASSERT_TRUE(centre);
    EXPECT_NEAR((centre->xMin + centre->xMax) / 2, 70, 0.3);
    EXPECT_NEAR((centre->yMin + centre->yMax) / 2, 55, 0.8);

    const PdfWord *right = pdf.find(QStringLiteral("Direita"));
    ASSERT_TRUE(right);
    EXPECT_NEAR(right->xMax, 120, 0.3);
    EXPECT_NEAR(right->yMax, 80, 0.8);
    // The measured width is the printed width.
    EXPECT_NEAR(left->xMax - left->xMin, Fonts::width(Fonts::font(QStringLiteral("Arial"), 10), QStringLiteral("Esquerda")), 0.05);
}

TEST(Canvas, PrinterOutputPrintsEveryPageAtItsSize)
{
    Document doc;
    doc.setTitle(QStringLiteral("Impressão"));
    doc.pages().emplace_back(QSizeF(210, 297));
    doc.pages().emplace_back(QSizeF(297, 210));
    for (int i = 0; i < 2; ++i) {
        Canvas c(doc.pages()[size_t(i)]);
        c.textBox({20, 20, 100, 10}, QStringLiteral("Pagina%1").arg(i + 1));
    }
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("impressora.pdf")));
    PrinterOutput::print(doc, printer);
    const PdfText pdf = readPdf(dir.filePath(QStringLiteral("impressora.pdf")));
    ASSERT_EQ(pdf.pages.size(), 2u);
    EXPECT_NEAR(pdf.pages[1].width, 297, 1);
    EXPECT_NEAR(pdf.pages[1].height, 210, 1);
    const PdfWord *second = pdf.find(QStringLiteral("Pagina2"), 2);
    ASSERT_TRUE(second);
    EXPECT_NEAR(second->xMin, 20, 0.5);
}
