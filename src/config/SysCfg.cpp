#include "config/SysCfg.h"

#include "common/Constante.h"
#include "common/Exceptions.h"

void TSysCfgAncestral::Garantir()
{
    if (Loaded || !onLoad)
        return;
    onLoad(*this);
    Loaded = true;
}

void TSysCfgAncestralLista::Garantir(int pIdDono)
{
    if (Loaded)
        return;
    FIdentificador = pIdDono;
    if (!onLoad)
        return;
    onLoad(*this, FIdentificador);
    Loaded = true;
}

// Reads a lazily loaded general group.
template <class N>
static N *carregado(const std::unique_ptr<N> &pNo)
{
    pNo->Garantir();
    return pNo.get();
}

TSysCfgGeralVenda::TSysCfgGeralVenda() : FPDV(std::make_unique<TSysCfgGeralVendaPDV>()) {}
TSysCfgGeralVendaPDV *TSysCfgGeralVenda::PDV() { return carregado(FPDV); }

TSysCfgGeralFiscal::TSysCfgGeralFiscal() : FNFE(std::make_unique<TSysCfgGeralFiscalNFE>()) {}
TSysCfgGeralFiscalNFE *TSysCfgGeralFiscal::NFE() { return carregado(FNFE); }

TSysCfgGeralFinanceiro::TSysCfgGeralFinanceiro()
    : FCtaReceber(std::make_unique<TSysCfgGeralFinanceiroCtaReceber>()),
      FCtaPagar(std::make_unique<TSysCfgGeralFinanceiroCtaPagar>()),
      FCtaPagarComissao(std::make_unique<TSysCfgGeralFinanceiroCtaPagarComissao>())
{
}
TSysCfgGeralFinanceiroCtaReceber *TSysCfgGeralFinanceiro::CtaReceber() { return carregado(FCtaReceber); }
TSysCfgGeralFinanceiroCtaPagar *TSysCfgGeralFinanceiro::CtaPagar() { return carregado(FCtaPagar); }

void TSysCfgGeralAutoAtendimento::Limpar()
{
    ID = 0;
    FK_Empresa = 0;
    FK_Usuario = 0;
    Tema = TTMT_Azul;
    ControlaCaixa = false;
    EnviaEmailDoc = false;
    FK_TipoPag_PIX = 0;
    FK_Config_PIX = 0;
    FK_TipoPag_Debito = 0;
    FK_TipoPag_Credito = 0;
    CancelaAuto = TTempoCancelamentoPedidoOcioso(0);
    UtilizaFicha = false;
    TipoPesquisaProduto = TPesquisaProduto(0);
    FK_Tabela_Preco = 0;
    FK_Consumidor = 0;
}

TSysCfgModulos::TSysCfgModulos() : FComodato(std::make_unique<TSysCfgModuloComodato>()) {}

TSysCfgGeral::TSysCfgGeral()
    : FCfgDefault(std::make_unique<TSysCfgGeralDefault>()), FFiscal(std::make_unique<TSysCfgGeralFiscal>()),
      FVenda(std::make_unique<TSysCfgGeralVenda>()), FCompra(std::make_unique<TSysCfgGeralCompra>()),
      FFinanceiro(std::make_unique<TSysCfgGeralFinanceiro>()),
      FModeloCB(std::make_unique<TSysCfgGeralModeloCodigoBarra>()), FENolvex(std::make_unique<TSysCfgENolvex>()),
      FPonto(std::make_unique<TSysCfgPonto>()), FConsignacao(std::make_unique<TSysCfgConsignacao>()),
      FEncomenda(std::make_unique<TSysCfgGeralEncomenda>()), FMobile(std::make_unique<TSysCfgMobile>()),
      FOrdemProducao(std::make_unique<TSysCfgOrdemProducao>()),
      FSistemaFlex(std::make_unique<TSysCfgSistemaFlex>()), FOS(std::make_unique<TSysCfgOS>()),
      FAutoAtendimento(std::make_unique<TSysCfgGeralAutoAtendimento>()),
      FModulos(std::make_unique<TSysCfgModulos>())
{
}

