#include "support/TempDatabase.h"

#include "platform/schema/SchemaUpdater.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>

#include <dlfcn.h>

#include <stdexcept>

namespace nx::test {

namespace {

TempDatabase::Hook &defaultHook()
{
    static TempDatabase::Hook hook;
    return hook;
}

[[noreturn]] void fail(const QString &message)
{
    throw std::runtime_error(("TempDatabase: " + message).toStdString());
}

// Every schema starts from the scripts bundled in the core library: their
// names and contents key each template.
QByteArray bundledScriptsHash()
{
    static const QByteArray hash = [] {
        QStringList files;
        QDirIterator it(QStringLiteral(":/db"), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
        files.sort();
        QCryptographicHash h(QCryptographicHash::Sha1);
        for (const QString &name : files) {
            QFile file(name);
            if (!file.open(QIODevice::ReadOnly))
                fail(QStringLiteral("cannot read the bundled script %1").arg(name));
            h.addData(name.toUtf8());
            h.addData(QByteArrayView("\0", 1));
            h.addData(file.readAll());
        }
        return h.result();
    }();
    return hash;
}

void addFileStamp(QCryptographicHash &h, const QString &path)
{
    const QFileInfo info(path);
    h.addData(path.toUtf8());
    h.addData(QByteArray::number(info.size()));
    h.addData(QByteArray::number(info.lastModified().toMSecsSinceEpoch()));
}

// The programs whose code builds a template: this test program and the core
// library with the schema updater.
void addBuildIdentity(QCryptographicHash &h)
{
    addFileStamp(h, QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath());
    Dl_info info{};
    if (dladdr(reinterpret_cast<void *>(&nx::schema::bundledScripts), &info) && info.dli_fname)
        addFileStamp(h, QString::fromLocal8Bit(info.dli_fname));
}

void buildTemplate(const QString &file, const TempDatabase::Schema &schema, const TempDatabase::Options &options)
{
    QFile::remove(file);
    nx::fb::ConnectParams p;
    p.database = file;
    p.user = QStringLiteral("SYSDBA");
    p.charSet = options.charSet;
    nx::fb::Attachment attachment;
    // Built with forced writes off, as the database tool does; copies keep
    // the setting the options ask for.
    nx::fb::CreateOptions create = options.create;
    create.forcedWrites = false;
    attachment.createDatabase(p, create);
    try {
        if (schema.build)
            schema.build(attachment);
        if (options.create.forcedWrites)
            attachment.setForcedWrites(true);
        attachment.detach();
    } catch (...) {
        if (attachment.isConnected())
            attachment.dropDatabase();
        QFile::remove(file);
        throw;
    }
}

} // namespace

TempDatabase::TempDatabase() : TempDatabase(Options{}) {}

TempDatabase::TempDatabase(Options options) : m_dir(QDir::tempPath() + QStringLiteral("/nolvex-db-XXXXXX")), m_options(std::move(options))
{
    if (!m_dir.isValid())
        fail(QStringLiteral("could not create a temporary folder"));
    m_path = m_dir.filePath(m_options.fileName);
    m_attachment = std::make_unique<nx::fb::Attachment>();
    if (m_options.schema) {
        const QString source = templateFile(*m_options.schema, m_options);
        if (!QFile::copy(source, m_path))
            fail(QStringLiteral("could not copy %1 to %2").arg(source, m_path));
        m_attachment->attach(params());
    } else {
        // Filled with forced writes off, as the database tool does, and left
        // with the setting the options ask for.
        nx::fb::CreateOptions create = m_options.create;
        create.forcedWrites = false;
        m_attachment->createDatabase(params(), create);
    }
    const Hook &hook = m_options.afterCreate ? m_options.afterCreate : defaultHook();
    if (hook)
        hook(*m_attachment);
    if (!m_options.schema && m_options.create.forcedWrites)
        m_attachment->setForcedWrites(true);
}

TempDatabase::~TempDatabase()
{
    try {
        if (m_attachment && m_attachment->isConnected())
            m_attachment->dropDatabase();
    } catch (...) {
        // Another attachment still holds the file; the folder goes anyway.
    }
    m_attachment.reset();
}

void TempDatabase::setDefaultAfterCreate(Hook hook)
{
    defaultHook() = std::move(hook);
}

QString TempDatabase::templateFile(const Schema &schema, const Options &options)
{
    QString folder = qEnvironmentVariable("NX_TEST_TEMPLATE_DIR");
    QCryptographicHash h(QCryptographicHash::Sha1);
    h.addData(schema.name.toUtf8());
    h.addData(bundledScriptsHash());
    h.addData(QStringLiteral("|%1|%2|%3")
                  .arg(options.create.pageSize)
                  .arg(options.create.defaultCharSet, options.charSet)
                  .toUtf8());
    QString name = schema.name;
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]")), QStringLiteral("_"));
    const bool byHand = folder.isEmpty();
    if (byHand) {
        // Kept between runs by hand, one per program: a rebuilt program may
        // build another schema under the same name.
        folder = QStringLiteral(NX_BINARY_DIR "/test-templates");
        name = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(QLatin1Char('/'), -1) +
               QLatin1Char('-') + name;
        addBuildIdentity(h);
    }
    if (!QDir().mkpath(folder))
        fail(QStringLiteral("could not create %1").arg(folder));

    const QString fileName = QStringLiteral("%1-%2.fdb").arg(name, QString::fromLatin1(h.result().toHex().left(16)));
    const QString file = QDir(folder).filePath(fileName);
    if (QFile::exists(file))
        return file;

    QLockFile lock(file + QStringLiteral(".lock"));
    // Building may take longer than any fixed time: only a lock whose
    // process is gone counts as stale.
    lock.setStaleLockTime(0);
    if (!lock.lock())
        fail(QStringLiteral("could not lock %1").arg(lock.error()));
    if (!QFile::exists(file)) {
        const QString building = file + QStringLiteral(".building");
        buildTemplate(building, schema, options);
        if (!QFile::rename(building, file))
            fail(QStringLiteral("could not rename %1 to %2").arg(building, file));
        if (byHand) {
            // The program's earlier builds of this schema are of no more use
            // (same length: not those of a schema whose name goes on).
            const QDir dir(folder);
            for (const QString &old : dir.entryList({name + QStringLiteral("-*.fdb")}, QDir::Files))
                if (old != fileName && old.size() == fileName.size())
                    QFile::remove(dir.filePath(old));
        }
    }
    return file;
}

nx::fb::ConnectParams TempDatabase::params() const
{
    nx::fb::ConnectParams p;
    p.database = m_path;
    p.user = QStringLiteral("SYSDBA");
    p.charSet = m_options.charSet;
    return p;
}

std::unique_ptr<nx::fb::Attachment> TempDatabase::attach() const
{
    return std::make_unique<nx::fb::Attachment>(params());
}

} // namespace nx::test
