#pragma once
// The embedded engine's working folders. The engine keeps its lock files
// and sort files in system folders by default, which an ordinary user may
// not write; the program gives it folders of the installation instead
// (FIREBIRD_LOCK and FIREBIRD_TMP), before the first attachment. Every
// program of one installation gets the same folders, so two of them that
// open the same database file see each other's locks. A connection to a
// server does not use them.

#include <QString>

class TAmbienteFirebird {
public:
    TAmbienteFirebird() = delete;

    // Sets FIREBIRD_LOCK and FIREBIRD_TMP to the installation's folders
    // (creating them) unless the environment already names them. Call
    // before any database work.
    static void Preparar();

    // The installation's folder of the engine: "firebird/" in the base
    // folder when that folder can be written, else a folder in the user's
    // cache named after the base folder.
    static QString Pasta();
};
