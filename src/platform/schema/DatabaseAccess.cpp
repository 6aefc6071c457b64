#include "platform/schema/DatabaseAccess.h"

#include "platform/firebird/Attachment.h"
#include "platform/schema/SchemaSql.h"

#include <QRegularExpression>

namespace nx::schema {

bool AccountInfo::mayChangeSchema() const
{
    return user == QLatin1String("SYSDBA") || (!owner.isEmpty() && user == owner)
        || role == QLatin1String("RDB$ADMIN");
}

bool AccountInfo::worksThroughAppRole() const
{
    return role == QLatin1String(kAppRole);
}

namespace {

AccountInfo whoIsConnected(nx::fb::Attachment &attachment)
{
    const auto row = sql::firstRow(attachment,
                                   QStringLiteral("SELECT TRIM(CURRENT_USER), TRIM(CURRENT_ROLE) FROM RDB$DATABASE"));
    AccountInfo info;
    if (row.size() == 2) {
        info.user = row[0].toString();
        info.role = row[1].toString();
    }
    return info;
}

} // namespace

AccountInfo inspectAccount(nx::fb::Attachment &attachment)
{
    AccountInfo info = whoIsConnected(attachment);
    if (info.mayChangeSchema())
        return info;
    // Only MON$DATABASE knows the owner. Reading it takes a snapshot of
    // every attachment, so it is asked only when the answer depends on it.
    const auto row = sql::firstRow(attachment, QStringLiteral("SELECT TRIM(MON$OWNER) FROM MON$DATABASE"));
    if (!row.empty())
        info.owner = row.front().toString();
    return info;
}

void requireWorkAccess(nx::fb::Attachment &attachment)
{
    if (whoIsConnected(attachment).worksThroughAppRole())
        return;
    const AccountInfo info = inspectAccount(attachment);
    if (info.mayChangeSchema())
        return;
    throw AccountRefusedError(
        QStringLiteral("A conta %1 do banco de dados não tem o papel %2 e não pode trabalhar neste banco.\n"
                       "O administrador deve conceder o papel à conta com:\n%3")
            .arg(info.user, QLatin1String(kAppRole),
                 toolCommand(QStringLiteral("conta --usuario %1").arg(info.user), attachment.params())));
}

QString toolCommand(const QString &verb, const nx::fb::ConnectParams &params)
{
    QStringList parts{QStringLiteral("nolvex-db"), verb};
    if (!params.isLocal()) {
        parts << QStringLiteral("--host") << params.host.trimmed();
        if (params.port > 0 && !params.host.contains(QLatin1Char('/')))
            parts << QStringLiteral("--port") << QString::number(params.port);
    }
    parts << params.database;
    return parts.join(QLatin1Char(' '));
}

QString plainIdentifier(const QString &name, const QString &what)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]{0,30}$"));
    const QString trimmed = name.trimmed();
    if (!plain.match(trimmed).hasMatch())
        throw nx::Exception(QStringLiteral("%1 inválido: \"%2\" (use letras, dígitos e _, começando por letra, "
                                           "até 31 caracteres).")
                                .arg(what, trimmed));
    return trimmed.toUpper();
}

} // namespace nx::schema
