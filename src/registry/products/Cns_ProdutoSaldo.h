#pragma once
// Read-only views on stock balances and on a product's details, each a
// plain cursor over one statement:
// - TCns_ProdutoSaldo: the balance of products in each active company of
//   the group, optionally leaving out an order item or a service-order item
//   (so the item being edited does not count against itself);
// - TCns_EstoqueOrcamento: active products with their balance in the
//   logged-in company, the quantity reserved by valid quotes, the quantity
//   in orders on demand, and the free balance (shown, not stored);
// - TCns_ProdutoCodigoBarra, TCns_ProdutoPreco, TCns_ProdutoFonecedor: the
//   barcodes, the prices in active price tables and the suppliers of a
//   product.
// Every row of the two balance views asks SP_GET_PRODUTO_SALDO once:
// callers narrow them to few products.

#include "lookup/queries/BasePesquisaConsulta.h"

class TCns_ProdutoSaldo : public TBasePesquisaConsulta {
    Q_OBJECT
    NX_CRITERIO(int, EmpresaId)
    NX_CRITERIO(int, ProdutoId)
    NX_CRITERIO(int, PedidoItemIgnorar)
    NX_CRITERIO(int, OSItemIgnorar)
public:
    explicit TCns_ProdutoSaldo(QObject *AOwner, TAbsDataBase *pBase = nullptr);
    QString RetornaSQL() override;
    void LimpaFiltro() override;

protected:
    void MontaFiltro(TSQLFiltro &pFiltro) override;
    void AfterOpenDtSet() override;

private:
    // The item values of the statement being built.
    TSQLFiltro FItens;
};

class TCns_EstoqueOrcamento : public TBasePesquisaConsulta {
    Q_OBJECT
    NX_CRITERIO(int, ID)
    NX_CRITERIO(QString, Referencia)
    NX_CRITERIO(QString, CodigoBarras)
    NX_CRITERIO(QString, Descricao)
    NX_CRITERIO(QString, NroPedido)
    NX_CRITERIO(int, Ordem) // 0 description, 1 barcode, 2 reference, 3 id
public:
    explicit TCns_EstoqueOrcamento(QObject *AOwner, TAbsDataBase *pBase = nullptr);
    QString RetornaSQL() override;
    void LimpaFiltro() override;

protected:
    void MontaFiltro(TSQLFiltro &pFiltro) override;

private:
    TSQLFiltro FColunas; // the values of the columns of the statement being built
};

// A lookup of one product's rows: ProdutoId is its only criterion.
class TCns_ProdutoDetalhe : public TBasePesquisaConsulta {
    Q_OBJECT
    NX_CRITERIO(int, ProdutoId)
public:
    using TBasePesquisaConsulta::TBasePesquisaConsulta;
    void LimpaFiltro() override { FProdutoId = 0; }
};

class TCns_ProdutoCodigoBarra : public TCns_ProdutoDetalhe {
    Q_OBJECT
public:
    using TCns_ProdutoDetalhe::TCns_ProdutoDetalhe;
    QString RetornaSQL() override;

protected:
    void MontaFiltro(TSQLFiltro &pFiltro) override;
};

class TCns_ProdutoPreco : public TCns_ProdutoDetalhe {
    Q_OBJECT
    NX_CRITERIO(int, TabelaId)
public:
    using TCns_ProdutoDetalhe::TCns_ProdutoDetalhe;
    QString RetornaSQL() override;
    void LimpaFiltro() override;

protected:
    void MontaFiltro(TSQLFiltro &pFiltro) override;
};

class TCns_ProdutoFonecedor : public TCns_ProdutoDetalhe {
    Q_OBJECT
public:
    using TCns_ProdutoDetalhe::TCns_ProdutoDetalhe;
    QString RetornaSQL() override;

protected:
    void MontaFiltro(TSQLFiltro &pFiltro) override;
};
