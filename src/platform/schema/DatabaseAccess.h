#pragma once
// Who works on a database and what that account may do.
//
// The program's work (reading and writing data, running the procedures)
// goes through one role, kAppRole, that the migrations create and keep
// complete: after every script the schema updater grants the role what the
// script created. Workstations connect with a technical account that holds
// the role; only an account allowed to change the schema (SYSDBA, the
// database owner, or one working as RDB$ADMIN) applies migrations.
//
// The errors below are the refusals a workstation can meet before its
// login; each has its own class so a caller can tell them apart.

#include "platform/rtl/Exception.h"

#include <QString>

namespace nx::fb {
class Attachment;
struct ConnectParams;
} // namespace nx::fb

namespace nx::schema {

inline constexpr const char *kAppRole = "NOLVEX_APLICACAO";

struct AccountInfo {
    QString user;  // CURRENT_USER
    QString role;  // CURRENT_ROLE ("NONE" without one)
    QString owner; // owner of the database

    // SYSDBA, the database owner or RDB$ADMIN.
    bool mayChangeSchema() const;
    bool worksThroughAppRole() const;
};

AccountInfo inspectAccount(nx::fb::Attachment &attachment);

// Raises AccountRefusedError when the account can neither change the
// schema nor works through the program's role.
void requireWorkAccess(nx::fb::Attachment &attachment);

// The database tool's command line for a database, e.g.
// "nolvex-db upgrade --host 10.0.0.5 --port 3050 /dados/LOJA.FDB".
QString toolCommand(const QString &verb, const nx::fb::ConnectParams &params);

// A plain identifier (letters, digits, '_' and '$', starting with a letter,
// at most 31 characters) in upper case; raises for anything else. Account
// names go into DDL only through it.
QString plainIdentifier(const QString &name, const QString &what);

// The database is behind the program and this account may not update it.
NX_DECLARE_EXCEPTION(SchemaOutdatedError, nx::Exception)

// Another upgrade of the same database holds the upgrade lock.
NX_DECLARE_EXCEPTION(SchemaBusyError, nx::Exception)

// The account was not given the program's role.
NX_DECLARE_EXCEPTION(AccountRefusedError, nx::Exception)

} // namespace nx::schema
