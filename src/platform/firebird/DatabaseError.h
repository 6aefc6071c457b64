#pragma once
// The one exception of the database layer. It keeps what the server said:
// the gds codes of the status vector, SQLCODE, SQLSTATE and the formatted
// message text, so callers can tell a lost connection, a duplicate key or
// a lock conflict apart without parsing text.

#include "platform/rtl/Exception.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace Firebird {
class IStatus;
}

namespace nx::fb {

using IscStatus = std::intptr_t;

class DatabaseError : public nx::Exception {
public:
    // An error raised by this layer itself (bad input, wrong use).
    explicit DatabaseError(const QString &message);
    DatabaseError(const QString &message, std::vector<IscStatus> codes, int sqlCode, QString sqlState);

    // Builds the error from a failed call's status. `context` (optional)
    // precedes the server's text; `sql` is kept for logs, not shown.
    static DatabaseError fromStatus(const Firebird::IStatus *status, const QString &context = {},
                                    const QString &sql = {});

    const char *className() const noexcept override { return "DatabaseError"; }
    std::unique_ptr<nx::Exception> clone() const override { return std::make_unique<DatabaseError>(*this); }
    [[noreturn]] void raise() const override { throw *this; }

    // gds codes in the order of the status vector (empty for errors of this layer).
    const std::vector<IscStatus> &codes() const { return m_codes; }
    IscStatus primaryCode() const { return m_codes.empty() ? 0 : m_codes.front(); }
    int sqlCode() const { return m_sqlCode; }
    const QString &sqlState() const { return m_sqlState; }
    // The statement that failed, when the error came from one.
    const QString &sql() const { return m_sql; }
    void setSql(const QString &sql) { m_sql = sql; }

    bool hasCode(IscStatus code) const;
    // The attachment is gone (network failure, server or database shut down):
    // the caller may reconnect and retry.
    bool isLostConnection() const;
    bool isUniqueViolation() const;
    bool isForeignKeyViolation() const;
    // Another transaction holds the record (update conflict, deadlock, lock timeout).
    bool isLockConflict() const;
    bool isLoginFailure() const;
    // The account lacks a privilege on an object; the message then says in
    // Portuguese which right on which object, before the server's text.
    bool isPermissionDenied() const;

private:
    std::vector<IscStatus> m_codes;
    int m_sqlCode = 0;
    QString m_sqlState;
    QString m_sql;
};

} // namespace nx::fb
