#include "platform/firebird/Attachment.h"
#include "platform/firebird/DatabaseError.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/schema/DatabaseTool.h"
#include "platform/schema/SchemaUpdater.h"

#include "support/TempDatabase.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace nx;

namespace {

class SchemaUpdaterTest : public ::testing::Test {
protected:
    SchemaUpdaterTest() : dir(temp.folder()), db(temp.attachment()) {}

    QVariant scalar(const QString &sql)
    {
        fb::Transaction tr(db);
        tr.start();
        fb::Statement st(tr, sql);
        st.openCursor(tr);
        if (!st.fetch())
            return {};
        const fb::Value v = st.value(0);
        tr.commit();
        return v.isNull() ? QVariant() : QVariant(v.toString());
    }

    void writeScript(const QString &folder, const QString &name, const QString &text)
    {
        QDir().mkpath(folder);
        QFile f(folder + QLatin1Char('/') + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
    }

    test::TempDatabase temp;
    QDir dir;
    fb::Attachment &db;
};

} // namespace

TEST_F(SchemaUpdaterTest, UpgradeAppliesEveryBundledScriptOnce)
{
    schema::SchemaUpdater updater(db);
    EXPECT_EQ(updater.currentVersion(), 0);
    const auto scripts = schema::bundledScripts(schema::ScriptKind::Migration);
    ASSERT_FALSE(scripts.empty());

    EXPECT_EQ(updater.upgrade(), int(scripts.size()));
    EXPECT_EQ(updater.currentVersion(), scripts.back().version);
    EXPECT_EQ(updater.upgrade(), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM SYS_VERSAO_SCHEMA WHERE TIPO = 'M'")).toInt(),
              int(scripts.size()));
    // The domains the tables of the system are declared with.
    EXPECT_EQ(scalar(QStringLiteral("SELECT RDB$FIELD_SCALE FROM RDB$FIELDS WHERE RDB$FIELD_NAME = 'D_MONETARIO'")).toInt(), -2);
    EXPECT_EQ(scalar(QStringLiteral("SELECT RDB$FIELD_SCALE FROM RDB$FIELDS WHERE RDB$FIELD_NAME = 'D_QUANTIDADE'")).toInt(), -4);
}

TEST_F(SchemaUpdaterTest, BaseProceduresBehave)
{
    schema::SchemaUpdater(db).upgrade();
    writeScript(dir.filePath(QStringLiteral("gen")), QStringLiteral("0001_gen.sql"),
                QStringLiteral("CREATE SEQUENCE GEN_TESTE;"));
    schema::SchemaUpdater(db).apply(schema::loadScripts(dir.filePath(QStringLiteral("gen"))), schema::ScriptKind::Demo);

    EXPECT_EQ(scalar(QStringLiteral("SELECT RESULT FROM SP_GET_GENERATOR('GEN_TESTE')")).toInt(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT RESULT FROM SP_GET_GENERATOR('gen_teste')")).toInt(), 2);
    EXPECT_EQ(scalar(QStringLiteral("SELECT RESULT FROM SP_GET_GENERATOR_INT64('GEN_TESTE')")).toLongLong(), 3);

    // A name that is no generator, or that tries to smuggle SQL in, is refused
    // before any dynamic statement runs.
    for (const QString &name : {QStringLiteral("NAO_EXISTE"), QStringLiteral("GEN_TESTE\",1) FROM RDB$DATABASE --")}) {
        fb::Transaction tr(db);
        tr.start();
        fb::Statement st(tr, QStringLiteral("SELECT RESULT FROM SP_GET_GENERATOR(:N)"));
        st.setParam(QStringLiteral("N"), name);
        try {
            st.openCursor(tr);
            st.fetch();
            ADD_FAILURE() << "accepted " << name.toStdString();
        } catch (const fb::DatabaseError &e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("Gerador não encontrado"))) << e.message().toStdString();
        }
    }
    EXPECT_EQ(scalar(QStringLiteral("SELECT GEN_ID(GEN_TESTE, 0) FROM RDB$DATABASE")).toInt(), 3);

    fb::Transaction tr(db);
    tr.start();
    fb::Statement set(tr, QStringLiteral("EXECUTE PROCEDURE SP_SET_USUARIO_ID(:ID)"));
    set.setParam(QStringLiteral("ID"), 42);
    set.execute(tr);
    fb::Statement ctx(tr, QStringLiteral("EXECUTE PROCEDURE SP_SET_CONTEXT_INTEGER('USER_SESSION', 'CLIENTE_CONSUMIDOR', :V)"));
    ctx.setParam(QStringLiteral("V"), 7);
    ctx.execute(tr);
    fb::Statement get(tr, QStringLiteral("SELECT RDB$GET_CONTEXT('USER_SESSION', 'USUARIO_ID'), "
                                         "RDB$GET_CONTEXT('USER_SESSION', 'CLIENTE_CONSUMIDOR') FROM RDB$DATABASE"));
    get.openCursor(tr);
    ASSERT_TRUE(get.fetch());
    EXPECT_EQ(get.value(0).toString(), QStringLiteral("42"));
    EXPECT_EQ(get.value(1).toString(), QStringLiteral("7"));
}

TEST_F(SchemaUpdaterTest, FailedScriptIsNotRecordedAndNamesItsLine)
{
    const QString folder = dir.filePath(QStringLiteral("scripts"));
    writeScript(folder, QStringLiteral("0001_ok.sql"), QStringLiteral("CREATE TABLE T1 (ID INTEGER);\n"));
    writeScript(folder, QStringLiteral("0002_quebrado.sql"),
                QStringLiteral("-- comentário\nCREATE TABLE T2 (ID INTEGER);\n\nINSERT INTO NAO_EXISTE VALUES (1);\n"));
    schema::SchemaUpdater updater(db);
    try {
        updater.apply(schema::loadScripts(folder));
        ADD_FAILURE() << "the broken script was accepted";
    } catch (const schema::MigrationError &e) {
        EXPECT_EQ(e.version(), 2);
        EXPECT_EQ(e.line(), 4);
        EXPECT_TRUE(e.message().contains(QStringLiteral("0002_quebrado"))) << e.message().toStdString();
    }
    EXPECT_EQ(updater.currentVersion(), 1);
}

TEST_F(SchemaUpdaterTest, ScriptFolderErrors)
{
    const QString badName = dir.filePath(QStringLiteral("bad"));
    writeScript(badName, QStringLiteral("sem_numero.sql"), QStringLiteral("SELECT 1 FROM RDB$DATABASE;"));
    EXPECT_THROW(schema::loadScripts(badName), schema::MigrationError);

    const QString twice = dir.filePath(QStringLiteral("twice"));
    writeScript(twice, QStringLiteral("0003_a.sql"), QStringLiteral("SELECT 1 FROM RDB$DATABASE;"));
    writeScript(twice, QStringLiteral("003_b.sql"), QStringLiteral("SELECT 1 FROM RDB$DATABASE;"));
    EXPECT_THROW(schema::loadScripts(twice), schema::MigrationError);
}

TEST(DatabaseTool, CreatesUpgradesAndRefusesToOverwrite)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("novo.fdb"));
    QString outText, errText;
    QTextStream out(&outText), err(&errText);

    ASSERT_EQ(schema::DatabaseTool::run({QStringLiteral("create"), QStringLiteral("--demo"), path}, out, err), 0)
        << errText.toStdString();
    EXPECT_EQ(schema::DatabaseTool::run({QStringLiteral("version"), path}, out, err), 0) << errText.toStdString();
    EXPECT_EQ(schema::DatabaseTool::run({QStringLiteral("upgrade"), path}, out, err), 0);
    {
        // Filled without synchronous writes, handed over with them.
        fb::ConnectParams params;
        params.database = path;
        params.user = QStringLiteral("SYSDBA");
        fb::Attachment att(params);
        fb::Transaction tr(att);
        tr.start();
        fb::Statement st(tr, QStringLiteral("select MON$FORCED_WRITES from MON$DATABASE"));
        st.openCursor(tr);
        ASSERT_TRUE(st.fetch());
        EXPECT_EQ(st.value(0).toInt(), 1);
        tr.commit();
    }

    const QByteArray before = [&] {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    errText.clear();
    EXPECT_EQ(schema::DatabaseTool::run({QStringLiteral("create"), path}, out, err), 2);
    EXPECT_TRUE(errText.contains(QStringLiteral("já existe"))) << errText.toStdString();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
}

TEST(DatabaseTool, BadArgumentsGiveClearErrors)
{
    QTemporaryDir dir;
    struct Case { QStringList args; QString expected; };
    const Case cases[] = {
        {{}, QStringLiteral("Uso:")},
        {{QStringLiteral("apagar"), QStringLiteral("x.fdb")}, QStringLiteral("Comando desconhecido")},
        {{QStringLiteral("create")}, QStringLiteral("Informe o caminho")},
        {{QStringLiteral("create"), QStringLiteral("--port"), QStringLiteral("abc"), QStringLiteral("x.fdb")}, QStringLiteral("Porta inválida")},
        {{QStringLiteral("upgrade"), dir.filePath(QStringLiteral("nao/existe.fdb"))}, QString()},
    };
    for (const Case &c : cases) {
        QString outText, errText;
        QTextStream out(&outText), err(&errText);
        EXPECT_EQ(schema::DatabaseTool::run(c.args, out, err), 2) << c.args.join(u' ').toStdString();
        EXPECT_FALSE(errText.trimmed().isEmpty());
        if (!c.expected.isEmpty()) {
            EXPECT_TRUE(errText.contains(c.expected)) << errText.toStdString();
        }
    }
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("nao/existe.fdb"))));
}
