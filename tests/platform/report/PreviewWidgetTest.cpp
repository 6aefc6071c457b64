#include "ReportTestSupport.h"

#include "platform/report/CallbackSource.h"
#include "platform/report/FieldItem.h"
#include "platform/report/PreviewPageView.h"
#include "platform/report/PreviewWidget.h"
#include "platform/report/Report.h"
#include "platform/report/ReportError.h"
#include "platform/report/SystemItem.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

using namespace nx::report;
using namespace nx::report::test;

namespace {

// Three pages of 30 rows; row 75 holds "AÇÃO".
Document threePages()
{
    Report r;
    r.setPageSetup(PageSetup::a4());
    r.setTitle(QStringLiteral("Prévia"));
    std::vector<QVariantList> rows;
    for (int i = 1; i <= 90; ++i)
        rows.push_back({i == 75 ? QStringLiteral("LINHA AÇÃO %1").arg(i) : QStringLiteral("LINHA %1").arg(i)});
    r.setSource(CallbackSource::fromRows({QStringLiteral("TEXTO")}, std::move(rows)));
    r.addBand(BandType::PageHeader, 10)->add<SystemItem>(QRectF(0, 0, 50, 6), SystemValue::PageOfPages);
    r.addBand(BandType::Detail, 8.5)->add<FieldItem>(QRectF(0, 0, 100, 6), QStringLiteral("TEXTO"));
    return r.prepare();
}

} // namespace

TEST(PreviewWidget, BuildsInAWorkerAndNavigates)
{
    PreviewWidget w;
    w.resize(800, 600);
    w.show();
    QSignalSpy done(&w, &PreviewWidget::generated);
    Qt::HANDLE builder = nullptr;
    w.generate([&builder] {
        builder = QThread::currentThreadId();
        return threePages();
    });
    EXPECT_EQ(w.statusText(), QStringLiteral("Gerando relatório por favor aguarde"));
    ASSERT_TRUE(done.wait(20000));
    EXPECT_NE(builder, QThread::currentThreadId());
    ASSERT_EQ(w.pageCount(), 3);
    EXPECT_EQ(w.currentPage(), 0);
    EXPECT_EQ(w.statusText(), QStringLiteral("Página 1 de 3"));

    QTest::keyClick(&w, Qt::Key_PageDown);
    EXPECT_EQ(w.currentPage(), 1);
    QTest::keyClick(&w, Qt::Key_End);
    EXPECT_EQ(w.currentPage(), 2);
    QTest::keyClick(&w, Qt::Key_PageDown); // stays on the last page
    EXPECT_EQ(w.currentPage(), 2);
    QTest::keyClick(&w, Qt::Key_Home);
    EXPECT_EQ(w.currentPage(), 0);
    QTest::keyClick(&w, Qt::Key_PageUp);
    EXPECT_EQ(w.currentPage(), 0);

    w.pageEdit()->setText(QStringLiteral("2"));
    QTest::keyClick(w.pageEdit(), Qt::Key_Return);
    EXPECT_EQ(w.currentPage(), 1);
    EXPECT_EQ(w.pageEdit()->text(), QStringLiteral("2"));
    w.pageEdit()->setText(QStringLiteral("99"));
    QTest::keyClick(w.pageEdit(), Qt::Key_Return);
    EXPECT_EQ(w.currentPage(), 2);
}

TEST(PreviewWidget, ZoomsByTypedPercentageWholePageAndWidth)
{
    PreviewWidget w;
    w.resize(900, 700);
    w.show();
    w.setDocument(threePages());

    w.zoomEdit()->setText(QStringLiteral("200 %"));
    QTest::keyClick(w.zoomEdit(), Qt::Key_Return);
    EXPECT_DOUBLE_EQ(w.zoom(), 2.0);
    const double dpi = w.pageView()->screenDpi();
    EXPECT_NEAR(w.pageView()->width(), 210 / 25.4 * dpi * 2 + 20, 2);

    w.zoomEdit()->setText(QStringLiteral("abc"));
    QTest::keyClick(w.zoomEdit(), Qt::Key_Return);
    EXPECT_DOUBLE_EQ(w.zoom(), 1.0);
    EXPECT_EQ(w.zoomEdit()->text(), QStringLiteral("100 %"));

    w.zoomWholePage();
    const double whole = w.zoom();
    w.zoomPageWidth();
    const double width = w.zoom();
    // A portrait page fills the width before the height.
    EXPECT_LT(whole, width);
    w.zoomWholePage();
    EXPECT_LE(w.pageView()->sizeHint().height() - 20, 700);
}

TEST(PreviewWidget, SearchFindsTextAcrossPagesIgnoringCaseAndAccents)
{
    PreviewWidget w;
    w.resize(800, 600);
    w.show();
    w.setDocument(threePages());

    w.searchEdit()->setText(QStringLiteral("acao"));
    QTest::keyClick(w.searchEdit(), Qt::Key_Return);
    EXPECT_EQ(w.currentPage(), 2);
    const QRectF hit = w.highlight();
    ASSERT_FALSE(hit.isEmpty());
    // The match covers the word, not the whole line.
    EXPECT_GT(hit.left(), 10 + 5); // after "LINHA " at the 10 mm margin
    EXPECT_LT(hit.width(), 15);

    // "LINHA 3" occurs in rows 3 and 30..39: F3 walks them in order.
    w.setPage(0);
    w.searchEdit()->setText(QStringLiteral("linha 3"));
    QTest::keyClick(w.searchEdit(), Qt::Key_Return);
    EXPECT_EQ(w.currentPage(), 0);
    const double first = w.highlight().top();
    QTest::keyClick(&w, Qt::Key_F3);
    EXPECT_GT(w.highlight().top(), first); // LINHA 30 below LINHA 3
    int pages = 0;
    for (int i = 0; i < 12; ++i) {
        QTest::keyClick(&w, Qt::Key_F3);
        pages = std::max(pages, w.currentPage());
    }
    EXPECT_EQ(pages, 1); // rows 30..39 end on the second page
    EXPECT_FALSE(w.find(QStringLiteral("inexistente")));
    EXPECT_TRUE(w.statusText().startsWith(QStringLiteral("Texto não encontrado")));
}

TEST(PreviewWidget, ReportsGenerationErrorsAndEmptyReports)
{
    PreviewWidget w;
    w.show();
    QSignalSpy failed(&w, &PreviewWidget::generationFailed);
    w.generate([]() -> Document { throw ReportError(QStringLiteral("sem dados")); });
    ASSERT_TRUE(failed.wait(20000));
    EXPECT_EQ(failed.at(0).at(0).toString(), QStringLiteral("sem dados"));
    EXPECT_EQ(w.statusText(), QStringLiteral("O relatório gerou o seguinte erro:sem dados"));

    QSignalSpy done(&w, &PreviewWidget::generated);
    w.generate([] { return Document(); });
    ASSERT_TRUE(done.wait(20000));
    EXPECT_EQ(w.pageCount(), 0);
}

TEST(PreviewWidget, SavesAsPdf)
{
    PreviewWidget w;
    w.setDocument(threePages());
    QTemporaryDir dir;
    w.saveAsPdf(dir.filePath(QStringLiteral("previa.txt")));
    const PdfText pdf = readPdf(dir.filePath(QStringLiteral("previa.pdf")));
    EXPECT_EQ(pdf.pages.size(), 3u);
    EXPECT_TRUE(pdf.find(QStringLiteral("3/3"), 3));
}
