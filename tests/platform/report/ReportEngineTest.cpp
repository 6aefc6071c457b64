#include "ReportTestSupport.h"

#include "platform/report/AggregateItem.h"
#include "platform/report/CallbackSource.h"
#include "platform/report/FieldItem.h"
#include "platform/report/Fonts.h"
#include "platform/report/LineItem.h"
#include "platform/report/RegionItem.h"
#include "platform/report/Report.h"
#include "platform/report/SubReport.h"
#include "platform/report/SystemItem.h"
#include "platform/report/TextLayout.h"
#include "platform/report/TextOutput.h"
#include "platform/rtl/Format.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace nx::report;
using namespace nx::report::test;

namespace {

// Rows of (GRUPO, CODIGO, VALOR).
std::unique_ptr<CallbackSource> salesRows(int count, int perGroup)
{
    std::vector<QVariantList> rows;
    for (int i = 0; i < count; ++i)
        rows.push_back({QStringLiteral("G%1").arg(i / perGroup + 1, 2, 10, QLatin1Char('0')),
                        QStringLiteral("C%1").arg(i + 1, 4, 10, QLatin1Char('0')), 100.25 + i * 10});
    return CallbackSource::fromRows({QStringLiteral("GRUPO"), QStringLiteral("CODIGO"), QStringLiteral("VALOR")},
                                    std::move(rows));
}

double valueOfRow(int i)
{
    return 100.25 + i * 10;
}

QString brl(double v)
{
    return nx::rtl::FormatFloat(QStringLiteral("#,##0.00"), v);
}

// A4 list: page header with the page counter, one 8 mm detail row per
// record, page footer.
struct ListReport {
    Report report;
    Band *header;
    Band *detail;
    Band *footer;

    explicit ListReport(std::unique_ptr<RecordSource> source)
    {
        report.setPageSetup(PageSetup::a4());
        report.pageSetup().setMargins(10, 10, 10, 10);
        report.setTitle(QStringLiteral("Vendas"));
        report.setSource(std::move(source));
        header = report.addBand(BandType::PageHeader, 10);
        header->add<SystemItem>(QRectF(150, 0, 40, 6), SystemValue::PageOfPages, QStringLiteral("Folha %1/%2"))
            ->setAlignment(HAlign::Right);
        detail = report.addBand(BandType::Detail, 8);
        detail->add<FieldItem>(QRectF(0, 0, 30, 6), QStringLiteral("CODIGO"));
        detail->add<FieldItem>(QRectF(100, 0, 40, 6), QStringLiteral("VALOR"), QStringLiteral("#,##0.00"))
            ->setAlignment(HAlign::Right);
        footer = report.addBand(BandType::PageFooter, 8);
    }
};

// Codes printed per page, read back from the PDF.
std::map<int, QStringList> codesPerPage(const PdfText &pdf)
{
    std::map<int, QStringList> out;
    for (const PdfWord &w : pdf.words)
        if (w.text.size() == 5 && w.text.startsWith(QLatin1Char('C')))
            out[w.page].push_back(w.text);
    return out;
}

} // namespace

TEST(ReportEngine, ThreePageReportNumbersItsPagesOfThree)
{
    // 297 - 20 margins - 10 header - 8 footer = 259 mm: 32 rows of 8 mm a page.
    ListReport list(salesRows(70, 100));
    const Document doc = list.report.prepare();
    ASSERT_EQ(doc.pageCount(), 3);

    QTemporaryDir dir;
    const PdfText pdf = roundTrip(doc, dir);
    ASSERT_EQ(pdf.pages.size(), 3u);
    for (int page = 1; page <= 3; ++page) {
        const PdfWord *folha = pdf.find(QStringLiteral("Folha"), page);
        ASSERT_TRUE(folha) << page;
        EXPECT_TRUE(pdf.find(QStringLiteral("%1/3").arg(page), page)) << pdf.pageText(page).toStdString();
        EXPECT_NEAR(folha->yMin, 10, 1.0);
    }
    const auto codes = codesPerPage(pdf);
    EXPECT_EQ(codes.at(1).size(), 32);
    EXPECT_EQ(codes.at(2).size(), 32);
    EXPECT_EQ(codes.at(3).size(), 6);
    EXPECT_EQ(codes.at(1).front(), QStringLiteral("C0001"));
    EXPECT_EQ(codes.at(3).back(), QStringLiteral("C0070"));
    // Rows start under the header and step by the band height.
    const PdfWord *first = pdf.find(QStringLiteral("C0001"));
    const PdfWord *second = pdf.find(QStringLiteral("C0002"));
    EXPECT_NEAR(first->xMin, 10, 0.3);
    EXPECT_NEAR(second->yMin - first->yMin, 8, 0.05);
    EXPECT_NEAR(first->yMin, 20, 1.0);
}

