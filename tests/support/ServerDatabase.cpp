#include "support/ServerDatabase.h"

namespace nx::test {

ServerDatabase::ServerDatabase(const FirebirdServer &server, const QString &prefix)
    : m_params(server.newDatabase(prefix)), m_attachment(std::make_unique<nx::fb::Attachment>())
{
    m_attachment->createDatabase(m_params);
}

ServerDatabase::~ServerDatabase()
{
    try {
        if (!m_attachment->isConnected())
            m_attachment->attach(m_params);
        m_attachment->dropDatabase();
    } catch (...) {
        // Another attachment still holds it; the server's folder goes with the run.
    }
}

nx::fb::ConnectParams ServerDatabase::paramsFor(const QString &user, const QString &password, const QString &role) const
{
    nx::fb::ConnectParams p = m_params;
    p.user = user;
    p.password = password;
    p.role = role;
    return p;
}

} // namespace nx::test
