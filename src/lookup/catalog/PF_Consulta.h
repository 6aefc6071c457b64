#pragma once
// The main catalogue. Lookups that are only data are rows of the
// catalogue ("TPF_Consulta.Name", run with TCatalogo::Executar); the
// functions here take the lookups' arguments and build what depends on
// them. Conditions are TLookupCondicao: program text with bound values.

#include "common/TipoComumCadastro.h"
#include "lookup/catalog/Catalogo.h"

#include <QDate>
#include <QDateTime>

class TFiltroPadrao;

class TPF_Consulta {
public:
    TPF_Consulta() = delete;

    // Run once at start-up: declares every lookup of the catalogue, so a
    // malformed row stops the program there rather than at a user's click.
    static void INICIALIZAR();
    static bool Inicializado();

    // Parties.
    static int Cadastro(const QString &pTitulo, const TLookupCondicao &pWhere, bool pAddFiltro = true,
                        bool pConsultaAutomatica = false, bool pAtivo = true, TAbsTransaction *pTransaction = nullptr,
                        bool pListarAtivoInativo = false, bool pDestacarNegativado = false);
    static int Empresa(const TLookupCondicao &pWhere = {}, bool pAddFiltro = true);
    static int Empresas(const TLookupCondicao &pWhere, bool pAddFiltro, TAbsTransaction *pTransaction);
    static int Cliente(const TLookupCondicao &pWhere = {}, bool pAtivo = true, bool pListarAtivoInativo = false,
                       bool pDestacarNegativado = false);
    static int Fornecedor(const TLookupCondicao &pWhere = {}, bool pAtivo = true);
    static int Transportadora(const TLookupCondicao &pWhere = {}, bool pAddFiltro = true,
                              bool pConsultaAutomatica = false);
    static int Transportadora2(const TLookupCondicao &pWhere = {}, bool pAddFiltro = true,
                               bool pConsultaAutomatica = false);
    static int Transportadora3(const TLookupCondicao &pWhere = {}, bool pAddFiltro = true,
                               bool pConsultaAutomatica = false);
    static int FornecedorExterno(const TLookupCondicao &pWhere = {});
    static int Funcionario(const TLookupCondicao &pWhere = {});
    static int Tecnico(const TLookupCondicao &pWhere = {});
    static int ClientePorContabilista(int pContabilista);
    static int Representante();
    static int Vendedor(int pTipoVendedor, int pEmpresa);
    static int VendedorInterno();
    static int VendedorExterno();
    // The chosen row's pFieldResult; the integer 0 for a null value.
    static QVariant VendedorComLogin(int pEmpresa, const QString &pFieldResult);
    static int ClienteFornecedor(const TLookupCondicao &pWhere = {});
    static int ClientePorEndereco(const TLookupCondicao &pWhere = {}, bool pConsultaAutomatica = false);
    static int ClientePorEnderecoMod2(const TLookupCondicao &pWhere = {}, bool pConsultaAutomatica = false);
    static QString CNPJLiberado(int pCadastroID);
    static int EnderecoCompleto(int pIdCliente, TEnderecoTipo pTipoEnd);
    static int EnderecoEntrega(int pIdCliente);

