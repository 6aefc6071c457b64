#include "platform/firebird/Attachment.h"
#include "platform/firebird/DatabaseError.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/schema/DatabaseAccess.h"
#include "platform/schema/DatabaseTool.h"
#include "platform/schema/SchemaUpdater.h"

#include "SchemaTestSupport.h"
#include "support/TempDatabase.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace nx;

namespace {

class SchemaUpdaterTest : public ::testing::Test {
protected:
    SchemaUpdaterTest() : dir(temp.folder()), db(temp.attachment()) {}

    QVariant scalar(const QString &sql) { return schematest::scalar(db, sql); }
    static void writeScript(const QString &folder, const QString &name, const QString &text)
    {
        schematest::writeScript(folder, name, text);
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

// Two parts of the system may create the same shared table and each add the
// columns it reads, in either order; a name that is no plain identifier is
// refused before any statement is built from it.
TEST_F(SchemaUpdaterTest, SharedTablesAndColumnsAreCreatedOnlyWhenMissing)
{
    schema::SchemaUpdater(db).upgrade();
    const QStringList passos = {
        QStringLiteral("EXECUTE PROCEDURE SYS_CRIA_TABELA('COMPARTILHADA', 'ID INTEGER NOT NULL PRIMARY KEY')"),
        QStringLiteral("EXECUTE PROCEDURE SYS_ADICIONA_COLUNA('COMPARTILHADA', 'NOME', 'VARCHAR(30)')"),
        // The other part, later: the same table and column, and one more.
        QStringLiteral("EXECUTE PROCEDURE SYS_CRIA_TABELA('COMPARTILHADA', 'ID INTEGER NOT NULL PRIMARY KEY, X INTEGER')"),
        QStringLiteral("EXECUTE PROCEDURE SYS_ADICIONA_COLUNA('COMPARTILHADA', 'NOME', 'VARCHAR(60)')"),
        QStringLiteral("EXECUTE PROCEDURE SYS_ADICIONA_COLUNA('COMPARTILHADA', 'VALOR', 'NUMERIC(18,2)')"),
        QStringLiteral("EXECUTE PROCEDURE SYS_CRIA_GERADOR('GEN_COMPARTILHADA')"),
        QStringLiteral("EXECUTE PROCEDURE SYS_CRIA_GERADOR('GEN_COMPARTILHADA')"),
    };
    for (const QString &passo : passos) {
        fb::Transaction tr(db);
        tr.start();
        fb::Statement(tr, passo).execute(tr);
        tr.commit();
    }
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'COMPARTILHADA'")).toInt(), 3);
    EXPECT_EQ(scalar(QStringLiteral("SELECT F.RDB$CHARACTER_LENGTH FROM RDB$RELATION_FIELDS R JOIN RDB$FIELDS F "
                                    "ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE WHERE R.RDB$RELATION_NAME = 'COMPARTILHADA' "
                                    "AND R.RDB$FIELD_NAME = 'NOME'")).toInt(), 30);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = 'GEN_COMPARTILHADA'")).toInt(), 1);

    for (const QString &mau : {QStringLiteral("EXECUTE PROCEDURE SYS_CRIA_TABELA('X (ID INTEGER); DROP TABLE COMPARTILHADA', 'ID INTEGER')"),
                               QStringLiteral("EXECUTE PROCEDURE SYS_ADICIONA_COLUNA('COMPARTILHADA', 'A B', 'INTEGER')"),
                               QStringLiteral("EXECUTE PROCEDURE SYS_CRIA_GERADOR('gen_minusculo')")}) {
        fb::Transaction tr(db);
        tr.start();
        EXPECT_THROW(fb::Statement(tr, mau).execute(tr), fb::DatabaseError) << mau.toStdString();
        tr.rollback();
    }
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'COMPARTILHADA'")).toInt(), 1);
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

// Number ranges belong to parts of the system: a script added later to a
// lower range still reaches a database that holds higher numbers.
TEST_F(SchemaUpdaterTest, ScriptNumberedBelowAppliedOnesStillRuns)
{
    const QString folder = dir.filePath(QStringLiteral("faixas"));
    writeScript(folder, QStringLiteral("0001_a.sql"), QStringLiteral("CREATE TABLE T1 (ID INTEGER);\n"));
    writeScript(folder, QStringLiteral("0003_c.sql"), QStringLiteral("CREATE TABLE T3 (ID INTEGER);\n"));
    schema::SchemaUpdater updater(db);
    EXPECT_EQ(updater.apply(schema::loadScripts(folder)), 2);

    writeScript(folder, QStringLiteral("0002_b.sql"), QStringLiteral("CREATE TABLE T2 (ID INTEGER);\n"));
    const auto pending = updater.pending(schema::loadScripts(folder));
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending.front().version, 2);
    EXPECT_EQ(updater.apply(schema::loadScripts(folder)), 1);
    EXPECT_EQ(updater.apply(schema::loadScripts(folder)), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'T2'")).toInt(), 1);
    EXPECT_EQ(updater.currentVersion(), 3);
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

    // A database missing a script below its highest number is not current.
    {
        fb::ConnectParams params;
        params.database = path;
        params.user = QStringLiteral("SYSDBA");
        fb::Attachment db(params);
        fb::Transaction tr(db);
        tr.start();
        fb::Statement(tr, QStringLiteral("DELETE FROM SYS_VERSAO_SCHEMA WHERE TIPO = 'M' AND VERSAO = 1")).execute(tr);
        tr.commit();
    }
    outText.clear();
    EXPECT_EQ(schema::DatabaseTool::run({QStringLiteral("version"), path}, out, err), 3);
    EXPECT_TRUE(outText.contains(QStringLiteral("1 script(s) pendente(s)"))) << outText.toStdString();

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

TEST_F(SchemaUpdaterTest, HalfAppliedScriptIsResumedNotStartedOver)
{
    schematest::checkResume(db, dir.filePath(QStringLiteral("resume")));
}

TEST_F(SchemaUpdaterTest, ScriptsNumberedBelowTheHighestAppliedStillRun)
{
    // Branches merged after a release bring scripts with lower numbers.
    const QString folder = dir.filePath(QStringLiteral("merged"));
    writeScript(folder, QStringLiteral("0001_a.sql"), QStringLiteral("CREATE TABLE M1 (ID INTEGER);"));
    writeScript(folder, QStringLiteral("0005_c.sql"), QStringLiteral("CREATE TABLE M5 (ID INTEGER);"));
    schema::SchemaUpdater updater(db);
    EXPECT_EQ(updater.apply(schema::loadScripts(folder)), 2);
    writeScript(folder, QStringLiteral("0003_b.sql"), QStringLiteral("CREATE TABLE M3 (ID INTEGER);"));
    const auto todo = updater.pending(schema::loadScripts(folder));
    ASSERT_EQ(todo.size(), 1u);
    EXPECT_EQ(todo.front().version, 3);
    EXPECT_EQ(updater.apply(schema::loadScripts(folder)), 1);
    EXPECT_EQ(updater.currentVersion(), 5);
}

TEST_F(SchemaUpdaterTest, TheRoleHoldsItsRightsOnWhatEveryScriptCreated)
{
    schema::SchemaUpdater updater(db);
    updater.upgrade();
    const QString folder = dir.filePath(QStringLiteral("later"));
    writeScript(folder, QStringLiteral("9001_novos.sql"),
                QStringLiteral("CREATE TABLE NOVA (ID INTEGER);\n"
                               "CREATE VIEW V_NOVA AS SELECT ID FROM NOVA;\n"
                               "CREATE SEQUENCE GEN_NOVA;\n"
                               "CREATE EXCEPTION E_NOVA 'x';\n"
                               "SET TERM ^;\n"
                               "CREATE PROCEDURE P_NOVA AS BEGIN END^\n"
                               "CREATE FUNCTION F_NOVA RETURNS INTEGER AS BEGIN RETURN 1; END^\n"
                               "SET TERM ;^\n"));
    updater.apply(schema::loadScripts(folder), schema::ScriptKind::Demo);

    // Objects of each kind that lack a right the role needs; none may.
    const QString role = QString::fromLatin1(schema::kAppRole);
    struct Kind { const char *what; QString sql; };
    const auto lacking = [&](const char *catalogue, const char *nameColumn, int objectType, const char *privilege,
                             const char *extra) {
        return QStringLiteral("SELECT LIST(TRIM(O.%2)) FROM %1 O WHERE COALESCE(O.RDB$SYSTEM_FLAG, 0) = 0 %5 "
                              "AND NOT EXISTS (SELECT 1 FROM RDB$USER_PRIVILEGES P WHERE P.RDB$USER = '%6' "
                              "AND P.RDB$RELATION_NAME = O.%2 AND P.RDB$OBJECT_TYPE = %3 AND P.RDB$PRIVILEGE = '%4')")
            .arg(QLatin1String(catalogue), QLatin1String(nameColumn)).arg(objectType)
            .arg(QLatin1String(privilege), QLatin1String(extra), role);
    };
    const Kind kinds[] = {
        {"read", lacking("RDB$RELATIONS", "RDB$RELATION_NAME", 0, "S", "")},
        {"insert", lacking("RDB$RELATIONS", "RDB$RELATION_NAME", 0, "I", "AND O.RDB$RELATION_NAME NOT STARTING WITH 'SYS_VERSAO_SCHEMA'")},
        {"update", lacking("RDB$RELATIONS", "RDB$RELATION_NAME", 0, "U", "AND O.RDB$RELATION_NAME NOT STARTING WITH 'SYS_VERSAO_SCHEMA'")},
        {"delete", lacking("RDB$RELATIONS", "RDB$RELATION_NAME", 0, "D", "AND O.RDB$RELATION_NAME NOT STARTING WITH 'SYS_VERSAO_SCHEMA'")},
        {"procedure", lacking("RDB$PROCEDURES", "RDB$PROCEDURE_NAME", 5, "X", "AND O.RDB$PACKAGE_NAME IS NULL")},
        {"function", lacking("RDB$FUNCTIONS", "RDB$FUNCTION_NAME", 15, "X", "AND O.RDB$PACKAGE_NAME IS NULL")},
        {"package", lacking("RDB$PACKAGES", "RDB$PACKAGE_NAME", 18, "X", "")},
        {"generator", lacking("RDB$GENERATORS", "RDB$GENERATOR_NAME", 14, "G", "")},
        {"exception", lacking("RDB$EXCEPTIONS", "RDB$EXCEPTION_NAME", 7, "G", "")},
    };
    for (const Kind &k : kinds) {
        const QVariant missing = scalar(k.sql);
        // The updater's progress and lock tables are its own business.
        QStringList names = missing.toString().split(u',', Qt::SkipEmptyParts);
        names.removeAll(QStringLiteral("SYS_VERSAO_SCHEMA_PASSO"));
        names.removeAll(QStringLiteral("SYS_VERSAO_SCHEMA_TRAVA"));
        EXPECT_TRUE(names.isEmpty()) << k.what << ": " << names.join(u',').toStdString();
    }
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RDB$USER_PRIVILEGES WHERE RDB$USER = '%1' "
                                    "AND RDB$RELATION_NAME STARTING WITH 'SYS_VERSAO_SCHEMA_'").arg(role)).toInt(),
              0);
}

TEST_F(SchemaUpdaterTest, AccountsAreTestedBeforeTheyWorkOrUpgrade)
{
    // The embedded engine takes any user name, but grants and roles hold.
    std::vector<schema::Migration> scripts = schema::bundledScripts(schema::ScriptKind::Migration);
    const schema::Migration last = scripts.back();
    scripts.pop_back();
    schema::SchemaUpdater(db).apply(scripts);
    schematest::execute(db, QStringLiteral("GRANT %1 TO USER TECNICO").arg(QLatin1String(schema::kAppRole)));

    struct Case { const char *user; bool withRole; bool works; bool upgrades; };
    const Case cases[] = {
        {"SYSDBA", false, true, true},
        {"TECNICO", true, true, false},
        {"TECNICO", false, false, false},
        {"OUTRO", true, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.user) + (c.withRole ? " with the role" : " without a role"));
        fb::ConnectParams p = temp.params();
        p.user = QString::fromLatin1(c.user);
        p.role = c.withRole ? QString::fromLatin1(schema::kAppRole) : QString();
        fb::Attachment att(p);
        const schema::AccountInfo info = schema::inspectAccount(att);
        EXPECT_EQ(info.mayChangeSchema(), c.upgrades);
        if (c.works) {
            EXPECT_NO_THROW(schema::requireWorkAccess(att));
        } else {
            try {
                schema::requireWorkAccess(att);
                ADD_FAILURE() << "refusal expected";
            } catch (const schema::AccountRefusedError &e) {
                EXPECT_TRUE(e.message().contains(QStringLiteral("nolvex-db conta --usuario %1").arg(QLatin1String(c.user))))
                    << e.message().toStdString();
            }
        }
        if (!c.works) {
            EXPECT_THROW(schema::SchemaUpdater(att).upgrade(), schema::AccountRefusedError);
        } else if (!c.upgrades) {
            try {
                schema::SchemaUpdater(att).upgrade();
                ADD_FAILURE() << "an account that may not change the schema upgraded it";
            } catch (const schema::SchemaOutdatedError &e) {
                EXPECT_TRUE(e.message().contains(QStringLiteral("deve ser atualizado pelo administrador")));
                EXPECT_TRUE(e.message().contains(QStringLiteral("nolvex-db upgrade ") + temp.path())) << e.message().toStdString();
                EXPECT_TRUE(e.message().contains(QStringLiteral("versão do programa: %1").arg(last.version)));
            }
        }
        att.detach();
    }
    EXPECT_EQ(schema::SchemaUpdater(db).pending(schema::bundledScripts(schema::ScriptKind::Migration)).size(), 1u);

    // Up to date, the technical account passes the same check without a word.
    EXPECT_EQ(schema::SchemaUpdater(db).upgrade(), 1);
    fb::ConnectParams p = temp.params();
    p.user = QStringLiteral("TECNICO");
    p.role = QString::fromLatin1(schema::kAppRole);
    fb::Attachment tecnico(p);
    EXPECT_EQ(schema::SchemaUpdater(tecnico).upgrade(), 0);
    // It writes the program's tables, draws keys and runs its procedures
    // through the role.
    schematest::execute(tecnico, QStringLiteral("INSERT INTO FERIADO (ID, DIA, MES, ANO, DESCRICAO, TIPO) "
                                                "VALUES (GEN_ID(GEN_FERIADO_ID, 1), 1, 1, 2026, 'Ano novo', 1)"));
    EXPECT_EQ(schematest::scalar(tecnico, QStringLiteral("SELECT RESULT FROM SP_GET_GENERATOR('GEN_FERIADO_ID')")).toInt(), 2);
}
