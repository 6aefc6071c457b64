#pragma once
// Commercial customers: parties that buy equipment, use the payment product
// or resell (CHK_COMERCIAL_EQUIP, CHK_COMERCIAL_VELMO, CHK_COMERCIAL_REVENDA),
// with the commercial relation's status in STATUS_COMERCIAL.
//
// TCad_ClienteComercial is the customer object with other defaults (a new
// one is an active equipment buyer and an inactive systems customer) and
// its own checks before a post, which replace the party's and the
// customer's. TCns_ClienteComercial is the customer search limited to
// commercial customers, with their payment-product account and its status.

#include "registry/parties/Cad_Cliente.h"
#include "registry/parties/Cns_Cadastro.h"

class TCad_ClienteComercial : public TCad_Cliente {
    Q_OBJECT
public:
    using TCad_Cliente::TCad_Cliente;

protected:
    void DataSetNewRecord(nx::db::DataSet *DataSet) override;
    void DataSetBeforePost(nx::db::DataSet *DataSet) override;
};

class TCns_ClienteComercial : public TCns_Cliente {
    Q_OBJECT
public:
    using TCns_Cliente::TCns_Cliente;

    // The account number at the payment product (empty: any).
    QString FContaNroVelmo;
    // STATUS_VELMO to match (255: any).
    int FStatusConta = 255;

    void LimpaFiltro() override;

protected:
    void MontaFiltro(TSQLFiltro &pFiltro) override;
};
