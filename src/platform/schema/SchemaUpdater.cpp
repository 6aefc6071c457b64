#include "platform/schema/SchemaUpdater.h"

#include "platform/firebird/Attachment.h"
#include "platform/firebird/DatabaseError.h"
#include "platform/firebird/SqlScript.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/schema/DatabaseAccess.h"
#include "platform/schema/SchemaSql.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QSysInfo>

#include <optional>

#include <set>

namespace nx::schema {

namespace {

const char *kindCode(ScriptKind kind)
{
    return kind == ScriptKind::Demo ? "D" : "M";
}

nx::fb::Value kindValue(ScriptKind kind)
{
    return QString::fromLatin1(kindCode(kind));
}

struct BookkeepingTable {
    const char *name;
    const char *ddl;
};

// The updater's own tables; the role reads only the first.
constexpr BookkeepingTable kBookkeeping[] = {
    {"SYS_VERSAO_SCHEMA", "CREATE TABLE SYS_VERSAO_SCHEMA (\n"
                          "  TIPO CHAR(1) NOT NULL,\n"
                          "  VERSAO INTEGER NOT NULL,\n"
                          "  NOME VARCHAR(200) NOT NULL,\n"
                          "  APLICADA_EM TIMESTAMP DEFAULT CURRENT_TIMESTAMP NOT NULL,\n"
                          "  CONSTRAINT PK_SYS_VERSAO_SCHEMA PRIMARY KEY (TIPO, VERSAO))"},
    {"SYS_VERSAO_SCHEMA_PASSO", "CREATE TABLE SYS_VERSAO_SCHEMA_PASSO (\n"
                                "  TIPO CHAR(1) NOT NULL,\n"
                                "  VERSAO INTEGER NOT NULL,\n"
                                "  PASSO INTEGER NOT NULL,\n"
                                "  RESUMO CHAR(40) NOT NULL,\n"
                                "  CONSTRAINT PK_SYS_VERSAO_SCHEMA_PASSO PRIMARY KEY (TIPO, VERSAO))"},
    {"SYS_VERSAO_SCHEMA_TRAVA", "CREATE TABLE SYS_VERSAO_SCHEMA_TRAVA (\n"
                                "  ID INTEGER NOT NULL PRIMARY KEY,\n"
                                "  ESTACAO VARCHAR(200),\n"
                                "  INICIO TIMESTAMP)"},
};

// What the role is granted, per kind of object: routines and packages are
// executed, generators and exceptions used.
struct RoutineGrant {
    const char *catalogue;
    const char *nameColumn;
    const char *condition; // more of the WHERE clause
    int objectType;        // RDB$USER_PRIVILEGES.RDB$OBJECT_TYPE
    char privilege;        // RDB$USER_PRIVILEGES.RDB$PRIVILEGE
    const char *grant;     // what precedes the quoted name
};

constexpr RoutineGrant kRoutineGrants[] = {
    {"RDB$PROCEDURES", "RDB$PROCEDURE_NAME", "AND X.RDB$PACKAGE_NAME IS NULL", 5, 'X', "EXECUTE ON PROCEDURE"},
    {"RDB$FUNCTIONS", "RDB$FUNCTION_NAME", "AND X.RDB$PACKAGE_NAME IS NULL AND COALESCE(X.RDB$LEGACY_FLAG, 0) = 0", 15,
     'X', "EXECUTE ON FUNCTION"},
    {"RDB$PACKAGES", "RDB$PACKAGE_NAME", "", 18, 'X', "EXECUTE ON PACKAGE"},
    {"RDB$GENERATORS", "RDB$GENERATOR_NAME", "", 14, 'G', "USAGE ON SEQUENCE"},
    {"RDB$EXCEPTIONS", "RDB$EXCEPTION_NAME", "", 7, 'G', "USAGE ON EXCEPTION"},
};

// One loop of the block: every object of the kind without the right gets it.
QString grantLoop(const QString &select, const QString &grant)
{
    return QStringLiteral("  FOR %1\n      INTO :NOME DO\n"
                          "    EXECUTE STATEMENT 'GRANT %2 \"' || REPLACE(NOME, '\"', '\"\"') || '\" TO ROLE @ROLE@';\n")
        .arg(select, grant);
}

// Grants the role, object by object, what it lacks: data rights on tables
// and views (not on the updater's own tables), and the rights above. Names
// come from the catalogue and are quoted as identifiers.
QString completeRoleBlock()
{
    static const QString block = [] {
        QString b = QStringLiteral("EXECUTE BLOCK AS\n"
                                   "  DECLARE NOME VARCHAR(63) CHARACTER SET UNICODE_FSS;\n"
                                   "BEGIN\n"
                                   "  IF (NOT EXISTS (SELECT 1 FROM RDB$ROLES WHERE RDB$ROLE_NAME = '@ROLE@')) THEN EXIT;\n");
        b += grantLoop(QStringLiteral("SELECT TRIM(R.RDB$RELATION_NAME) FROM RDB$RELATIONS R\n"
                                      "      WHERE COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0\n"
                                      "        AND R.RDB$RELATION_NAME NOT STARTING WITH 'SYS_VERSAO_SCHEMA'\n"
                                      "        AND (SELECT COUNT(DISTINCT P.RDB$PRIVILEGE) FROM RDB$USER_PRIVILEGES P\n"
                                      "             WHERE P.RDB$USER = '@ROLE@' AND P.RDB$USER_TYPE = 13\n"
                                      "               AND P.RDB$RELATION_NAME = R.RDB$RELATION_NAME AND P.RDB$FIELD_NAME IS NULL\n"
                                      "               AND P.RDB$PRIVILEGE IN ('S', 'I', 'U', 'D')) < 4"),
                       QStringLiteral("SELECT, INSERT, UPDATE, DELETE ON"));
        for (const RoutineGrant &g : kRoutineGrants) {
            b += grantLoop(QStringLiteral("SELECT TRIM(X.%2) FROM %1 X\n"
                                          "      WHERE COALESCE(X.RDB$SYSTEM_FLAG, 0) = 0 %3\n"
                                          "        AND NOT EXISTS (SELECT 1 FROM RDB$USER_PRIVILEGES P\n"
                                          "             WHERE P.RDB$USER = '@ROLE@' AND P.RDB$USER_TYPE = 13\n"
                                          "               AND P.RDB$RELATION_NAME = X.%2 AND P.RDB$OBJECT_TYPE = %4\n"
                                          "               AND P.RDB$PRIVILEGE = '%5')")
                               .arg(QLatin1String(g.catalogue), QLatin1String(g.nameColumn), QLatin1String(g.condition))
                               .arg(g.objectType)
                               .arg(QLatin1Char(g.privilege)),
                           QLatin1String(g.grant));
        }
        b += QStringLiteral("END");
        return b.replace(QStringLiteral("@ROLE@"), QLatin1String(kAppRole));
    }();
    return block;
}

// The digest of a script's first statements: each step hashes the previous
// digest with the next statement, so a resumed script can prove that what
// already ran is what it would run now.
QByteArray nextDigest(const QByteArray &previous, const QString &statement)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(previous);
    hash.addData(statement.toUtf8());
    return hash.result().toHex();
}

struct AppliedPart {
    int step = 0;
    QByteArray digest;
};

// A transaction that holds the single row of the lock table until the
// upgrade ends; rolled back (and so released) if the upgrade fails.
class UpgradeLock {
public:
    explicit UpgradeLock(nx::fb::Attachment &attachment) : m_tr(attachment)
    {
        m_tr.start();
        try {
            nx::fb::Statement st(m_tr, QStringLiteral("UPDATE OR INSERT INTO SYS_VERSAO_SCHEMA_TRAVA (ID, ESTACAO, INICIO) "
                                                      "VALUES (1, :ESTACAO, CURRENT_TIMESTAMP) MATCHING (ID)"));
            st.setParam(QStringLiteral("ESTACAO"), QStringLiteral("%1 (processo %2)")
                                                       .arg(QSysInfo::machineHostName())
                                                       .arg(QCoreApplication::applicationPid()));
            st.execute(m_tr);
        } catch (const nx::fb::DatabaseError &e) {
            if (e.isLockConflict() || e.isUniqueViolation())
                throw SchemaBusyError(
                    QStringLiteral("Outra atualização deste banco de dados está em andamento.\n"
                                   "Aguarde que ela termine e tente novamente."));
            throw;
        }
    }
    void release() { m_tr.commit(); }

private:
    nx::fb::Transaction m_tr;
};

} // namespace

