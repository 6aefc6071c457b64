#pragma once
// The fee rows of a customer (CADASTRO_MENSALIDADE), a child of the
// customer object: loaded and saved with it.

#include "data/BaseSistema.h"

class TCad_ClienteMensalidade : public TBaseSistema {
    Q_OBJECT
public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override;
};
