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
// Firebird makes objects created by DDL usable only after the commit. When a
// statement fails the script is not recorded and MigrationError names the
// script, the statement's line and the server's message.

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
    // The scripts of `scripts` not yet applied, in order.
    std::vector<Migration> pending(const std::vector<Migration> &scripts, ScriptKind kind = ScriptKind::Migration);
    // Applies the pending scripts; returns how many ran.
    int apply(const std::vector<Migration> &scripts, ScriptKind kind = ScriptKind::Migration,
              const Progress &progress = {});
    // The bundled migrations.
    int upgrade(const Progress &progress = {});
    // The bundled demo data (after the migrations it needs).
    int loadDemoData(const Progress &progress = {});

private:
    void ensureVersionTable();
    void applyOne(const Migration &migration, ScriptKind kind);

    nx::fb::Attachment &m_attachment;
};

} // namespace nx::schema