TEST(ReportEngine, GroupAndPageTotalsAddUpWhatEachGroupAndPagePrints)
{
    ListReport list(salesRows(45, 7));
    Report &r = list.report;
    Group *group = r.addGroup(QStringLiteral("GRUPO"), 8, 8);
    Aggregate *groupTotal = r.addAggregate(QStringLiteral("TotalGrupo"), AggregateKind::Sum, QStringLiteral("VALOR"),
                                           AggregateScope::Group, group);
    Aggregate *pageTotal = r.addAggregate(QStringLiteral("TotalPagina"), AggregateKind::Sum, QStringLiteral("VALOR"),
                                          AggregateScope::Page);
    Aggregate *count = r.addAggregate(QStringLiteral("Itens"), AggregateKind::Count, QString(), AggregateScope::Group, group);
    Aggregate *grand = r.addAggregate(QStringLiteral("Geral"), AggregateKind::Sum, QStringLiteral("VALOR"));

    group->header()->add<FieldItem>(QRectF(0, 0, 30, 6), QStringLiteral("GRUPO"));
    // The group's total is known in its header from the first pass.
    auto *ahead = group->header()->add<AggregateItem>(QRectF(60, 0, 40, 6), groupTotal, QStringLiteral("#,##0.00"));
    ahead->setFinalValue(true);
    ahead->setAlignment(HAlign::Right);
    group->footer()->add<TextItem>(QRectF(0, 0, 30, 6), QStringLiteral("Subtotal"));
    group->footer()->add<AggregateItem>(QRectF(100, 0, 40, 6), groupTotal, QStringLiteral("#,##0.00"))
        ->setAlignment(HAlign::Right);
    group->footer()->add<AggregateItem>(QRectF(150, 0, 20, 6), count, QStringLiteral("0 'itens'"));
    list.footer->add<TextItem>(QRectF(0, 0, 40, 6), QStringLiteral("Total da página"));
    list.footer->add<AggregateItem>(QRectF(100, 0, 40, 6), pageTotal, QStringLiteral("#,##0.00"))
        ->setAlignment(HAlign::Right);
    Band *summary = r.addBand(BandType::Summary, 8);
    summary->add<TextItem>(QRectF(0, 0, 30, 6), QStringLiteral("Geral"));
    summary->add<AggregateItem>(QRectF(100, 0, 40, 6), grand, QStringLiteral("#,##0.00"))->setAlignment(HAlign::Right);

    const Document doc = r.prepare();
    ASSERT_GE(doc.pageCount(), 2);
    QTemporaryDir dir;
    const PdfText pdf = roundTrip(doc, dir);

    // Page totals: the rows each page shows.
    const auto codes = codesPerPage(pdf);
    for (const auto &[page, list] : codes) {
        double expected = 0;
        for (const QString &c : list)
            expected += valueOfRow(c.mid(1).toInt() - 1);
        const PdfWord *label = pdf.find(QStringLiteral("página"), page);
        ASSERT_TRUE(label) << page;
        bool found = false;
        for (const PdfWord &w : pdf.words)
            if (w.page == page && std::abs(w.yMin - label->yMin) < 0.5 && w.text == brl(expected))
                found = true;
        EXPECT_TRUE(found) << "page " << page << " expected " << brl(expected).toStdString() << ": "
                           << pdf.pageText(page).toStdString();
    }

    // Group totals in footer and, ahead of time, in the header.
    for (int g = 0; g < 7; ++g) {
        const int firstRow = g * 7, lastRow = std::min(45, firstRow + 7);
        double expected = 0;
        for (int i = firstRow; i < lastRow; ++i)
            expected += valueOfRow(i);
        EXPECT_EQ(pdf.findAll(brl(expected)).size(), 2u) << "group " << g << " " << brl(expected).toStdString();
        EXPECT_TRUE(pdf.find(QStringLiteral("%1").arg(lastRow - firstRow)));
    }
    double all = 0;
    for (int i = 0; i < 45; ++i)
        all += valueOfRow(i);
    const PdfWord *geral = pdf.find(QStringLiteral("Geral"));
    ASSERT_TRUE(geral);
    EXPECT_EQ(geral->page, int(pdf.pages.size()));
    EXPECT_TRUE(pdf.find(brl(all), geral->page));
}

