#include "DbTestUtil.h"

#include <gtest/gtest.h>

using namespace nx::db;
using nx::db::test::column;

namespace {

// Rows with change states and keys, as the business objects keep them.
std::unique_ptr<DataSet> makeRows()
{
    auto ds = std::make_unique<DataSet>();
    ds->FieldDefs().Add("ID", ftInteger);
    ds->FieldDefs().Add("RegSt", ftInteger);
    ds->FieldDefs().Add("FK_PEDIDO_ITEM", ftInteger);
    ds->FieldDefs().Add("NOME", ftString, 30);
    ds->FieldDefs().Add("VALOR", ftCurrency);
    ds->FieldDefs().Add("DATA", ftDate);
    ds->FieldDefs().Add("SELECIONADO", ftBoolean);
    ds->CreateDataSet();
    struct R { int id, st, fk; const char *nome; const char *valor; const char *data; bool sel; };
    const R rows[] = {
        {1, 0, 57, "Ana", "10", "01/01/2024", true},
        {2, 3, 57, "bruno", "0", "15/02/2024", false},
        {3, 1, 58, "Carla", "2,5", nullptr, true},
        {4, 2, 57, "ana", nullptr, "31/12/2023", false},
        {5, 0, 58, "O'Brien", "-1", "01/03/2024", false},
    };
    for (const R &r : rows) {
        ds->Append();
        ds->FieldByName("ID")->setAsInteger(r.id);
        ds->FieldByName("RegSt")->setAsInteger(r.st);
        ds->FieldByName("FK_PEDIDO_ITEM")->setAsInteger(r.fk);
        ds->FieldByName("NOME")->setAsString(QString::fromUtf8(r.nome));
        if (r.valor)
            ds->FieldByName("VALOR")->setAsString(r.valor);
        if (r.data)
            ds->FieldByName("DATA")->setAsString(r.data);
        ds->FieldByName("SELECIONADO")->setAsBoolean(r.sel);
        ds->Post();
    }
    return ds;
}

} // namespace

TEST(DataSetFilter, TextualForms)
{
    auto ds = makeRows();
    const std::pair<const char *, const char *> cases[] = {
        {"(RegSt <> 3)", "1,3,4,5"},
        {"(RegSt <> 0)", "2,3,4"},
        {"(RegSt <> 3) and (FK_PEDIDO_ITEM=57)", "1,4"},
        {"regst = 3 OR id = 5", "2,5"},
        {"not (RegSt = 0)", "2,3,4"},
        {"3 > RegSt", "1,3,4,5"}, // literal first: the comparison turns around
        {"RegSt >= 2", "2,4"},
        {"1 = regst", "3"},
        {"ID <= 2 or -1 >= ID", "1,2"},
        {"RegSt > 1.5", "2,4"},
        {"VALOR is null", "4"},
        {"VALOR IS NOT NULL and VALOR > 0", "1,3"},
        {"VALOR <> 0", "1,3,5"}, // null is neither equal nor different
        {"VALOR >= 2.5", "1,3"},
        {"VALOR < -0.5", "5"},
        {"NOME = 'O''Brien'", "5"},
        {"NOME = 'ana'", "4"},
        {"(NOME = 'Ana') and (ID = 1)", "1"},
        {"NOME LIKE 'a%'", "4"},
        {"UPPER(NOME) LIKE '%AN%'", "1,4"},
        {"NOME NOT LIKE '%a%'", "2,5"},
        {"ID IN (2, 4, 9)", "2,4"},
        {"ID NOT IN (2, 4)", "1,3,5"},
        {"DATA >= '01/01/2024' and DATA < '2024-03-01'", "1,2"},
        {"SELECIONADO = 'true'", "1,3"},
        {"Selecionado ='True'", "1,3"},
        {"SELECIONADO = TRUE", "1,3"},
        {"SELECIONADO", "1,3"},
        {"[NOME] = 'Carla'", "3"},
        {"", "1,2,3,4,5"},
    };
    ds->setFiltered(true);
    for (const auto &[filter, ids] : cases) {
        ds->setFilter(QString::fromUtf8(filter));
        EXPECT_EQ(column(*ds, "ID").join(u','), QLatin1String(ids)) << filter;
    }
    ds->setFilterOptions(foCaseInsensitive);
    ds->setFilter("NOME = 'ANA'");
    EXPECT_EQ(column(*ds, "ID").join(u','), "1,4");

    // switching the filter off shows every row again
    ds->setFiltered(false);
    EXPECT_EQ(ds->RecordCount(), 5);
}

