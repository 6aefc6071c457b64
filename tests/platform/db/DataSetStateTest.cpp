#include "DbTestUtil.h"

#include <gtest/gtest.h>

using namespace nx::db;
using nx::db::test::addItem;
using nx::db::test::column;
using nx::db::test::makeItems;

namespace {

// Records the events of a dataset by name.
struct Recorder {
    QStringList log;
    void attach(DataSet &ds)
    {
        auto rec = [this](const char *name) { return [this, name](DataSet *) { log << QString::fromLatin1(name); }; };
        ds.BeforeInsert = rec("BeforeInsert");
        ds.AfterInsert = rec("AfterInsert");
        ds.OnNewRecord = rec("OnNewRecord");
        ds.BeforeEdit = rec("BeforeEdit");
        ds.AfterEdit = rec("AfterEdit");
        ds.BeforePost = rec("BeforePost");
        ds.AfterPost = rec("AfterPost");
        ds.BeforeCancel = rec("BeforeCancel");
        ds.AfterCancel = rec("AfterCancel");
        ds.BeforeDelete = rec("BeforeDelete");
        ds.AfterDelete = rec("AfterDelete");
        ds.BeforeScroll = rec("BeforeScroll");
        ds.AfterScroll = rec("AfterScroll");
        ds.BeforeOpen = rec("BeforeOpen");
        ds.AfterOpen = rec("AfterOpen");
        ds.BeforeClose = rec("BeforeClose");
        ds.AfterClose = rec("AfterClose");
    }
    QStringList take() { return std::exchange(log, {}); }
};

} // namespace

TEST(DataSetStates, EditInsertPostCancelRestoreValues)
{
    auto ds = makeItems();
    addItem(*ds, 1, "um", 10);
    addItem(*ds, 2, "dois", 20);
    ds->First();

    ds->Edit();
    EXPECT_EQ(ds->State(), dsEdit);
    ds->FieldByName("NOME")->setAsString("UM");
    EXPECT_TRUE(ds->Modified());
    EXPECT_EQ(ds->FieldByName("NOME")->OldValue(), QVariant("um"));
    ds->Cancel();
    EXPECT_EQ(ds->State(), dsBrowse);
    EXPECT_EQ(ds->FieldByName("NOME")->AsString(), "um");

    ds->Edit();
    ds->FieldByName("NOME")->setAsString("UM");
    ds->Post();
    EXPECT_EQ(ds->FieldByName("NOME")->AsString(), "UM");
    EXPECT_EQ(ds->UpdateStatus(), usInserted);

    ds->Insert(); // before the current row
    EXPECT_EQ(ds->State(), dsInsert);
    EXPECT_TRUE(ds->FieldByName("ID")->IsNull());
    EXPECT_EQ(ds->RecordCount(), 2);
    ds->FieldByName("ID")->setAsInteger(0);
    ds->Post();
    EXPECT_EQ(column(*ds, "ID"), (QStringList{"0", "1", "2"}));

    ds->Last();
    ds->Append();
    ds->FieldByName("ID")->setAsInteger(3);
    ds->Cancel();
    EXPECT_EQ(ds->RecordCount(), 3);
    EXPECT_EQ(ds->FieldByName("ID")->AsInteger(), 2); // back on the row current before

    // scrolling posts a changed row and drops an unchanged new one
    ds->Edit();
    ds->FieldByName("NOME")->setAsString("DOIS");
    ds->Prior();
    EXPECT_EQ(ds->State(), dsBrowse);
    ds->Last();
    EXPECT_EQ(ds->FieldByName("NOME")->AsString(), "DOIS");
    ds->Append();
    ds->First();
    EXPECT_EQ(ds->RecordCount(), 3);

    // Edit of an empty dataset inserts; Post while browsing is an error
    ds->EmptyDataSet();
    EXPECT_TRUE(ds->IsEmpty());
    ds->Edit();
    EXPECT_EQ(ds->State(), dsInsert);
    ds->Cancel();
    EXPECT_THROW(ds->Post(), EDatabaseError);
    EXPECT_THROW(ds->Delete(), EDatabaseError);
}

