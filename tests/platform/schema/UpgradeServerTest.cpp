// Upgrades of a database on the test run's Firebird server, as several
// workstations meet them: two at once, one broken half-way, and accounts
// with and without the program's role.

#include "platform/firebird/DatabaseError.h"
#include "platform/schema/DatabaseAccess.h"
#include "platform/schema/DatabaseTool.h"
#include "platform/schema/SchemaUpdater.h"

#include "SchemaTestSupport.h"
#include "support/ServerDatabase.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

using namespace nx;

namespace {

// A few scripts of the kind the program has: tables, a generator, data.
QString writeScripts(const QTemporaryDir &dir)
{
    const QString folder = dir.filePath(QStringLiteral("scripts"));
    schematest::writeScript(folder, QStringLiteral("0001_a.sql"),
                            QStringLiteral("CREATE TABLE A1 (ID INTEGER NOT NULL PRIMARY KEY);\nCREATE SEQUENCE GEN_A1;\n"));
    schematest::writeScript(folder, QStringLiteral("0002_b.sql"),
                            QStringLiteral("CREATE TABLE B1 (ID INTEGER);\nINSERT INTO A1 (ID) VALUES (1);\n"));
    schematest::writeScript(folder, QStringLiteral("0003_c.sql"), QStringLiteral("ALTER TABLE B1 ADD NOME VARCHAR(20);\n"));
    return folder;
}

int recorded(fb::Attachment &db)
{
    return schematest::scalar(db, QStringLiteral("SELECT COUNT(*) FROM SYS_VERSAO_SCHEMA")).toInt();
}

} // namespace

TEST(UpgradeServer, AnUpgradeThatStartsWhileAnotherRunsIsToldSoAndChangesNothing)
{
    NX_REQUIRE_FIREBIRD_SERVER(server);
    test::ServerDatabase db(server, QStringLiteral("upgrade-busy"));
    QTemporaryDir dir;
    const auto scripts = schema::loadScripts(writeScripts(dir));

    std::mutex m;
    std::condition_variable cv;
    bool holding = false;
    bool go = false;
    auto first = std::async(std::launch::async, [&] {
        fb::Attachment att(db.params());
        const int applied = schema::SchemaUpdater(att).apply(scripts, schema::ScriptKind::Migration,
                                                             [&](const schema::Migration &) {
                                                                 std::unique_lock lock(m);
                                                                 holding = true;
                                                                 cv.notify_all();
                                                                 cv.wait(lock, [&] { return go; });
                                                             });
        att.detach();
        return applied;
    });
    {
        std::unique_lock lock(m);
        ASSERT_TRUE(cv.wait_for(lock, std::chrono::seconds(60), [&] { return holding; }));
    }

    fb::Attachment second(db.params());
    try {
        schema::SchemaUpdater(second).apply(scripts);
        ADD_FAILURE() << "two upgrades ran at once";
    } catch (const schema::SchemaBusyError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("Outra atualização"))) << e.message().toStdString();
    }
    {
        std::lock_guard lock(m);
        go = true;
    }
    cv.notify_all();
    EXPECT_EQ(first.get(), 3);

    // The station that was refused finds nothing left to do.
    EXPECT_EQ(schema::SchemaUpdater(second).apply(scripts), 0);
    EXPECT_EQ(recorded(second), 3);
    EXPECT_EQ(schematest::scalar(second, QStringLiteral("SELECT COUNT(*) FROM A1")).toInt(), 1);
}

TEST(UpgradeServer, UpgradesStartedTogetherOnANewDatabaseApplyEachScriptOnce)
{
    NX_REQUIRE_FIREBIRD_SERVER(server);
    QTemporaryDir dir;
    const auto scripts = schema::loadScripts(writeScripts(dir));
    // Two stations started after an update: the bookkeeping tables do not
    // exist yet either.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        test::ServerDatabase db(server, QStringLiteral("upgrade-race"));
        std::promise<void> start;
        std::shared_future<void> started = start.get_future().share();
        auto station = [&] {
            fb::Attachment att(db.params());
            started.wait();
            QString outcome;
            try {
                outcome = QString::number(schema::SchemaUpdater(att).apply(scripts));
            } catch (const schema::SchemaBusyError &) {
                outcome = QStringLiteral("busy");
            } catch (const Exception &e) {
                outcome = e.message();
            }
            att.detach();
            return outcome;
        };
        auto a = std::async(std::launch::async, station);
        auto b = std::async(std::launch::async, station);
        start.set_value();
        const QStringList outcomes{a.get(), b.get()};
        for (const QString &o : outcomes)
            EXPECT_TRUE(o == QLatin1String("busy") || o == QLatin1String("0") || o == QLatin1String("3"))
                << o.toStdString();
        EXPECT_TRUE(outcomes.contains(QStringLiteral("3"))) << outcomes.join(u'|').toStdString();
        EXPECT_EQ(recorded(db.attachment()), 3);
        EXPECT_EQ(schematest::scalar(db.attachment(), QStringLiteral("SELECT COUNT(*) FROM A1")).toInt(), 1);
    }
}

