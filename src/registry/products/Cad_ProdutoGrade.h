#pragma once
// The product grid (PRODUTO_GRADE): the model row of a family of variant
// products (types 14 and 16) that share its description, units,
// classification, weights and minimum sale values. It owns its own prices,
// fiscal rows, tax-reform row and conversions; its variants are ordinary
// products tied to it by PRODUTO_GRADE_ITEM rows.

#include "data/BaseSistema.h"

class TCad_ProdutoGrade : public TBaseSistema {
    Q_OBJECT
public:
    using TBaseSistema::TBaseSistema;

    void SetClassificacaoIPI();
    void SetClassificacaoSemSimilar();
    void SetClassificacaoCest();

    void FieldChange(nx::db::Field *Sender) override;

    // The grid of a product: the first grid of its grid-item rows (0: none).
    static int GradeDoProduto(const TBase *pObjeto, int pProdutoId);

protected:
    void CreateBefore() override;
    void CreateAfter() override;

private:
    void DataSetNewRecord();
    void DataSetBeforePost();
};

class TCad_ProdutoGradeItem : public TBaseSistema {
    Q_OBJECT
public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override;
};
