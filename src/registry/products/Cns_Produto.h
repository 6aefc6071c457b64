#pragma once
// The paged product search of the product screens and lookups
// (TCns_Produto) and the list of price tables (TCns_TabelaPreco).
//
// A caller sets the filter properties and calls Abrir; the search builds
// one select over PRODUTO with its lookups, one price column
// "VALOR_TABELAn" per active price table (n its position in ID order), the
// optional stock balance of a company and the optional keyword ranking, and
// loads it page by page. Every value a caller sets travels as a parameter;
// the text only holds the code's own constants and ordinals. The filters
// are consumed by each search (LimpaFiltro after every Abrir); Adicionar,
// extra joins chosen by the calling code, stays until changed.
//
// Keywords (ChaveConsulta): words of a group must all be in the product's
// key text (VW_PRODUTO_CHAVECONSULTA: the words of its description and
// reference between "|"), groups separated by "OU" or ";" are
// alternatives; only the 500 best-scored products take part, a whole-word
// hit weighing more than a hit inside a word and shorter key texts first
// among equals. The candidates of a group are the products with a word
// beginning with the group's rarest word, read through the word index.

#include "common/TipoComumCadastro.h"
#include "common/TipoComumSistema.h"
#include "data/BasePesquisaPaginada.h"
#include "data/PF_DataBase.h"
#include "lookup/queries/BasePesquisaConsulta.h"
#include "registry/products/ProdutoComum.h"

#include <QDate>
#include <QStringList>

#include <memory>

enum TProdutoConsultaOrdem : int {
    CnsProOrdem_Descricao = 0,
    CnsProOrdem_ID,
    CnsProOrdem_CodBarra,
    cnsProOrdem_Referencia,
    CnsProOrdem_MenorPreco,
    CnsProOrdem_MaiorPreco,
};
enum TProdutoEstoque : int {
    PrEst_Todos = 0,
    PrEst_SomentePositivos,
    PrEst_SomenteNegativos,
    PrEst_TodosCalc,
    PrEst_SomentePositivosCalc,
    PrEst_SomenteNegativosCalc,
};
enum TProdutoOrigem : int { PrOr_Todos = 0, PrOr_Geral, PrOr_ECommerce };
enum TKitProduto : int {
    TKtPrdt_Todos = 0,
    TKtPrdt_ProdutoPrincipal,
    TKtPrdt_ProdutoPertencente,
    TKtPrdt_TodosExcetoPrincipal,
    TKtPrdt_NaoPertencente,
};
enum TSiteMercadoStatus : int { TblSitMerSt_Inativo = 0, TblSitMerSt_Ativo, TblSitMerSt_NaoEnviar };
enum TProducaoStatus : int { TProSt_Producao = 0, TProSt_Descontinuado };

// The texts of the stock modes, in TProdutoEstoque order.
const QStringList &CaptionProdutoEstoque();

// The price tables: every table, or by id, description and status.
class TCns_TabelaPreco : public TBasePesquisaConsulta {
    Q_OBJECT
    NX_CRITERIO(int, ID)
    NX_CRITERIO(QString, Descricao)
    NX_CRITERIO(int, Status)
    NX_CRITERIO(bool, PDVConfig)
    NX_CRITERIO(QString, FiltroPadrao)
public:
    struct TTabela {
        int ID = 0;
        QString Descricao;
    };

    explicit TCns_TabelaPreco(QObject *AOwner, TAbsDataBase *pBase = nullptr);
    QString RetornaSQL() override;
    void LimpaFiltro() override;

    // The active tables in ID order (opens and closes the search).
    QList<TTabela> Ativas();

protected:
    void MontaFiltro(TSQLFiltro &pFiltro) override;
};

