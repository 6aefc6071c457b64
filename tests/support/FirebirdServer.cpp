#include "support/FirebirdServer.h"

#include <QDir>

namespace nx::test {

std::optional<FirebirdServer> FirebirdServer::fromEnvironment()
{
    const QString host = qEnvironmentVariable("NX_FB_HOST");
    if (host.isEmpty())
        return std::nullopt;
    FirebirdServer s;
    s.host = host;
    s.port = qEnvironmentVariableIntValue("NX_FB_PORT");
    s.user = qEnvironmentVariable("NX_FB_USER", QStringLiteral("SYSDBA"));
    s.password = qEnvironmentVariable("NX_FB_PASSWORD");
    s.dataDir = qEnvironmentVariable("NX_FB_DATADIR");
    return s;
}

nx::fb::ConnectParams FirebirdServer::params(const QString &fileName) const
{
    nx::fb::ConnectParams p;
    p.host = host;
    p.port = port;
    p.database = QDir(dataDir).filePath(fileName);
    p.user = user;
    p.password = password;
    return p;
}

} // namespace nx::test