    // Orders. The general lookup returns the column pCampoRetorno (ID when
    // empty): invalid when nothing is chosen, 0 for a null value.
    static QVariant Pedido(const QString &pTitulo, const TLookupCondicao &pWhere, bool pAddFiltro = true,
                           const QString &pCampoRetorno = {}, bool pConsultaAutomatica = false, bool pExibeTipo = false);
    static TConsultaDeclarada DeclararPedido(const QString &pTitulo, const TLookupCondicao &pWhere, bool pAddFiltro,
                                             const QString &pCampoRetorno, bool pConsultaAutomatica, bool pExibeTipo);
    // pWhere is glued to the fixed condition: it starts with its own "and".
    static int PedidoVenda(const TLookupCondicao &pWhere = {}, bool pConsultaAutomatica = false);
    static QVariant PedidoCompra(const TLookupCondicao &pWhere, const QString &pCampoRetorno);
    static int PedidoCompraFornecedor(int pFornecedor);
    static int PedidoEmissaoPropria(const TLookupCondicao &pWhere = {}, bool pConsultaAutomatica = false);
    static int PedidoCupom(const QString &pTitulo, const TLookupCondicao &pWhere = {}, bool pAddFiltro = true);
    static int PedidoNotaFiscal(const TLookupCondicao &pWhere = {});
    static int PedidoVendedor(const QString &pTitulo, const TLookupCondicao &pWhere, bool pAddFiltro = true,
                              const QString &pCampoRetorno = {});
    static TConsultaDeclarada DeclararPedidoVendedor(const QString &pTitulo, const TLookupCondicao &pWhere,
                                                     bool pAddFiltro, const QString &pCampoRetorno);
    // Returns the order number of a sale with loaned goods not yet moved.
    static int PedidoComodato(const TLookupCondicao &pWhere = {});
    static TConsultaDeclarada DeclararPedidoComodato(const TLookupCondicao &pWhere);
    // The amount of the chosen return paid back at the till; 0 when none.
    static double PedidoDevolucaoVendaPdv(const TLookupCondicao &pWhere = {}, bool pFiltro = true);
    // Orders found by their card number (pNroFicha: with the card column
    // and filter), with the payments registered before the till, and with
    // the configured seller columns.
    static int PedidoNroFicha(const QString &pTitulo, const TLookupCondicao &pWhere, bool pAddFiltro, bool pNroFicha);
    static int PedidoNroFichaVendedor(const QString &pTitulo, const TLookupCondicao &pWhere, bool pAddFiltro,
                                      bool pNroFicha);
    static int PedidoAbertoPgto(const QString &pTitulo, const TLookupCondicao &pWhere, bool pAddFiltro, bool pNroFicha);
    static int PedidoAbertoPgtoVendedor(const QString &pTitulo, const TLookupCondicao &pWhere, bool pAddFiltro,
                                        bool pNroFicha);
    static TConsultaDeclarada DeclararPedidoFicha(QStringView pNome, const QString &pTitulo, bool pAddFiltro,
                                                  bool pNroFicha);
    // The last pQtdePedido purchase items of a product (pEmpresa 0: the
    // logged-in company), posted or invoiced, or still open.
    static int PedidoCompraUltimoPorProduto(int pProdutoId, int pQtdePedido, int pEmpresa);
    static int PedidoCompraUltimoPorProdutoAberto(int pProdutoId, int pQtdePedido, int pEmpresa);
    // The last sales (pProdutoId 0: of every product); only of the
    // logged-in company unless returns from other companies are allowed.
    static int PedidoVendaUltimoPorProduto(int pProdutoId, int pQtdePedido, const TLookupCondicao &pWhere = {});
    static QString PedidoVendaUltimoNroPedido(int pQtdePedido, const TLookupCondicao &pWhere = {});
    static int PedidoVendaUltimoIDPedido(int pQtdePedido, const TLookupCondicao &pWhere = {});
    static TConsultaDeclarada DeclararUltimasVendas(QStringView pNome, int pProdutoId, int pQtdePedido,
                                                    const TLookupCondicao &pWhere);
    // Sales returns: with a return credit (id or number), or any.
    static int PedidoDevolucaoVendaPdvID(const TLookupCondicao &pWhere = {}, bool pFiltro = true);
    static int PedidoNumeroPedido(const TLookupCondicao &pWhere = {}, bool pFiltro = true);
    static int PedidoDevolucaoSimplesVendaPdvID(const TLookupCondicao &pWhere = {}, bool pFiltro = true,
                                                bool pTrocaSimples = true);
    static int PedidoEncomenda(const TLookupCondicao &pWhere = {});
    // The items of an order; pWhere narrows them (a plain condition).
    static int PedidoItem(int pPedidoId, const TLookupCondicao &pWhere = {}, bool pConsultaAutomatica = false);
    static QVariant PedidoJuncao(const QString &pTitulo, const TLookupCondicao &pWhere, bool pAddFiltro,
                                 const QString &pCampoRetorno, bool pConsultaAutomatica);
    static TConsultaDeclarada DeclararPedidoJuncao(const QString &pTitulo, const TLookupCondicao &pWhere,
                                                   bool pAddFiltro, const QString &pCampoRetorno,
                                                   bool pConsultaAutomatica);
    static int PedidoPgto(const QString &pTitulo, const TLookupCondicao &pWhere, bool pAddFiltro,
                          TFiltroPadrao *pFiltroPadrao = nullptr);
    static int PedidoPgtoVendedor(const QString &pTitulo, const TLookupCondicao &pWhere, bool pAddFiltro,
                                  TFiltroPadrao *pFiltroPadrao = nullptr);
    // The remittance orders of one customer.
    static int PedidoRemessa(int pCliente);
    // "Aguardando", "Entregue", "Cancelado"; "INDEFINIDO" otherwise.
    static void TextoStatusEncomenda(nx::db::Field *pCampo, QString &pTexto, bool pDisplayText);
    // The seller columns the sales configuration asks for.
    static TArrayOfConsultaColuna ColunasVendedor();
    // The order of the order lookups: newest first, by number.
    static QString NumeroOrdem();
    // "Digitação", "Aberto", "Baixado", "Cancelado", "Faturado"; "INDEFINIDO" otherwise.
    static void TextoStatusPedido(nx::db::Field *pCampo, QString &pTexto, bool pDisplayText);

