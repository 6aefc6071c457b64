// Databases that start from a schema are copies of one template per schema.
#include "support/Sql.h"
#include "support/TempDatabase.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using nx::fb::Attachment;
using nx::test::TempDatabase;

namespace {

// Points the templates at a folder of the test for its lifetime.
class TemplateFolder {
public:
    TemplateFolder() : m_previous(qgetenv("NX_TEST_TEMPLATE_DIR"))
    {
        qputenv("NX_TEST_TEMPLATE_DIR", m_dir.path().toUtf8());
    }
    ~TemplateFolder()
    {
        if (m_previous.isNull())
            qunsetenv("NX_TEST_TEMPLATE_DIR");
        else
            qputenv("NX_TEST_TEMPLATE_DIR", m_previous);
    }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
};

// A schema of one table, under a name no other test uses; `builds` counts
// how often it is built.
TempDatabase::Schema countedSchema(std::atomic<int> &builds, const QString &table = QStringLiteral("T"))
{
    return {QStringLiteral("counted-") + QUuid::createUuid().toString(QUuid::Id128), [&builds, table](Attachment &att) {
                ++builds;
                nx::test::execute(att, {QStringLiteral("create table %1 (A integer)").arg(table)});
                nx::test::execute(att, {QStringLiteral("insert into %1 values (7)").arg(table)});
            }};
}

TempDatabase::Options from(const TempDatabase::Schema &schema)
{
    TempDatabase::Options options;
    options.schema = schema;
    return options;
}

TEST(TempDatabaseTemplate, OneBuildServesIndependentCopiesThatRunTheirOwnHook)
{
    TemplateFolder folder;
    std::atomic<int> builds = 0;
    const TempDatabase::Schema schema = countedSchema(builds);
    TempDatabase::Options options = from(schema);
    int hooks = 0;
    options.afterCreate = [&hooks](Attachment &) { ++hooks; };

    TempDatabase first(options);
    TempDatabase second(options);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(hooks, 2);
    EXPECT_NE(first.path(), second.path());
    EXPECT_EQ(QFileInfo(TempDatabase::templateFile(schema, options)).absolutePath(), QDir(folder.path()).absolutePath());

    nx::test::execute(first.attachment(), {QStringLiteral("update T set A = 8")});
    EXPECT_EQ(nx::test::firstValue(first.attachment(), QStringLiteral("select A from T")).toInt(), 8);
    EXPECT_EQ(nx::test::firstValue(second.attachment(), QStringLiteral("select A from T")).toInt(), 7);
    // A database made later still starts from the untouched template.
    TempDatabase third(options);
    EXPECT_EQ(nx::test::firstValue(third.attachment(), QStringLiteral("select A from T")).toInt(), 7);
    EXPECT_EQ(builds, 1);
}

TEST(TempDatabaseTemplate, EachSchemaAndCreateOptionGetsItsOwnTemplate)
{
    TemplateFolder folder;
    std::atomic<int> builds = 0;
    const TempDatabase::Schema a = countedSchema(builds, QStringLiteral("TA"));
    const TempDatabase::Schema b = countedSchema(builds, QStringLiteral("TB"));
    TempDatabase::Options otherPages = from(a);
    otherPages.create.pageSize = 16384;

    TempDatabase fromA(from(a));
    TempDatabase fromB(from(b));
    TempDatabase fromAWithOtherPages(otherPages);
    EXPECT_EQ(builds, 3);
    EXPECT_EQ(nx::test::firstValue(fromB.attachment(), QStringLiteral("select count(*) from RDB$RELATIONS where "
                                                                     "RDB$RELATION_NAME = 'TA'"))
                  .toInt(),
              0);
    EXPECT_EQ(nx::test::firstValue(fromAWithOtherPages.attachment(), QStringLiteral("select MON$PAGE_SIZE from MON$DATABASE"))
                  .toInt(),
              16384);
}

TEST(TempDatabaseTemplate, ConcurrentFirstUsesBuildItOnce)
{
    TemplateFolder folder;
    std::atomic<int> builds = 0;
    TempDatabase::Schema schema = countedSchema(builds);
    const TempDatabase::Hook build = schema.build;
    // Slow enough that every thread asks while the first one is building.
    schema.build = [build](Attachment &att) {
        QThread::msleep(300);
        build(att);
    };
    std::atomic<int> copiesWithTheRow = 0;
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([&] {
            TempDatabase db(from(schema));
            if (nx::test::firstValue(db.attachment(), QStringLiteral("select A from T")).toInt() == 7)
                ++copiesWithTheRow;
        });
    for (std::thread &t : threads)
        t.join();
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(copiesWithTheRow, 4);
}

TEST(TempDatabaseTemplate, AFailedBuildLeavesNoTemplateBehind)
{
    TemplateFolder folder;
    TempDatabase::Schema failing{QStringLiteral("failing"), [](Attachment &att) {
                                     nx::test::execute(att, {QStringLiteral("create table T (A integer)")});
                                     throw std::runtime_error("migration failed");
                                 }};
    EXPECT_THROW(TempDatabase db(from(failing)), std::runtime_error);
    EXPECT_EQ(QDir(folder.path()).entryList({QStringLiteral("*.fdb*")}, QDir::Files), QStringList());

    std::atomic<int> builds = 0;
    TempDatabase::Schema fixed = countedSchema(builds);
    fixed.name = failing.name;
    TempDatabase db(from(fixed));
    EXPECT_EQ(builds, 1);
}

} // namespace
