#pragma once
// The node bases of the configuration tree: a group loads itself the first
// time it is read, through the callback the loader attaches.

#include "common/ConfiguracaoTipos.h"
#include "config/SysCfgTipos.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <QImage>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

class TSysCfgAncestral {
public:
    using TLoadProcedure = std::function<void(TSysCfgAncestral &)>;
    virtual ~TSysCfgAncestral() = default;

    bool Loaded = false;
    std::recursive_mutex FCritical;
    TLoadProcedure onLoad;

    // Loads the node when it is not loaded and has a callback.
    void Garantir();
};

class TSysCfgAncestralLista {
public:
    using TLoadProcedureLista = std::function<void(TSysCfgAncestralLista &, int)>;
    virtual ~TSysCfgAncestralLista() = default;

    bool Loaded = false;
    int FIdentificador = 0;
    TLoadProcedureLista onLoad;

    // Takes the owner's id and loads the node when it is not loaded and has
    // a callback.
    void Garantir(int pIdDono);
};