    // Products.
    static int Produto(const TLookupCondicao &pWhere = {});
    static int Servico(const TLookupCondicao &pWhere = {});
    static int ProdutoTrocasPreco(int pTabelaPrecoPadrao);
    static QString ProdutoReferenciaSemPrecoPorFornecedor(int pFornecedor);
    static int ProdutoFornecedor(int pIDFornecedor);
    static int ProdutoFornecedorFiscal(int pIDFornecedor, int pIDEmpresa);
    static QString ProdutoFornecedorEstoqueMinimo(int pIDFornecedor, int pIDEmpresa);
    static QString ProdutoAllNroLotes(int pEmpresaID, int pProdutoID);
    static QString ProdutoNroLotes(int pEmpresaID, int pProdutoID);
    static int ProdutoNroLote(int pEmpresaID, const TLookupCondicao &pWhere = {});
    static int ProdutoUnidadeConversaoSigla(int pProdutoId);
    static int ProdutoMarca(const QString &pTitulo = {});
    static int Marca(const QString &pTitulo = {});
    // Has no dialog: nothing is ever chosen.
    static int ValePresenteLote(const TLookupCondicao &pWhere = {});
    static int ProdutoSubgrupo(const TLookupCondicao &pWhere = {});
    static int ProdutoGradeItem(const TLookupCondicao &pWhere, int pIdGrade, int pProdutoStatus);
    static int MovimentacaoFiscalProduto(bool pIndustria, int pProdutoID, int pMes, int pAno);
    static int FornecedorPorProduto(int pIDProduto);
    // Discontinued lookups: raise TExceptionRecursoNaoDisponivel.
    static int PrincipioAtivo();
    static int DCB();
    static int Laboratorio();

    // Products with price (table pTabelaPrecoId) and stock (company
    // pEmpresaSaldo): the stock restriction and the balance columns follow
    // the configured TConsultaSaldoEstoque.
    static QString ProdutoCodigoBarra(int pTabelaPrecoId, const TLookupCondicao &pWhere, int pEmpresaSaldo);
    static QString ProdutoCodigoBarraporFornecedor(int pIDFornecedor, const TLookupCondicao &pWhere = {});
    static QString ProdutoPreco(int pTabelaPrecoId, const TLookupCondicao &pWhere, int pEmpresaSaldo);
    static QString ProdutoReferencia(int pTabelaPrecoId, const TLookupCondicao &pWhere, int pEmpresaSaldo);
    static QString ProdutoReferenciaComGrade(int pTabelaPrecoId, const TLookupCondicao &pWhere, int pEmpresaSaldo);
    static QString ProdutoComGrade(int pTabelaPrecoId, const TLookupCondicao &pWhere, int pEmpresaSaldo);
    static QString ProdutoCodigoBarraTodos(int pTabelaPrecoId, const TLookupCondicao &pWhere = {});
    static QString ProdutoBalancaTodos(int pTabelaPrecoId, const TLookupCondicao &pWhere = {});
    static int ProdutoRefeicao(const TLookupCondicao &pWhere = {});
    static QString ProdutoDescricao(int pTabelaPrecoId, const TLookupCondicao &pWhere = {});
    static QString ProdutoEmpresaEstoque(const TLookupCondicao &pWhere, int pEmpresaSaldo, int pTabelaPrecoID);
    static QString ProdutoEmpresaEstoquePorReferencia(const TLookupCondicao &pWhere, int pEmpresaSaldo);
    // pWhere should hold the price table as "(PP.FK_TABELA_PRECO = :NAME)":
    // the grid variants are priced by it.
    static QString ProdutoEmpresaEstoquePorReferenciaComGrade(const TLookupCondicao &pWhere, int pEmpresaSaldo);
    // Products without price (the invoice screens).
    static QString ProdutoCodigoBarraSemPreco(const TLookupCondicao &pWhere = {});
    static QString ProdutoReferenciaSemPreco(const TLookupCondicao &pWhere = {});
    static QString ProdutoCodigoBarraSemPrecoMenorCodigoBarra(const TLookupCondicao &pWhere = {});
    static QString ProdutoCodigoBarraSemPrecoPorFornecedor(int pFornecedor);

