#include "ReportTestSupport.h"

#include "platform/db/DataSet.h"
#include "platform/report/AggregateItem.h"
#include "platform/report/DataSetSource.h"
#include "platform/report/FieldItem.h"
#include "platform/report/Report.h"
#include "platform/report/TextOutput.h"

#include <gtest/gtest.h>

using namespace nx::db;
using namespace nx::report;

TEST(DataSetSource, BandsReadTheDatasetsRecordsWithGroupFootersOnTheGroupsLastRecord)
{
    DataSet ds;
    ds.FieldDefs().Add("UF", ftString, 2);
    ds.FieldDefs().Add("CIDADE", ftString, 30);
    ds.FieldDefs().Add("VALOR", ftFloat);
    ds.Open();
    const std::vector<std::tuple<QString, QString, double>> rows = {
        {"SP", "Campinas", 10.5}, {"SP", "Santos", 20}, {"RJ", "Niterói", 7.25}, {"MG", "Uberaba", 1}};
    for (const auto &[uf, cidade, valor] : rows) {
        ds.Append();
        ds.FieldByName("UF")->setAsString(uf);
        ds.FieldByName("CIDADE")->setAsString(cidade);
        ds.FieldByName("VALOR")->setAsVariant(valor);
        ds.Post();
    }

    DataSetSource source(ds);
    Report r;
    r.setPageSetup(PageSetup::a4());
    r.setSource(&source);
    Group *g = r.addGroup("UF", 6, 6);
    Aggregate *sum = r.addAggregate("Total", AggregateKind::Sum, "VALOR", AggregateScope::Group, g);
    g->header()->add<FieldItem>(QRectF(0, 0, 20, 5), "UF");
    Band *detail = r.addBand(BandType::Detail, 6);
    detail->add<FieldItem>(QRectF(10, 0, 40, 5), "CIDADE");
    detail->add<FieldItem>(QRectF(60, 0, 20, 5), "VALOR", ",0.00")->setAlignment(HAlign::Right);
    // The footer sees the last record of its group.
    g->footer()->add<FieldItem>(QRectF(10, 0, 40, 5), "CIDADE");
    g->footer()->add<AggregateItem>(QRectF(60, 0, 20, 5), sum, ",0.00")->setAlignment(HAlign::Right);

    const QString text = TextOutput::toText(r.prepare());
    QStringList lines;
    for (const QString &l : text.split('\n', Qt::SkipEmptyParts))
        lines.push_back(l.simplified());
    EXPECT_EQ(lines, (QStringList{"SP", "Campinas 10,50", "Santos 20,00", "Santos 30,50", "RJ", "Niterói 7,25",
                                  "Niterói 7,25", "MG", "Uberaba 1,00", "Uberaba 1,00"}))
        << text.toStdString();
}
