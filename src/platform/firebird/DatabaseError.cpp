#include "platform/firebird/DatabaseError.h"

#include "platform/firebird/FbApi.h"
#include "platform/rtl/Win1252.h"

#include <QHash>
#include <QStringDecoder>
#include <QStringList>
#include <algorithm>
#include <ibase.h>

namespace nx::fb {

namespace {

// Message arguments come in the attachment's character set; UTF-8 is tried
// first and WIN1252 is the fallback, so no byte turns into garbage.
QString decodeServerText(const char *text, qsizetype size)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString out = utf8.decode(QByteArrayView(text, size));
    if (!utf8.hasError())
        return out;
    return nx::rtl::Win1252::decode(text, size);
}

std::vector<IscStatus> gdsCodes(const ISC_STATUS *v)
{
    std::vector<IscStatus> codes;
    while (v && *v != isc_arg_end) {
        const ISC_STATUS kind = *v++;
        switch (kind) {
        case isc_arg_gds:
            codes.push_back(*v++);
            break;
        case isc_arg_cstring:
            v += 2;
            break;
        default: // string, number, interpreted, sql_state, warning: one word
            ++v;
            break;
        }
    }
    return codes;
}

// The arguments of the first isc_no_priv in the vector: the right, the
// kind of object and its name ("SELECT", "TABLE", "PARAMETROS").
QStringList noPrivilegeArguments(const ISC_STATUS *v)
{
    QStringList args;
    bool inside = false;
    while (v && *v != isc_arg_end) {
        const ISC_STATUS kind = *v++;
        if (kind == isc_arg_gds) {
            if (inside)
                break;
            inside = *v++ == isc_no_priv;
        } else if (kind == isc_arg_cstring) {
            const auto size = qsizetype(*v++);
            if (inside)
                args << decodeServerText(reinterpret_cast<const char *>(*v), size);
            ++v;
        } else if (kind == isc_arg_string) {
            if (inside)
                args << decodeServerText(reinterpret_cast<const char *>(*v), qsizetype(qstrlen(reinterpret_cast<const char *>(*v))));
            ++v;
        } else {
            ++v;
        }
    }
    return args;
}

QString permissionMessage(const QStringList &args)
{
    static const QHash<QString, QString> rights = {
        {QStringLiteral("SELECT"), QStringLiteral("leitura")},      {QStringLiteral("INSERT"), QStringLiteral("inclusão")},
        {QStringLiteral("UPDATE"), QStringLiteral("alteração")},    {QStringLiteral("DELETE"), QStringLiteral("exclusão")},
        {QStringLiteral("EXECUTE"), QStringLiteral("execução")},    {QStringLiteral("USAGE"), QStringLiteral("uso")},
        {QStringLiteral("REFERENCES"), QStringLiteral("referência")},
    };
    static const QHash<QString, QString> kinds = {
        {QStringLiteral("TABLE"), QStringLiteral("na tabela")},         {QStringLiteral("VIEW"), QStringLiteral("na visão")},
        {QStringLiteral("PROCEDURE"), QStringLiteral("no procedimento")}, {QStringLiteral("FUNCTION"), QStringLiteral("na função")},
        {QStringLiteral("PACKAGE"), QStringLiteral("no pacote")},       {QStringLiteral("GENERATOR"), QStringLiteral("no gerador")},
        {QStringLiteral("SEQUENCE"), QStringLiteral("no gerador")},     {QStringLiteral("EXCEPTION"), QStringLiteral("na exceção")},
        {QStringLiteral("COLUMN"), QStringLiteral("na coluna")},        {QStringLiteral("DOMAIN"), QStringLiteral("no domínio")},
        {QStringLiteral("ROLE"), QStringLiteral("no papel")},
    };
    const QString right = args.value(0).trimmed().toUpper();
    const QString kind = args.value(1).trimmed().toUpper();
    const QString object = args.value(2).trimmed();
    const QString rightText = rights.contains(right) ? QStringLiteral("%1 (%2)").arg(rights.value(right), right) : right;
    const QString where = kinds.value(kind, QStringLiteral("em %1").arg(kind));
    return QStringLiteral("Sem permissão de %1 %2 %3 para a conta deste banco de dados.").arg(rightText, where, object);
}

} // namespace

DatabaseError::DatabaseError(const QString &message) : nx::Exception(message) {}

DatabaseError::DatabaseError(const QString &message, std::vector<IscStatus> codes, int sqlCode, QString sqlState)
    : nx::Exception(message), m_codes(std::move(codes)), m_sqlCode(sqlCode), m_sqlState(std::move(sqlState))
{
}

DatabaseError DatabaseError::fromStatus(const Firebird::IStatus *status, const QString &context, const QString &sql)
{
    const ISC_STATUS *vector = status->getErrors();
    char text[4096];
    const unsigned length = detail::util()->formatStatus(text, sizeof text, const_cast<Firebird::IStatus *>(status));
    QString message = decodeServerText(text, std::min<qsizetype>(length, sizeof text - 1)).trimmed();
    if (!context.isEmpty())
        message = message.isEmpty() ? context : context + QLatin1Char('\n') + message;
    const std::vector<IscStatus> codes = gdsCodes(vector);
    if (std::find(codes.begin(), codes.end(), IscStatus(isc_no_priv)) != codes.end())
        message = permissionMessage(noPrivilegeArguments(vector)) + QLatin1Char('\n') + message;
    char state[6] = {};
    fb_sqlstate(state, vector);
    DatabaseError error(message, codes, int(isc_sqlcode(vector)), QString::fromLatin1(state));
    error.m_sql = sql;
    return error;
}

bool DatabaseError::hasCode(IscStatus code) const
{
    return std::find(m_codes.begin(), m_codes.end(), code) != m_codes.end();
}

bool DatabaseError::isLostConnection() const
{
    static const IscStatus lost[] = {
        isc_network_error, isc_net_read_err,  isc_net_write_err, isc_lost_db_connection, isc_conn_lost,
        isc_shutdown,      isc_att_shutdown,  isc_net_connect_err, isc_bad_db_handle,
    };
    return std::any_of(std::begin(lost), std::end(lost), [this](IscStatus c) { return hasCode(c); });
}

bool DatabaseError::isUniqueViolation() const
{
    return hasCode(isc_unique_key_violation) || hasCode(isc_no_dup);
}

bool DatabaseError::isForeignKeyViolation() const
{
    return hasCode(isc_foreign_key);
}

bool DatabaseError::isLockConflict() const
{
    return hasCode(isc_lock_conflict) || hasCode(isc_update_conflict) || hasCode(isc_deadlock)
        || hasCode(isc_lock_timeout);
}

bool DatabaseError::isLoginFailure() const
{
    return hasCode(isc_login);
}

bool DatabaseError::isPermissionDenied() const
{
    return hasCode(isc_no_priv);
}

} // namespace nx::fb