std::vector<Migration> loadScripts(const QString &folder)
{
    static const QRegularExpression kName(QStringLiteral("^(\\d+)_([^.]+)\\.sql$"));
    std::vector<Migration> scripts;
    const QDir dir(folder);
    const QStringList files = dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    for (const QString &file : files) {
        const auto match = kName.match(file);
        if (!match.hasMatch())
            throw MigrationError(QStringLiteral("Script sem número de versão: %1").arg(file), 0, 0);
        QFile f(dir.filePath(file));
        if (!f.open(QIODevice::ReadOnly))
            throw MigrationError(QStringLiteral("Não foi possível ler o script %1").arg(file), 0, 0);
        scripts.push_back({match.captured(1).toInt(), file.chopped(4), QString::fromUtf8(f.readAll())});
    }
    std::sort(scripts.begin(), scripts.end(), [](const Migration &a, const Migration &b) { return a.version < b.version; });
    for (std::size_t i = 1; i < scripts.size(); ++i) {
        if (scripts[i].version == scripts[i - 1].version)
            throw MigrationError(QStringLiteral("Dois scripts com a versão %1: %2 e %3")
                                     .arg(scripts[i].version)
                                     .arg(scripts[i - 1].name, scripts[i].name),
                                 scripts[i].version, 0);
    }
    return scripts;
}

