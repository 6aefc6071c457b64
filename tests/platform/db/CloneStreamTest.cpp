#include "DbTestUtil.h"

#include <QBuffer>
#include <gtest/gtest.h>

using namespace nx::db;
using nx::db::test::addItem;
using nx::db::test::column;
using nx::db::test::makeItems;

TEST(DataSetClone, SharesRowsWithItsOwnCursorFilterAndIndex)
{
    auto ds = makeItems();
    for (int i = 1; i <= 4; ++i)
        addItem(*ds, i, QString("n%1").arg(i));
    ds->setIndexFieldNames("ID:D");
    ds->Locate("ID", 3);

    DataSet clone;
    clone.CloneCursor(ds.get(), false, true);
    EXPECT_EQ(clone.FieldByName("ID")->AsInteger(), 3); // starts on the source's row
    EXPECT_EQ(clone.IndexFieldNames(), "ID:D");         // and keeps its settings
    clone.setIndexFieldNames("");
    clone.setFilter("ID <> 2");
    clone.setFiltered(true);
    EXPECT_EQ(column(clone, "ID"), (QStringList{"1", "3", "4"}));
    EXPECT_EQ(ds->FieldByName("ID")->AsInteger(), 3); // the source did not move

    // changes through either cursor show in the other
    clone.First();
    clone.Edit();
    clone.FieldByName("NOME")->setAsString("mudado");
    clone.Post();
    ds->Locate("ID", 1);
    EXPECT_EQ(ds->FieldByName("NOME")->AsString(), "mudado");
    addItem(*ds, 5, "n5");
    addItem(*ds, 2, "outro dois");
    EXPECT_EQ(column(clone, "ID"), (QStringList{"1", "3", "4", "5"}));
    ds->Locate("ID", 4);
    ds->Delete();
    EXPECT_EQ(column(clone, "ID"), (QStringList{"1", "3", "5"}));
    EXPECT_EQ(column(*ds, "ID"), (QStringList{"5", "3", "2", "2", "1"}));

    // a clone on a row another cursor deletes moves on
    clone.Locate("ID", 3);
    ds->Locate("ID", 3);
    ds->Delete();
    EXPECT_EQ(clone.FieldByName("ID")->AsInteger(), 5);
    ds->EmptyDataSet();
    EXPECT_TRUE(clone.IsEmpty());

    DataSet plain;
    plain.CloneCursor(ds.get(), true);
    EXPECT_EQ(plain.IndexFieldNames(), "");
    DataSet closed;
    EXPECT_THROW(DataSet().CloneCursor(&closed), EDatabaseError);
}

