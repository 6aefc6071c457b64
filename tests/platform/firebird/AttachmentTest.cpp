#include "platform/firebird/Attachment.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "support/FirebirdServer.h"
#include "support/QtPrinters.h"
#include "support/TempDatabase.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ibase.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <memory>
#include <thread>

using namespace nx::fb;
using nx::test::TempDatabase;

namespace {

Value selectOne(Attachment &att, const QString &sql)
{
    Transaction tx(att, TransactionOptions::readOnlyCommitted());
    tx.start();
    Statement st(tx, sql);
    st.openCursor(tx);
    EXPECT_TRUE(st.fetch());
    Value v = st.value(0);
    tx.commit();
    return v;
}

} // namespace

TEST(Attachment, ForcedWritesOffWhileFillingAndOnAgainForEveryAttachment)
{
    QTemporaryDir dir;
    ConnectParams params;
    params.database = dir.filePath("fw.fdb");
    params.user = "SYSDBA";
    const char *forcedWrites = "select MON$FORCED_WRITES from MON$DATABASE";

    Attachment created;
    CreateOptions options;
    options.forcedWrites = false;
    created.createDatabase(params, options);
    EXPECT_EQ(selectOne(created, forcedWrites).toInt(), 0);
    created.setForcedWrites(true);
    // Seen at once by the attachment that asked, and kept in the file.
    EXPECT_EQ(selectOne(created, forcedWrites).toInt(), 1);
    created.detach();
    Attachment again(params);
    EXPECT_EQ(selectOne(again, forcedWrites).toInt(), 1);
    again.setForcedWrites(false);
    EXPECT_EQ(selectOne(again, forcedWrites).toInt(), 0);

    Attachment closed;
    EXPECT_THROW(closed.setForcedWrites(true), DatabaseError);
}

TEST(Attachment, CreateAttachDetachEmbedded)
{
    QTemporaryDir dir;
    ConnectParams params;
    params.database = dir.filePath("new.fdb");
    params.user = "SYSDBA";

    Attachment created;
    CreateOptions options;
    options.pageSize = 16384;
    created.createDatabase(params, options);
    EXPECT_TRUE(created.isConnected());
    EXPECT_TRUE(QFileInfo::exists(params.database));
    EXPECT_EQ(selectOne(created, "select MON$PAGE_SIZE from MON$DATABASE").toInt(), 16384);
    EXPECT_EQ(selectOne(created, "select trim(RDB$CHARACTER_SET_NAME) from RDB$DATABASE").toString(), "WIN1252");
    EXPECT_EQ(selectOne(created, "select MON$SQL_DIALECT from MON$DATABASE").toInt(), 3);
    EXPECT_EQ(selectOne(created, "select MON$FORCED_WRITES from MON$DATABASE").toInt(), 1); // the default
    EXPECT_TRUE(created.serverVersion().contains("3.0")) << created.serverVersion().toStdString();
    created.detach();
    EXPECT_FALSE(created.isConnected());
    EXPECT_FALSE(created.ping());

    Attachment again(params);
    EXPECT_TRUE(again.ping());
    EXPECT_EQ(again.params().charSet, "WIN1252");
    EXPECT_EQ(selectOne(again, "select trim(RDB$CHARACTER_SET_NAME) from MON$ATTACHMENTS a join RDB$CHARACTER_SETS c "
                               "on c.RDB$CHARACTER_SET_ID = a.MON$CHARACTER_SET_ID "
                               "where MON$ATTACHMENT_ID = current_connection")
                  .toString(),
              "WIN1252");
    again.detach();
}

TEST(Attachment, ConnectionStringOfLocalAndServerPaths)
{
    ConnectParams p;
    p.database = "/data/base.fdb";
    EXPECT_EQ(p.connectionString(), "/data/base.fdb");
    p.host = "10.0.0.5";
    EXPECT_EQ(p.connectionString(), "10.0.0.5:/data/base.fdb");
    p.port = 3051;
    EXPECT_EQ(p.connectionString(), "10.0.0.5/3051:/data/base.fdb");
    p.host = "server/3060"; // a port written with the host wins
    EXPECT_EQ(p.connectionString(), "server/3060:/data/base.fdb");
}

