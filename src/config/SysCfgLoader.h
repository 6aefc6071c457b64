#pragma once
// Fills a configuration tree from the database. Load reads the general
// parameters, the companies, the order types and the sales-value rules at
// once and attaches to every other node a callback that reads that node's
// settings the first time it is used. The loader lives as long as its tree.

#include "config/SysCfg.h"
#include "config/SysCfgLoaderDefault.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>

class TSysCfgLoader : public TSysCfgLoaderDefault {
public:
    explicit TSysCfgLoader(ISysCfgBanco &pBanco);
    ~TSysCfgLoader() override;

    // Loads the tree once; a second call on the same tree does nothing.
    // Raises with the message prefixed by "Erro ao carregar configurações\r".
    void Load(TSysCfg *pSysCfg);

    // "select * from PARAMETROS", read once and kept.
    const TCfgDataSet &DataSetParametros();
    // The company's PARAMETROS_IMPRESSO row, read once per company and kept.
    const TCfgDataSet &DataSetParametrosEmpresa(int pEmpresaId);
    // Runs a statement of the loader; a column the database does not know is
    // replaced by null and the statement tried again, at most 21 runs.
    TCfgDataSet ExecQueryTolerante(QString pSQL, const TCfgParametros &pParametros = {});
    // The column a "Column unknown" message names; empty when none.
    static QString ColunaDesconhecida(const QString &pMensagem);

    // The customer number of the connection's CI; 0 when it has none.
    int EmpresaID() const { return FEmpresaID; }

    static QString SQLEmpresas();
    static QString SQLTipoPedidos();
    static QString SQLValorVenda();
    static QString SQLParametrosEmpresa();

    // Load callbacks.
    void LoadVenda(TSysCfgGeralVenda &pNo);
    void LoadVendaPDV(TSysCfgGeralVendaPDV &pNo);
    void LoadCompra(TSysCfgGeralCompra &pNo);
    void LoadFiscal(TSysCfgGeralFiscal &pNo);
    void LoadNfe(TSysCfgGeralFiscalNFE &pNo);
    void LoadCtaReceber(TSysCfgGeralFinanceiroCtaReceber &pNo);
    void LoadCtaPagar(TSysCfgGeralFinanceiroCtaPagar &pNo);
    void LoadModeloCB(TSysCfgGeralModeloCodigoBarra &pNo);
    void LoadENolvex(TSysCfgENolvex &pNo);
    void LoadPonto(TSysCfgPonto &pNo);
    void LoadConsignacao(TSysCfgConsignacao &pNo);
    void LoadEncomenda(TSysCfgGeralEncomenda &pNo);
    void LoadMobile(TSysCfgMobile &pNo);
    void LoadOrdemProducao(TSysCfgOrdemProducao &pNo);
    void LoadSistemaFlex(TSysCfgSistemaFlex &pNo);
    void LoadOS(TSysCfgOS &pNo);
    void LoadAutoAtendimento(TSysCfgGeralAutoAtendimento &pNo);
    void LoadModulos(TSysCfgModulos &pNo);
    void LoadVendaEmpresa(TSysCfgEmpresaVenda &pNo, int pEmpresaId);
    void LoadFiscalEmpresa(TSysCfgEmpresaFiscal &pNo, int pEmpresaId);
    void LoadNotaFiscalEmpresa(TSysCfgEmpresaFiscalNotaFiscal &pNo, int pEmpresaId);
    void LoadNFeEmpresa(TSysCfgEmpresaFiscalNFe &pNo, int pEmpresaId);
    void LoadNFCeEmpresa(TSysCfgEmpresaFiscalNFCe &pNo, int pEmpresaId);
    void LoadNFSEEmpresa(TSysCfgEmpresaFiscalServico &pNo, int pEmpresaId);
    void LoadMDFeEmpresa(TSysCfgEmpresaFiscalMDFe &pNo, int pEmpresaId);
    void LoadSATEmpresa(TSysCfgEmpresaFiscalSAT &pNo, int pEmpresaId);
    void LoadSPEDEmpresa(TSysCfgEmpresaSPED &pNo, int pEmpresaId);
    void LoadSPEDPCEmpresa(TSysCfgEmpresaSPEDPC &pNo, int pEmpresaId);
    void LoadEstoqueEmpresa(TSysCfgEmpresaEstoque &pNo, int pEmpresaId);
    void LoadProcessoVendaEmpresa(TSysCfgEmpresaProcessoVenda &pNo, int pEmpresaId);
    void LoadIfoodEmpresa(TSysCfgEmpresaIFood &pNo, int pEmpresaId);
    void LoadSiteMercadoEmpresa(TSysCfgEmpresaSiteMercado &pNo, int pEmpresaId);
    void LoadWhatsAppEmpresa(TSysCfgEmpresaWhatsApp &pNo, int pEmpresaId);
    void LoadFrete(TSysCfgEmpresaFrete &pNo, int pEmpresaId);
    void LoadFreteSigep(TSysCfgEmpresaFreteSigep &pNo, int pEmpresaId);
    void LoadFreteIntelipost(TSysCfgEmpresaFreteIntelipost &pNo, int pEmpresaId);
    void LoadFreteDLog(TSysCfgEmpresaFreteDLog &pNo, int pEmpresaId);
    void LoadMensalidadeEmpresa(TSysCfgEmpresaMensalidade &pNo, int pEmpresaId);
    void LoadAutXMLEmpresa(TSysCfgEmpresaAutXML &pNo, int pEmpresaId);
    void LoadImpressaoEmpresa(TSysCfgEmpresaImpressao &pNo, int pEmpresaId);
    void LoadUsuario(TSysCfgUsuarios &pNo, int pUsuarioId);

    // Services of other subsystems the loader calls: the warning message
    // box (TNotificador::Aviso unless replaced; unset, the warning is
    // dropped) and the main-thread test (the application's thread).
    static std::function<void(const QString &)> &Aviso();
    static std::function<bool()> &IsMainThread();

private:
    void CarregarEmpresa(TSysCfg &pSysCfg, const TCfgDataSet &pEmpresas);
    void AnexarGruposEmpresa(TSysCfgEmpresa &pEmpresa);
    void EmpresaPadrao(TSysCfg &pSysCfg, const TCfgDataSet &pPar);
    void ArquivosTerminal(TSysCfg &pSysCfg);
    void SessaoConsumidor(TSysCfgGeralDefault &pCfgDefault);
    // Runs pLer in a nested transaction of the loader that is rolled back
    // at the end in every case.
    template <class F>
    void SomenteLeitura(F pLer);
    template <class N>
    void LerUmaLinha(N &pNo, const QString &pSQL, const TCfgParametros &pParametros, const TTabelaCfg<N> &pTabela);
    template <class N>
    void FreteTransportador(N &pNo, int pEmpresaId, int pTipo, const char *pColunas, const TTabelaCfg<N> &pTabela);
    std::vector<TRecordPedidoDesconto> Descontos(const QString &pSQL, bool pAcumulativo, bool &pAlgum);

    int FEmpresaID = 0;
    std::unique_ptr<TCfgDataSet> FDataSetCache;
    std::map<int, std::unique_ptr<TCfgDataSet>> FCacheParametrosEmpresa;
};
