#pragma once
// The common catalogue: the party lookup and its variants, accounts,
// groups, layouts, e-mail accounts, places, fiscal codes, products without
// price, invoices, postal codes and the time-clock tables. Lookups that are
// only data are rows of the catalogue (TCatalogo, "TPF_ConsultaComum.Name");
// the functions here are those whose condition or result depends on their
// arguments. Each returns 0 / empty text when nothing is chosen.

#include "common/TipoComumCadastro.h"
#include "lookup/catalog/Catalogo.h"

#include <QColor>
#include <QList>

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

    // Current accounts of status 0 of the kinds pTipos (0 bank, 1 cash, 2
    // cheque; none: any), with an active PIX setting used for collection
    // when pPix, of the company pEmpresaID or of none (0: any company).
    static int ContaCorrente(int pEmpresaID, const QList<int> &pTipos, bool pImprimeBoleto = false, bool pStatus = true,
                             bool pPix = false);
    static TLookupCondicao CondicaoContaCorrente(int pEmpresaID, const QList<int> &pTipos, bool pStatus, bool pPix);
    static int ConfiguracaoPix(int pContaCorrente = 0);
    static int TalaoCheque(const TLookupCondicao &pWhere = {}, bool pFiltro = true, bool pConsultaAutomatica = false);
    // Active eight-character classifications.
    static int ClassificacaoFiscal(const TLookupCondicao &pWhere = {});
    // The NCM code of the chosen classification of status pStatus (0
    // active, 1 revoked, above: any); "0" when none or empty.
    static QString ClassificacaoFiscalResultClass(int pStatus);
    static int Funcao();
    // The stock group of companies (pCod 0: of every group), the unified
    // stock pCod with its main product highlighted.
    static QString EmpresaUnificada(int pCod);
    static QString EstoqueUnificado(int pCod);
    static int HistoricoLotePrecoTabelas(const TLookupCondicao &pWhere, const QString &pTitulo);
    // Invoices: the column pCampoRetorno of the chosen one.
    static int NotaFiscal(const TLookupCondicao &pWhere, const QString &pCampoRetorno, bool pConsultaAutomatica = false,
                          bool pExibeTipo = false);
    static int NotaFiscalCopia(const TLookupCondicao &pWhere, const QString &pCampoRetorno);
    static QVariant NotaFiscalVariant(const TLookupCondicao &pWhere, const QString &pCampoRetorno,
                                      bool pConsultaAutomatica = false, bool pExibeTipo = false);
    static TConsultaDeclarada DeclararNotaFiscal(QStringView pNome, const QString &pCampoRetorno,
                                                 bool pConsultaAutomatica, bool pExibeTipo);
    static int NotaFiscalItem(const TLookupCondicao &pWhere = {});
    // The model's two-character code ("55", "65"); "INDEFINIDO" for null.
    static void TextoModeloNota(nx::db::Field *pCampo, QString &pTexto, bool pDisplayText);
    // A postal code of the postal-code database, in its own transaction.
    static QString CEP(const TLookupCondicao &pWhere = {});
    static TConsultaDeclarada DeclararCEP(bool pBaseNova);

    // A cell drawer that paints the rows whose pCampo holds pValor in pCor.
    static TDBGridDrawColumnCell DesenhoDestaque(const QString &pCampo, const QString &pValor, const QColor &pCor);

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