TEST(DataSetStates, BeforeHandlersAbortAndLeaveTheStateAsItWas)
{
    auto ds = makeItems();
    addItem(*ds, 1, "um");
    addItem(*ds, 2, "dois");
    ds->First();

    struct Case {
        const char *name;
        DataSet::Event DataSet::*event;
        std::function<void(DataSet &)> action;
        DataSetState stateBefore;
    };
    const Case cases[] = {
        {"BeforeInsert", &DataSet::BeforeInsert, [](DataSet &d) { d.Append(); }, dsBrowse},
        {"BeforeEdit", &DataSet::BeforeEdit, [](DataSet &d) { d.Edit(); }, dsBrowse},
        {"BeforeDelete", &DataSet::BeforeDelete, [](DataSet &d) { d.Delete(); }, dsBrowse},
        {"BeforeScroll", &DataSet::BeforeScroll, [](DataSet &d) { d.Next(); }, dsBrowse},
        {"BeforePost", &DataSet::BeforePost, [](DataSet &d) { d.Post(); }, dsEdit},
        {"BeforeCancel", &DataSet::BeforeCancel, [](DataSet &d) { d.Cancel(); }, dsEdit},
        {"OnNewRecord", &DataSet::OnNewRecord, [](DataSet &d) { d.Insert(); }, dsBrowse},
    };
    for (const Case &c : cases) {
        ds->First();
        if (c.stateBefore == dsEdit) {
            ds->Edit();
            ds->FieldByName("NOME")->setAsString("mudado");
        }
        (*ds).*c.event = [](DataSet *) { Abort(); };
        EXPECT_THROW(c.action(*ds), EAbort) << c.name;
        (*ds).*c.event = nullptr;
        EXPECT_EQ(ds->State(), c.stateBefore) << c.name;
        EXPECT_EQ(ds->RecNo(), 1) << c.name;
        EXPECT_EQ(ds->RecordCount(), 2) << c.name;
        if (c.stateBefore == dsEdit) {
            EXPECT_EQ(ds->FieldByName("NOME")->AsString(), "mudado") << c.name;
            ds->Cancel();
        }
        EXPECT_EQ(ds->FieldByName("NOME")->AsString(), "um") << c.name;
    }
}

TEST(DataSetStates, EventOrder)
{
    DataSet ds;
    ds.FieldDefs().Add("ID", ftInteger);
    Recorder r;
    r.attach(ds);
    ds.Open();
    EXPECT_EQ(r.take(), (QStringList{"BeforeOpen", "AfterOpen"})); // no scroll on an empty set

    ds.Append();
    EXPECT_EQ(r.take(), (QStringList{"BeforeInsert", "BeforeScroll", "OnNewRecord", "AfterInsert", "AfterScroll"}));
    ds.FieldByName("ID")->setAsInteger(1);
    ds.Post();
    EXPECT_EQ(r.take(), (QStringList{"BeforePost", "AfterPost"}));
    ds.Append();
    ds.FieldByName("ID")->setAsInteger(2);
    r.take();
    ds.First(); // posts the pending row first
    EXPECT_EQ(r.take(), (QStringList{"BeforePost", "AfterPost", "BeforeScroll", "AfterScroll"}));
    ds.Edit();
    ds.Cancel();
    EXPECT_EQ(r.take(), (QStringList{"BeforeEdit", "AfterEdit", "BeforeCancel", "AfterCancel"}));
    ds.Next();
    ds.Next(); // reaches the end: Eof, still one after-scroll
    ds.Next(); // already at the end
    EXPECT_TRUE(ds.Eof());
    EXPECT_EQ(r.take(), (QStringList{"BeforeScroll", "AfterScroll", "BeforeScroll", "AfterScroll", "BeforeScroll"}));
    ds.Delete();
    EXPECT_EQ(r.take(), (QStringList{"BeforeDelete", "BeforeScroll", "AfterDelete", "AfterScroll"}));
    ds.Close();
    EXPECT_EQ(r.take(), (QStringList{"BeforeClose", "AfterClose"}));
}

