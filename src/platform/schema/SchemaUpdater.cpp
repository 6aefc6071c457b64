#include "platform/schema/SchemaUpdater.h"

#include "platform/firebird/Attachment.h"
#include "platform/firebird/DatabaseError.h"
#include "platform/firebird/SqlScript.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <set>

namespace nx::schema {

namespace {

const char *kindCode(ScriptKind kind)
{
    return kind == ScriptKind::Demo ? "D" : "M";
}

// One statement in a transaction of its own.
void runCommitted(nx::fb::Attachment &attachment, const QString &sql)
{
    nx::fb::Transaction tr(attachment);
    tr.start();
    nx::fb::Statement st(tr, sql);
    st.run(tr);
    tr.commit();
}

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

void SchemaUpdater::ensureVersionTable()
{
    nx::fb::Transaction tr(m_attachment, nx::fb::TransactionOptions::readOnlyCommitted());
    tr.start();
    nx::fb::Statement st(tr, QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'SYS_VERSAO_SCHEMA'"));
    st.openCursor(tr);
    st.fetch();
    const bool exists = st.value(0).toInt() > 0;
    st.closeCursor();
    tr.commit();
    if (exists)
        return;
    runCommitted(m_attachment, QStringLiteral("CREATE TABLE SYS_VERSAO_SCHEMA (\n"
                                              "  TIPO CHAR(1) NOT NULL,\n"
                                              "  VERSAO INTEGER NOT NULL,\n"
                                              "  NOME VARCHAR(200) NOT NULL,\n"
                                              "  APLICADA_EM TIMESTAMP DEFAULT CURRENT_TIMESTAMP NOT NULL,\n"
                                              "  CONSTRAINT PK_SYS_VERSAO_SCHEMA PRIMARY KEY (TIPO, VERSAO))"));
}

int SchemaUpdater::currentVersion(ScriptKind kind)
{
    ensureVersionTable();
    nx::fb::Transaction tr(m_attachment, nx::fb::TransactionOptions::readOnlyCommitted());
    tr.start();
    nx::fb::Statement st(tr, QStringLiteral("SELECT MAX(VERSAO) FROM SYS_VERSAO_SCHEMA WHERE TIPO = :TIPO"));
    st.setParam(QStringLiteral("TIPO"), QString::fromLatin1(kindCode(kind)));
    st.openCursor(tr);
    st.fetch();
    const int version = st.isNull(0) ? 0 : st.value(0).toInt();
    st.closeCursor();
    tr.commit();
    return version;
}

// Each number range belongs to one part of the system, so a script can come
// later than scripts with higher numbers: what counts is whether it was
// recorded, not the highest number applied.
std::vector<Migration> SchemaUpdater::pending(const std::vector<Migration> &scripts, ScriptKind kind)
{
    ensureVersionTable();
    std::set<int> applied;
    nx::fb::Transaction tr(m_attachment, nx::fb::TransactionOptions::readOnlyCommitted());
    tr.start();
    nx::fb::Statement st(tr, QStringLiteral("SELECT VERSAO FROM SYS_VERSAO_SCHEMA WHERE TIPO = :TIPO"));
    st.setParam(QStringLiteral("TIPO"), QString::fromLatin1(kindCode(kind)));
    st.openCursor(tr);
    while (st.fetch())
        applied.insert(st.value(0).toInt());
    st.closeCursor();
    tr.commit();

    std::vector<Migration> result;
    for (const Migration &m : scripts) {
        if (!applied.count(m.version))
            result.push_back(m);
    }
    return result;
}

void SchemaUpdater::applyOne(const Migration &migration, ScriptKind kind)
{
    for (const nx::fb::ScriptStatement &statement : nx::fb::splitScript(migration.script)) {
        try {
            runCommitted(m_attachment, statement.sql);
        } catch (const nx::Exception &e) {
            throw MigrationError(QStringLiteral("Falha ao aplicar %1 (linha %2): %3")
                                     .arg(migration.name)
                                     .arg(statement.line)
                                     .arg(e.message()),
                                 migration.version, statement.line);
        }
    }
    nx::fb::Transaction tr(m_attachment);
    tr.start();
    nx::fb::Statement st(tr, QStringLiteral("INSERT INTO SYS_VERSAO_SCHEMA (TIPO, VERSAO, NOME) VALUES (:TIPO, :VERSAO, :NOME)"));
    st.setParam(QStringLiteral("TIPO"), QString::fromLatin1(kindCode(kind)));
    st.setParam(QStringLiteral("VERSAO"), migration.version);
    st.setParam(QStringLiteral("NOME"), migration.name);
    st.execute(tr);
    tr.commit();
}

int SchemaUpdater::apply(const std::vector<Migration> &scripts, ScriptKind kind, const Progress &progress)
{
    const std::vector<Migration> todo = pending(scripts, kind);
    for (const Migration &m : todo) {
        if (progress)
            progress(m);
        applyOne(m, kind);
    }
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
