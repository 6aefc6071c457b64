#pragma once
// Sale prices of a product (PRODUTO_PRECO) and of a grid
// (PRODUTO_GRADE_VALOR): one row per active price table with the price,
// the profit over the owner's cost and, for display, the total tax a sale
// at that price carries (the tax engine's GET_IMPOSTOS). Price and profit
// follow each other while either is typed, and both follow the owner's
// cost. Rows are created by LoadDefault only; after a product price row is
// posted, the price tables derived from its table follow it.

#include "common/TipoComumVendas.h"
#include "data/BaseSistema.h"

class TCad_ProdutoPreco : public TBaseSistema {
    Q_OBJECT
public:
    using TBaseSistema::TBaseSistema;

    // One row per active price table (rows of inactive tables are not loaded).
    void LoadDefault() override;
    // Every row again after the owner's cost changed.
    void AtualizaValores();
    TPercentualTipo GetPercentualTipo();

    bool BloqueiaInsert() const { return FBloqueiaInsert; }
    void setBloqueiaInsert(bool v) { FBloqueiaInsert = v; }

    // The tax of one sale of pProdutoId at pPreco for the object's context.
    double TotalImposto(int pProdutoId, double pPreco);

    // Profit of a price over a cost and price of a profit, by the formula.
    static double Lucro(double pValor, double pCusto, TPercentualTipo pTipo);
    static double Preco(double pCusto, double pLucro, TPercentualTipo pTipo);

protected:
    void CreateBefore() override;
    void CreateDtSet() override;
    void CreateAfter() override;
    virtual void DefinirTabela();
    // The price row's owner is of the object's kind: its cost (else false).
    virtual bool CustoDoDono(double &pCusto) const;
    virtual bool ArredondaValor() const { return true; }
    virtual QString CampoDono() const { return QStringLiteral("FK_PRODUTO"); }
    virtual bool ZeroSemImposto() const { return true; }

    void ValorLucroChange(nx::db::Field *Sender);
    void DataSetAfterPost();

    int FEmpresa = 0;
    int FCliente = 0;
    int FTipoPedido = 0;
    int FFinalidade = 1;

private:
    void Recalcular(bool pPeloLucro);
    bool FBloqueiaInsert = true;
    bool FCalculando = false;
    bool FAtualizandoDerivadas = false;
};

class TCad_ProdutoGradeValor : public TCad_ProdutoPreco {
    Q_OBJECT
public:
    using TCad_ProdutoPreco::TCad_ProdutoPreco;

protected:
    void CreateAfter() override;
    void DefinirTabela() override;
    bool CustoDoDono(double &pCusto) const override;
    bool ArredondaValor() const override { return false; }
    QString CampoDono() const override { return QStringLiteral("FK_PRODUTO_GRADE"); }
    bool ZeroSemImposto() const override { return false; }
};

// The price tables derived from another (PARAMETROS_VALOR_VENDA): from the
// current row's table, each destination row gets the source price plus the
// rule's percentage, its profit recomputed, and is posted.
class TOtr_ProdutoPrecoAtualiza : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    void AtualizaProdutoPreco(TCad_ProdutoPreco *pProdutoPreco);
};
