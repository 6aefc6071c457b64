#include "support/TempDatabase.h"

#include <stdexcept>

namespace nx::test {

namespace {

TempDatabase::Hook &defaultHook()
{
    static TempDatabase::Hook hook;
    return hook;
}

} // namespace

TempDatabase::TempDatabase() : TempDatabase(Options{}) {}

TempDatabase::TempDatabase(Options options) : m_dir(QDir::tempPath() + QStringLiteral("/nolvex-db-XXXXXX")), m_options(std::move(options))
{
    if (!m_dir.isValid())
        throw std::runtime_error("TempDatabase: could not create a temporary folder");
    m_path = m_dir.filePath(m_options.fileName);
    m_attachment = std::make_unique<nx::fb::Attachment>();
    // Filled with forced writes off, as the database tool does, and left
    // with the setting the options ask for.
    nx::fb::CreateOptions create = m_options.create;
    create.forcedWrites = false;
    m_attachment->createDatabase(params(), create);
    const Hook &hook = m_options.afterCreate ? m_options.afterCreate : defaultHook();
    if (hook)
        hook(*m_attachment);
    if (m_options.create.forcedWrites)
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
