#pragma once
// Accounting firms: parties with CHK_CONTABILIDADE "S" that other
// registrations point to as their accountant.
//
// TCad_Contabilidade is a party that is always an accountant (the flag is
// set on a new record and again before every post) and whose trade name
// follows its legal name as it is typed. TCns_Contabilidade lists only
// accountants and adds a phone (phone, other phone or fax; or mobile) and a
// street filter.

#include "registry/parties/Cad_Cadastro.h"
#include "registry/parties/Cns_Cadastro.h"

class TCad_Contabilidade : public TCad_Cadastro {
    Q_OBJECT
public:
    using TCad_Cadastro::TCad_Cadastro;

protected:
    void FieldOnChange(nx::db::Field *Sender) override;
    void DataSetNewRecord(nx::db::DataSet *DataSet) override;
    void DataSetBeforePost(nx::db::DataSet *DataSet) override;
};

class TCns_Contabilidade : public TCns_Cadastro {
    Q_OBJECT
public:
    using TCns_Cadastro::TCns_Cadastro;

    enum : qint16 { FoneFixo = 0, FoneCelular = 1 };

    QString Fone;
    qint16 TipoFone = FoneFixo;
    QString Endereco;

    void LimpaFiltro() override;

protected:
    void MontaFiltro(TSQLFiltro &pFiltro) override;
};