TEST(DataSetStates, CursorWalk)
{
    auto ds = makeItems();
    EXPECT_TRUE(ds->Bof());
    EXPECT_TRUE(ds->Eof());
    EXPECT_EQ(ds->RecNo(), 0);
    for (int i = 1; i <= 5; ++i)
        addItem(*ds, i, QString::number(i));
    ds->First();
    EXPECT_TRUE(ds->Bof());
    EXPECT_EQ(ds->MoveBy(3), 3);
    EXPECT_EQ(ds->RecNo(), 4);
    EXPECT_EQ(ds->MoveBy(10), 1);
    EXPECT_TRUE(ds->Eof());
    EXPECT_EQ(ds->MoveBy(-10), -4);
    EXPECT_TRUE(ds->Bof());
    ds->setRecNo(3);
    EXPECT_EQ(ds->FieldByName("ID")->AsInteger(), 3);
    ds->Delete(); // the next row becomes current
    EXPECT_EQ(ds->FieldByName("ID")->AsInteger(), 4);
    ds->Last();
    ds->Delete(); // at the end the row before does
    EXPECT_EQ(ds->FieldByName("ID")->AsInteger(), 4);
    EXPECT_EQ(column(*ds, "ID"), (QStringList{"1", "2", "4"}));

    // a loop that deletes some rows visits every row once
    ds->First();
    while (!ds->Eof()) {
        if (ds->FieldByName("ID")->AsInteger() % 2 == 0)
            ds->Delete();
        else
            ds->Next();
    }
    EXPECT_EQ(column(*ds, "ID"), (QStringList{"1"}));
}

TEST(DataSetStates, CalculatedAndLookupFields)
{
    DataSet units;
    units.FieldDefs().Add("COD", ftInteger);
    units.FieldDefs().Add("SIGLA", ftString, 5);
    units.CreateDataSet();
    for (auto [cod, sigla] : {std::pair{1, "UN"}, std::pair{2, "KG"}}) {
        units.Append();
        units.FieldByName("COD")->setAsInteger(cod);
        units.FieldByName("SIGLA")->setAsString(sigla);
        units.Post();
    }

    DataSet items;
    items.FieldDefs().Add("QTD", ftInteger);
    items.FieldDefs().Add("PRECO", ftCurrency);
    items.FieldDefs().Add("FK_UNIDADE", ftInteger);
    Field *total = items.CreateField("TOTAL", ftCurrency, 0, fkCalculated);
    Field *sigla = items.CreateField("LKP_SIGLA", ftString, 5, fkLookup);
    sigla->setKeyFields("FK_UNIDADE");
    sigla->setLookupDataSet(&units);
    sigla->setLookupKeyFields("COD");
    sigla->setLookupResultField("SIGLA");
    int calcs = 0;
    items.OnCalcFields = [&](DataSet *d) {
        ++calcs;
        EXPECT_EQ(d->State(), dsCalcFields);
        d->FieldByName("TOTAL")->setAsCurrency(d->FieldByName("PRECO")->AsCurrency() * d->FieldByName("QTD")->AsInteger());
    };
    items.CreateDataSet();
    items.Append();
    items.FieldByName("QTD")->setAsInteger(3);
    items.FieldByName("PRECO")->setAsString("2,5");
    items.FieldByName("FK_UNIDADE")->setAsInteger(2);
    EXPECT_EQ(total->AsString(), "7,5"); // recalculated while editing
    EXPECT_EQ(sigla->AsString(), "KG");
    items.Post();
    EXPECT_EQ(items.State(), dsBrowse);
    EXPECT_EQ(total->AsString(), "7,5");
    EXPECT_GT(calcs, 0);
    EXPECT_THROW(total->setAsInteger(1), EDatabaseError); // not editing
    EXPECT_THROW(items.setIndexFieldNames("TOTAL"), EDatabaseError);
}
