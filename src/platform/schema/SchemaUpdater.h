#pragma once
// Brings a database to the schema this program expects.
//
// The schema is a list of ordered migration scripts (db/migrations, carried
// in the program's resources as ":/db/migrations/NNNN_name.sql"). Each
// applied script is recorded in SYS_VERSAO_SCHEMA, so an upgrade runs only
// the scripts the database has not recorded, in number order (also one
// numbered below scripts it already holds). Demo data (db/demo) is a second list
// recorded in the same table under its own kind.
//
// A script's statements run one by one, each committed at once, because
// Firebird makes objects created by DDL usable only after the commit. Each
// statement commits together with the script's progress
// (SYS_VERSAO_SCHEMA_PASSO: how many statements ran and a digest of their
// text), so a script that failed half-way is resumed after its last applied
// statement, never started over. When a statement fails the script is not
// recorded and MigrationError names the script, the statement's line and
// the server's message. A script whose applied part changed since is
// refused rather than guessed at.
//
// Upgrades are serialized: the one that runs holds the row of
// SYS_VERSAO_SCHEMA_TRAVA in a transaction open until it ends; another one
// meanwhile is refused at once with SchemaBusyError. Only an account that
// may change the schema applies scripts; any other meets SchemaOutdatedError
// when scripts are pending (DatabaseAccess.h). After each script the
// program's role is granted whatever the script created.

#include "platform/rtl/Exception.h"

#include <QString>
#include <functional>
#include <vector>

namespace nx::fb {
class Attachment;
}

namespace nx::schema {

enum class ScriptKind { Migration, Demo };

struct Migration {
    int version = 0;
    QString name;   // file name without the extension
    QString script; // SQL text (UTF-8 in the file)
};

class MigrationError : public nx::Exception {
public:
    MigrationError(const QString &message, int version, int line)
        : nx::Exception(message), m_version(version), m_line(line) {}
    const char *className() const noexcept override { return "MigrationError"; }
    std::unique_ptr<nx::Exception> clone() const override { return std::make_unique<MigrationError>(*this); }
    [[noreturn]] void raise() const override { throw *this; }
    int version() const { return m_version; }
    int line() const { return m_line; }

private:
    int m_version;
    int m_line;
};

// Reads the scripts of a folder ("NNNN_name.sql"), ordered by number.
// Raises MigrationError for a file whose name has no number or for two
// scripts with the same number.
std::vector<Migration> loadScripts(const QString &folder);

// The scripts built into the program.
std::vector<Migration> bundledScripts(ScriptKind kind);

class SchemaUpdater {
public:
    using Progress = std::function<void(const Migration &)>;

    explicit SchemaUpdater(nx::fb::Attachment &attachment);

    // Highest version applied of that kind; 0 for a database without any.
    int currentVersion(ScriptKind kind = ScriptKind::Migration);
    // The scripts of `scripts` not recorded as applied, in order (a script
    // numbered below the highest applied one still counts).
    std::vector<Migration> pending(const std::vector<Migration> &scripts, ScriptKind kind = ScriptKind::Migration);
    // Applies the pending scripts under the upgrade lock; returns how many
    // ran. Raises AccountRefusedError for an account that may neither work
    // nor change the schema, SchemaOutdatedError when scripts are pending
    // and this account may not change the schema, SchemaBusyError while
    // another upgrade runs, MigrationError when a script fails.
    int apply(const std::vector<Migration> &scripts, ScriptKind kind = ScriptKind::Migration,
              const Progress &progress = {});
    // The bundled migrations.
    int upgrade(const Progress &progress = {});
    // The bundled demo data (after the migrations it needs).
    int loadDemoData(const Progress &progress = {});

    // Grants the program's role what it lacks on the objects of the schema
    // (nothing while the role does not exist).
    void completeAppRole();

private:
    void ensureBookkeeping();
    void applyOne(const Migration &migration, ScriptKind kind);

    nx::fb::Attachment &m_attachment;
};

} // namespace nx::schema
