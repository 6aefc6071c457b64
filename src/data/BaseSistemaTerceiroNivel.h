#pragma once
// The business object of the third level of a document tree: rows that
// belong to a row of another detail (the lots of an order item). Its
// dataset holds the detail rows of every master row of the loaded document
// and is kept filtered to the master's current row; new rows take the
// master's key, and a master row without a key gets one from the master's
// generator before a detail row is added.
//
// Its owner must be the master TBaseSistema; the definition names
// FieldKeyMaster (the master's key field) and FieldKeyDetail (the column
// holding it). Every rule acts only while the datasets concerned are being
// browsed (not loaded, sent or handled).

#include "data/BaseSistema.h"

class TBaseSistemaTerceiroNivel : public TBaseSistema {
    Q_OBJECT
public:
    using TBaseSistema::TBaseSistema;

    void LoadFromDB(const QVariantList &pKeyValue) override;
    void SendToDB() override;

    virtual void FiltraMestre(nx::db::DataSet *pMestre);

protected:
    void CreateAfter() override;

    virtual void DtSetBeforeInsert(nx::db::DataSet *pDataSet);
    virtual void DtSetNewRecord(nx::db::DataSet *pDataSet);
    virtual void DtSetAfterDelete(nx::db::DataSet *pDataSet);

private:
    TAbsDtSet *DtSetMestre() const;
    void FiltrarAposFalhaOuFim();
};