TEST(DataSetFilter, IntegerComparisonsLeaveNullsOut)
{
    auto ds = makeRows();
    ds->Last();
    ds->Edit();
    ds->FieldByName("RegSt")->Clear();
    ds->Post();
    ds->setFiltered(true);
    const std::pair<const char *, const char *> cases[] = {
        {"RegSt <> 3", "1,3,4"},
        {"3 <> RegSt", "1,3,4"},
        {"not (RegSt = 3)", "1,3,4"},
        {"RegSt = 3 or RegSt is null", "2,5"},
    };
    for (const auto &[filter, ids] : cases) {
        ds->setFilter(QString::fromUtf8(filter));
        EXPECT_EQ(column(*ds, "ID").join(u','), QLatin1String(ids)) << filter;
    }
}

TEST(DataSetFilter, BadTextsRaiseAndKeepTheOldFilter)
{
    auto ds = makeRows();
    ds->setFilter("RegSt <> 3");
    ds->setFiltered(true);
    for (const char *bad : {"RegSt <>", "NADA = 1", "NOME = 'aberto", "(ID = 1", "ID = 1 xor ID = 2", "FOO(ID)"})
        EXPECT_THROW(ds->setFilter(QString::fromLatin1(bad)), EDatabaseError) << bad;
    EXPECT_EQ(ds->Filter(), "RegSt <> 3");
    EXPECT_EQ(ds->RecordCount(), 4);
}

TEST(DataSetFilter, PredicateAndRowsLeavingTheFilter)
{
    auto ds = makeRows();
    ds->OnFilterRecord = [](DataSet *d, bool &accept) {
        EXPECT_EQ(d->State(), dsFilter);
        accept = d->FieldByName("ID")->AsInteger() % 2 == 1;
    };
    ds->setFilter("RegSt <> 3");
    ds->setFiltered(true); // both the text and the predicate apply
    EXPECT_EQ(column(*ds, "ID").join(u','), "1,3,5");

    // a posted row that no longer passes leaves the view, the next becomes current
    ds->First();
    ds->Edit();
    ds->FieldByName("RegSt")->setAsInteger(3);
    ds->Post();
    EXPECT_EQ(ds->RecordCount(), 2);
    EXPECT_EQ(ds->FieldByName("ID")->AsInteger(), 3);
    // a new row that passes shows in its place
    ds->Append();
    ds->FieldByName("ID")->setAsInteger(7);
    ds->FieldByName("RegSt")->setAsInteger(1);
    ds->Post();
    EXPECT_EQ(ds->FieldByName("ID")->AsInteger(), 7);
    EXPECT_EQ(column(*ds, "ID").join(u','), "3,5,7");
}