class TCns_Produto : public TBasePesquisaPaginada {
    Q_OBJECT
    NX_CRITERIO(int, ID)
    NX_CRITERIO(QString, Referencia)
    NX_CRITERIO(QString, CodigoBarras)
    NX_CRITERIO(QStringList, ChaveConsulta)
    NX_CRITERIO(QString, Descricao)
    NX_CRITERIO(bool, Restaurante)
    NX_CRITERIO(int, Status)       // TProdutoStatus, 255 none
    NX_CRITERIO(int, StatusTablet) // TProdutoStatus, 255 none
    NX_CRITERIO(int, Fornecedor)
    NX_CRITERIO(TFiltraFornPrincipal, FornPrincipal)
    NX_CRITERIO(QString, NroFabricante)
    NX_CRITERIO(TProdutoConsultaOrdem, Ordem)
    NX_CRITERIO(QString, ClassFiscal)
    NX_CRITERIO(int, ProdutoSubGrupo)
    NX_CRITERIO(int, ProdutoGrupo)
    NX_CRITERIO(QString, ProdutoTipo)
    NX_CRITERIO(int, Tipo)          // TProdutoTipo, 255 none
    NX_CRITERIO(int, DiferenteTipo) // TProdutoTipo, 255 none
    NX_CRITERIO(int, Marca)
    NX_CRITERIO(int, Cor)
    NX_CRITERIO(int, Tamanho)
    NX_CRITERIO(double, Preco)
    NX_CRITERIO(QString, NroLote)
    NX_CRITERIO(QString, NroSerie)
    NX_CRITERIO(int, Balanca)
    NX_CRITERIO(QString, Adicionar)
    NX_CRITERIO(int, Filtro)           // TStringFiltro, 255 none
    NX_CRITERIO(int, FiltroReferencia) // TStringFiltro, 255 none
    NX_CRITERIO(int, FiltroCodBarras)  // TStringFiltro, 255 none
    NX_CRITERIO(int, FiltroNumerico)   // TNumericoFiltro, 255 none
    NX_CRITERIO(int, CodigoPeso)
    NX_CRITERIO(TProdutoOrigem, Origem)
    NX_CRITERIO(TProdutoEstoque, Estoque)
    NX_CRITERIO(int, TipoRefeicao) // TTipoRefeicao, 255 none
    NX_CRITERIO(int, Especificacao)
    NX_CRITERIO(bool, FiltraGrade)
    NX_CRITERIO(bool, FiltraMedicamento)
    NX_CRITERIO(QDate, DataCad)
    NX_CRITERIO(int, StatusProducao) // TProducaoStatus, 255 none
    NX_CRITERIO(int, Revisao)        // TSimNao, 255 none
    NX_CRITERIO(int, NotaID)
    NX_CRITERIO(int, PedidoID)
    NX_CRITERIO(bool, IgnoraEstUnif)
    NX_CRITERIO(QString, DescricaoENolvex)
    NX_CRITERIO(QString, UtilizaLojaVirtual)
    NX_CRITERIO(QString, EanEcommerce)
    NX_CRITERIO(int, SiteMercadoStatus) // TSiteMercadoStatus, 255 none
    NX_CRITERIO(TKitProduto, KitProduto)
    NX_CRITERIO(QString, FiltroPadrao)
    NX_CRITERIO(int, Empresa)
    NX_CRITERIO(QString, Observacao)
public:
    explicit TCns_Produto(QObject *AOwner, TAbsDataBase *pBase = nullptr);
    ~TCns_Produto() override;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
    void AfterOpenDtSet() override;
    int QuantidadeRegistros() override;

    // The ID of the current row (0 when there is none).
    int CnsID();
    // The columns of the last statement, in order.
    const QStringList &Campos() const { return FCampos; }
    // The active price tables of the last statement, in column order.
    const QList<TCns_TabelaPreco::TTabela> &Tabelas() const { return FTabelas; }
    TCns_TabelaPreco *CnsTabelaPreco() const { return FCns_TabelaPreco; }

    // The text shown for STATUS, STATUS_MOBILE and TIPO.
    virtual void CampoGetText(nx::db::Field *pSender, QString &pText, bool pDisplayText);

    // The keyword groups of a list of entries: trimmed, empty ones dropped,
    // "OU" and ";" close a group, empty groups dropped.
    static QList<QStringList> GruposChave(const QStringList &pChaves);
    // The quick filter's text: characters other than ASCII letters, digits,
    // blanks and backspace become "_", trimmed.
    static QString TextoFiltroPadrao(const QString &pTexto);

protected:
    void AtribuirParametros(TAbsQuery &pQuery) override;

private:
    QString JuncaoRelevancia(const QList<QStringList> &pGrupos);
    // How many word rows begin with the word, counted up to pLimite: the
    // candidates of a group come from its rarest word.
    int ProdutosComPalavra(const QString &pPalavra, int pLimite);
    void CondicoesTexto(TSQLFiltro &f);
    QString JuncaoCodigoBarras();
    QString ColunaFornecedor(TSQLFiltro &f, const QString &pExpressao);

    TCns_TabelaPreco *FCns_TabelaPreco = nullptr;
    std::unique_ptr<TAbsQuery> FContagemPalavra;
    QStringList FCampos;
    QList<TCns_TabelaPreco::TTabela> FTabelas;
    TSQLFiltro FParametros; // values of the statement being built and of its pages
};