std::vector<Migration> bundledScripts(ScriptKind kind)
{
    return loadScripts(kind == ScriptKind::Demo ? QStringLiteral(":/db/demo") : QStringLiteral(":/db/migrations"));
}

SchemaUpdater::SchemaUpdater(nx::fb::Attachment &attachment) : m_attachment(attachment) {}

void SchemaUpdater::ensureBookkeeping()
{
    // Two stations may get here together: the second waits for the first
    // one's creation and then finds the table there.
    nx::fb::TransactionOptions waiting;
    waiting.lockWait = nx::fb::LockWait::Wait;
    waiting.lockTimeout = 60;
    for (const BookkeepingTable &t : kBookkeeping) {
        const QString name = QString::fromLatin1(t.name);
        if (sql::tableExists(m_attachment, name))
            continue;
        try {
            sql::runCommitted(m_attachment, QString::fromLatin1(t.ddl), {}, waiting);
        } catch (const nx::fb::DatabaseError &) {
            if (!sql::tableExists(m_attachment, name))
                throw;
        }
    }
}

int SchemaUpdater::currentVersion(ScriptKind kind)
{
    if (!sql::tableExists(m_attachment, QStringLiteral("SYS_VERSAO_SCHEMA")))
        return 0;
    const auto row = sql::firstRow(m_attachment,
                                   QStringLiteral("SELECT MAX(VERSAO) FROM SYS_VERSAO_SCHEMA WHERE TIPO = :TIPO"),
                                   {{QStringLiteral("TIPO"), kindValue(kind)}});
    return row.empty() || row.front().isNull() ? 0 : row.front().toInt();
}

// Each number range belongs to one part of the system, so a script can come
// later than scripts with higher numbers: what counts is whether it was
// recorded, not the highest number applied.
std::vector<Migration> SchemaUpdater::pending(const std::vector<Migration> &scripts, ScriptKind kind)
{
    QSet<int> applied;
    if (sql::tableExists(m_attachment, QStringLiteral("SYS_VERSAO_SCHEMA"))) {
        nx::fb::Transaction tr(m_attachment, nx::fb::TransactionOptions::readOnlyCommitted());
        tr.start();
        nx::fb::Statement st(tr, QStringLiteral("SELECT VERSAO FROM SYS_VERSAO_SCHEMA WHERE TIPO = :TIPO"));
        st.setParam(QStringLiteral("TIPO"), kindValue(kind));
        st.openCursor(tr);
        while (st.fetch())
            applied.insert(st.value(0).toInt());
        st.closeCursor();
        tr.commit();
    }
    std::vector<Migration> result;
    for (const Migration &m : scripts) {
        if (!applied.contains(m.version))
            result.push_back(m);
    }
    return result;
}

void SchemaUpdater::completeAppRole()
{
    sql::runCommitted(m_attachment, completeRoleBlock());
}