TEST(DataSetIndex, OrdersWithDescendingCaseAndTies)
{
    auto ds = makeRows();
    const std::pair<const char *, const char *> cases[] = {
        {"NOME", "Ana,Carla,O'Brien,ana,bruno"},
        {"NOME:N", "Ana,ana,bruno,Carla,O'Brien"},   // ties keep insertion order
        {"NOME:DN", "O'Brien,Carla,bruno,Ana,ana"},
        {"FK_PEDIDO_ITEM;ID:D", "ana,bruno,Ana,O'Brien,Carla"},
        {"FK_PEDIDO_ITEM", "Ana,bruno,ana,Carla,O'Brien"},
        {"", "Ana,bruno,Carla,ana,O'Brien"},
    };
    for (const auto &[spec, expected] : cases) {
        ds->setIndexFieldNames(QString::fromLatin1(spec));
        EXPECT_EQ(column(*ds, "NOME").join(u'|'), QString::fromLatin1(expected).replace(u',', u'|')) << spec;
    }
    ds->setIndexFieldNames("VALOR"); // nulls first, numbers by value
    EXPECT_EQ(column(*ds, "VALOR"), (QStringList{"", "-1", "0", "2,5", "10"}));

    // named indexes: descending on chosen fields, kept while rows are added and changed
    ds->AddIndex("IDX_FK", "FK_PEDIDO_ITEM;NOME", {}, "FK_PEDIDO_ITEM", "NOME");
    ds->setIndexName("idx_fk");
    EXPECT_EQ(ds->IndexFieldNames(), "");
    EXPECT_EQ(column(*ds, "NOME").join(u','), "Carla,O'Brien,Ana,ana,bruno");
    ds->First();
    ds->Insert();
    ds->FieldByName("FK_PEDIDO_ITEM")->setAsInteger(58);
    ds->FieldByName("NOME")->setAsString("Beto");
    ds->Post();
    EXPECT_EQ(ds->RecNo(), 1); // the cursor stays on the posted row in its sorted place
    ds->Locate("NOME", "Ana");
    ds->Edit();
    ds->FieldByName("NOME")->setAsString("Zeca");
    ds->Post();
    EXPECT_EQ(ds->FieldByName("NOME")->AsString(), "Zeca");
    EXPECT_EQ(column(*ds, "NOME").join(u','), "Beto,Carla,O'Brien,ana,bruno,Zeca");
    EXPECT_THROW(ds->setIndexName("NENHUM"), EDatabaseError);
    ds->ClearIndexes();
    EXPECT_EQ(ds->FindIndex("IDX_FK"), nullptr);
    EXPECT_EQ(column(*ds, "NOME").join(u','), "Zeca,bruno,Carla,ana,O'Brien,Beto");
}

TEST(DataSetSearch, LocateAndLookupOptions)
{
    auto ds = makeRows();
    struct Case {
        const char *fields;
        QVariant values;
        LocateOptions options;
        int id; // 0: not found
    };
    const Case cases[] = {
        {"ID", 4, {}, 4},
        {"ID", "4", {}, 4},
        {"NOME", "ana", {}, 4},
        {"NOME", "CARLA", loCaseInsensitive, 3},
        {"NOME", "Ca", {}, 0},
        {"NOME", "Ca", loPartialKey, 3},
        {"NOME", "o'b", loPartialKey | loCaseInsensitive, 5},
        {"FK_PEDIDO_ITEM;NOME", QVariantList{57, "ana"}, {}, 4},
        {"FK_PEDIDO_ITEM;NOME", QVariantList{58, "ana"}, {}, 0},
        {"VALOR", QVariant(), {}, 4},
        {"VALOR", 2.5, {}, 3},
        {"DATA", QDate(2024, 2, 15), {}, 2},
        {"NOME", "a name longer than the field size", {}, 0},
    };
    for (const char *index : {"", "NOME", "FK_PEDIDO_ITEM;NOME", "NOME:N", "ID:D"}) {
        ds->setIndexFieldNames(QString::fromLatin1(index));
        for (const Case &c : cases) {
            ds->First();
            const bool found = ds->Locate(QString::fromLatin1(c.fields), c.values, c.options);
            EXPECT_EQ(found, c.id != 0) << c.fields << " " << c.values.toString().toStdString() << " index " << index;
            if (found) {
                EXPECT_EQ(ds->FieldByName("ID")->AsInteger(), c.id) << c.fields << " index " << index;
            }
        }
    }
    // the first match in the order shown
    ds->setIndexFieldNames("ID:D");
    ASSERT_TRUE(ds->Locate("NOME", "ANA", loCaseInsensitive));
    EXPECT_EQ(ds->FieldByName("ID")->AsInteger(), 4);
    ds->setIndexFieldNames("");
    ASSERT_TRUE(ds->Locate("NOME", "ANA", loCaseInsensitive));
    EXPECT_EQ(ds->FieldByName("ID")->AsInteger(), 1);
    ds->First();
    EXPECT_EQ(ds->Lookup("ID", 3, "NOME"), QVariant("Carla"));
    EXPECT_EQ(ds->Lookup("ID", 3, "NOME;VALOR"), QVariant(QVariantList{"Carla", 2.5}));
    EXPECT_FALSE(ds->Lookup("ID", 99, "NOME").isValid());
    EXPECT_EQ(ds->FieldByName("ID")->AsInteger(), 1); // lookup does not move
    EXPECT_THROW(ds->Locate("ID", "abc"), EDatabaseError);
    EXPECT_THROW(ds->Locate("ID;NOME", 1), EDatabaseError);
}

