#pragma once
// The common catalogue: the party lookup and its variants, accounts,
// groups, layouts, e-mail accounts, places, fiscal codes, products without
// price, invoices, postal codes and the time-clock tables. Lookups that are
// only data are rows of the catalogue (TCatalogo, "TPF_ConsultaComum.Name");
// the functions here are those whose condition or result depends on their
// arguments. Each returns 0 / empty text when nothing is chosen.

#include "common/TipoComumCadastro.h"
#include "lookup/catalog/Catalogo.h"

class TPF_ConsultaComum {
public:
    TPF_ConsultaComum() = delete;

    // The general party lookup. The caller's condition comes first, then
    // the status (1 active, 2 inactive) unless pListarAtivoInativo.
    static int Cadastro(const QString &pTitulo, const TLookupCondicao &pWhere, bool pAddFiltro = true,
                        bool pConsultaAutomatica = false, bool pAtivo = true, TAbsTransaction *pTransaction = nullptr,
                        bool pListarAtivoInativo = false, bool pDestacarNegativado = false);
    // Active parties with any of the roles (all active parties for none).
    static int Cadastro(const QString &pTitulo, const TCadastroTipos &pCadastroTipos);
    static int Empresa();
    static int Cliente();
    static int Contabilista();
    // pTipoVendedor -1: any kind; pEmpresa 0: any company (a seller bound
    // to no company serves every company).
    static int Vendedor(int pTipoVendedor, int pEmpresa);
    static int VendedorInterno(int pTipoVendedor);
    static int VendedorExterno(int pTipoVendedor);
    static int FuncionarioContabilidade(const QString &pTitulo, const TLookupCondicao &pWhere, bool pAddFiltro,
                                        bool pConsultaAutomatica);
    static int FuncionarioContabilidade(const QString &pTitulo, const TCadastroTipos &pCadastroTipos);
    static int FuncionarioBancoHoras(const TLookupCondicao &pWhere = {});
    static QString CadastroEMail(const TLookupCondicao &pWhere = {});
    static int ClienteCredito();

    // Products without price: active, services left out (except by the
    // shortest-barcode and per-supplier lookups).
    static QString ProdutoCodigoBarraSemPreco(const TLookupCondicao &pWhere = {});
    // With the configured use of references, only products that have one.
    static QString ProdutoReferenciaSemPreco(const TLookupCondicao &pWhere = {});
    static QString ProdutoIDSemPreco(const TLookupCondicao &pWhere = {});
    static QString ProdutoCodigoBarraSemPrecoMenorCodigoBarra(const TLookupCondicao &pWhere = {});
    // pFornecedor 0: every supplier.
    static QString ProdutoCodigoBarraSemPrecoPorFornecedor(int pFornecedor);
    static TLookupCondicao CondicaoReferenciaSemPreco(const TLookupCondicao &pWhere);

    // The condition of a set of roles: "((Cad.CHK_EMPRESA = 'S') or
    // (Cad.CHK_CLIENTE = 'S'))"; empty for an empty set.
    static QString CondicaoTipos(const TCadastroTipos &pCadastroTipos);
    // The declaration the general party lookup runs (for tests and for
    // lookups that start from it).
    static TConsultaDeclarada DeclararCadastro(const QString &pTitulo, bool pAddFiltro, bool pConsultaAutomatica,
                                               bool pAtivo, bool pListarAtivoInativo, bool pDestacarNegativado);
    // The released-CNPJ join and the filters that search through it.
    static const QString &SQLCadastroLiberado();
    static TArrayOfConsultaFiltro FiltrosCadastro(bool pLiberado);
    static TArrayOfConsultaColuna ColunasCadastro();
};
