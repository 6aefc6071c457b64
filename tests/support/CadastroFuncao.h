#pragma once
// A registration screen of the family on the form base, for the tests that
// need a real one: the functions of employees (CADASTRO_FUNCAO) with their
// code (read-only) and description. The tests give it a module through an
// alias of its class name.

#include "data/BaseSistema.h"
#include "ui/forms/fCad_Base.h"

class TCad_FuncaoSimples : public TBaseSistema {
    Q_OBJECT
public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override;
};

class TfCad_FuncaoSimples : public TfCad_Base {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfCad_FuncaoSimples(QWidget *pPai = nullptr);
};
