#include "DbTestUtil.h"

#include "platform/db/DataSetModel.h"
#include "platform/db/DataSource.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace nx::db;
using nx::db::test::addItem;
using nx::db::test::makeItems;

namespace {

// Collects what the model tester complains about.
QStringList g_modelWarnings;
void collectWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtDebugMsg && context.category && QByteArray(context.category).startsWith("qt.modeltest"))
        g_modelWarnings << message;
}

struct TesterScope {
    QtMessageHandler previous;
    TesterScope() : previous(qInstallMessageHandler(collectWarnings)) { g_modelWarnings.clear(); }
    ~TesterScope() { qInstallMessageHandler(previous); }
};

} // namespace

TEST(DataSourceTest, SignalsAndDisabledControls)
{
    auto ds = makeItems();
    addItem(*ds, 1, "um");
    DataSource source(ds.get(), nullptr);
    QSignalSpy state(&source, &DataSource::stateChanged);
    QSignalSpy record(&source, &DataSource::recordChanged);
    QSignalSpy scrolled(&source, &DataSource::dataSetScrolled);
    QSignalSpy changed(&source, &DataSource::dataSetChanged);
    QSignalSpy inserted(&source, &DataSource::rowsInserted);
    QSignalSpy update(&source, &DataSource::updateRecord);

    ds->Edit();
    EXPECT_EQ(state.count(), 1);
    ASSERT_EQ(record.count(), 1);
    EXPECT_EQ(record.takeFirst().at(0).value<Field *>(), nullptr);
    ds->FieldByName("NOME")->setAsString("x");
    ASSERT_EQ(record.count(), 1);
    EXPECT_EQ(record.takeFirst().at(0).value<Field *>(), ds->FieldByName("NOME"));
    ds->Post();
    EXPECT_EQ(update.count(), 1); // controls write pending edits before the post
    addItem(*ds, 2, "dois");
    EXPECT_EQ(inserted.count(), 2); // the new row, then its posted place
    ds->First();
    EXPECT_GE(scrolled.count(), 1);

    // nothing reaches the controls while disabled; one refresh at the end
    state.clear(), record.clear(), scrolled.clear(), changed.clear(), inserted.clear();
    ds->DisableControls();
    ds->DisableControls();
    for (int i = 3; i < 13; ++i)
        addItem(*ds, i, "n");
    ds->First();
    ds->EnableControls();
    EXPECT_TRUE(ds->ControlsDisabled());
    EXPECT_EQ(changed.count() + state.count() + record.count() + scrolled.count() + inserted.count(), 0);
    ds->EnableControls();
    EXPECT_FALSE(ds->ControlsDisabled());
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(state.count() + record.count() + scrolled.count() + inserted.count(), 0);

    // a disabled source passes nothing on
    source.setEnabled(false);
    changed.clear();
    scrolled.clear();
    ds->Next();
    EXPECT_EQ(scrolled.count(), 0);
    source.setEnabled(true);
    EXPECT_EQ(changed.count(), 1);

    // AutoEdit: a control about to write puts a browsing dataset in edit
    EXPECT_TRUE(source.Edit());
    EXPECT_EQ(ds->State(), dsEdit);
    ds->Cancel();
    source.setAutoEdit(false);
    EXPECT_FALSE(source.Edit());
    EXPECT_EQ(ds->State(), dsBrowse);

    QSignalSpy focus(&source, &DataSource::focusControl);
    ds->FieldByName("ID")->FocusControl();
    EXPECT_EQ(focus.count(), 1);
}

TEST(DataSourceTest, OutlivesItsDataSet)
{
    auto ds = makeItems();
    DataSource source(ds.get(), nullptr);
    DataSetModel model(&source);
    addItem(*ds, 1, "um");
    EXPECT_EQ(model.rowCount(), 1);
    ds.reset();
    EXPECT_EQ(source.DataSet(), nullptr);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_FALSE(source.Edit());
}