    // Finance and fiscal codes.
    static int ContaCorrente(const TLookupCondicao &pWhere = {});
    // Accounts of one kind: 0 bank, 1 cash, 2 cheque.
    static int ContaCorrente(int pTipo);
    // Tax-reform codes valid today, optionally of one classification / CST.
    static QString RTC_CST(const QString &pCClassTrib = {});
    static QString RTC_cClassTrib(const QString &pCST = {});
    static TConsultaDeclarada DeclararRTC(QStringView pNome, const QString &pCampo, const QString &pValor);
    // Active CEST codes, of one classification when pClassFiscal is not 0.
    static QString CEST(int pClassFiscal, const QString &pTitulo = {});
    static TConsultaDeclarada DeclararCEST(int pClassFiscal, const QString &pTitulo);
    static int Cidade(const QString &pCaption);
    static int ClassificacaoFiscal(const TLookupCondicao &pWhere = {});
    static QString ClassificacaoFiscalResultClass();
    static int ProdutoFiscalGrupo();
    static int NotaFiscal(const TLookupCondicao &pWhere = {});
    static int NotaFiscalID(const TLookupCondicao &pWhere = {}, bool pConsultaAutomatica = false);
    static int RegistroC112Itens(const TLookupCondicao &pWhere, const QString &pCampoRetorno);
    // Account plans of one kind (TCad_CadContasTipo ordinal: 0 cost
    // centres, 1 accounting accounts) and their items.
    static int CadContas(int pTipo, const TLookupCondicao &pWhere = {});
    static int CadContasItem(int pTipo, const TLookupCondicao &pWhere = {});
    static QString CadContasItemCtsApagar(int pTipo, const TLookupCondicao &pWhere = {});
    static TConsultaDeclarada DeclararCadContas(QStringView pNome, int pTipo);
    static int CentroCusto();
    // Cash-register periods; 0 and null dates add no condition.
    static int Caixa(int pEmpresaId, int pTerminalId, const QDate &pDataAbertura, const QDate &pDataFechamento);
    static int CaixaGourmet(int pEmpresaId, int pTerminalId, const QDateTime &pDataAbertura,
                            const QDateTime &pDataFechamento);
    static TLookupCondicao CondicaoCaixa(bool pGourmet, int pEmpresaId, int pTerminalId, const QDateTime &pAbertura,
                                         const QDateTime &pFechamento);
    static int Cartao(bool pFiltro, const TLookupCondicao &pWhere = {});

    // Replication servers of one kind (TTipoReplicacao ordinal).
    static int ServidorReplicador(int pTpReplicacao);
    static int ClasseTerapeuta();
    static QString ProdutoEmpresaEstoqueProdutoPreco(const TLookupCondicao &pWhere, int pEmpresaSaldo,
                                                     int pTabelaPrecoID);

    // The declarations behind the price-and-stock lookups (tests).
    static TConsultaDeclarada DeclararProdutoPreco(QStringView pNome, int pTabelaPrecoId, int pEmpresaSaldo);
    // The lookups with a balance column per company and the union of
    // products and grid variants, as they will run.
    static TConsultaDeclarada DeclararComSaldo(QStringView pNome, const TLookupCondicao &pWhere, int pEmpresaSaldo,
                                               int pTabelaPrecoID);
    static TConsultaDeclarada DeclararComGrade(bool pReferencia, int pTabelaPrecoId, const TLookupCondicao &pWhere,
                                               int pEmpresaSaldo);
    static TConsultaDeclarada DeclararPorReferenciaComGrade(const TLookupCondicao &pWhere, int pEmpresaSaldo);
    // The balance columns "SaldoEmpresa<id>" of the configured companies.
    static TArrayOfConsultaColuna ColunasSaldo(int pEmpresaSaldo, QString &pExpressoes);
    // True when the configuration restricts to products with stock.
    static bool ApenasComEstoque();
    static bool ExibeSaldo();
};
