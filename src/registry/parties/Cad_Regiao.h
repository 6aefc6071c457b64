#pragma once
// Regions of three levels, all rows of REGIAO: 1 macro region, 2 micro
// region (inside a macro), 3 sub-micro region (inside a micro), each row
// pointing to the region one level up by FK_GRUPO_SUPERIOR.
//
// TCad_MacroRegiao is one region by its key, with the parent's name in
// LKP_REGIAO. TCad_Regiao_Niv3, owned by a region object, lists the regions
// directly below it; a new row of it is a sub-micro region (NIVEL 3).

#include "data/BaseSistema.h"

class TCad_MacroRegiao : public TBaseSistema {
    Q_OBJECT
public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    virtual void DataSetNewRecord(nx::db::DataSet *pDataSet);
    // Refuses an empty description while the rows are browsed.
    virtual void DataSetBeforePost(nx::db::DataSet *pDataSet);
};

class TCad_Regiao_Niv3 : public TCad_MacroRegiao {
    Q_OBJECT
public:
    using TCad_MacroRegiao::TCad_MacroRegiao;

protected:
    void CreateBefore() override;
    void DataSetNewRecord(nx::db::DataSet *pDataSet) override;
    // Also refuses, whatever the dataset's status, a row without description
    // and a stored row without key.
    void DataSetBeforePost(nx::db::DataSet *pDataSet) override;
};
