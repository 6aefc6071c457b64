#pragma once
// The one maker-side tree and its loader of the program, on the session's
// connection. Nothing loads the tree at start: it stays empty until
// TSysCfgNolvexLoader::Load is called on it.

#include "config/SysCfgNolvex.h"
#include "config/SysCfgNolvexLoader.h"

class TSysCfgNolvexGlobals {
public:
    // Creates the tree and its loader (over TSysCfgGlobals::BancoPadrao()).
    static void INICIALIZAR();
    static void FINALIZAR();

    // Null before INICIALIZAR and after FINALIZAR.
    static TSysCfgNolvex *SysCfg();
    static TSysCfgNolvexLoader *Loader();
};
