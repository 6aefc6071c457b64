#pragma once
// The business object of the system parameters row (PARAMETROS, id 1): the
// row with the descriptions of the records it points at, the two halves of
// each barcode layout as fields of their own, the coded columns shown as
// texts, the defaults of a new row, and the rules of TCfg_ParametroRegras
// hooked to the row's changes and posts.

#include "data/BaseSistema.h"

class TCfg_Parametro : public TBaseSistema {
    Q_OBJECT
public:
    using TBaseSistema::TBaseSistema;

    // The select of the row with the descriptions of its joined records;
    // one parameter, the row's ID.
    static QString SQLSelect();

    void FieldChange(nx::db::Field *Sender) override;
    void SendToDB() override;

    QString VerificarProduto();
    void LimparDepartamentos();

protected:
    void CreateBefore() override;
    void CreateDtSet() override;
    void CreateAfter() override;
};
