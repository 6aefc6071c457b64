#pragma once
// A fresh database in a temporary folder, opened through the embedded
// engine, removed with the fixture.
//
// Every test folder uses it. A database that starts from a schema (the
// migrations, say) names it in `schema`: the schema is built once into a
// template file and every database that asks for it is a copy of that file,
// which takes milliseconds where running the migrations takes seconds. Work
// of a single fixture plugs in through `afterCreate`, or through
// setDefaultAfterCreate() for a whole test program.
//
// Templates live in $NX_TEST_TEMPLATE_DIR, which scripts/run-tests.sh points
// at a new folder on each run, so that a run builds each template once. A
// test program started by hand keeps them in the build folder instead, keyed
// by the bundled scripts and by the programs that built them as well, so a
// changed script or a rebuilt program makes a new one. The first process to
// need a template builds it under a lock file; the others wait for it.

#include "platform/firebird/Attachment.h"

#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>

namespace nx::test {

class TempDatabase {
public:
    using Hook = std::function<void(nx::fb::Attachment &)>;

    // What a template holds: `build` brings an empty database to it. One
    // name, one content: the name keys the template file.
    struct Schema {
        QString name;
        Hook build;
    };

    struct Options {
        QString fileName = QStringLiteral("test.fdb");
        QString charSet = QStringLiteral("WIN1252"); // of the attachment
        nx::fb::CreateOptions create;
        // When set, the database is a copy of this schema's template.
        std::optional<Schema> schema;
        // Runs on the new database right after it is created (or copied);
        // when unset the program-wide default hook runs (if any).
        Hook afterCreate;
    };

    TempDatabase();
    explicit TempDatabase(Options options);
    ~TempDatabase();
    TempDatabase(const TempDatabase &) = delete;
    TempDatabase &operator=(const TempDatabase &) = delete;

    // The hook applied to every database created afterwards without one of
    // its own; an empty hook removes it.
    static void setDefaultAfterCreate(Hook hook);

    const QString &path() const { return m_path; }
    QString folder() const { return m_dir.path(); }
    // Parameters of the embedded attachment (user SYSDBA).
    nx::fb::ConnectParams params() const;
    // The attachment the fixture keeps open.
    nx::fb::Attachment &attachment() { return *m_attachment; }
    // Another attachment to the same database.
    std::unique_ptr<nx::fb::Attachment> attach() const;

    // The template file of `schema` for databases made with `options`,
    // built when missing.
    static QString templateFile(const Schema &schema, const Options &options);

private:
    QTemporaryDir m_dir;
    QString m_path;
    Options m_options;
    std::unique_ptr<nx::fb::Attachment> m_attachment;
};

} // namespace nx::test