TEST(UpgradeServer, AnUpgradeThatFailedHalfWayIsCompletedByTheNext)
{
    NX_REQUIRE_FIREBIRD_SERVER(server);
    test::ServerDatabase db(server, QStringLiteral("upgrade-resume"));
    QTemporaryDir dir;
    schematest::checkResume(db.attachment(), dir.filePath(QStringLiteral("resume")));
}

TEST(UpgradeServer, OnlyAnAccountWithTheRoleWorksAndNoneButTheAdministratorUpgrades)
{
    NX_REQUIRE_FIREBIRD_SERVER(server);
    test::ServerDatabase db(server, QStringLiteral("upgrade-accounts"));
    QTemporaryDir dir;
    const QString folder = writeScripts(dir);
    schematest::writeScript(folder, QStringLiteral("0000_papel.sql"),
                            QStringLiteral("CREATE ROLE %1;\nGRANT SELECT ON SYS_VERSAO_SCHEMA TO ROLE %1;\n")
                                .arg(QLatin1String(schema::kAppRole)));
    schema::SchemaUpdater(db.attachment()).apply(schema::loadScripts(folder));

    // The tool creates the account; the test keeps the password it drew.
    QString password;
    schema::DatabaseTool::Installation inst;
    inst.encipher = [&](const QString &plain) {
        password = plain;
        return QStringLiteral("cifrada");
    };
    schema::DatabaseTool::setInstallation(inst);
    const QByteArray oldPassword = qgetenv("ISC_PASSWORD");
    qputenv("ISC_PASSWORD", server.password.toUtf8());
    QString outText, errText;
    QTextStream out(&outText), err(&errText);
    const int code = schema::DatabaseTool::run({QStringLiteral("conta"), QStringLiteral("--usuario"), QStringLiteral("tec_ups"),
                                                QStringLiteral("--host"), server.host, QStringLiteral("--port"),
                                                QString::number(server.port), db.params().database},
                                               out, err);
    qputenv("ISC_PASSWORD", oldPassword);
    schema::DatabaseTool::setInstallation({});
    ASSERT_EQ(code, 0) << errText.toStdString();
    ASSERT_FALSE(password.isEmpty());
    EXPECT_FALSE(outText.contains(password));

    const QString role = QString::fromLatin1(schema::kAppRole);
    {
        fb::Attachment tec(db.paramsFor(QStringLiteral("TEC_UPS"), password, role));
        EXPECT_NO_THROW(schema::requireWorkAccess(tec));
        schematest::execute(tec, QStringLiteral("INSERT INTO B1 (ID, NOME) VALUES (GEN_ID(GEN_A1, 1), 'estação')"));
        EXPECT_EQ(schema::SchemaUpdater(tec).apply(schema::loadScripts(folder)), 0);

        // A script the database lacks: the technical account says who must act.
        schematest::writeScript(folder, QStringLiteral("0004_d.sql"), QStringLiteral("CREATE TABLE D1 (ID INTEGER);\n"));
        try {
            schema::SchemaUpdater(tec).apply(schema::loadScripts(folder));
            ADD_FAILURE() << "the technical account changed the schema";
        } catch (const schema::SchemaOutdatedError &e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("nolvex-db upgrade --host %1 --port %2 %3")
                                                 .arg(server.host).arg(server.port).arg(db.params().database)))
                << e.message().toStdString();
        }
        tec.detach();
    }

    // Without the role the same account is refused in words, before it
    // touches a table.
    schematest::execute(db.attachment(), QStringLiteral("REVOKE %1 FROM USER TEC_UPS").arg(role));
    fb::Attachment semPapel(db.paramsFor(QStringLiteral("TEC_UPS"), password, role));
    try {
        schema::requireWorkAccess(semPapel);
        ADD_FAILURE() << "an account without the role was let in";
    } catch (const schema::AccountRefusedError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("TEC_UPS"))) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(role));
    }
    // Had it gone on, the server's refusal names the table in Portuguese.
    try {
        schematest::scalar(semPapel, QStringLiteral("SELECT COUNT(*) FROM B1"));
        ADD_FAILURE() << "read without a right";
    } catch (const fb::DatabaseError &e) {
        EXPECT_TRUE(e.isPermissionDenied());
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Sem permissão de leitura (SELECT) na tabela B1")))
            << e.message().toStdString();
    }
    semPapel.detach();
}
