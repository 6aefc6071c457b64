#pragma once
// The Firebird server that scripts/firebird-server.sh starts for a test run,
// described by the NX_FB_* variables it prints. Tests of the server path
// skip when the variables are not set.

#include "platform/firebird/Attachment.h"

#include <QString>
#include <optional>

namespace nx::test {

struct FirebirdServer {
    QString host;
    int port = 0;
    QString user;
    QString password;
    QString dataDir; // where the server may create databases

    // Empty when NX_FB_HOST is not set.
    static std::optional<FirebirdServer> fromEnvironment();
    // Parameters for a database `fileName` inside dataDir.
    nx::fb::ConnectParams params(const QString &fileName) const;
};

} // namespace nx::test

// Skips the current test when no server was started for the run.
#define NX_REQUIRE_FIREBIRD_SERVER(var)                                                                     \
    const auto var##Optional = nx::test::FirebirdServer::fromEnvironment();                                 \
    if (!var##Optional)                                                                                     \
        GTEST_SKIP() << "NX_FB_HOST is not set: no Firebird server for this run (scripts/firebird-server.sh)"; \
    const nx::test::FirebirdServer &var = *var##Optional
