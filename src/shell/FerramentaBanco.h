#pragma once
// What the database tool (nolvex-db) needs of the installation: the demo
// administrator's password written to the installation settings file and
// the module registry copied into a new demo database; the technical
// account's password enciphered under the installation's key
// (FIREBIRD_CRYPTO_AES of Nolvex.ini) and its name recorded there as
// USUARIO_BANCO; and the checks of both before the tool changes anything.

#include "platform/schema/DatabaseTool.h"

class TFerramentaBanco {
public:
    TFerramentaBanco() = delete;

    static nx::schema::DatabaseTool::Installation Instalacao();
};
