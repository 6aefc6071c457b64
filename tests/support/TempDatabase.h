#pragma once
// A fresh database in a temporary folder, opened through the embedded
// engine, removed with the fixture.
//
// Every test folder uses it. Work that must run on each new database (the
// schema migrations) plugs in through `afterCreate`, per fixture, or through
// setDefaultAfterCreate() for a whole test program.

#include "platform/firebird/Attachment.h"

#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <memory>

namespace nx::test {

class TempDatabase {
public:
    using Hook = std::function<void(nx::fb::Attachment &)>;

    struct Options {
        QString fileName = QStringLiteral("test.fdb");
        QString charSet = QStringLiteral("WIN1252"); // of the attachment
        nx::fb::CreateOptions create;
        // Runs on the new database right after it is created; when unset the
        // program-wide default hook runs (if any).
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

private:
    QTemporaryDir m_dir;
    QString m_path;
    Options m_options;
    std::unique_ptr<nx::fb::Attachment> m_attachment;
};

} // namespace nx::test
