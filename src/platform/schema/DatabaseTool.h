#pragma once
// The database tool behind `nolvex-db`: creates a database (embedded file or
// on a server) with the current schema, upgrades an existing one, loads the
// demo data and tells the applied versions.
//
//   nolvex-db create  [--demo] [--host HOST] [--port PORT] PATH
//   nolvex-db upgrade [--host HOST] [--port PORT] PATH
//   nolvex-db demo    [--host HOST] [--port PORT] PATH
//   nolvex-db version [--host HOST] [--port PORT] PATH
//   nolvex-db conta   [--usuario NAME] [--ini NOLVEX.INI] [--alias TEXT] --host HOST [--port PORT] PATH
//
// The user and password come from ISC_USER and ISC_PASSWORD (Firebird's own
// variables), never from the command line, where other users could read
// them. The embedded engine does not check the password.
//
// "conta" creates the technical account of the workstations on a server (or
// gives an existing one a new password), grants it the program's role and
// records its name as the installation's USUARIO_BANCO. The password is
// drawn at random and leaves the tool only enciphered, in the BASE_nn
// section of Nolvex.ini that the workstations read: written into the file
// given with --ini (the section of the same server and path is replaced,
// and no clear or older form of the password is left in it), otherwise
// printed.
//
// Every command checks what it needs (arguments, credentials, installation
// settings, the target) before it creates or changes anything.

#include <QStringList>
#include <QTextStream>

#include <functional>

namespace nx::fb {
struct ConnectParams;
}

namespace nx::schema {

class DatabaseTool {
public:
    // Runs one command; returns the process exit code (0 on success).
    static int run(const QStringList &arguments, QTextStream &out, QTextStream &err);
    static QString usage();

    // What the tool needs of the installation; the program sets it (the
    // enciphering and the installation settings live above this layer).
    struct Installation {
        // Raise, naming what is missing, when a demo database could not be
        // finished or an account could not be recorded.
        std::function<void()> checkDemo;
        std::function<void()> checkAccount;
        // Runs after demo data was loaded, with the database's connection
        // parameters: the program finishes the demo there (users, registry).
        std::function<void(const nx::fb::ConnectParams &, QTextStream &out)> finishDemo;
        // The stored form of a database password (FIREBIRD_CRYPTO_AES).
        std::function<QString(const QString &plain)> encipher;
        // The technical account recorded for the installation; empty if none.
        std::function<QString()> account;
        std::function<void(const QString &name)> recordAccount;
    };
    static void setInstallation(Installation installation);
};

} // namespace nx::schema