TSysCfgGeralFiscal *TSysCfgGeral::Fiscal() { return carregado(FFiscal); }
TSysCfgGeralVenda *TSysCfgGeral::Venda() { return carregado(FVenda); }
TSysCfgGeralCompra *TSysCfgGeral::Compra() { return carregado(FCompra); }
TSysCfgGeralModeloCodigoBarra *TSysCfgGeral::ModeloCB() { return carregado(FModeloCB); }
TSysCfgENolvex *TSysCfgGeral::ENolvex() { return carregado(FENolvex); }
TSysCfgPonto *TSysCfgGeral::Ponto() { return carregado(FPonto); }
TSysCfgConsignacao *TSysCfgGeral::Consignacao() { return carregado(FConsignacao); }
TSysCfgGeralEncomenda *TSysCfgGeral::Encomenda() { return carregado(FEncomenda); }
TSysCfgMobile *TSysCfgGeral::Mobile() { return carregado(FMobile); }
TSysCfgOrdemProducao *TSysCfgGeral::OrdemProducao() { return carregado(FOrdemProducao); }
TSysCfgSistemaFlex *TSysCfgGeral::SistemaFlex() { return carregado(FSistemaFlex); }
TSysCfgOS *TSysCfgGeral::OS() { return carregado(FOS); }
TSysCfgGeralAutoAtendimento *TSysCfgGeral::AutoAtendimento() { return carregado(FAutoAtendimento); }
TSysCfgModulos *TSysCfgGeral::Modulos() { return carregado(FModulos); }

// ---------------------------------------------------------------------------

TSysCfgEmpresaFiscal::TSysCfgEmpresaFiscal()
    : FNotaFiscal(std::make_unique<TSysCfgEmpresaFiscalNotaFiscal>()),
      FSAT(std::make_unique<TSysCfgEmpresaFiscalSAT>()), FNFe(std::make_unique<TSysCfgEmpresaFiscalNFe>()),
      FNFCe(std::make_unique<TSysCfgEmpresaFiscalNFCe>()), FNFSE(std::make_unique<TSysCfgEmpresaFiscalServico>()),
      FSPED(std::make_unique<TSysCfgEmpresaSPED>()), FSPEDPC(std::make_unique<TSysCfgEmpresaSPEDPC>()),
      FMDFe(std::make_unique<TSysCfgEmpresaFiscalMDFe>())
{
}

// Groups below the fiscal node take the fiscal node's id.
template <class N>
static N *carregadoLista(const std::unique_ptr<N> &pNo, int pIdDono)
{
    pNo->Garantir(pIdDono);
    return pNo.get();
}

TSysCfgEmpresaFiscalNotaFiscal *TSysCfgEmpresaFiscal::NotaFiscal() { return carregadoLista(FNotaFiscal, FIdentificador); }
TSysCfgEmpresaFiscalSAT *TSysCfgEmpresaFiscal::SAT() { return carregadoLista(FSAT, FIdentificador); }
TSysCfgEmpresaFiscalNFe *TSysCfgEmpresaFiscal::NFe() { return carregadoLista(FNFe, FIdentificador); }
TSysCfgEmpresaFiscalNFCe *TSysCfgEmpresaFiscal::NFCe() { return carregadoLista(FNFCe, FIdentificador); }
TSysCfgEmpresaFiscalServico *TSysCfgEmpresaFiscal::NFSE() { return carregadoLista(FNFSE, FIdentificador); }
TSysCfgEmpresaSPED *TSysCfgEmpresaFiscal::SPED() { return carregadoLista(FSPED, FIdentificador); }
TSysCfgEmpresaSPEDPC *TSysCfgEmpresaFiscal::SPEDPC() { return carregadoLista(FSPEDPC, FIdentificador); }
TSysCfgEmpresaFiscalMDFe *TSysCfgEmpresaFiscal::MDFe() { return carregadoLista(FMDFe, FIdentificador); }

TSysCfgEmpresa::TSysCfgEmpresa(int pEmpresaId)
    : FVenda(std::make_unique<TSysCfgEmpresaVenda>()), FCompra(std::make_unique<TSysCfgEmpresaCompra>()),
      FFiscal(std::make_unique<TSysCfgEmpresaFiscal>()), FImpressao(std::make_unique<TSysCfgEmpresaImpressao>()),
      FEstoque(std::make_unique<TSysCfgEmpresaEstoque>()),
      FProcessoVenda(std::make_unique<TSysCfgEmpresaProcessoVenda>()), FIFood(std::make_unique<TSysCfgEmpresaIFood>()),
      FSiteMercado(std::make_unique<TSysCfgEmpresaSiteMercado>()),
      FWhatsApp(std::make_unique<TSysCfgEmpresaWhatsApp>()),
      FFreteSigep(std::make_unique<TSysCfgEmpresaFreteSigep>()),
      FFreteIntelipost(std::make_unique<TSysCfgEmpresaFreteIntelipost>()),
      FFreteDLog(std::make_unique<TSysCfgEmpresaFreteDLog>()),
      FMensalidade(std::make_unique<TSysCfgEmpresaMensalidade>()), FAutXML(std::make_unique<TSysCfgEmpresaAutXML>()),
      FFrete(std::make_unique<TSysCfgEmpresaFrete>())
{
    EmpresaId = pEmpresaId;
    FIdentificador = pEmpresaId;
}

