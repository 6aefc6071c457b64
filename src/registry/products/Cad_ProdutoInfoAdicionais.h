#pragma once
// The web-shop information of a product (PRODUTO_INFO_ADICIONAIS, one row
// per product) and of a grid (PRODUTO_GRADE_INFO_ADICIONAIS): package
// dimensions, fixed and progressive, minimum quantity, stock reduction
// factors, the store and HTML descriptions, search-engine texts, a friendly
// URL, the store GTIN and the feed flag. The package dimensions give the
// owner's CUBAGEM. The GTIN must be unique, differ from every combo code,
// not be all zeros and, for an active product, carry a valid EAN-8, UPC-12
// or EAN-13 check digit; the friendly URL must be unique.

#include "data/BaseSistema.h"

class TCad_ProdutoInfoAdicionais : public TBaseSistema {
    Q_OBJECT
public:
    using TBaseSistema::TBaseSistema;

    // The GTIN rules (on after construction).
    bool ValidarCodBarras() const { return FValidarCodBarras; }
    void setValidarCodBarras(bool v) { FValidarCodBarras = v; }

    void FieldChange(nx::db::Field *Sender) override;

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    virtual void DefinirTabela();
    virtual void DataSetBeforePost();
    // The six dimension checks.
    void ValidarDimensoes();

private:
    void ValidarGTIN();
    bool FValidarCodBarras = true;
    bool FAjustando = false;
};

class TCad_ProdutoGradeInfoAdicionais : public TCad_ProdutoInfoAdicionais {
    Q_OBJECT
public:
    using TCad_ProdutoInfoAdicionais::TCad_ProdutoInfoAdicionais;

    // Replenishment time and dimensions of the current row.
    void ValidarGrade();

protected:
    void CreateAfter() override;
    void DefinirTabela() override;
};