TEST(DataSetStream, RoundTripOfEveryTypeNullsStatesAndPosition)
{
    DataSet ds;
    const FieldType types[] = {ftInteger, ftLargeint, ftFloat, ftCurrency, ftBCD, ftString, ftDate, ftTime,
                               ftDateTime, ftBoolean, ftMemo, ftBlob};
    int n = 0;
    for (FieldType t : types)
        ds.FieldDefs().Add(QString("F%1").arg(n++), t, t == ftString ? 10 : (t == ftBCD ? 3 : 0));
    ds.CreateDataSet();
    auto fill = [&](int seed) {
        ds.Append();
        ds.Fields(0)->setAsInteger(-seed);
        ds.Fields(1)->setAsLargeInt(qint64(seed) << 40);
        ds.Fields(2)->setAsFloat(seed / 3.0);
        ds.Fields(3)->setAsString("-12,3456");
        ds.Fields(4)->setAsString("7,125");
        ds.Fields(5)->setAsString(QStringLiteral("çã%1").arg(seed));
        ds.Fields(6)->setAsDate(QDate(2024, 2, seed));
        ds.Fields(7)->setAsTime(QTime(23, 59, 58, 999));
        ds.Fields(8)->setAsDateTime(QDateTime(QDate(1900, 1, 1), QTime(1, 2, 3)));
        ds.Fields(9)->setAsBoolean(seed % 2);
        ds.Fields(10)->setAsString(QString(3000, u'm'));
        ds.Fields(11)->setAsBytes(QByteArray("\0\1\2", 3));
        ds.Post();
    };
    fill(1);
    fill(2);
    ds.Append();
    ds.Fields(0)->setAsInteger(99); // the rest null
    ds.Post();
    ds.First();
    ds.CommitUpdates();
    ds.Edit();
    ds.Fields(0)->setAsInteger(7);
    ds.Post();                                // modified
    fill(3);                                  // inserted
    ds.Locate("F0", -2);
    const Bookmark mark = ds.GetBookmark();

    const QByteArray saved = ds.SaveToBytes();

    // restore into the same dataset after changes
    ds.Edit();
    ds.Fields(5)->setAsString("estragado");
    ds.Post();
    ds.First();
    ds.Delete();
    ds.LoadFromBytes(saved);
    EXPECT_EQ(ds.RecordCount(), 4);
    EXPECT_EQ(ds.Fields(0)->AsInteger(), -2); // the current row comes back
    EXPECT_EQ(ds.GetBookmark(), mark);        // bookmarks stay valid
    EXPECT_EQ(ds.SaveToBytes(), saved);       // exactly the same content

    // into a fresh dataset: definitions, values, nulls and states
    DataSet copy;
    copy.LoadFromBytes(saved);
    ASSERT_EQ(copy.FieldCount(), 12);
    EXPECT_EQ(copy.FieldByName("F5")->Size(), 10);
    EXPECT_EQ(copy.FieldByName("F4")->Scale(), 3);
    copy.First();
    QStringList statuses;
    QList<QStringList> rows;
    while (!copy.Eof()) {
        statuses << QString::number(copy.UpdateStatus());
        QStringList values;
        for (int i = 0; i < copy.FieldCount(); ++i)
            values << (copy.Fields(i)->IsNull() ? QStringLiteral("<null>") : copy.Fields(i)->AsString().left(20));
        rows << values;
        copy.Next();
    }
    EXPECT_EQ(statuses, (QStringList{"1", "0", "0", "2"}));
    EXPECT_EQ(rows[1], (QStringList{"-2", "2199023255552", "0,666666666666667", "-12,3456", "7,125", "çã2",
                                    "02/02/2024", "23:59:58", "01/01/1900 01:02:03", "False", QString(20, u'm'),
                                    QStringLiteral("\u0000\u0001\u0002")}));
    EXPECT_EQ(rows[2][0], "99");
    EXPECT_EQ(rows[2].mid(1), QStringList(11, "<null>"));
    copy.Locate("F0", -2);
    EXPECT_EQ(copy.Fields(7)->AsTime(), QTime(23, 59, 58, 999));
    EXPECT_DOUBLE_EQ(copy.Fields(2)->AsFloat(), 2 / 3.0);

    // damaged or foreign data is refused and the rows stay
    EXPECT_THROW(copy.LoadFromBytes(saved.left(saved.size() - 5)), EDatabaseError);
    EXPECT_THROW(copy.LoadFromBytes(QByteArray("XXXX")), EDatabaseError);
    DataSet other;
    other.FieldDefs().Add("F0", ftString, 5);
    other.CreateDataSet();
    EXPECT_THROW(other.LoadFromBytes(saved), EDatabaseError);
}

TEST(DataSetCopy, CopiesRowsByFieldNameFromTheCurrentRow)
{
    auto source = makeItems();
    addItem(*source, 1, "x", 10);
    addItem(*source, 2, "y", 20);
    addItem(*source, 3, "z", 30);

    DataSet target;
    target.CopyDataSet(source.get(), coRestart); // defines itself from the source
    EXPECT_EQ(column(target, "VALOR"), (QStringList{"10", "20", "30"}));

    DataSet narrow;
    narrow.FieldDefs().Add("nome", ftString, 2);
    narrow.FieldDefs().Add("ID", ftFloat); // converted value by value
    narrow.CreateDataSet();
    source->Locate("ID", 2);
    narrow.CopyDataSet(source.get()); // from the current row on
    EXPECT_EQ(column(narrow, "NOME"), (QStringList{"y", "z"}));
    EXPECT_EQ(column(narrow, "ID"), (QStringList{"2", "3"}));
    narrow.AppendData(source.get());
    EXPECT_EQ(column(narrow, "NOME"), (QStringList{"y", "z", "x", "y", "z"}));
    EXPECT_EQ(source->FieldByName("ID")->AsInteger(), 2); // the source did not move

    // a value that does not fit stops the copy before any row changes
    source->First();
    source->Edit();
    source->FieldByName("NOME")->setAsString("longo");
    source->Post();
    EXPECT_THROW(narrow.CopyDataSet(source.get(), coRestart), EDatabaseError);
    EXPECT_EQ(narrow.RecordCount(), 5);
}

