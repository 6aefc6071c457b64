#pragma once
// The stored theme choice: a user's row (SYS_CORES, detail of the user) and
// the default for users without one (SYS_CORES_PARAMETROS, detail of the
// system parameters). Coded columns show their texts; a new row starts with
// tabs, the classic family and the "Windows" advanced style.

#include "data/BaseSistema.h"

class TCad_CoresSistemaUsuario : public TBaseSistema {
    Q_OBJECT
public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override;
    void CreateAfter() override;
};

class TCad_CoresSistemaParametros : public TBaseSistema {
    Q_OBJECT
public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override;
    void CreateAfter() override;
};
