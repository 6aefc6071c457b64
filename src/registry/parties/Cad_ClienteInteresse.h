#pragma once
// Two details of a customer, linked by the party's ID:
// - TCad_ClienteInteresse (CADASTRO_INTERESSES): the product groups (TIPO 0)
//   and subgroups (TIPO 1) the customer is interested in, each at most once;
// - TCad_ClienteSerasaValor (CADASTRO_SERASA_VENDA): the price charged to
//   the customer per kind of credit-bureau query, one price per kind.

#include "data/BaseSistema.h"

#include "registry/parties/CadastroCodigos.h"

#include <span>

class TCad_ClienteInteresse : public TBaseSistema {
    Q_OBJECT
public:
    using TBaseSistema::TBaseSistema;

    static std::span<const TOpcaoCodigo> Tipos();
    // Whether the database keeps the row's e-commerce id (asked once, at
    // creation).
    bool TemIdEcommerce() const { return FTemIdEcommerce; }

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    virtual void DataSetNewRecord(nx::db::DataSet *pDataSet);
    virtual void DataSetBeforePost(nx::db::DataSet *pDataSet);

private:
    bool Duplicado();
    bool FTemIdEcommerce = false;
};

class TCad_ClienteSerasaValor : public TBaseSistema {
    Q_OBJECT
public:
    using TBaseSistema::TBaseSistema;

    static std::span<const TOpcaoCodigo> Tipos();

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    virtual void DataSetNewRecord(nx::db::DataSet *pDataSet);
    virtual void DataSetBeforePost(nx::db::DataSet *pDataSet);
};