TEST(Attachment, BadParametersGiveClearErrors)
{
    QTemporaryDir dir;
    Attachment att;

    ConnectParams blank;
    blank.database = "   ";
    try {
        att.attach(blank);
        FAIL() << "blank path accepted";
    } catch (const DatabaseError &e) {
        EXPECT_EQ(e.message(), "Não foi informado o path de conexão a base de dados!");
    }

    ConnectParams missing;
    missing.database = dir.filePath("does-not-exist.fdb");
    missing.user = "SYSDBA";
    try {
        att.attach(missing);
        FAIL() << "missing database attached";
    } catch (const DatabaseError &e) {
        EXPECT_TRUE(e.message().contains("does-not-exist.fdb")) << e.message().toStdString();
        EXPECT_TRUE(e.hasCode(isc_io_error)) << e.message().toStdString();
        EXPECT_FALSE(e.isLostConnection());
        EXPECT_STREQ(e.className(), "DatabaseError");
    }
    EXPECT_FALSE(att.isConnected());

    ConnectParams badCharset = missing;
    badCharset.charSet = "KOI8R";
    EXPECT_THROW(att.attach(badCharset), DatabaseError);
}

TEST(Attachment, LostConnectionIsDetectedAndReconnectRecovers)
{
    TempDatabase db;
    auto victim = db.attach();
    const int victimId = selectOne(*victim, "select current_connection from RDB$DATABASE").toInt();
    Transaction tx(*victim);
    tx.start();
    Statement st(tx, "select current_connection from RDB$DATABASE");

    // Another attachment ends the victim's connection, as a server shutdown would.
    {
        Transaction tx(db.attachment());
        tx.start();
        Statement kill(tx, "delete from MON$ATTACHMENTS where MON$ATTACHMENT_ID = :ID");
        kill.setParam("ID", victimId);
        kill.execute(tx);
        tx.commit();
    }

    try {
        st.openCursor(tx);
        st.fetch();
        FAIL() << "the killed attachment still works";
    } catch (const DatabaseError &e) {
        EXPECT_TRUE(e.isLostConnection()) << e.message().toStdString();
    }

    victim->reconnect();
    EXPECT_FALSE(tx.isActive());
    EXPECT_FALSE(st.isPrepared());
    tx.start();
    st.openCursor(tx); // prepared again on the new attachment
    ASSERT_TRUE(st.fetch());
    EXPECT_NE(st.value(0).toInt(), victimId);
    tx.commit();
}

TEST(Attachment, ChildrenSurviveTheirAttachment)
{
    auto db = std::make_unique<TempDatabase>();
    auto att = db->attach();
    Transaction tx(*att);
    tx.start();
    Statement st(tx, "select 1 from RDB$DATABASE");
    att.reset(); // rolls back and releases the children's handles
    EXPECT_FALSE(tx.isActive());
    EXPECT_FALSE(st.isPrepared());
    EXPECT_THROW(tx.start(), DatabaseError);
    EXPECT_THROW(st.openCursor(tx), DatabaseError);
}

TEST(AttachmentServer, AttachOverTcpIp)
{
    NX_REQUIRE_FIREBIRD_SERVER(server);
    const ConnectParams params = server.newDatabase("attach-tcp");
    {
        Attachment creator;
        creator.createDatabase(params);
        EXPECT_EQ(selectOne(creator, "select MON$REMOTE_PROTOCOL from MON$ATTACHMENTS "
                                     "where MON$ATTACHMENT_ID = current_connection")
                      .toString()
                      .trimmed(),
                  "TCPv4");
        creator.detach();
    }
    Attachment att(params);
    EXPECT_TRUE(att.ping());
    EXPECT_TRUE(att.serverVersion().contains("Firebird 3.0")) << att.serverVersion().toStdString();
    EXPECT_EQ(selectOne(att, "select current_user from RDB$DATABASE").toString().trimmed(), "SYSDBA");
    att.dropDatabase();
}

