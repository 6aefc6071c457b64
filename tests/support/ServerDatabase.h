#pragma once
// A database of its own on the test run's Firebird server, created by
// SYSDBA and dropped with the fixture.

#include "support/FirebirdServer.h"

#include <memory>

namespace nx::test {

class ServerDatabase {
public:
    ServerDatabase(const FirebirdServer &server, const QString &prefix);
    ~ServerDatabase();
    ServerDatabase(const ServerDatabase &) = delete;
    ServerDatabase &operator=(const ServerDatabase &) = delete;

    // SYSDBA's parameters.
    const nx::fb::ConnectParams &params() const { return m_params; }
    // The same database for another account.
    nx::fb::ConnectParams paramsFor(const QString &user, const QString &password, const QString &role = {}) const;
    // The attachment the fixture keeps open (SYSDBA).
    nx::fb::Attachment &attachment() { return *m_attachment; }

private:
    nx::fb::ConnectParams m_params;
    std::unique_ptr<nx::fb::Attachment> m_attachment;
};

} // namespace nx::test