TEST(DataSetModelTest, FollowsTheDataSetRowByRow)
{
    TesterScope scope;
    auto ds = makeItems();
    ds->FieldByName("VALOR")->setDisplayFormat(",0.00");
    ds->FieldByName("VALOR")->setEditFormat("0.00");
    ds->FieldByName("NOME")->setDisplayLabel("Nome");
    ds->FieldByName("QTD")->setVisible(false);
    DataSetModel model(ds.get());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);

    EXPECT_EQ(model.columnCount(), 5);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), "Nome");
    for (int i = 1; i <= 5; ++i)
        addItem(*ds, i * 10, QString("n%1").arg(i), i * 1000.5);
    EXPECT_EQ(model.rowCount(), 5);
    EXPECT_EQ(model.data(model.index(2, 2)).toString(), "3.001,50");
    EXPECT_EQ(model.data(model.index(2, 2), Qt::EditRole).toString(), "3001,50");
    EXPECT_EQ(model.data(model.index(2, 2), Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight, Qt::AlignRight);

    // an edit of one field changes one row, no reset
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    ds->Locate("ID", 30);
    ds->Edit();
    ds->FieldByName("NOME")->setAsString("mudou");
    EXPECT_EQ(model.data(model.index(2, 1)).toString(), "mudou"); // the edit buffer shows
    ds->Post();
    EXPECT_EQ(resets.count(), 0);
    ASSERT_GE(changes.count(), 1);
    EXPECT_EQ(changes.last().at(0).toModelIndex().row(), 2);

    // sorted: a posted row moves to its place
    model.sort(0, Qt::DescendingOrder);
    EXPECT_EQ(ds->IndexFieldNames(), "ID:D");
    EXPECT_EQ(model.data(model.index(0, 0)).toString(), "50");
    ds->Locate("ID", 50);
    ds->Edit();
    ds->FieldByName("ID")->setAsInteger(5);
    ds->Post();
    EXPECT_EQ(model.data(model.index(4, 0)).toString(), "5");
    EXPECT_EQ(model.currentRow(), 4);

    // inserting shows a row at once; cancel removes it, delete removes one
    ds->First();
    ds->Insert();
    EXPECT_EQ(model.rowCount(), 6);
    EXPECT_EQ(model.currentRow(), 0);
    ds->Cancel();
    EXPECT_EQ(model.rowCount(), 5);
    ds->Delete();
    EXPECT_EQ(model.rowCount(), 4);

    // edits through the model go through the fields, with AutoEdit
    ASSERT_TRUE(model.flags(model.index(1, 1)) & Qt::ItemIsEditable);
    EXPECT_TRUE(model.setData(model.index(1, 1), QStringLiteral("grade")));
    EXPECT_EQ(ds->State(), dsEdit);
    EXPECT_EQ(ds->RecNo(), 2);
    QSignalSpy failed(&model, &DataSetModel::editFailed);
    EXPECT_FALSE(model.setData(model.index(1, 1), QString(30, u'x')));
    EXPECT_EQ(failed.count(), 1);
    model.setCurrentRow(3); // posts the edit and moves
    EXPECT_EQ(ds->State(), dsBrowse);
    EXPECT_EQ(ds->RecNo(), 4);
    ds->setFilter("ID > 15");
    ds->setFiltered(true);
    EXPECT_EQ(model.rowCount(), ds->RecordCount());

    // another cursor on the same rows changes them too
    DataSet clone;
    clone.CloneCursor(ds.get(), true);
    clone.Append();
    clone.FieldByName("ID")->setAsInteger(99);
    clone.Post();
    EXPECT_EQ(model.rowCount(), ds->RecordCount());
    EXPECT_EQ(model.data(model.index(0, 0)).toString(), "99");

    ds->Close();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_TRUE(g_modelWarnings.isEmpty()) << g_modelWarnings.join('\n').toStdString();
}