void SchemaUpdater::applyOne(const Migration &migration, ScriptKind kind)
{
    const sql::Params key{{QStringLiteral("TIPO"), kindValue(kind)}, {QStringLiteral("VERSAO"), migration.version}};
    const std::vector<nx::fb::ScriptStatement> statements = nx::fb::splitScript(migration.script);

    std::optional<AppliedPart> resumed;
    const auto row = sql::firstRow(m_attachment,
                                   QStringLiteral("SELECT PASSO, RESUMO FROM SYS_VERSAO_SCHEMA_PASSO "
                                                  "WHERE TIPO = :TIPO AND VERSAO = :VERSAO"),
                                   key);
    if (!row.empty())
        resumed = AppliedPart{row[0].toInt(), row[1].toString().trimmed().toLatin1()};

    QByteArray digest;
    std::size_t next = 0;
    if (resumed) {
        for (; next < statements.size() && int(next) < resumed->step; ++next)
            digest = nextDigest(digest, statements[next].sql);
        if (int(next) != resumed->step || digest != resumed->digest)
            throw MigrationError(
                QStringLiteral("O script %1 foi aplicado em parte (até o comando %2) e mudou desde então; "
                               "a atualização não pode continuar. Restaure a cópia de segurança do banco "
                               "ou volte ao script original.")
                    .arg(migration.name)
                    .arg(resumed->step),
                migration.version, 0);
    }

    for (; next < statements.size(); ++next) {
        const nx::fb::ScriptStatement &statement = statements[next];
        digest = nextDigest(digest, statement.sql);
        try {
            nx::fb::Transaction tr(m_attachment);
            tr.start();
            nx::fb::Statement(tr, statement.sql).run(tr);
            sql::Params progress = key;
            progress.emplace_back(QStringLiteral("PASSO"), int(next + 1));
            progress.emplace_back(QStringLiteral("RESUMO"), QString::fromLatin1(digest));
            nx::fb::Statement st(tr, QStringLiteral("UPDATE OR INSERT INTO SYS_VERSAO_SCHEMA_PASSO "
                                                    "(TIPO, VERSAO, PASSO, RESUMO) VALUES (:TIPO, :VERSAO, :PASSO, :RESUMO) "
                                                    "MATCHING (TIPO, VERSAO)"));
            for (const auto &[name, value] : progress)
                st.setParam(name, value);
            st.execute(tr);
            tr.commit();
        } catch (const nx::Exception &e) {
            throw MigrationError(QStringLiteral("Falha ao aplicar %1 (linha %2): %3\n"
                                                "Os comandos anteriores do script ficaram aplicados; a próxima "
                                                "atualização continua deste comando.")
                                     .arg(migration.name)
                                     .arg(statement.line)
                                     .arg(e.message()),
                                 migration.version, statement.line);
        }
    }

    completeAppRole();
    nx::fb::Transaction tr(m_attachment);
    tr.start();
    nx::fb::Statement record(tr, QStringLiteral("INSERT INTO SYS_VERSAO_SCHEMA (TIPO, VERSAO, NOME) VALUES (:TIPO, :VERSAO, :NOME)"));
    record.setParam(QStringLiteral("TIPO"), kindValue(kind));
    record.setParam(QStringLiteral("VERSAO"), migration.version);
    record.setParam(QStringLiteral("NOME"), migration.name);
    record.execute(tr);
    nx::fb::Statement done(tr, QStringLiteral("DELETE FROM SYS_VERSAO_SCHEMA_PASSO WHERE TIPO = :TIPO AND VERSAO = :VERSAO"));
    done.setParam(QStringLiteral("TIPO"), kindValue(kind));
    done.setParam(QStringLiteral("VERSAO"), migration.version);
    done.execute(tr);
    tr.commit();
}

int SchemaUpdater::apply(const std::vector<Migration> &scripts, ScriptKind kind, const Progress &progress)
{
    requireWorkAccess(m_attachment);
    if (pending(scripts, kind).empty())
        return 0;
    if (!inspectAccount(m_attachment).mayChangeSchema()) {
        throw SchemaOutdatedError(
            QStringLiteral("O banco de dados deve ser atualizado pelo administrador "
                           "(versão do banco: %1; versão do programa: %2).\n"
                           "O administrador deve executar:\n%3")
                .arg(currentVersion(kind))
                .arg(scripts.back().version)
                .arg(toolCommand(QStringLiteral("upgrade"), m_attachment.params())));
    }
    ensureBookkeeping();
    UpgradeLock lock(m_attachment);
    // What another station applied before this one got the lock is done.
    const std::vector<Migration> todo = pending(scripts, kind);
    for (const Migration &m : todo) {
        if (progress)
            progress(m);
        applyOne(m, kind);
    }
    lock.release();
    return int(todo.size());
}

int SchemaUpdater::upgrade(const Progress &progress)
{
    return apply(bundledScripts(ScriptKind::Migration), ScriptKind::Migration, progress);
}

int SchemaUpdater::loadDemoData(const Progress &progress)
{
    upgrade(progress);
    return apply(bundledScripts(ScriptKind::Demo), ScriptKind::Demo, progress);
}

} // namespace nx::schema