TEST(ReportEngine, GroupKeptTogetherMovesWholeToTheNextPage)
{
    // Groups of 12 rows (8 mm) with 8 mm header and footer: 112 mm a group;
    // two fit on a page (259 mm), the third would break.
    ListReport list(salesRows(36, 12));
    Group *group = list.report.addGroup(QStringLiteral("GRUPO"), 8, 8);
    group->header()->add<FieldItem>(QRectF(0, 0, 30, 6), QStringLiteral("GRUPO"));
    group->setKeepTogether(true);
    const Document doc = list.report.prepare();
    QTemporaryDir dir;
    const PdfText pdf = roundTrip(doc, dir);
    ASSERT_EQ(pdf.pages.size(), 2u);
    const auto codes = codesPerPage(pdf);
    EXPECT_EQ(codes.at(1).size(), 24);
    EXPECT_EQ(codes.at(2).size(), 12);
    EXPECT_EQ(pdf.find(QStringLiteral("G03"))->page, 2);
    EXPECT_TRUE(pdf.find(QStringLiteral("2/2"), 2));

    // Without keep-together the third group starts on page 1.
    group->setKeepTogether(false);
    const PdfText loose = roundTrip(list.report.prepare(), dir, QStringLiteral("loose.pdf"));
    EXPECT_EQ(loose.find(QStringLiteral("G03"))->page, 1);
}

TEST(ReportEngine, GroupStartingOnNewPageAndReprintedHeader)
{
    ListReport list(salesRows(50, 40));
    Group *group = list.report.addGroup(QStringLiteral("GRUPO"), 8, 0);
    group->header()->add<FieldItem>(QRectF(0, 0, 30, 6), QStringLiteral("GRUPO"));
    group->setStartNewPage(true);
    group->setReprintHeader(true);
    QTemporaryDir dir;
    const PdfText pdf = roundTrip(list.report.prepare(), dir);
    ASSERT_EQ(pdf.pages.size(), 3u);
    // G01 (40 rows) continues on page 2 under its repeated header; G02 starts page 3.
    EXPECT_EQ(pdf.findAll(QStringLiteral("G01")).size(), 2u);
    EXPECT_TRUE(pdf.find(QStringLiteral("G01"), 2));
    EXPECT_EQ(pdf.find(QStringLiteral("G02"))->page, 3);
    EXPECT_EQ(pdf.find(QStringLiteral("C0041"))->page, 3);
}

