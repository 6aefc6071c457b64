#pragma once
// The suppliers of a product (PRODUTO_FORNECEDOR) and of a grid
// (PRODUTO_GRADE_FORNECEDOR): each with the supplier's gross price and the
// terms that make the purchase price: two cascading discounts (the second
// on the price after the first), a surcharge on the gross price, IPI on
// the gross price plus surcharge, freight and insurance less the first
// discount (rate or amount, either one typed), ICMS-ST and FCP-ST per
// unit, freight and insurance, and from 2027 the tax-reform amounts.
// The first supplier of an owner is the principal one; a principal
// supplier of a product must be an active party. Amounts round to the
// session's general decimals, the IPI rate to its IPI decimals.

#include "data/BaseSistema.h"

#include <functional>

class TCad_ProdutoFornecedor : public TBaseSistema {
    Q_OBJECT
public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    void FieldChange(nx::db::Field *Sender) override;
    virtual void DataSetBeforePost();
    virtual void DataSetNewRecord();

    void DefinirTabela(const QString &pTabela, const QString &pGerador, const QString &pChave,
                       const QString &pCampoNome, const QString &pCondicaoLookup);

private:
    void CalcularPrecoCompra();
    void CalcularPercentualIPI();
    // Runs pCalculo with the change handler of pCampo detached (again
    // attached afterwards, also after an error).
    void SemTratador(const char *pCampo, const std::function<void()> &pCalculo);
};

class TCad_ProdutoGradeFornecedor : public TCad_ProdutoFornecedor {
    Q_OBJECT
public:
    using TCad_ProdutoFornecedor::TCad_ProdutoFornecedor;

    // Gives every row without a UUID a new one.
    void ValidaUUID();

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    void DataSetBeforePost() override;
    void DataSetNewRecord() override;
};