// Whatever happens to the rows after the restore point, reverting gives back
// exactly the content saved at the point (ids, order keys, change status,
// values and current row), in the dataset and in its clones.
TEST(DataSetRestorePoint, RevertUndoesEveryKindOfChange)
{
    struct Case {
        const char *name;
        std::function<void(DataSet &)> change;
    };
    const Case cases[] = {
        {"edits", [](DataSet &ds) {
             ds.Locate("ID", 2);
             ds.Edit();
             ds.FieldByName("NOME")->setAsString("mudado");
             ds.Post();
             ds.Edit(); // the same row twice: the first old state counts
             ds.FieldByName("NOME")->setAsString("de novo");
             ds.Post();
         }},
        {"deletes", [](DataSet &ds) {
             ds.Locate("ID", 3);
             ds.Delete();
             ds.First();
             ds.Delete();
         }},
        {"inserts in the middle and at the end", [](DataSet &ds) {
             ds.Locate("ID", 2);
             for (int i = 0; i < 20; ++i) { // enough to renumber the order keys
                 ds.Insert();
                 ds.FieldByName("ID")->setAsInteger(100 + i);
                 ds.Post();
             }
             addItem(ds, 9, "fim");
         }},
        {"an insert then its delete", [](DataSet &ds) {
             addItem(ds, 8, "passageiro");
             ds.Delete();
         }},
        {"an edit left open", [](DataSet &ds) {
             ds.Locate("ID", 4);
             ds.Edit();
             ds.FieldByName("NOME")->setAsString("pendente");
         }},
        {"updates committed", [](DataSet &ds) { ds.CommitUpdates(); }},
        {"everything emptied", [](DataSet &ds) { ds.EmptyDataSet(); }},
        {"rows replaced from a stream", [](DataSet &ds) {
             auto other = nx::db::test::makeItems();
             addItem(*other, 1, "outro");
             ds.LoadFromBytes(other->SaveToBytes());
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto ds = makeItems();
        for (int i = 1; i <= 4; ++i)
            addItem(*ds, i, QString("n%1").arg(i));
        ds->CommitUpdates();
        ds->Locate("ID", 1);
        ds->Edit();
        ds->FieldByName("NOME")->setAsString("alterado antes");
        ds->Post();
        ds->Locate("ID", 2);
        DataSet clone;
        clone.CloneCursor(ds.get(), true);
        const QByteArray before = ds->SaveToBytes();

        ds->SetRestorePoint();
        EXPECT_TRUE(ds->HasRestorePoint());
        EXPECT_TRUE(clone.HasRestorePoint()); // the rows are shared
        c.change(*ds);
        ds->RevertToRestorePoint();

        EXPECT_FALSE(ds->HasRestorePoint());
        EXPECT_EQ(ds->State(), dsBrowse);
        EXPECT_EQ(ds->SaveToBytes(), before);
        EXPECT_EQ(ds->FieldByName("ID")->AsInteger(), 2);
        EXPECT_EQ(column(clone, "NOME"), (QStringList{"alterado antes", "n2", "n3", "n4"}));
    }
}

TEST(DataSetRestorePoint, ReleasedPointKeepsTheChangesAndRevertsNothing)
{
    auto ds = makeItems();
    addItem(*ds, 1, "um");
    ds->SetRestorePoint();
    addItem(*ds, 2, "dois");
    ds->ReleaseRestorePoint();
    EXPECT_FALSE(ds->HasRestorePoint());
    ds->RevertToRestorePoint();
    EXPECT_EQ(column(*ds, "ID"), (QStringList{"1", "2"}));

    DataSet closed; // nothing to keep, nothing to revert
    closed.SetRestorePoint();
    EXPECT_FALSE(closed.HasRestorePoint());
}