TEST(AttachmentServer, WrongPasswordIsALoginFailure)
{
    NX_REQUIRE_FIREBIRD_SERVER(server);
    ConnectParams params = server.newDatabase("wrong-password");
    {
        Attachment creator;
        creator.createDatabase(params);
    }
    params.password += "x";
    Attachment att;
    try {
        att.attach(params);
        FAIL() << "a wrong password was accepted";
    } catch (const DatabaseError &e) {
        EXPECT_TRUE(e.isLoginFailure()) << e.message().toStdString();
        EXPECT_FALSE(e.isLostConnection());
        EXPECT_EQ(e.sqlState(), "28000");
        EXPECT_TRUE(e.message().contains("password")) << e.message().toStdString();
    }
    EXPECT_FALSE(att.isConnected());
    params.password.chop(1);
    Attachment(params).dropDatabase();
}

TEST(AttachmentServer, UnreachableServerIsANetworkError)
{
    NX_REQUIRE_FIREBIRD_SERVER(server);
    ConnectParams params = server.newDatabase("none");
    params.port = 1; // nothing listens there
    try {
        Attachment att(params);
        FAIL() << "attached to a closed port";
    } catch (const DatabaseError &e) {
        EXPECT_TRUE(e.isLostConnection()) << e.message().toStdString();
    }
}

TEST(Attachment, NoneCharacterSetReadsWin1252Columns)
{
    TempDatabase::Options options;
    options.charSet = "NONE";
    TempDatabase db(options);
    Transaction tx(db.attachment());
    tx.start();
    Statement(tx, "create table T (W varchar(10) character set WIN1252)").execute(tx);
    tx.commitRetaining();
    Statement insert(tx, "insert into T values (:W)");
    insert.setParam("W", QStringLiteral("ação €"));
    insert.execute(tx);
    tx.commit();

    // The bytes stored are WIN1252 ones: a WIN1252 attachment reads the same text.
    ConnectParams params = db.params();
    params.charSet = "WIN1252";
    Attachment win1252(params);
    Transaction check(win1252);
    check.start();
    Statement select(check, "select W, octet_length(W) from T");
    select.openCursor(check);
    ASSERT_TRUE(select.fetch());
    EXPECT_EQ(select.value(0).toString(), QStringLiteral("ação €"));
    EXPECT_EQ(select.value(1).toInt(), 6);
}

TEST(TempDatabaseFixture, RunsItsAfterCreateHook)
{
    TempDatabase::Options options;
    options.afterCreate = [](Attachment &att) {
        Transaction tx(att);
        tx.start();
        Statement(tx, "create table FROM_HOOK (A integer)").execute(tx);
        tx.commit();
    };
    QString path;
    {
        TempDatabase db(options);
        path = db.path();
        EXPECT_EQ(selectOne(db.attachment(), "select count(*) from RDB$RELATIONS where RDB$RELATION_NAME = 'FROM_HOOK'")
                      .toInt(),
                  1);
    }
    EXPECT_FALSE(QFileInfo::exists(path));
}

// A signal that interrupted any system call of the thread leaves EINTR in
// errno; the engine's release of a database's shared memory read that as
// "try again" and the last detach never returned. Each way of letting the
// last attachment go, from a worker whose errno says EINTR, within a wait.
TEST(Attachment, TheLastDetachReturnsAfterASignalInterruptedTheThread)
{
    struct Caso {
        const char *name;
        std::function<void(std::unique_ptr<Attachment> &)> release;
    } casos[] = {
        {"detach", [](std::unique_ptr<Attachment> &a) { a->detach(); }},
        {"destructor", [](std::unique_ptr<Attachment> &a) { a.reset(); }},
        {"drop", [](std::unique_ptr<Attachment> &a) { a->dropDatabase(); }},
    };
    for (const Caso &c : casos) {
        QTemporaryDir dir;
        ConnectParams params;
        params.database = dir.filePath("sinal.fdb");
        params.user = "SYSDBA";
        auto att = std::make_unique<Attachment>();
        att->createDatabase(params, {});
        selectOne(*att, "select 1 from RDB$DATABASE");

        auto feito = std::make_shared<std::promise<void>>();
        std::future<void> pronto = feito->get_future();
        std::thread worker([&att, &c, feito] {
            errno = EINTR;
            c.release(att);
            feito->set_value();
        });
        if (pronto.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
            ADD_FAILURE() << c.name << ": the last detach did not return";
            // The worker stays inside the engine; the process cannot end
            // normally any more.
            std::fflush(stdout);
            std::_Exit(1);
        }
        worker.join();
    }
}