TEST(ReportEngine, MasterDetailPrintsEachOrdersItemsUnderIt)
{
    Report r;
    r.setPageSetup(PageSetup::a4());
    r.setSource(CallbackSource::fromRows({QStringLiteral("ID"), QStringLiteral("CLIENTE")},
                                         {{1, QStringLiteral("Alfa")}, {2, QStringLiteral("Beta")}, {3, QStringLiteral("Gama")}}));
    auto items = CallbackSource::fromRows(
        {QStringLiteral("PEDIDO"), QStringLiteral("PRODUTO"), QStringLiteral("QTD")},
        {{1, QStringLiteral("Parafuso"), 10}, {2, QStringLiteral("Porca"), 5}, {1, QStringLiteral("Arruela"), 3},
         {2, QStringLiteral("Prego"), 7}});
    Band *order = r.addBand(BandType::Detail, 8);
    order->add<FieldItem>(QRectF(0, 0, 60, 6), QStringLiteral("CLIENTE"));
    SubReport *sub = order->addSubReport();
    sub->setSource(std::move(items));
    sub->setMasterLink(QStringLiteral("PEDIDO"), QStringLiteral("ID"));
    Band *subHeader = sub->addBand(BandType::ColumnHeader, 6);
    subHeader->add<TextItem>(QRectF(10, 0, 40, 5), QStringLiteral("Produto"));
    Band *line = sub->addBand(BandType::Detail, 6);
    line->add<FieldItem>(QRectF(10, 0, 40, 5), QStringLiteral("PRODUTO"));
    // The master's field is visible from the detail rows.
    line->add<FieldItem>(QRectF(60, 0, 20, 5), QStringLiteral("CLIENTE"));
    Aggregate *qty = r.addAggregate(QStringLiteral("Qtd"), AggregateKind::Sum, QStringLiteral("QTD"),
                                    AggregateScope::Report, nullptr, sub);
    Band *summary = r.addBand(BandType::Summary, 8);
    summary->add<AggregateItem>(QRectF(0, 0, 40, 6), qty, QStringLiteral("0"));

    const Document doc = r.prepare();
    const QString text = TextOutput::toText(doc);
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QStringList trimmed;
    for (const QString &l : lines)
        trimmed.push_back(l.simplified());
    EXPECT_EQ(trimmed, (QStringList{QStringLiteral("Alfa"), QStringLiteral("Produto"), QStringLiteral("Parafuso Alfa"),
                                    QStringLiteral("Arruela Alfa"), QStringLiteral("Beta"), QStringLiteral("Produto"),
                                    QStringLiteral("Porca Beta"), QStringLiteral("Prego Beta"), QStringLiteral("Gama"),
                                    QStringLiteral("25")}))
        << text.toStdString();
}

TEST(ReportEngine, RollReportWrapsToThePaperWidthAndIsAsLongAsItsContent)
{
    Report r;
    r.setPageSetup(PageSetup::roll(PaperSize::Roll80)); // 72 mm between 4 mm margins
    const QString longText = QStringLiteral(
        "CUPOM DE VENDA AO CONSUMIDOR COM DESCRIÇÃO LONGA DO PRODUTO QUE NÃO CABE EM UMA LINHA DA BOBINA DE OITENTA MILÍMETROS");
    Band *detail = r.addBand(BandType::Detail, 10);
    auto *memo = detail->add<TextItem>(QRectF(0, 0, 72, 4), longText);
    memo->setFont(QStringLiteral("Courier New"), 9);
    memo->setAutoStretch(true);
    auto *total = detail->add<TextItem>(QRectF(0, 5, 72, 4), QStringLiteral("TOTAL R$ 10,00"));
    total->setFont(QStringLiteral("Courier New"), 9);

    const Document doc = r.prepare();
    ASSERT_EQ(doc.pageCount(), 1);
    QTemporaryDir dir;
    const PdfText pdf = roundTrip(doc, dir);
    ASSERT_EQ(pdf.pages.size(), 1u);
    EXPECT_NEAR(pdf.pages[0].width, 80, 0.1);

    // Every word lies inside the printable width, on several lines.
    std::set<int> lineTops;
    double memoBottom = 0;
    for (const PdfWord &w : pdf.words) {
        EXPECT_GE(w.xMin, 4 - 0.2) << w.text.toStdString();
        EXPECT_LE(w.xMax, 76 + 0.2) << w.text.toStdString();
        if (w.text != u"TOTAL" && w.text != u"R$" && w.text != u"10,00") {
            lineTops.insert(int(std::lround(w.yMin * 10)));
            memoBottom = std::max(memoBottom, w.yMax);
        }
    }
    const QFont courier = Fonts::font(QStringLiteral("Courier New"), 9);
    const qsizetype expectedLines = TextLayout::wrap(longText, courier, 72).size();
    EXPECT_EQ(qsizetype(lineTops.size()), expectedLines);
    EXPECT_GE(expectedLines, 3);
    // The line under the memo moved down with it, and the page ends after it.
    const PdfWord *totalWord = pdf.find(QStringLiteral("TOTAL"));
    ASSERT_TRUE(totalWord);
    EXPECT_GT(totalWord->yMin, memoBottom);
    EXPECT_LT(pdf.pages[0].height, totalWord->yMax + 10);
    EXPECT_GT(pdf.pages[0].height, totalWord->yMax);
}
