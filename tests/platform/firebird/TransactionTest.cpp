#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "support/QtPrinters.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>
#include <ibase.h>

using namespace nx::fb;
using nx::test::TempDatabase;

namespace {

class TransactionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        run(db.attachment(), "create table ITEM (ID integer not null primary key, NAME varchar(20))");
        run(db.attachment(), "create table CHILD (ID integer not null primary key, "
                             "ITEM_ID integer references ITEM (ID))");
        run(db.attachment(), "insert into ITEM values (1, 'first')");
    }

    static void run(Attachment &att, const QString &sql)
    {
        Transaction tx(att);
        tx.start();
        Statement(tx, sql).execute(tx);
        tx.commit();
    }

    static int count(Transaction &tx, const QString &table = "ITEM")
    {
        Statement st(tx, "select count(*) from " + table);
        st.openCursor(tx);
        st.fetch();
        return st.value(0).toInt();
    }

    static void insert(Transaction &tx, int id, const QString &name = "x")
    {
        Statement st(tx, "insert into ITEM (ID, NAME) values (:ID, :NAME)");
        st.setParam("ID", id);
        st.setParam("NAME", name);
        st.execute(tx);
    }

    TempDatabase db;
};

} // namespace

TEST_F(TransactionTest, TwoTransactionsOnOneAttachment)
{
    Transaction writer(db.attachment());
    Transaction reader(db.attachment());
    writer.start();
    reader.start();
    insert(writer, 2);
    EXPECT_EQ(count(writer), 2);
    EXPECT_EQ(count(reader), 1) << "uncommitted insert seen by another transaction";
    writer.commit();
    EXPECT_FALSE(writer.isActive());
    EXPECT_EQ(count(reader), 2) << "read committed transaction does not see the commit";
    reader.commit();
}

TEST_F(TransactionTest, SnapshotKeepsItsView)
{
    TransactionOptions snapshot;
    snapshot.isolation = Isolation::Snapshot;
    Transaction reader(db.attachment(), snapshot);
    reader.start();
    EXPECT_EQ(count(reader), 1);
    Transaction writer(db.attachment());
    writer.start();
    insert(writer, 2);
    writer.commit();
    EXPECT_EQ(count(reader), 1);
    reader.commit();
    reader.start();
    EXPECT_EQ(count(reader), 2);
}

TEST_F(TransactionTest, ReadOnlyTransactionRefusesWrites)
{
    Transaction tx(db.attachment(), TransactionOptions::readOnlyCommitted());
    tx.start();
    EXPECT_EQ(count(tx), 1);
    try {
        insert(tx, 3);
        FAIL() << "insert accepted in a read-only transaction";
    } catch (const DatabaseError &e) {
        EXPECT_TRUE(e.hasCode(isc_read_only_trans)) << e.message().toStdString();
    }
    tx.rollback();
}

TEST_F(TransactionTest, RollbackRetainingAndCommitRetaining)
{
    Transaction tx(db.attachment());
    tx.start();
    insert(tx, 2);
    tx.rollbackRetaining();
    EXPECT_TRUE(tx.isActive());
    EXPECT_EQ(count(tx), 1);
    insert(tx, 3);
    tx.commitRetaining();
    EXPECT_TRUE(tx.isActive());
    Transaction other(db.attachment());
    other.start();
    EXPECT_EQ(count(other), 2);
    tx.rollback(); // the retained work is already committed
    EXPECT_EQ(count(other), 2);
}

TEST_F(TransactionTest, DestructorRollsBackSilently)
{
    {
        Transaction tx(db.attachment());
        tx.start();
        insert(tx, 2);
    }
    Transaction check(db.attachment());
    check.start();
    EXPECT_EQ(count(check), 1);
}

TEST_F(TransactionTest, MisuseRaises)
{
    Transaction tx(db.attachment());
    EXPECT_THROW(tx.commit(), DatabaseError);
    EXPECT_THROW(tx.rollback(), DatabaseError);
    EXPECT_THROW(tx.commitRetaining(), DatabaseError);
    tx.start();
    EXPECT_THROW(tx.start(), DatabaseError);
    Statement st(tx, "select 1 from RDB$DATABASE");
    tx.commit();
    EXPECT_THROW(st.openCursor(tx), DatabaseError);
}

TEST_F(TransactionTest, LockConflicts)
{
    Transaction first(db.attachment());
    first.start();
    Statement update(first, "update ITEM set NAME = :NAME where ID = 1");
    update.setParam("NAME", "one");
    EXPECT_EQ(update.execute(first), 1u);

    struct Case {
        const char *name;
        LockWait wait;
        int timeout;
    };
    for (const Case &c : {Case{"no wait", LockWait::NoWait, 0}, Case{"lock timeout", LockWait::Wait, 1}}) {
        SCOPED_TRACE(c.name);
        TransactionOptions options;
        options.lockWait = c.wait;
        options.lockTimeout = c.timeout;
        Transaction second(db.attachment(), options);
        second.start();
        update.setParam("NAME", "two");
        try {
            update.execute(second);
            FAIL() << "two transactions updated the same row";
        } catch (const DatabaseError &e) {
            EXPECT_TRUE(e.isLockConflict()) << e.message().toStdString();
            EXPECT_FALSE(e.isLostConnection());
        }
        second.rollback();
    }

    // Readers: with record versions the last committed value is read; without
    // them a pending update is a conflict.
    for (const Isolation isolation : {Isolation::ReadCommitted, Isolation::ReadCommittedNoRecordVersion}) {
        TransactionOptions options = TransactionOptions::readOnlyCommitted();
        options.isolation = isolation;
        Transaction reader(db.attachment(), options);
        reader.start();
        Statement select(reader, "select NAME from ITEM where ID = 1");
        try {
            select.openCursor(reader);
            ASSERT_TRUE(select.fetch());
            EXPECT_EQ(isolation, Isolation::ReadCommitted);
            EXPECT_EQ(select.value(0).toString(), "first");
        } catch (const DatabaseError &e) {
            EXPECT_EQ(isolation, Isolation::ReadCommittedNoRecordVersion) << e.message().toStdString();
            EXPECT_TRUE(e.isLockConflict()) << e.message().toStdString();
        }
    }
    first.commit();
}

TEST_F(TransactionTest, ConstraintViolationsAreRecognised)
{
    Transaction tx(db.attachment());
    tx.start();
    try {
        insert(tx, 1);
        FAIL() << "duplicate primary key accepted";
    } catch (const DatabaseError &e) {
        EXPECT_TRUE(e.isUniqueViolation()) << e.message().toStdString();
        EXPECT_FALSE(e.isForeignKeyViolation());
        EXPECT_EQ(e.sqlCode(), -803);
        EXPECT_EQ(e.sqlState(), "23000");
        EXPECT_TRUE(e.message().contains("ITEM")) << e.message().toStdString();
        EXPECT_EQ(e.sql(), "insert into ITEM (ID, NAME) values (:ID, :NAME)");
    }
    try {
        Statement st(tx, "insert into CHILD (ID, ITEM_ID) values (1, 99)");
        st.execute(tx);
        FAIL() << "foreign key not enforced";
    } catch (const DatabaseError &e) {
        EXPECT_TRUE(e.isForeignKeyViolation()) << e.message().toStdString();
        EXPECT_FALSE(e.isUniqueViolation());
    }
    // The transaction is still usable after the errors.
    insert(tx, 5);
    tx.commit();
}
