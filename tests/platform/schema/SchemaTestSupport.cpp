#include "SchemaTestSupport.h"

#include "platform/schema/SchemaUpdater.h"

namespace schematest {

// A script that fails half-way, completed by the next upgrade once what it
// needs exists; and a script whose applied part changed meanwhile, refused.
void checkResume(nx::fb::Attachment &db, const QString &folder)
{
    writeScript(folder, QStringLiteral("0001_base.sql"), QStringLiteral("CREATE TABLE R1 (ID INTEGER);\n"));
    writeScript(folder, QStringLiteral("0002_meio.sql"),
                QStringLiteral("CREATE TABLE R2 (ID INTEGER);\n"
                               "CREATE SEQUENCE GEN_R2;\n"
                               "INSERT INTO PRECISA (ID) VALUES (1);\n"
                               "CREATE TABLE R3 (ID INTEGER);\n"));
    nx::schema::SchemaUpdater updater(db);
    try {
        updater.apply(nx::schema::loadScripts(folder));
        FAIL() << "the script that needs PRECISA was applied";
    } catch (const nx::schema::MigrationError &e) {
        EXPECT_EQ(e.version(), 2);
        EXPECT_EQ(e.line(), 3);
        EXPECT_TRUE(e.message().contains(QStringLiteral("continua"))) << e.message().toStdString();
    }
    EXPECT_EQ(updater.pending(nx::schema::loadScripts(folder)).size(), 1u);

    // Started over, CREATE TABLE R2 would fail: it must resume at the INSERT.
    execute(db, QStringLiteral("CREATE TABLE PRECISA (ID INTEGER)"));
    EXPECT_EQ(updater.apply(nx::schema::loadScripts(folder)), 1);
    EXPECT_TRUE(updater.pending(nx::schema::loadScripts(folder)).empty());
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT COUNT(*) FROM PRECISA")).toInt(), 1);
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT COUNT(*) FROM R3")).toInt(), 0);
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT COUNT(*) FROM SYS_VERSAO_SCHEMA_PASSO")).toInt(), 0);

    // Half-applied again, then edited before the statements that ran.
    writeScript(folder, QStringLiteral("0003_mudou.sql"),
                QStringLiteral("CREATE TABLE R4 (ID INTEGER);\nINSERT INTO FALTA (ID) VALUES (1);\n"));
    EXPECT_THROW(updater.apply(nx::schema::loadScripts(folder)), nx::schema::MigrationError);
    writeScript(folder, QStringLiteral("0003_mudou.sql"),
                QStringLiteral("CREATE TABLE R5 (ID INTEGER);\nINSERT INTO FALTA (ID) VALUES (1);\n"));
    execute(db, QStringLiteral("CREATE TABLE FALTA (ID INTEGER)"));
    try {
        updater.apply(nx::schema::loadScripts(folder));
        FAIL() << "a changed half-applied script was resumed";
    } catch (const nx::schema::MigrationError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("0003_mudou"))) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("mudou desde então"))) << e.message().toStdString();
    }
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT COUNT(*) FROM FALTA")).toInt(), 0);
}

} // namespace schematest
