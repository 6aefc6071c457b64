#pragma once
// Fills the maker-side tree from the user's employee record.

#include "config/SysCfgLoaderDefault.h"
#include "config/SysCfgNolvex.h"

class TSysCfgNolvexLoader : public TSysCfgLoaderDefault {
public:
    explicit TSysCfgNolvexLoader(ISysCfgBanco &pBanco) : TSysCfgLoaderDefault(pBanco) {}

    // Reads the session's current user. Raises with the message prefixed by
    // "Erro ao carregar configurações (Nolvex)\r" after a rollback.
    void Load(TSysCfgNolvex *pSysCfg);

    static QString SQLUsuario();
};
