#pragma once
// A kit (PRODUTO_KIT) sells several products under one product; its items
// (PRODUTO_KIT_ITEM) carry a quantity and a unit value, and the kit's value
// is kept equal to the sum of its items' values while they are edited. A
// kit offered in the web shop follows further rules about its product and
// its items.

#include "data/BaseSistema.h"

class TCad_ProdutoKit : public TBaseSistema {
    Q_OBJECT
public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override;
    void CreateAfter() override;

private:
    void DataSetBeforePost();
    void ValidarLojaVirtual();
};

class TCad_ProdutoKitItem : public TBaseSistema {
    Q_OBJECT
public:
    using TBaseSistema::TBaseSistema;

    void FieldChange(nx::db::Field *Sender) override;

protected:
    void CreateBefore() override;
    void CreateDtSet() override;
    void CreateAfter() override;

private:
    void DataSetNewRecord();
    void DataSetBeforePost();
    void TotalDoKit(int pOperador);
    TCad_ProdutoKit *Kit() const;
};
