#pragma once
// Unit conversions of a product (PRODUTO_CONVERSAO) and of a grid
// (PRODUTO_GRADE_CONVERSAO): for one other unit, the operation and the
// factor that relate it to the owner's unit. A unit appears at most once
// per owner and never as the owner's second unit.

#include "data/BaseSistema.h"

class TCad_ProdutoConversao : public TBaseSistema {
    Q_OBJECT
public:
    using TBaseSistema::TBaseSistema;

    // The id of the unit with this abbreviation, created when missing.
    int GetUnidade(const QString &pUn);

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    virtual void DefinirTabela();
    virtual QString ChaveDono() const { return QStringLiteral("FK_PRODUTO"); }
    // Rows of the owner stored with the unit under another id (the grid
    // counts them; the product relies on its listed rows).
    virtual int OutrasGravadas(int pUnidade, int pId) { return 0; }
    void DefinirTabelaDe(const QString &pTabela, const QString &pGerador, const QString &pColunas);

private:
    void DataSetBeforePost();
};

class TCad_ProdutoGradeConversao : public TCad_ProdutoConversao {
    Q_OBJECT
public:
    using TCad_ProdutoConversao::TCad_ProdutoConversao;

protected:
    void DefinirTabela() override;
    QString ChaveDono() const override { return QStringLiteral("FK_PRODUTO_GRADE"); }
    int OutrasGravadas(int pUnidade, int pId) override;
};