template <class N>
N *TSysCfgEmpresa::Grupo(const std::unique_ptr<N> &pNo)
{
    return carregadoLista(pNo, EmpresaId);
}

TSysCfgEmpresaVenda *TSysCfgEmpresa::Venda() { return Grupo(FVenda); }
TSysCfgEmpresaFiscal *TSysCfgEmpresa::Fiscal() { return Grupo(FFiscal); }
TSysCfgEmpresaImpressao *TSysCfgEmpresa::Impressao() { return Grupo(FImpressao); }
TSysCfgEmpresaEstoque *TSysCfgEmpresa::Estoque() { return Grupo(FEstoque); }
TSysCfgEmpresaProcessoVenda *TSysCfgEmpresa::ProcessoVenda() { return Grupo(FProcessoVenda); }
TSysCfgEmpresaIFood *TSysCfgEmpresa::IFood() { return Grupo(FIFood); }
TSysCfgEmpresaSiteMercado *TSysCfgEmpresa::SiteMercado() { return Grupo(FSiteMercado); }
TSysCfgEmpresaWhatsApp *TSysCfgEmpresa::WhatsApp() { return Grupo(FWhatsApp); }
TSysCfgEmpresaFreteSigep *TSysCfgEmpresa::FreteSigep() { return Grupo(FFreteSigep); }
TSysCfgEmpresaFreteIntelipost *TSysCfgEmpresa::FreteIntelipost() { return Grupo(FFreteIntelipost); }
TSysCfgEmpresaFreteDLog *TSysCfgEmpresa::FreteDLog() { return Grupo(FFreteDLog); }
TSysCfgEmpresaMensalidade *TSysCfgEmpresa::Mensalidade() { return Grupo(FMensalidade); }
TSysCfgEmpresaAutXML *TSysCfgEmpresa::AutXML() { return Grupo(FAutXML); }
TSysCfgEmpresaFrete *TSysCfgEmpresa::Frete() { return Grupo(FFrete); }

// ---------------------------------------------------------------------------

TSysCfg::TSysCfg() : FGeral(std::make_unique<TSysCfgGeral>()) {}
TSysCfg::~TSysCfg() = default;

template <class N, class Criar>
static N *buscarOuCriar(std::vector<std::unique_ptr<N>> &pLista, int pId, Criar pCriar)
{
    for (const auto &no : pLista)
        if (no->FIdentificador == pId)
            return no.get();
    pLista.push_back(pCriar());
    pLista.back()->FIdentificador = pId;
    return pLista.back().get();
}

TSysCfgEmpresa *TSysCfg::Empresa(int pEmpresaId)
{
    for (const auto &no : FEmpresas)
        if (no->EmpresaId == pEmpresaId)
            return no.get();
    FEmpresas.push_back(std::make_unique<TSysCfgEmpresa>(pEmpresaId));
    return FEmpresas.back().get();
}

TSysCfgTipoPedido *TSysCfg::TipoPedido(int pTipoPedidoId)
{
    return buscarOuCriar(FTipoPedidos, pTipoPedidoId, [pTipoPedidoId] {
        auto no = std::make_unique<TSysCfgTipoPedido>();
        no->TipoPedidoId = pTipoPedidoId;
        return no;
    });
}

TSysCfgValorVenda *TSysCfg::ValorVendaAtualiza(int pParametroValorVendaID)
{
    return buscarOuCriar(FValorVendaList, pParametroValorVendaID, [pParametroValorVendaID] {
        auto no = std::make_unique<TSysCfgValorVenda>();
        no->ParametroValorVendaID = pParametroValorVendaID;
        return no;
    });
}

TSysCfgUsuarios *TSysCfg::Usuario(int pUsuarioId)
{
    TSysCfgUsuarios *no = buscarOuCriar(FUsuarioList, pUsuarioId, [pUsuarioId] {
        auto novo = std::make_unique<TSysCfgUsuarios>();
        novo->UsuarioId = pUsuarioId;
        return novo;
    });
    if (!no->Loaded && onLoadUsuario) {
        onLoadUsuario(*no, pUsuarioId);
        no->Loaded = true;
    }
    return no;
}

TSysCfgTipoPedido *TSysCfg::TipoPedidoFindFirst(TTipoPedidoTipo pTipoPedidoTipo)
{
    for (const auto &no : FTipoPedidos)
        if (no->Tipo == pTipoPedidoTipo)
            return no.get();
    throw TExceptionValidacao(QStringLiteral("Não foi localizado tipo de pedido para: ")
                              + CaptionEnumerado(CaptionTipoPedidoTipo, pTipoPedidoTipo));
}
