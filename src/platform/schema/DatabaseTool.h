#pragma once
// The database tool behind `nolvex-db`: creates a database (embedded file or
// on a server) with the current schema, upgrades an existing one, loads the
// demo data and tells the applied versions.
//
//   nolvex-db create  [--demo] [--host HOST] [--port PORT] PATH
//   nolvex-db upgrade [--host HOST] [--port PORT] PATH
//   nolvex-db demo    [--host HOST] [--port PORT] PATH
//   nolvex-db version [--host HOST] [--port PORT] PATH
//
// The user and password come from ISC_USER and ISC_PASSWORD (Firebird's own
// variables), never from the command line, where other users could read
// them. The embedded engine does not check the password.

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

    // Runs after demo data was loaded into a database, with its connection
    // parameters: the program finishes the demo there (users, registry).
    using DemoFinisher = std::function<void(const nx::fb::ConnectParams &, QTextStream &out)>;
    static void setDemoFinisher(DemoFinisher finisher);
};

} // namespace nx::schema
