// Rendering speed of band reports: a 1,000-row detail report of 50 A4
// pages, laid out (two passes) and written to PDF.

#include "platform/report/AggregateItem.h"
#include "platform/report/CallbackSource.h"
#include "platform/report/FieldItem.h"
#include "platform/report/LineItem.h"
#include "platform/report/PdfOutput.h"
#include "platform/report/Report.h"
#include "platform/report/SystemItem.h"

#include <QBuffer>
#include <QGuiApplication>

#include <benchmark/benchmark.h>

using namespace nx::report;

namespace {

constexpr int kRows = 1000;

// Fonts need a GUI application. When the program's main made only a core
// application the benchmarks cannot run. Made here, the application lives
// until the process ends: destroying it from an exit handler would run
// after Qt's own globals are gone.
bool ensureApplication()
{
    if (QCoreApplication::instance())
        return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "nolvex_bench";
    static char *argv[] = {name, nullptr};
    static QGuiApplication *const app = std::make_unique<QGuiApplication>(argc, argv).release();
    return app != nullptr;
}

std::unique_ptr<Report> itemReport()
{
    auto r = std::make_unique<Report>();
    r->setPageSetup(PageSetup::a4());
    r->pageSetup().setMargins(10, 10, 10, 10);
    r->setTitle(QStringLiteral("Itens vendidos"));
    r->setSource(std::make_unique<CallbackSource>(
        [] { return kRows; },
        [](int i, const QString &f) -> QVariant {
            if (f == u"CODIGO")
                return QStringLiteral("%1").arg(i + 1, 6, 10, QLatin1Char('0'));
            if (f == u"DESCRICAO")
                return QStringLiteral("Produto de teste número %1 com descrição comprida").arg(i + 1);
            if (f == u"QTD")
                return 1 + i % 7;
            if (f == u"UNITARIO")
                return 10.5 + i % 13;
            return (1 + i % 7) * (10.5 + i % 13);
        },
        QStringList{QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO"), QStringLiteral("QTD"),
                    QStringLiteral("UNITARIO"), QStringLiteral("TOTAL")}));
    Aggregate *page = r->addAggregate(QStringLiteral("Pagina"), AggregateKind::Sum, QStringLiteral("TOTAL"),
                                      AggregateScope::Page);
    Band *header = r->addBand(BandType::PageHeader, 10);
    header->add<TextItem>(QRectF(0, 0, 120, 6), QStringLiteral("Itens vendidos"))->setFont(QStringLiteral("Arial"), 12, true);
    header->add<SystemItem>(QRectF(150, 0, 40, 6), SystemValue::PageOfPages, QStringLiteral("Folha %1/%2"))
        ->setAlignment(HAlign::Right);
    Band *detail = r->addBand(BandType::Detail, 12.9);
    detail->add<FieldItem>(QRectF(0, 1, 18, 5), QStringLiteral("CODIGO"));
    auto *desc = detail->add<FieldItem>(QRectF(20, 1, 80, 10), QStringLiteral("DESCRICAO"));
    desc->setWordWrap(true);
    detail->add<FieldItem>(QRectF(105, 1, 15, 5), QStringLiteral("QTD"), QStringLiteral("0"))->setAlignment(HAlign::Right);
    detail->add<FieldItem>(QRectF(125, 1, 25, 5), QStringLiteral("UNITARIO"), QStringLiteral("#,##0.00"))
        ->setAlignment(HAlign::Right);
    detail->add<FieldItem>(QRectF(155, 1, 35, 5), QStringLiteral("TOTAL"), QStringLiteral("#,##0.00"))
        ->setAlignment(HAlign::Right);
    detail->add<LineItem>(QRectF(0, 12.5, 190, 0));
    Band *footer = r->addBand(BandType::PageFooter, 8);
    footer->add<TextItem>(QRectF(0, 1, 60, 5), QStringLiteral("Total da página"));
    footer->add<AggregateItem>(QRectF(155, 1, 35, 5), page, QStringLiteral("#,##0.00"))->setAlignment(HAlign::Right);
    return r;
}

void BM_DetailReportToPdf(benchmark::State &state)
{
    if (!ensureApplication()) {
        state.SkipWithError("report benchmarks need a QGuiApplication (the benchmark main made a QCoreApplication)");
        return;
    }
    auto report = itemReport();
    int pages = 0;
    for (auto _ : state) {
        const Document doc = report->prepare();
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        PdfOutput::write(doc, &buffer);
        pages = doc.pageCount();
        benchmark::DoNotOptimize(bytes.size());
    }
    state.counters["pages"] = pages;
    state.counters["pages_per_second"] = benchmark::Counter(double(pages) * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DetailReportToPdf)->Unit(benchmark::kMillisecond);

void BM_DetailReportLayoutOnly(benchmark::State &state)
{
    if (!ensureApplication()) {
        state.SkipWithError("report benchmarks need a QGuiApplication (the benchmark main made a QCoreApplication)");
        return;
    }
    auto report = itemReport();
    int pages = 0;
    for (auto _ : state) {
        const Document doc = report->prepare();
        pages = doc.pageCount();
    }
    state.counters["pages_per_second"] = benchmark::Counter(double(pages) * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DetailReportLayoutOnly)->Unit(benchmark::kMillisecond);

} // namespace