TEST(DataSetSearch, BookmarksSurviveSortsAndFilters)
{
    auto ds = makeRows();
    ds->Locate("ID", 4);
    const Bookmark mark = ds->GetBookmark();
    ds->setIndexFieldNames("NOME:D");
    ds->First();
    ds->GotoBookmark(mark);
    EXPECT_EQ(ds->FieldByName("ID")->AsInteger(), 4);
    ds->setFilter("RegSt = 0");
    ds->setFiltered(true);
    EXPECT_FALSE(ds->BookmarkValid(mark)); // hidden by the filter
    EXPECT_THROW(ds->GotoBookmark(mark), EDatabaseError);
    ds->setFiltered(false);
    EXPECT_TRUE(ds->BookmarkValid(mark));
    ds->GotoBookmark(mark);
    ds->Delete();
    EXPECT_FALSE(ds->BookmarkValid(mark));
    EXPECT_FALSE(ds->BookmarkValid(Bookmark{}));
}

// A filter pushed over the rows changed since a mark, and popped after the
// rows changed in between: the view must be the one a full refilter gives,
// whatever happened to the rows and whatever the order.
TEST(DataSetPushedFilter, PopGivesTheViewOfAFullRefilter)
{
    for (const QString &index : {QString(), QStringLiteral("ID"), QStringLiteral("NOME:D")}) {
        SCOPED_TRACE(index.toStdString());
        auto ds = nx::db::test::makeItems();
        for (int i = 1; i <= 40; ++i)
            nx::db::test::addItem(*ds, i, QString("n%1").arg(i, 2, 10, QChar('0')), i % 3); // VALOR 0, 1 or 2
        ds->setIndexFieldNames(index);
        ds->setFilter("VALOR <> 2");
        ds->setFiltered(true);
        ds->MarkUnchanged();
        for (int id : {4, 7, 10}) { // changed after the mark: VALOR 1 becomes 0
            ds->Locate("ID", id);
            ds->Edit();
            ds->FieldByName("VALOR")->setAsInteger(0);
            ds->Post();
        }
        nx::db::test::addItem(*ds, 50, "novo", 1);
        const std::vector<Bookmark> changed = ds->ChangedSinceMark();
        EXPECT_EQ(changed.size(), 4u);

        ds->PushFilter("VALOR = 0", changed);
        EXPECT_TRUE(ds->FilterPushed());
        EXPECT_EQ(nx::db::test::column(*ds, "ID"), index == "NOME:D" ? (QStringList{"10", "7", "4"})
                                                                     : (QStringList{"4", "7", "10"}));
        // In between: keys and names change (the order moves), rows go, a
        // row comes.
        ds->Locate("ID", 7);
        ds->Edit();
        ds->FieldByName("ID")->setAsInteger(70);
        ds->FieldByName("NOME")->setAsString("a primeiro");
        ds->Post();
        ds->Locate("ID", 4);
        ds->Delete();
        nx::db::test::addItem(*ds, 60, "zz", 0);
        ds->PopFilter();

        EXPECT_FALSE(ds->FilterPushed());
        EXPECT_EQ(ds->Filter(), "VALOR <> 2");
        const QStringList shown = nx::db::test::column(*ds, "ID");
        ds->Refresh(); // the full refilter
        EXPECT_EQ(shown, nx::db::test::column(*ds, "ID"));
        EXPECT_TRUE(shown.contains("60") && shown.contains("70") && !shown.contains("4"));
    }
}
