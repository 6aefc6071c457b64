#include "config/SysCfgCampos.h"

using SysCfgCampos::campo;

namespace {
constexpr TLeitorCfg SN = TLeitorCfg::SimNao;
constexpr TLeitorCfg INT = TLeitorCfg::Inteiro;
constexpr TLeitorCfg FLT = TLeitorCfg::Real;
constexpr TLeitorCfg TXT = TLeitorCfg::Texto;
constexpr TLeitorCfg TXTU = TLeitorCfg::TextoMaiusculo;
constexpr TLeitorCfg REQ = TLeitorCfg::Direto;
const QVariant SIM(true);
} // namespace

const TTabelaCfg<TSysCfgGeral> &CamposGeral()
{
    using N = TSysCfgGeral;
    static const TTabelaCfg<N> t = {
        campo("ControleEmpresaPadrao", "CONTROLE_EMPRESA_PADRAO", &N::ControleEmpresaPadrao, INT),
        campo("MultiEmpresa", "MULTI_EMPRESA", &N::MultiEmpresa, SN, SIM),
        campo("ChinesModulo", "UTILIZA_MODULO_CHINES", &N::ChinesModulo, SN),
        campo("PermiteCnpjCpfDuplicado", "PERMITE_CPF_CNPJ_DUPLICADO", &N::PermiteCnpjCpfDuplicado, SN),
        campo("ProdutoReferenciaUtiliza", "UTILIZA_REFERENCIA", &N::ProdutoReferenciaUtiliza, SN),
        campo("DepartamentoUtiliza", "UTILIZA_DEPARTAMENTO", &N::DepartamentoUtiliza, SN),
        campo("ProdutoSimilarUtiliza", "UTILIZA_PRODUTO_SIMILAR", &N::ProdutoSimilarUtiliza, SN),
        campo("UtilizaFarmacia", "UTILIZA_FARMACIA", &N::UtilizaFarmacia, SN),
        campo("CopiaAutomaticoEndNF", "CopiaAutomaticoEndNF", &N::CopiaAutomaticoEndNF, SN),
        campo("TrocaCompleta", "PDV_TROCA_TIPO", &N::TrocaCompleta, INT),
        campo("HorarioVerao", "HORARIO_VERAO", &N::HorarioVerao, SN),
        campo("ControlaPagamentoCadastro", "CTRL_PGTO_CADASTRO", &N::ControlaPagamentoCadastro, SN),
        campo("CalculaEstoqueOS", "OS_CALCULA_ESTOQUE", &N::CalculaEstoqueOS, SN),
        campo("CheckListObrigatorioOS", "OS_CHECKLIST_OBRIGATORIO", &N::CheckListObrigatorioOS, INT),
        campo("DigitaCodigo", "DIGITA_CODIGO", &N::DigitaCodigo, INT),
        campo("ModeloEncomenda", "PDV_MODELO_ENCOMENDA", &N::ModeloEncomenda, INT),
        campo("DigitaCodigoDescricao", "DIGITA_CODIGO_DESCRICAO", &N::DigitaCodigoDescricao, SN, SIM),
        campo("Pdv_CadCliente", "PDV_CAD_CLIENTE", &N::Pdv_CadCliente, INT),
        campo("ProdutoGradeTipo", "GRADE_TIPO", &N::ProdutoGradeTipo, INT),
        campo("GradeInsereImagemPor", "GRADE_IMAGEM", &N::GradeInsereImagemPor, INT),
        campo("GradeInsereeNolvexPor", "GRADE_ENOLVEX", &N::GradeInsereeNolvexPor, INT),
        campo("GradeInserePesoPor", "GRADE_PESO", &N::GradeInserePesoPor, INT),
        campo("GradeExibirEstoque", "GRADE_ESTOQUE", &N::GradeExibirEstoque, INT),
        campo("TipoDescontoAutomatico", "TIPO_DESCONTO_GRADE", &N::TipoDescontoAutomatico, INT),
        campo("AjusteAutomatico", "BALANCO_AJUSTE_AUTO", &N::AjusteAutomatico, SN),
        campo("HabilitaQtde", "BALANCO_DIGITA_QUANT", &N::HabilitaQtde, SN),
        campo("LoginTipoPadrao", "TIPO_CONTROLE_USUARIO", &N::LoginTipoPadrao, INT),
        campo("ConsultaAutomaticaCNPJ", "CONSULTA_AUTOMATICA_CNPJ", &N::ConsultaAutomaticaCNPJ, INT),
        campo("ControleItens", "CONTROLA_ITENS", &N::ControleItens, INT),
        campo("FidelidadeUtiliza", "UTILIZA_FIDELIDADE", &N::FidelidadeUtiliza, SN),
        campo("CodigoMenuUtiliza", "UTILIZA_CODIGO_MENU", &N::CodigoMenuUtiliza, SN),
        campo("UtilizaAprovacaoCliente", "UTILIZA_APROVACAO_CLIENTE", &N::UtilizaAprovacaoCliente, INT),
        campo("AprovacaoAutomaticaClientePDV", "APROVACAO_AUTOMATICA_PDV", &N::AprovacaoAutomaticaClientePDV, INT),
        campo("PercentualDescontoAnual", "NOL_PERCENTUAL_DESC_ANUAL", &N::PercentualDescontoAnual, FLT),
        campo("UtilizaTraducao", "UTILIZA_TRADUCAO", &N::UtilizaTraducao, SN),
        campo("ValidaGtin", "VALIDAR_GTIN", &N::ValidaGtin, INT),
        campo("InsereDadosCCG", "INSERIR_CCG", &N::InsereDadosCCG, INT),
    };
    return t;
}

// The fields that Load reads unconditionally; the order-conference fields
// and EmpresaId are steps of their own.
const TTabelaCfg<TSysCfgGeralDefault> &CamposGeralDefault()
{
    using N = TSysCfgGeralDefault;
    static const TTabelaCfg<N> t = {
        campo("ClienteId", "FK_CLIENTE", &N::ClienteId, INT),
        campo("TransportadorId", "FK_TRANSPORTADORA", &N::TransportadorId, INT),
        campo("LogotipoImprimir", "IMPRIMIR_LOGOTIPO", &N::LogotipoImprimir, SN, SIM),
        campo("EstoqueSaldoConsultar", "CONSULTA_SALDO_ESTOQUE", &N::EstoqueSaldoConsultar, INT),
        campo("ModoConsulta", "MODULO_CONSULTA", &N::ModoConsulta, INT),
        campo("ParametroConfiguraGrid", "PERMITE_CONFIGURAR_GRID", &N::ParametroConfiguraGrid, INT),
        campo("PesquisaDataPadrao", "PESQUISA_DATA_PADRAO", &N::PesquisaDataPadrao, INT),
        campo("UtilizaProdutoSubstituto", "UTILIZA_PRODUTO_SUBSTITUTO", &N::UtilizaProdutoSubstituto, SN, SIM),
        campo("StatusProdutoSubstitutoNolvexServer", "STATUS_PS_NOLVEXSERVER", &N::StatusProdutoSubstitutoNolvexServer, INT),
        campo("StatusProdutoSubstitutoECommerce", "STATUS_PS_ECOMMERCE", &N::StatusProdutoSubstitutoECommerce, INT),
        campo("StatusProdutoSubstitutoMobile", "STATUS_PS_MOBILE", &N::StatusProdutoSubstitutoMobile, INT),
        campo("ProdutoSubstitutoPrefixoAntigo", "PS_PREFIX_ANTIGO", &N::ProdutoSubstitutoPrefixoAntigo, TXTU),
        campo("ProdutoSubstitutoPrefixoNovo", "PS_PREFIX_NOVO", &N::ProdutoSubstitutoPrefixoNovo, TXTU),
        campo("ModeloConferenciaPedido", "MODELO_CONFE_PEDIDO", &N::ModeloConferenciaPedido, INT),
        campo("ConferenciaPedidoStatusInicio", "FK_CONFPED_SITUACAO_INICIO", &N::ConferenciaPedidoStatusInicio, REQ),
        campo("ConferenciaPedidoStatusSucesso", "FK_CONFPED_SITUACAO_SUCESSO", &N::ConferenciaPedidoStatusSucesso, REQ),
        campo("ConferenciaPedidoStatusErro", "FK_CONFPED_SITUACAO_ERRO", &N::ConferenciaPedidoStatusErro, REQ),
    };
    return t;
}

const TTabelaCfg<TSysCfgGeralVenda> &CamposGeralVenda()
{
    using N = TSysCfgGeralVenda;
    static const TTabelaCfg<N> t = {
        campo("PedidoSubstituicaoTributaria", "VENDA_PEDIDO_ST_CALCULA", &N::PedidoSubstituicaoTributaria, SN),
        campo("VendedorExterno", "UTILIZA_VENDEDOR_EXTERNO", &N::VendedorExterno, SN),
        campo("VendedorObrigatorio", "PDV_VENDEDOR_OBRIGATORIO", &N::VendedorObrigatorio, SN),
        campo("VendedorExternoObrigatorio", "PDV_VENDEDOR_EXT_OBRIGATORIO", &N::VendedorExternoObrigatorio, SN),
        campo("ExibeEstoqueDigitacao", "MOSTRAR_ESTOQUE_DIG_PED_VENDA", &N::ExibeEstoqueDigitacao, SN),
        campo("ModeloDigitacao", "MOD_DIGITACAO_PEDIDO_VENDA", &N::ModeloDigitacao, INT),
        campo("ModeloDigitacaoCompra", "MOD_DIGITACAO_PEDIDO_COMPRA", &N::ModeloDigitacaoCompra, INT),
        campo("AgrupamentoItens", "PEDIDO_AGRUPAR_ITEMS", &N::AgrupamentoItens, SN),
        campo("UtilizaVasilhame", "CONTROLA_VASILHAME", &N::UtilizaVasilhame, SN),
        campo("PedidoRepresentacao", "PEDIDO_VENDA_REPRESENTACAO", &N::PedidoRepresentacao, SN),
        campo("OrdemServico", "ORDEM_SERVICO_UTILIZA", &N::OrdemServico, INT),
        campo("ProdutoImagemExibir", "PEDIDO_VENDA_IMAGEM_EXIBIR", &N::ProdutoImagemExibir, SN),
        campo("CalculaVolumes", "PEDIDO_VENDA_CALCULA_VOLUMES", &N::CalculaVolumes, SN),
        campo("VisualizacaoVendCliente", "VENDEDOR_VISUALIZA_CLIENTE", &N::VisualizacaoVendCliente, INT),
        campo("VisualizacaoVendVenda", "VENDEDOR_VISUALIZA_VENDA", &N::VisualizacaoVendVenda, INT),
        campo("ModuloVendedor", "VENDEDOR_MODULO_UTILIZA", &N::ModuloVendedor, INT),
        campo("DigitaValorUnitarioComIpi", "UTILIZA_IPI_EMBUTIDO_VALOR_NOVO", &N::DigitaValorUnitarioComIpi, INT),
        campo("FaturaPrazoObrigatorio", "FATURA_PRAZO_OBRIGATORIO", &N::FaturaPrazoObrigatorio, SN),
        campo("ControlaEntrega", "PDV_CONTROLA_ENTREGA", &N::ControlaEntrega, SN),
        campo("PermiteMeiaCaixa", "PERMITE_MEIA_CAIXA", &N::PermiteMeiaCaixa, SN),
        campo("ControlaDescontoMaximo", "CONTROLA_LIMITE_DESCONTO", &N::ControlaDescontoMaximo, INT),
        campo("TravaItemRepetido", "TRAVA_ITEM_REPETIDO", &N::TravaItemRepetido, SN),
        campo("ValidaVendedor", "VALIDA_VENDEDOR", &N::ValidaVendedor, SN),
        campo("UtilizarEtiquetaCodigoBarra", "UTILIZA_CB_FORMATADO", &N::UtilizarEtiquetaCodigoBarra, SN),
        campo("UtilizaTaxaServico", "UTILIZA_TAXA_SERVICO", &N::UtilizaTaxaServico, INT),
        campo("TaxaServico", "FK_SERVICO_PADRAO", &N::TaxaServico, INT),
        campo("TaxaServicoPercentual", "TAXA_SERVICO", &N::TaxaServicoPercentual, FLT),
        campo("UtilizaTaxaServicoCover", "UTILIZA_TAXA_SERVICO_COVER", &N::UtilizaTaxaServicoCover, INT),
        campo("TaxaServicoCover", "FK_SERVICO_PADRAO_COVER", &N::TaxaServicoCover, INT),
        campo("TaxaServicoCoverValor", "TAXA_SERVICO_COVER", &N::TaxaServicoCoverValor, FLT),
        campo("UtilizaTaxaServicoEntrega", "UTILIZA_TAXA_SERVICO_ENTREGA", &N::UtilizaTaxaServicoEntrega, SN),
        campo("TaxaServicoEntrega", "FK_SERVICO_PADRAO_ENTREGA", &N::TaxaServicoEntrega, INT),
        campo("TaxaServicoEntregaValor", "TAXA_SERVICO_ENTREGA", &N::TaxaServicoEntregaValor, FLT),
        campo("TipoTaxaServicoEntrega", "TIPO_TAXA_ENTREGA", &N::TipoTaxaServicoEntrega, INT),
        campo("PizzaValor", "PIZZA_VALOR", &N::PizzaValor, INT),
        campo("GeracaoSenha", "GERACAO_SENHA", &N::GeracaoSenha, INT),
        campo("VendaDesconto", "TIPO_VENDA_DESCONTO", &N::VendaDesconto, INT),
        campo("ControleEntrega", "CONTROLE_ENTREGA", &N::ControleEntrega, INT),
        campo("ControleEntregaFiltro", "CONTROLE_ENTREGA_FILTRO", &N::ControleEntregaFiltro, INT),
        campo("JuntarPedido", "TIPO_JUNTAR_PEDIDO", &N::JuntarPedido, INT),
        campo("ControlaCreditoCheque", "CONTROLA_CREDITO_CHEQUE", &N::ControlaCreditoCheque, INT),
        campo("ControlaCreditoLocal", "CONTROLA_CREDITO_TIPO", &N::ControlaCreditoLocal, INT),
        campo("ControlaComanda", "CONTROLA_COMANDA", &N::ControlaComanda, INT),
        campo("ControlaEstoqueIngrediente", "CONTROLA_ESTOQUE_INGREDIENTE", &N::ControlaEstoqueIngrediente, SN),
        campo("RevisaCliente", "REVISAO_CADASTRO", &N::RevisaCliente, INT),
        campo("RevisaClienteDias", "REVISAO_DIAS", &N::RevisaClienteDias, INT),
        campo("CopiaPedidoVenda", "COPIA_PEDIDO_VENDA", &N::CopiaPedidoVenda, INT),
        campo("TravaValorMinVenda", "TRAVA_VALOR_MINIMO_VENDA", &N::TravaValorMinVenda, INT),
        campo("TravaQtdeMinVenda", "TRAVA_QTDE_MINIMA_VENDA", &N::TravaQtdeMinVenda, INT),
        campo("TravaQtdeMaxVenda", "TRAVA_QTDE_MAXIMA_VENDA", &N::TravaQtdeMaxVenda, INT),
        campo("VerificaPedidoAbertoCliente", "VERIFICA_PEDIDO_ABERTO_CLIENTE", &N::VerificaPedidoAbertoCliente, SN),
        campo("UtilizaCodigoPacote", "UTILIZA_CODIGO_CAIXA", &N::UtilizaCodigoPacote, SN),
        campo("TipoLista", "TIPO_LISTA", &N::TipoLista, INT),
        campo("OrdemLista", "ORDEM_LISTA", &N::OrdemLista, INT),
        campo("UtilizaCalculoPesoAutomatico", "CALCULA_PESO_AUTOMATICO", &N::UtilizaCalculoPesoAutomatico, SN, SIM),
        campo("LancarItensKitVenda", "LANCAR_ITENS_KIT", &N::LancarItensKitVenda, SN, SIM),
        campo("UtilizaNroFica", "UTILIZA_NRO_FICHA", &N::UtilizaNroFica, INT),
    };
    return t;
}

const TTabelaCfg<TSysCfgGeralVendaPDV> &CamposGeralVendaPDV()
{
    using N = TSysCfgGeralVendaPDV;
    static const TTabelaCfg<N> t = {
        campo("ControlaTerminalEmpresa", "CONTROLA_TERMINAL_EMPRESA", &N::ControlaTerminalEmpresa, SN, SIM),
        campo("UtilizaMesaNaComanda", "MESA_NA_COMANDA", &N::UtilizaMesaNaComanda, SN),
        campo("PermiteDevolucaoOutraEmpresa", "DEV_VENDA_MULT_EMPRESA", &N::PermiteDevolucaoOutraEmpresa, INT),
        campo("RecebimentoCrediario", "PDV_RECEBIMENTO_CREDIARIO", &N::RecebimentoCrediario, INT),
        campo("DigitaHistorico", "DIGITA_HISTORICO", &N::DigitaHistorico, SN),
        campo("CampoChavePDV", "CAMPO_CHAVE_PDV", &N::CampoChavePDV, INT),
        campo("ModeloConsultaProduto", "MOD_CONSULTA_PRODUTO_PDV", &N::ModeloConsultaProduto, INT),
    };
    return t;
}

const TTabelaCfg<TSysCfgGeralCompra> &CamposGeralCompra()
{
    using N = TSysCfgGeralCompra;
    static const TTabelaCfg<N> t = {
        campo("PedidoAutomaticoNaImportacaoXML", "IMP_XML_PED_COMPRA_AUTO", &N::PedidoAutomaticoNaImportacaoXML, SN),
        campo("AtualizaPrecoUltCompra", "ATUALIZA_PRC_ULT_COMPRA", &N::AtualizaPrecoUltCompra, INT),
        campo("QtdeCasasDecimaisNoCalculoAutomatico", "QTDE_CASAS_DECIMAIS_CALC_COMPRA",
              &N::QtdeCasasDecimaisNoCalculoAutomatico, INT),
        campo("EditaQualquerStatus", "EDITA_PED_COMPRA_QQR_STATUS", &N::EditaQualquerStatus, SN),
        campo("AvisaItemRepetido", "ITEM_REPETIDO_COMPRA", &N::AvisaItemRepetido, SN),
        campo("AgrupaItemRepetido", "AGRUPA_ITEM_COMPRA", &N::AgrupaItemRepetido, SN),
        campo("JuntarPedidoCompra", "TIPO_JUNTAR_PEDIDO_COMPRA", &N::JuntarPedidoCompra, INT),
        campo("AlterarFornecedorPrincipal", "COMPRA_ALTERA_FORNEC", &N::AlterarFornecedorPrincipal, INT),
    };
    return t;
}

const TTabelaCfg<TSysCfgGeralFiscal> &CamposGeralFiscal()
{
    using N = TSysCfgGeralFiscal;
    static const TTabelaCfg<N> t = {
        campo("NotaFiscalModeloA1", "DOC_FISCAL_NF_MODELO1", &N::NotaFiscalModeloA1, SN, SIM),
        campo("NotaFiscalModelo55", "DOC_FISCAL_NFE_MODELO55", &N::NotaFiscalModelo55, SN),
        campo("NotaFiscalConsumidor65", "DOC_FISCAL_NFCE_MODELO65", &N::NotaFiscalConsumidor65, SN),
        campo("ServicoUtiliza", "UTILIZA_SERVICO_NFE", &N::ServicoUtiliza, INT),
        campo("PreencheXPED", "PREENCHER_XPED_NOTA", &N::PreencheXPED, INT),
        campo("CnsManifestacaoSEFAZ", "CONSULTA_MANIFESTACAO_SEFAZ", &N::CnsManifestacaoSEFAZ, INT),
        campo("DataDuplicataNFCmp", "DATA_DUPLICATA_NF_COMPRA", &N::DataDuplicataNFCmp, INT),
        campo("CalculaIPIPessoaFisica", "CALCULA_IPI_PESSOA_FISICA", &N::CalculaIPIPessoaFisica, SN),
        campo("UtilizaPautaFiscal", "UTILIZA_PAUTA_FISCAL", &N::UtilizaPautaFiscal, SN),
    };
    return t;
}

const TTabelaCfg<TSysCfgGeralFiscalNFE> &CamposGeralFiscalNFE()
{
    using N = TSysCfgGeralFiscalNFE;
    static const TTabelaCfg<N> t = {
        campo("DuplicataImprimir", "NOTA_FISCAL_DUPLICATA_IMPRIMIR", &N::DuplicataImprimir, SN),
        campo("AnexarBoletoEmail", "NFE_ANEXA_BOLETO_EMAIL", &N::AnexarBoletoEmail, INT),
    };
    return t;
}

const TTabelaCfg<TSysCfgGeralFinanceiroCtaReceber> &CamposCtaReceber()
{
    using N = TSysCfgGeralFinanceiroCtaReceber;
    static const TTabelaCfg<N> t = {
        campo("SubstituicaoTributaria", "CONTA_RECEBER_VALORES_ST", &N::SubstituicaoTributaria, INT),
        campo("CtaReceberInclusoFrete", "CONTA_RECEBER_VALOR_FRETE", &N::CtaReceberInclusoFrete, INT),
        campo("CtaReceberIpi", "CONTA_RECEBER_VALOR_IPI", &N::CtaReceberIpi, INT),
        campo("CtaReceberRTC", "CONTA_RECEBER_VALOR_RTC", &N::CtaReceberRTC, INT),
        campo("GeraDuplicataTotal", "GERAR_DUPLICATA_TOTAL_PREBAIXA", &N::GeraDuplicataTotal, SN),
        campo("GeraCreditoDevolucao", "GERA_CREDITO_DEVOLUCAO_VENDA", &N::GeraCreditoDevolucao, SN),
        campo("ObrigatorioGeracaoContasReceber", "OBRIG_GERAR_CONTAS_RECEBER", &N::ObrigatorioGeracaoContasReceber, SN),
        campo("GerarDtPagtoAuto", "CONTA_DATAPAGTO_AUTO", &N::GerarDtPagtoAuto, SN),
        campo("ContaRecalculoAuto", "CONTA_RECALCULO_AUTO", &N::ContaRecalculoAuto, SN),
        campo("PreencheDadosCartao", "PREENCHE_DADOS_CARTAO", &N::PreencheDadosCartao, SN),
        campo("ControlaDescontoConta", "CONTROLA_LIMITE_DESCONTO_CONTA", &N::ControlaDescontoConta, INT),
        campo("TEFCartaoDocumento", "TEF_CARTAO_DOCUMENTO", &N::TEFCartaoDocumento, INT),
        campo("TipoNumeroDocumento", "TIPO_NUMERO_DOCUMENTO", &N::TipoNumeroDocumento, INT),
        campo("CtaReceberCentroCustoObrig", "CTA_RECEBER_CC_OBRIGATORIO", &N::CtaReceberCentroCustoObrig, INT),
    };
    return t;
}

const TTabelaCfg<TSysCfgGeralFinanceiroCtaPagar> &CamposCtaPagar()
{
    using N = TSysCfgGeralFinanceiroCtaPagar;
    static const TTabelaCfg<N> t = {
        campo("CentroCustoObrigatoriedade", "CTA_PAGAR_CC_OBRIGATORIO", &N::CentroCustoObrigatoriedade, INT),
        campo("SubstituicaoTributaria", "CONTA_PAGAR_VALORES_ST", &N::SubstituicaoTributaria, INT),
        campo("UtilizaAprovacaoPagamento", "CTA_PAGAR_UT_APROVACAO", &N::UtilizaAprovacaoPagamento, INT),
        campo("BonificacaoCertificadora", "FK_CERTIFICADORA_BONIFICACAO", &N::BonificacaoCertificadora, INT),
        campo("BonificacaoCentroCusto", "FK_CENTRO_CUSTO_BONIFICACAO", &N::BonificacaoCentroCusto, INT),
        campo("BonificacaoFaturaPrazo", "FK_FATURA_PRAZO_BONIFICACAO", &N::BonificacaoFaturaPrazo, INT),
        campo("BonificacaoContaCorrente", "FK_CONTA_CORRENTE_BONIFICACAO", &N::BonificacaoContaCorrente, INT),
    };
    return t;
}

const TTabelaCfg<TSysCfgGeralModeloCodigoBarra> &CamposModeloCB()
{
    using N = TSysCfgGeralModeloCodigoBarra;
    static const TTabelaCfg<N> t = {
        campo("Codigo", "CB_CODIGOPRODUTO", &N::Codigo, TXT, QStringLiteral("0,0")),
        campo("Valor", "CB_VALORTOTAL", &N::Valor, TXT, QStringLiteral("0,0")),
        campo("Peso", "CB_PESOTOTAL", &N::Peso, TXT, QStringLiteral("0,0")),
    };
    return t;
}

const TTabelaCfg<TSysCfgENolvex> &CamposENolvex()
{
    using N = TSysCfgENolvex;
    static const TTabelaCfg<N> t = {
        campo("SiteUtiliza", "SITE_UTILIZA_LOJA_VIRTUAL", &N::SiteUtiliza, SN),
        campo("SiteTipoPedido", "SITE_FK_TIPO_PEDIDO", &N::SiteTipoPedido, INT),
        campo("SiteTabelaPreco", "SITE_FK_TABELA_PRECO", &N::SiteTabelaPreco, INT),
        campo("SiteEmpresa", "SITE_FK_EMPRESA", &N::SiteEmpresa, INT),
        campo("SiteEcommerce", "FK_CADASTRO_SITE_ECOMMERCE", &N::SiteEcommerce, INT),
        campo("SiteCodigoLojaVirtual", "CODIGO_LOJA_VIRTUAL", &N::SiteCodigoLojaVirtual, INT),
    };
    return t;
}

const TTabelaCfg<TSysCfgPonto> &CamposPonto()
{
    using N = TSysCfgPonto;
    static const TTabelaCfg<N> t = {
        campo("DiaFechamento", "DIA_PONTO_FECHAMENTO", &N::DiaFechamento, INT),
        campo("InicioAdicionalNoturno", "INICIO_ADICIONAL_NOTURNO", &N::InicioAdicionalNoturno, REQ),
        campo("FimAdicionalNoturno", "FIM_ADICIONAL_NOTURNO", &N::FimAdicionalNoturno, REQ),
        campo("FatorExtraNoturno", "FATOR_ADICIONAL_NOTURNO", &N::FatorExtraNoturno, FLT),
        campo("RubricaTempoTrabalhadoTipo", "DOMINIO_RUB_TP_TEMP_TRAB", &N::RubricaTempoTrabalhadoTipo, INT),
        campo("RubricaTempoTrabalhado", "DOMINIO_RUB_TEMPO_TRAB", &N::RubricaTempoTrabalhado, TXT),
        campo("RubricaHorasFaltas", "DOMINIO_RUB_HORA_FALTA", &N::RubricaHorasFaltas, TXT),
        campo("RubricaHoraExtra1", "DOMINIO_RUB_HORA_EXTRA_1", &N::RubricaHoraExtra1, TXT),
        campo("RubricaHoraExtra2", "DOMINIO_RUB_HORA_EXTRA_2", &N::RubricaHoraExtra2, TXT),
        campo("DataCompetenciaTipo", "DOMINIO_DATA_COMP_TIPO", &N::DataCompetenciaTipo, INT),
    };
    return t;
}

const TTabelaCfg<TSysCfgConsignacao> &CamposConsignacao()
{
    using N = TSysCfgConsignacao;
    static const TTabelaCfg<N> t = {
        campo("FK_TipoPed_Remessa_EP", "FK_TPP_REMESSA_EP", &N::FK_TipoPed_Remessa_EP, INT),
        campo("FK_TipoPed_Dev_Simb_EP", "FK_TPP_DEV_SIMB_EP", &N::FK_TipoPed_Dev_Simb_EP, INT),
        campo("FK_TipoPed_Dev_Simb_ET", "FK_TPP_DEV_SIMB_ET", &N::FK_TipoPed_Dev_Simb_ET, INT),
        campo("FK_TipoPed_Venda_EP", "FK_TPP_VENDA_EP", &N::FK_TipoPed_Venda_EP, INT),
        campo("FK_TipoPed_Dev_Real_EP", "FK_TPP_DEV_REAL_EP", &N::FK_TipoPed_Dev_Real_EP, INT),
        campo("FK_TipoPed_Dev_Real_ET", "FK_TPP_DEV_REAL_ET", &N::FK_TipoPed_Dev_Real_ET, INT),
        campo("ConsignaAuto", "CONSIGNAR_AUTOMATICAMENTE", &N::ConsignaAuto, INT),
        campo("GerarPedidoAberto", "CONSIGNACAO_GERAR_PED_ABERTO", &N::GerarPedidoAberto, INT),
        campo("EmissaoPadrao", "CONSIGNACAO_EMISSAO_PADRAO", &N::EmissaoPadrao, INT),
    };
    return t;
}

const TTabelaCfg<TSysCfgGeralEncomenda> &CamposEncomenda()
{
    using N = TSysCfgGeralEncomenda;
    static const TTabelaCfg<N> t = {
        campo("FK_Tipo_Pedido_Encomenda", "FK_TIPO_PEDIDO_ENCOMENDA", &N::FK_Tipo_Pedido_Encomenda, INT),
        campo("FK_Tipo_Pedido_Encomenda_Venda", "FK_TIPO_PEDIDO_ENCOMENDA_VENDA", &N::FK_Tipo_Pedido_Encomenda_Venda, INT),
        campo("FK_Tipo_Pagamento_Encomenda", "FK_TIPO_PAGAMENTO_ENCOMENDA", &N::FK_Tipo_Pagamento_Encomenda, INT),
    };
    return t;
}

const TTabelaCfg<TSysCfgOrdemProducao> &CamposOrdemProducao()
{
    using N = TSysCfgOrdemProducao;
    static const TTabelaCfg<N> t = {
        campo("CalculoPerda", "OP_CALCULO_PERDA", &N::CalculoPerda, INT),
    };
    return t;
}

const TTabelaCfg<TSysCfgSistemaFlex> &CamposSistemaFlex()
{
    using N = TSysCfgSistemaFlex;
    static const TTabelaCfg<N> t = {
        campo("UtilizaSistemaFlex", "UTILIZA_SISTEMA_FLEX", &N::UtilizaSistemaFlex, SN),
        campo("TabelaPrecoReferencia", "FK_TABELA_PRECO_FLEX", &N::TabelaPrecoReferencia, INT),
        campo("LimiteDesconto", "LIMITE_DESCONTO_FLEX", &N::LimiteDesconto, INT),
        campo("TipoDescontoFlex", "TIPO_DESCONTO_FLEX", &N::TipoDescontoFlex, INT),
        campo("PermiteDescNormal", "PERMITE_DESCONTO_NORMAL_FLEX", &N::PermiteDescNormal, SN),
    };
    return t;
}

const TTabelaCfg<TSysCfgOS> &CamposOS()
{
    using N = TSysCfgOS;
    static const TTabelaCfg<N> t = {
        campo("CategoriaOrdemServico", "ORDEM_SERVICO_CATEGORIA", &N::CategoriaOrdemServico, INT),
        campo("TipoPedido", "OS_FK_TIPO_PEDIDO", &N::TipoPedido, INT),
        campo("Sit_Aberto", "OS_FK_OS_SITUACAO_ABERTO", &N::Sit_Aberto, INT),
        campo("Sit_Finalizado", "OS_FK_OS_SITUACAO_FINALIZADO", &N::Sit_Finalizado, INT),
        campo("Sit_Cancelado", "OS_FK_OS_SITUACAO_CANCELADO", &N::Sit_Cancelado, INT),
        campo("Sit_Abandonado", "OS_FK_OS_SITUACAO_ABANDONADO", &N::Sit_Abandonado, INT),
        campo("Sit_Analise_Realizada", "OS_FK_OS_ANALISE_REALIZADA", &N::Sit_Analise_Realizada, INT),
        campo("Sit_ServicoRealizado", "OS_FK_OS_SERVICO_REALIZADO", &N::Sit_ServicoRealizado, INT),
        campo("Sit_Aprovado", "OS_FK_OS_SERVICO_APROVADO", &N::Sit_Aprovado, INT),
        campo("Checklist_Obrigatorio", "OS_CHECKLIST_OBRIGATORIO", &N::Checklist_Obrigatorio, INT),
        campo("AbrirOSNoSistema", "OS_SISTEMA_ABRIR", &N::AbrirOSNoSistema, INT),
        campo("TecnicoRespItem", "OS_TEC_RESP_ITEM", &N::TecnicoRespItem, SN, SIM),
    };
    return t;
}

const TTabelaCfg<TSysCfgModuloComodato> &CamposComodato()
{
    using N = TSysCfgModuloComodato;
    static const TTabelaCfg<N> t = {
        campo("FK_TipoPed_Remessa_EP", "FK_CMDT_TPP_REMESSA_EP", &N::FK_TipoPed_Remessa_EP, INT),
        campo("FK_TipoPed_Dev_Simb_EP", "FK_CMDT_TPP_DEV_SIMB_EP", &N::FK_TipoPed_Dev_Simb_EP, INT),
        campo("FK_TipoPed_Dev_Simb_ET", "FK_CMDT_TPP_DEV_SIMB_ET", &N::FK_TipoPed_Dev_Simb_ET, INT),
        campo("FK_TipoPed_Venda_EP", "FK_CMDT_TPP_VENDA_EP", &N::FK_TipoPed_Venda_EP, INT),
        campo("GerarPedidoAberto", "CMDT_GERAR_PED_ABERTO", &N::GerarPedidoAberto, INT),
    };
    return t;
}

const TTabelaCfg<TSysCfgTipoPedido> &CamposTipoPedido()
{
    using N = TSysCfgTipoPedido;
    static const TTabelaCfg<N> t = {
        campo("TipoPedidoId", "ID", &N::TipoPedidoId, INT),
        campo("Tipo", "TIPO", &N::Tipo, INT),
        campo("Descricao", "DESCRICAO", &N::Descricao, TXT),
        campo("FiscalNotaFiscalEmitir", "NOTA_FISCAL_IMPRIME", &N::FiscalNotaFiscalEmitir, SN, SIM),
        campo("EntradaSaida", "ESTOQUE_ENTRADA_SAIDA", &N::EntradaSaida, TXT),
        campo("StatusTpPedido", "STATUS_TP_PEDIDO", &N::StatusTpPedido, INT),
        campo("PISAliquota", "PIS_ALIQUOTA", &N::PISAliquota, FLT),
        campo("PISCST", "PIS_CST", &N::PISCST, TXT),
        campo("COFINSAliquota", "COFINS_ALIQUOTA", &N::COFINSAliquota, FLT),
        campo("COFINSCST", "COFINS_CST", &N::COFINSCST, TXT),
        campo("IPICST", "IPI_CST", &N::IPICST, TXT),
        campo("CbsIbsCalcula", "PEDIDO_CALCULA_IBS_CBS", &N::CbsIbsCalcula, INT),
    };
    return t;
}

const TTabelaCfg<TSysCfgValorVenda> &CamposValorVenda()
{
    using N = TSysCfgValorVenda;
    static const TTabelaCfg<N> t = {
        campo("ParametroValorVendaID", "ID", &N::ParametroValorVendaID, INT),
        campo("TabelaOrigemID", "FK_TABELA_PRECO_ORIGEM", &N::TabelaOrigemID, INT),
        campo("TabelaDestinoID", "FK_TABELA_PRECO_DESTINO", &N::TabelaDestinoID, INT),
        campo("Percentual", "PERCENTUAL", &N::Percentual, FLT),
    };
    return t;
}

// The identification columns of the company statement, read directly.
const TTabelaCfg<TSysCfgEmpresa> &CamposEmpresa()
{
    using N = TSysCfgEmpresa;
    static const TTabelaCfg<N> t = {
        campo("RazaoSocial", "RAZAO_SOCIAL", &N::RazaoSocial, REQ),
        campo("Fantasia", "FANTASIA", &N::Fantasia, REQ),
        campo("EMail", "E_MAIL", &N::EMail, REQ),
        campo("UF", "UF", &N::UF, REQ),
        campo("CodigoMunicipio", "CODIGO_MUNICIPIO", &N::CodigoMunicipio, REQ),
        campo("CNPJ", "CNPJ_CPF", &N::CNPJ, REQ),
        campo("IE", "INSCRICAO_RG", &N::IE, REQ),
        campo("RegimeISS", "REGISTRO_TRIB_ISSQN", &N::RegimeISS, REQ),
        campo("SuframaInscricao", "INSCRICAO_SUFRAMA", &N::SuframaInscricao, REQ),
        campo("MunicipioInscricao", "INSCRICAO_MUNICIPAL", &N::MunicipioInscricao, REQ),
    };
    return t;
}

// The company's own fields read from its PARAMETROS_IMPRESSO row; the two
// text-coded flags are converted by the loader.
const TTabelaCfg<TSysCfgEmpresa> &CamposEmpresaImpresso()
{
    using N = TSysCfgEmpresa;
    static const TTabelaCfg<N> t = {
        campo("NfseRegimeEspecial", "NFSE_REGIME_ESPECIAL", &N::NfseRegimeEspecial, REQ),
        campo("LayoutPDV", "MODELO_LAYOUT_PDV", &N::LayoutPDV, REQ),
    };
    return t;
}

const TTabelaCfg<TSysCfgEmpresaVenda> &CamposEmpresaVenda()
{
    using N = TSysCfgEmpresaVenda;
    static const TTabelaCfg<N> t = {
        campo("PedidoQtdeMaxItens", "VENDA_PEDIDO_QTDE_ITEM", &N::PedidoQtdeMaxItens, INT),
        campo("VendaSemEstoque", "PDV_VENDA_SEM_ESTOQUE", &N::VendaSemEstoque, INT),
        campo("ControlaProcessoVenda", "CONTROLA_PROCESSO_VENDA", &N::ControlaProcessoVenda, INT),
        campo("PermiteImprPed", "PERMITE_IMPRESSAO_PEDIDO", &N::PermiteImprPed, SN, SIM),
    };
    return t;
}

const TTabelaCfg<TSysCfgEmpresaFiscal> &CamposEmpresaFiscal()
{
    using N = TSysCfgEmpresaFiscal;
    static const TTabelaCfg<N> t = {
        campo("ContabilistaId", "C_FK_CONTABILISTA", &N::ContabilistaId, INT),
        campo("ProdutoGrupoFiscal", "C_FK_PRODUTO_FISCAL_GRUPO", &N::ProdutoGrupoFiscal, INT),
        campo("EmpresaFatura", "FK_EMPRESA_FATURA", &N::EmpresaFatura, INT),
        campo("IncentivadorCultural", "NFSE_INCENTIVADOR_CULTURAL", &N::IncentivadorCultural, SN),
        campo("NFPUsername", "NFP_WEBSERVICE_USER", &N::NFPUsername, TXT),
        campo("NFPPassword", "NFP_WEBSERVICE_PASSWORD", &N::NFPPassword, TXT),
        campo("NFPUserType", "NFP_WEBSERVICE_TYPE", &N::NFPUserType, INT),
    };
    return t;
}

const TTabelaCfg<TSysCfgEmpresaFiscalNotaFiscal> &CamposEmpresaNotaFiscal()
{
    using N = TSysCfgEmpresaFiscalNotaFiscal;
    static const TTabelaCfg<N> t = {
        campo("Serie", "NOTA_FISCAL_SERIE", &N::Serie, TXT),
        campo("LayoutId", "FK_NOTA_FISCAL_LAYOUT", &N::LayoutId, INT),
        campo("MercadoriaQtdeMax", "NOTA_FISCAL_QTDE_ITEM", &N::MercadoriaQtdeMax, INT),
        campo("ServicoQtdeMax", "NOTA_FISCAL_QTDE_SERVICO", &N::ServicoQtdeMax, INT),
        campo("EnderecoEntrega", "NOTA_FISCAL_ENDERECO_ENTREGA", &N::EnderecoEntrega, INT),
        campo("QuebraNotaAuto", "QUEBRA_AUTO_NOTA_FISCAL", &N::QuebraNotaAuto, INT),
    };
    return t;
}

const TTabelaCfg<TSysCfgEmpresaFiscalSAT> &CamposEmpresaSAT()
{
    using N = TSysCfgEmpresaFiscalSAT;
    static const TTabelaCfg<N> t = {
        campo("ChaveAutorizacao", "SAT_CHAVE_AUTORIZACAO", &N::ChaveAutorizacao, TXT),
        campo("ModeloLayout", "SAT_MODO_LAYOUT", &N::ModeloLayout, INT),
    };
    return t;
}

// DanfeFormato and Ambiente are set to 255 by the loader when null.
const TTabelaCfg<TSysCfgEmpresaFiscalNFe> &CamposEmpresaNFe()
{
    using N = TSysCfgEmpresaFiscalNFe;
    static const TTabelaCfg<N> t = {
        campo("DanfeFormato", "NFE_FORMATO_IMPRESSAO_DANFE", &N::DanfeFormato, REQ),
        campo("RepositorioDiretorio", "NFE_DIRETORIO_REPOSITORIO", &N::RepositorioDiretorio, TXT),
        campo("Ambiente", "NFE_AMBIENTE", &N::Ambiente, INT),
        campo("LogotipoPath", "NFE_DIRETORIO_LOGO_EMPRESA", &N::LogotipoPath, TXT),
        campo("EmailEnvioId", "FK_EMAIL_NFE", &N::EmailEnvioId, INT),
        campo("FormaEmissaoPadrao", "NFE_FORMA_EMISSAO", &N::FormaEmissaoPadrao, INT),
        campo("ProdutoCodigo", "NFE_PRODUTO_CODIGO", &N::ProdutoCodigo, INT),
        campo("PedidoNumeroImprimir", "NFE_PEDIDO_NUMERO_IMPRIMIR", &N::PedidoNumeroImprimir, SN, SIM),
        campo("UtilizaGNREOnline", "UTILIZA_GNRE_ONLINE", &N::UtilizaGNREOnline, SN, SIM),
        campo("UtilizaGNREOnlineDifal", "UTILIZA_GNRE_ONLINE_DIFAL", &N::UtilizaGNREOnlineDifal, SN, SIM),
        campo("UtilizaGNREOnlineFCP", "UTILIZA_GNRE_ONLINE_FCP", &N::UtilizaGNREOnlineFCP, SN, SIM),
        campo("GNRELayout", "GNRE_LAYOUT", &N::GNRELayout, INT),
        campo("NFeVersao", "NFE_VERSAO", &N::NFeVersao, INT),
        campo("ImprimeDanfeImp", "IMPRIME_DANFE_IMPORTACAO", &N::ImprimeDanfeImp, SN),
        campo("ModeloLayoutDanfe", "MODELO_LAYOUT_DANFE", &N::ModeloLayoutDanfe, INT),
        campo("FinalidadePadrao", "NFE_OPERACAO_FINALIDADE_PADRAO", &N::FinalidadePadrao, INT),
        campo("PresencaPadrao", "NFE_INDICACAO_PRESSENCA_PADRAO", &N::PresencaPadrao, INT),
        campo("CodigoCSRT", "NFE_CODIGO_CSRT", &N::CodigoCSRT, TXT),
        campo("DuimpTipo", "DUIMP_TIPO", &N::DuimpTipo, INT),
        campo("DuimpClientId", "DUIMP_CLIENTID", &N::DuimpClientId, TXT),
        campo("DuimpClientSecret", "DUIMP_SECRET", &N::DuimpClientSecret, TXT),
    };
    return t;
}

const TTabelaCfg<TSysCfgEmpresaFiscalNFCe> &CamposEmpresaNFCe()
{
    using N = TSysCfgEmpresaFiscalNFCe;
    static const TTabelaCfg<N> t = {
        campo("DanfeFormato", "NFCE_MODELO_DANFE", &N::DanfeFormato, INT),
        campo("IdentificacaoCSC", "IDENTIFICADO_CSC", &N::IdentificacaoCSC, TXT),
        campo("IdToken", "ID_TOKEN", &N::IdToken, TXT),
        campo("NFCeVersao", "NFCE_VERSAO", &N::NFCeVersao, INT),
        campo("PresencaPadrao", "NFCE_INDICACAO_PRESSENCA_PADRAO", &N::PresencaPadrao, INT),
        campo("RepositorioDiretorio", "NFCE_DIRETORIO_REPOSITORIO", &N::RepositorioDiretorio, TXT),
        campo("Ambiente", "NFCE_AMBIENTE", &N::Ambiente, INT),
        campo("EmailEnvioId", "FK_EMAIL_NFCE", &N::EmailEnvioId, INT),
        campo("FormaEmissaoPadrao", "NFCE_FORMA_EMISSAO", &N::FormaEmissaoPadrao, INT),
        campo("ImprimeDescontoItem", "NFCE_IMP_DESCONTO_ITEM", &N::ImprimeDescontoItem, TXT),
    };
    return t;
}

const TTabelaCfg<TSysCfgEmpresaFiscalServico> &CamposEmpresaNFSE()
{
    using N = TSysCfgEmpresaFiscalServico;
    static const TTabelaCfg<N> t = {
        campo("TipoPedidoID", "FK_TIPO_PEDIDO_NFSE", &N::TipoPedidoID, INT),
        campo("TipoEnvioNFSE", "TIPO_ENVIO_NFSE", &N::TipoEnvioNFSE, INT),
    };
    return t;
}

const TTabelaCfg<TSysCfgEmpresaFiscalMDFe> &CamposEmpresaMDFe()
{
    using N = TSysCfgEmpresaFiscalMDFe;
    static const TTabelaCfg<N> t = {
        campo("RepositorioDiretorio", "MDFE_DIRETORIO_REPOSITORIO", &N::RepositorioDiretorio, TXT),
        campo("EmailEnvioId", "FK_EMAIL_MDFE", &N::EmailEnvioId, INT),
        campo("TipoEmitente", "MDFE_TIPO_EMITENTE_PADRAO", &N::TipoEmitente, INT),
        campo("TipoTransportador", "MDFE_TIPO_TRANSPORTADOR_PADRAO", &N::TipoTransportador, INT),
        campo("Ambiente", "MDFE_AMBIENTE", &N::Ambiente, INT),
        campo("MDFeVersao", "MDFE_VERSAO", &N::MDFeVersao, INT),
        campo("DAMDFEFormato", "MDFE_FORMATO_IMPRESSAO_DAMDFE", &N::DAMDFEFormato, INT),
        campo("FormaEmissaoPadrao", "MDFE_FORMA_EMISSAO", &N::FormaEmissaoPadrao, INT),
    };
    return t;
}

const TTabelaCfg<TSysCfgEmpresaEstoque> &CamposEmpresaEstoque()
{
    using N = TSysCfgEmpresaEstoque;
    static const TTabelaCfg<N> t = {
        campo("EntradaMontagemKit", "FK_TIPO_PEDIDO_KIT_ENT", &N::EntradaMontagemKit, INT),
        campo("SaidaMontagemKit", "FK_TIPO_PEDIDO_KIT_SAI", &N::SaidaMontagemKit, INT),
        campo("EntradaProdutoAcabado", "FK_TIPO_PEDIDO_PRO_ACAB_ENT", &N::EntradaProdutoAcabado, INT),
        campo("SaidaMateriaPrima", "FK_TIPO_PEDIDO_MAT_PRIMA_SAI", &N::SaidaMateriaPrima, INT),
    };
    return t;
}

const TTabelaCfg<TSysCfgEmpresaIFood> &CamposEmpresaIFood()
{
    using N = TSysCfgEmpresaIFood;
    static const TTabelaCfg<N> t = {
        campo("RestauranteUUID", "IFOOD_RESTAURANTE_UUID", &N::RestauranteUUID, TXT),
        campo("MaximoSaboresPizza", "IFOOD_PIZZA_SABORES_MAX", &N::MaximoSaboresPizza, INT),
        campo("TipoPagamento", "FK_TIPO_PAGAMENTO_IFOOD", &N::TipoPagamento, INT),
        campo("ModoIntegracaoProd", "IFOOD_ENVIO_RECEBIMENTO", &N::ModoIntegracaoProd, INT),
        campo("ProdutoPadrao", "FK_PRODUTO_IFOOD", &N::ProdutoPadrao, INT),
        campo("TipoCategoria", "IFOOD_TIPO_CATEGORIA", &N::TipoCategoria, INT),
        campo("TaxaIfoodTipo", "IFOOD_TAXA_TIPO", &N::TaxaIfoodTipo, INT),
    };
    return t;
}

const TTabelaCfg<TSysCfgEmpresaSiteMercado> &CamposEmpresaSiteMercado()
{
    using N = TSysCfgEmpresaSiteMercado;
    static const TTabelaCfg<N> t = {
        campo("Utiliza", "SITEMERCADO_UTILIZA", &N::Utiliza, SN, SIM),
        campo("LojaID", "SITEMERCADO_IDLOJA", &N::LojaID, TXT),
        campo("Usuario", "SITEMERCADO_CLIENTID", &N::Usuario, TXT),
        campo("Senha", "SITEMERCADO_CLIENTSECRT", &N::Senha, TXT),
        campo("TabelaPreco", "FK_SITEMERCADO_PRCPROMO", &N::TabelaPreco, INT),
        campo("TabelaPrecoAtac", "FK_SITEMERCADO_PRCATAC", &N::TabelaPrecoAtac, INT),
        campo("TipoPedido", "FK_SITEMERCADO_TPPEDIDO", &N::TipoPedido, INT),
        campo("UsuarioPadrao", "FK_SITEMERCADO_USUARIO", &N::UsuarioPadrao, INT),
        campo("Situacao", "FK_SITEMERCADO_SITUA", &N::Situacao, INT),
    };
    return t;
}

const TTabelaCfg<TSysCfgEmpresaWhatsApp> &CamposEmpresaWhatsApp()
{
    using N = TSysCfgEmpresaWhatsApp;
    static const TTabelaCfg<N> t = {
        campo("Configuracao", "FK_WP_CONFIG", &N::Configuracao, INT),
        campo("TemplateNFCe", "FK_WP_TEMPLATE_NFCE", &N::TemplateNFCe, INT),
        campo("TemplateSAT", "FK_WP_TEMPLATE_SAT", &N::TemplateSAT, INT),
        campo("TemplateMFE", "FK_WP_TEMPLATE_MFE", &N::TemplateMFE, INT),
        campo("TemplatePS", "FK_WP_TEMPLATE_PS", &N::TemplatePS, INT),
        campo("TemplateFatura", "FK_WP_TEMPLATE_FATURA", &N::TemplateFatura, INT),
        campo("EmailConfig", "FK_WP_TEMPLATE_MAIL", &N::EmailConfig, INT),
    };
    return t;
}

const TTabelaCfg<TSysCfgEmpresaImpressao> &CamposEmpresaImpressao()
{
    using N = TSysCfgEmpresaImpressao;
    using Vd = TSysCfgEmpresaImpressaoVenda;
    using Cp = TSysCfgEmpresaImpressaoCompra;
    using En = TSysCfgEmpresaImpressaoEntrega;
    using Mi = TSysCfgEmpresaImpressaoMinuta;
    using Rp = TSysCfgEmpresaImpressaoRepresentacao;
    using Du = TSysCfgEmpresaImpressaoDuplicata;
    using Vt = TSysCfgEmpresaImpressaoValeTroca;
    using Op = TSysCfgEmpresaImpressaoOrdemProducao;
    using Or = TSysCfgEmpresaImpressaoOrcamento;
    using Cf = TSysCfgEmpresaImpressaoConferencia;
    using Ec = TSysCfgEmpresaImpressaoEncomenda;
    using Da = TSysCfgEmpresaImpressaoDocumentoAuxiliar;
    using Aj = TSysCfgEmpresaImpressaoAjuste;
    using Ce = TSysCfgEmpresaImpressaoCobrancaEletronica;
    using Pg = TSysCfgEmpresaImpressaoConfirmacaoPagamento;
    using Os = TSysCfgEmpresaImpressaoOrdemServico;
    using Oa = TSysCfgEmpresaImpressaoOrdemServicoAdicional;
    using Rm = TSysCfgEmpresaImpressaoRemessa;
    using Ca = TSysCfgEmpresaImpressaoCarne;
    using Le = TSysCfgEmpresaImpressaoListaEscolar;
    using Lc = TSysCfgEmpresaImpressaoListaCasamento;
    using Cd = TSysCfgEmpresaImpressaoCompraDevolucao;
    using Dv = TSysCfgEmpresaImpressaoDevolucaoVenda;
    using Cz = TSysCfgEmpresaImpressaoCozinha;
    using Cm = TSysCfgEmpresaImpressaoConsignacaoMovimento;
    using Fr = TSysCfgEmpresaImpressaoFrete;
    using Co = TSysCfgEmpresaImpressaoComodato;
    using Ed = TSysCfgEmpresaImpressaoEtiquetaDanfe;
    using Ct = TSysCfgEmpresaImpressaoCatalogo;
    using Cpd = TSysCfgEmpresaImpressaoConferenciaPedido;
    using Te = TSysCfgEmpresaImpressaoTemplateEmail;
    static const TTabelaCfg<N> t = {
        campo("Venda.TipoImpressao", "PEDIDOVENDA_TIPOIMP", &N::Venda, &Vd::TipoImpressao, INT),
        campo("Venda.Modelo", "PEDIDO_VENDA_MODELO", &N::Venda, &Vd::Modelo, INT),
        campo("Venda.DinamicoID", "FK_PEDIDOVENDA_DINAMICO", &N::Venda, &Vd::DinamicoID, INT),
        campo("Venda.LayoutID", "FK_VENDA_PEDIDO_LAYOUT", &N::Venda, &Vd::LayoutID, INT),
        campo("Venda.LayoutMini", "FK_VENDA_PEDIDO_LAYOUT_MINI", &N::Venda, &Vd::LayoutMini, INT),
        campo("Compra.TipoImpressao", "PEDIDOCOMPRA_TIPOIMP", &N::Compra, &Cp::TipoImpressao, INT),
        campo("Compra.Modelo", "PEDIDO_COMPRA_MODELO", &N::Compra, &Cp::Modelo, INT),
        campo("Compra.DinamicoID", "FK_PEDIDOCOMPRA_DINAMICO", &N::Compra, &Cp::DinamicoID, INT),
        campo("Entrega.TipoImpressao", "ENTREGA_TIPOIMP", &N::Entrega, &En::TipoImpressao, INT),
        campo("Entrega.Modelo", "PEDIDO_ENTREGA_MODELO", &N::Entrega, &En::Modelo, INT),
        campo("Entrega.DinamicoID", "FK_ENTREGA_DINAMICO", &N::Entrega, &En::DinamicoID, INT),
        campo("Entrega.LayoutID", "FK_ENTREGA_PEDIDO_LAYOUT", &N::Entrega, &En::LayoutID, INT),
        campo("MinutaDespacho.TipoImpressao", "MINUTADESPACHO_TIPOIMP", &N::MinutaDespacho, &Mi::TipoImpressao, INT),
        campo("MinutaDespacho.Modelo", "MINUTA_DESPACHO_MODELO", &N::MinutaDespacho, &Mi::Modelo, INT),
        campo("MinutaDespacho.DinamicoID", "FK_MINUTADESPACHO_DINAMICO", &N::MinutaDespacho, &Mi::DinamicoID, INT),
        campo("RepresentacaoFornecedor.TipoImpressao", "REPRESENTACAO_TIPOIMP", &N::RepresentacaoFornecedor, &Rp::TipoImpressao, INT),
        campo("RepresentacaoFornecedor.Modelo", "REPRESENTACAO_FORNECEDOR_MODELO", &N::RepresentacaoFornecedor, &Rp::Modelo, INT),
        campo("RepresentacaoFornecedor.DinamicoID", "FK_REPRESENTACAO_DINAMICO", &N::RepresentacaoFornecedor, &Rp::DinamicoID, INT),
        campo("Duplicata.TipoImpressao", "DUPLICATA_TIPOIMP", &N::Duplicata, &Du::TipoImpressao, INT),
        campo("Duplicata.Modelo", "DUPLICATA_MODELO", &N::Duplicata, &Du::Modelo, INT),
        campo("Duplicata.DinamicoID", "FK_DUPLICATA_DINAMICO", &N::Duplicata, &Du::DinamicoID, INT),
        campo("Duplicata.LayoutID", "FK_DUPLICATA_LAYOUT", &N::Duplicata, &Du::LayoutID, INT),
        campo("ValeTroca.TipoImpressao", "VALETROCA_TIPOIMP", &N::ValeTroca, &Vt::TipoImpressao, INT),
        campo("ValeTroca.Modelo", "VALETROCA_MODELO", &N::ValeTroca, &Vt::Modelo, INT),
        campo("ValeTroca.DinamicoID", "FK_VALETROCA_DINAMICO", &N::ValeTroca, &Vt::DinamicoID, INT),
        campo("ValeTroca.LayoutMini", "FK_VALE_TROCA_LAYOUT_MINI", &N::ValeTroca, &Vt::LayoutMini, INT),
        campo("OrdemProducao.TipoImpressao", "ORDEMPRODUCAO_TIPOIMP", &N::OrdemProducao, &Op::TipoImpressao, INT),
        campo("OrdemProducao.Modelo", "ORDEM_PRODUCAO_MODELO", &N::OrdemProducao, &Op::Modelo, INT),
        campo("OrdemProducao.DinamicoID", "FK_ORDEMPRODUCAO_DINAMICO", &N::OrdemProducao, &Op::DinamicoID, INT),
        campo("Orcamento.TipoImpressao", "ORCAMENTO_TIPOIMP", &N::Orcamento, &Or::TipoImpressao, INT),
        campo("Orcamento.Modelo", "PEDIDO_ORCAMENTO_MODELO", &N::Orcamento, &Or::Modelo, INT),
        campo("Orcamento.DinamicoID", "FK_ORCAMENTO_DINAMICO", &N::Orcamento, &Or::DinamicoID, INT),
        campo("Conferencia.TipoImpressao", "CONFERENCIA_TIPOIMP", &N::Conferencia, &Cf::TipoImpressao, INT),
        campo("Conferencia.Modelo", "PEDIDO_CONFERENCIA_MODELO", &N::Conferencia, &Cf::Modelo, INT),
        campo("Conferencia.DinamicoID", "FK_CONFERENCIA_DINAMICO", &N::Conferencia, &Cf::DinamicoID, INT),
        campo("Conferencia.LayoutID", "FK_PEDIDO_CONFERENCIA_LAYOUT", &N::Conferencia, &Cf::LayoutID, INT),
        campo("Encomenda.TipoImpressao", "ENCOMENDA_TIPOIMP", &N::Encomenda, &Ec::TipoImpressao, INT),
        campo("Encomenda.DinamicoID", "FK_PEDIDOENCOMENDA_DINAMICO", &N::Encomenda, &Ec::DinamicoID, INT),
        campo("Encomenda.LayoutID", "FK_ENCOMENDA_PEDIDO_LAYOUT", &N::Encomenda, &Ec::LayoutID, INT),
        campo("Encomenda.LayoutMini", "FK_ENCOMENDA_PEDIDO_LAYOUT_MINI", &N::Encomenda, &Ec::LayoutMini, INT),
        campo("DocumentoAuxiliar.TipoImpressao", "DOCAUXILIAR_TIPOIMP", &N::DocumentoAuxiliar, &Da::TipoImpressao, INT),
        campo("DocumentoAuxiliar.DinamicoID", "FK_DOCAUXILIAR_DINAMICO", &N::DocumentoAuxiliar, &Da::DinamicoID, INT),
        campo("DocumentoAuxiliar.LayoutID", "FK_DOCAUXILIAR_LAYOUT", &N::DocumentoAuxiliar, &Da::LayoutID, INT),
        campo("DocumentoAuxiliar.LayoutMini", "FK_DOCAUXILIAR_LAYOUT_MINI", &N::DocumentoAuxiliar, &Da::LayoutMini, INT),
        campo("Ajuste.TipoImpressao", "AJUSTE_TIPOIMP", &N::Ajuste, &Aj::TipoImpressao, INT),
        campo("Ajuste.DinamicoID", "FK_AJUSTE_DINAMICO", &N::Ajuste, &Aj::DinamicoID, INT),
        campo("Ajuste.LayoutID", "FK_AJUSTE_LAYOUT", &N::Ajuste, &Aj::LayoutID, INT),
        campo("Ajuste.LayoutMini", "FK_AJUSTE_LAYOUT_MINI", &N::Ajuste, &Aj::LayoutMini, INT),
        campo("CobrancaEletronica.TipoImpressao", "COB_ELET_TIPOIMP", &N::CobrancaEletronica, &Ce::TipoImpressao, INT),
        campo("CobrancaEletronica.Agrupamento", "COB_ELET_AGRUPAMENTO", &N::CobrancaEletronica, &Ce::Agrupamento, INT),
        campo("CobrancaEletronica.LayoutCobrancaID", "FK_COB_ELET_COB_DINAMICO", &N::CobrancaEletronica, &Ce::LayoutCobrancaID, INT),
        campo("CobrancaEletronica.LayoutVencimentoID", "FK_COB_ELET_VENC_DINAMICO", &N::CobrancaEletronica, &Ce::LayoutVencimentoID, INT),
        campo("CobrancaEletronica.LayoutAmbosID", "FK_COB_ELET_AMBOS_DINAMICO", &N::CobrancaEletronica, &Ce::LayoutAmbosID, INT),
        campo("CobrancaEletronica.LayoutCompraID", "FK_COB_ELET_COMPRA_DINAMICO", &N::CobrancaEletronica, &Ce::LayoutCompraID, INT),
        campo("CobrancaEletronica.LayoutPagamentoID", "FK_COB_ELET_PAG_DINAMICO", &N::CobrancaEletronica, &Ce::LayoutPagamentoID, INT),
        campo("CobrancaEletronica.LayoutHTMLCobrancaID", "FK_COB_ELET_COB_HTML", &N::CobrancaEletronica, &Ce::LayoutHTMLCobrancaID, INT),
        campo("CobrancaEletronica.LayoutHTMLVencimentoID", "FK_COB_ELET_VENC_HTML", &N::CobrancaEletronica, &Ce::LayoutHTMLVencimentoID, INT),
        campo("CobrancaEletronica.LayoutHTMLAmbosID", "FK_COB_ELET_AMBOS_HTML", &N::CobrancaEletronica, &Ce::LayoutHTMLAmbosID, INT),
        campo("CobrancaEletronica.LayoutHTMLCompraID", "FK_COB_ELET_COMPRA_HTML", &N::CobrancaEletronica, &Ce::LayoutHTMLCompraID, INT),
        campo("CobrancaEletronica.LayoutHTMLPagamentoID", "FK_COB_ELET_PAG_HTML", &N::CobrancaEletronica, &Ce::LayoutHTMLPagamentoID, INT),
        campo("ConfirmacaoPagamento.EMailID", "FK_EMAIL_CONF_PGTO", &N::ConfirmacaoPagamento, &Pg::EMailID, INT),
        campo("ConfirmacaoPagamento.LayoutHtmlID", "FK_CONF_PGTO_HTML", &N::ConfirmacaoPagamento, &Pg::LayoutHtmlID, INT),
        campo("OrdemServico.TipoImpressao", "ORDEM_SERVICO_TIPOIMP", &N::OrdemServico, &Os::TipoImpressao, INT),
        campo("OrdemServico.DinamicoID", "FK_ORDEM_SERVICO_DINAMICO", &N::OrdemServico, &Os::DinamicoID, INT),
        campo("OrdemServico.LayoutID", "FK_ORDEM_SERVICO_LAYOUT", &N::OrdemServico, &Os::LayoutID, INT),
        campo("OrdemServico.LayoutMini", "FK_ORDEM_SERVICO_LAYOUT_MINI", &N::OrdemServico, &Os::LayoutMini, INT),
        campo("OrdemServicoAdicional.TipoImpressao", "OS_ADICIONAL_TIPOIMP", &N::OrdemServicoAdicional, &Oa::TipoImpressao, INT),
        campo("OrdemServicoAdicional.DinamicoID", "FK_ORDEM_SERVICO_ADIC_DINAMICO", &N::OrdemServicoAdicional, &Oa::DinamicoID, INT),
        campo("OrdemServicoAdicional.LayoutMini", "FK_OS_ADICIONAL_LAYOUT_MINI", &N::OrdemServicoAdicional, &Oa::LayoutMini, INT),
        campo("Remessa.TipoImpressao", "REMESSA_TIPOIMP", &N::Remessa, &Rm::TipoImpressao, INT),
        campo("Remessa.LayoutMini", "FK_REMESSA_PEDIDO_LAYOUT_MINI", &N::Remessa, &Rm::LayoutMini, INT),
        campo("Remessa.DinamicoID", "FK_PEDIDOREMESSA_DINAMICO", &N::Remessa, &Rm::DinamicoID, INT),
        campo("Remessa.LayoutID", "FK_REMESSA_PEDIDO_LAYOUT", &N::Remessa, &Rm::LayoutID, INT),
        campo("Remessa.Fixo", "REMESSA_MODELO_FIXO", &N::Remessa, &Rm::Fixo, INT),
        campo("Carne.TipoImpressao", "CARNE_TIPOIMP", &N::Carne, &Ca::TipoImpressao, INT),
        campo("Carne.Modelo", "CARNE_MODELO", &N::Carne, &Ca::Modelo, INT),
        campo("Carne.DinamicoID", "FK_CARNE_DINAMICO", &N::Carne, &Ca::DinamicoID, INT),
        campo("ListaEscolar.TipoImpressao", "LISTA_ESCOLAR_TIPOIMP", &N::ListaEscolar, &Le::TipoImpressao, INT),
        campo("ListaEscolar.Modelo", "LISTA_ESCOLAR_MODELO", &N::ListaEscolar, &Le::Modelo, INT),
        campo("ListaEscolar.DinamicoID", "FK_LISTA_ESCOLAR_DINAMICO", &N::ListaEscolar, &Le::DinamicoID, INT),
        campo("ListaEscolar.LayoutID", "FK_LISTA_ESCOLAR_LAYOUT", &N::ListaEscolar, &Le::LayoutID, INT),
        campo("ListaCasamento.TipoImpressao", "LISTA_CASAMENTO_TIPOIMP", &N::ListaCasamento, &Lc::TipoImpressao, INT),
        campo("ListaCasamento.Modelo", "LISTA_CASAMENTO_MODELO", &N::ListaCasamento, &Lc::Modelo, INT),
        campo("ListaCasamento.DinamicoID", "FK_LISTA_CASAMENTO_DINAMICO", &N::ListaCasamento, &Lc::DinamicoID, INT),
        campo("ListaCasamento.LayoutID", "FK_LISTA_CASAMENTO_LAYOUT", &N::ListaCasamento, &Lc::LayoutID, INT),
        campo("CompraDevolucao.TipoImpressao", "COMPRA_DEVOLUCAO_TIPOIMP", &N::CompraDevolucao, &Cd::TipoImpressao, INT),
        campo("CompraDevolucao.Modelo", "COMPRA_DEVOLUCAO_MODELO", &N::CompraDevolucao, &Cd::Modelo, INT),
        campo("CompraDevolucao.DinamicoID", "FK_COMPRA_DEVOLUCAO_DINAMICO", &N::CompraDevolucao, &Cd::DinamicoID, INT),
        campo("DevolucaoVenda.TipoImpressao", "VENDA_DEVOLUCAO_TIPOIMP", &N::DevolucaoVenda, &Dv::TipoImpressao, INT),
        campo("DevolucaoVenda.Modelo", "VENDA_DEVOLUCAO_MODELO", &N::DevolucaoVenda, &Dv::Modelo, INT),
        campo("DevolucaoVenda.DinamicoID", "FK_VENDA_DEVOLUCAO_DINAMICO", &N::DevolucaoVenda, &Dv::DinamicoID, INT),
        campo("Cozinha.TipoImpressao", "COZINHA_TIPOIMP", &N::Cozinha, &Cz::TipoImpressao, INT),
        campo("Cozinha.UtilizaImpPrato", "UTILIZA_IMPRESSAO_PRATO", &N::Cozinha, &Cz::UtilizaImpPrato, INT),
        campo("Cozinha.DinamicoID", "FK_COZINHA_DINAMICO", &N::Cozinha, &Cz::DinamicoID, INT),
        campo("Cozinha.DinamicoCancID", "FK_COZINHA_CANC_DINAMICO", &N::Cozinha, &Cz::DinamicoCancID, INT),
        campo("Cozinha.LayoutID", "FK_COMANDA_LAYOUT", &N::Cozinha, &Cz::LayoutID, INT),
        campo("ConsignacaoMovimento.DinamicoID", "FK_CONSIGNACAO_MOV_DINAMICO", &N::ConsignacaoMovimento, &Cm::DinamicoID, INT),
        campo("Frete.DinamicoSCID", "FK_FRETE_DINAMICO_SC", &N::Frete, &Fr::DinamicoSCID, INT),
        campo("Comodato.DinamicoPJID", "FK_COMODATO_MOV_DINAMICO", &N::Comodato, &Co::DinamicoPJID, INT),
        campo("Comodato.DinamicoPFID", "FK_COMODATO_MOV_DINAMICO_PF", &N::Comodato, &Co::DinamicoPFID, INT),
        campo("EtiquetaDanfeSimpl.TipoImpressao", "ETQ_DANFE_SIMPL_TIPOIMP", &N::EtiquetaDanfeSimpl, &Ed::TipoImpressao, INT),
        campo("EtiquetaDanfeSimpl.Modelo", "ETQ_DANFE_SIMPL_MODELO", &N::EtiquetaDanfeSimpl, &Ed::Modelo, INT),
        campo("EtiquetaDanfeSimpl.DinamicoID", "FK_ETQ_DANFE_SIMPL_DINAMICO", &N::EtiquetaDanfeSimpl, &Ed::DinamicoID, INT),
        campo("Catalogo.TipoImpressao", "CATALOGO_TIPOIMP", &N::Catalogo, &Ct::TipoImpressao, INT),
        campo("Catalogo.Modelo", "CATALOGO_MODELO", &N::Catalogo, &Ct::Modelo, INT),
        campo("Catalogo.DinamicoID", "FK_CATALOGO_DINAMICO", &N::Catalogo, &Ct::DinamicoID, INT),
        campo("ConferenciaPedido.ModeloSimplificado", "CONF_RESUM_LAYOUT_TIPO", &N::ConferenciaPedido, &Cpd::ModeloSimplificado, INT),
        campo("ConferenciaPedido.DinamicoID", "FK_CONF_ANALIT_DINAMICO", &N::ConferenciaPedido, &Cpd::DinamicoID, INT),
        campo("TemplateEmail.NFe", "FK_EMAIL_TEMPL_NFE", &N::TemplateEmail, &Te::NFe, INT),
        campo("TemplateEmail.NFe_Boleto", "FK_EMAIL_TEMPL_NFE_BOLETO", &N::TemplateEmail, &Te::NFe_Boleto, INT),
    };
    return t;
}

const TTabelaCfg<TSysCfgEmpresaSPED> &CamposEmpresaSPED()
{
    using N = TSysCfgEmpresaSPED;
    static const TTabelaCfg<N> t = {
        campo("IndSituacaoEspecial", "SITUACAO_ESPECIAL_INDICADOR", &N::IndSituacaoEspecial, INT),
        campo("IndNaturezaPessoaJuridica", "NATUREZA_JURIDICA_INDICADOR", &N::IndNaturezaPessoaJuridica, INT),
        campo("TipoAtividade", "TIPO_ATIVIDADE", &N::TipoAtividade, INT),
        campo("PeriodoApuracaoIPI", "IPI_PERIODO_APURACAO", &N::PeriodoApuracaoIPI, INT),
        campo("Perfil", "PERFIL", &N::Perfil, INT),
        campo("TipoCodigoProduto", "TIPO_COD_PRODUTO_SPED", &N::TipoCodigoProduto, INT),
        campo("GuiaCodigoReceita", "CODIGO_RECEITA", &N::GuiaCodigoReceita, REQ),
        campo("ContaContabilInventario", "CONTA_CONTABIL_INVENTARIO", &N::ContaContabilInventario, REQ),
    };
    return t;
}

const TTabelaCfg<TSysCfgEmpresaSPEDPC> &CamposEmpresaSPEDPC()
{
    using N = TSysCfgEmpresaSPEDPC;
    static const TTabelaCfg<N> t = {
        campo("IndIncidenciaTributaria", "INCIDENCIA_TRIBUTARIA", &N::IndIncidenciaTributaria, INT),
        campo("IndMetodoApropriacaoCredito", "METODO_CREDITO", &N::IndMetodoApropriacaoCredito, INT),
        campo("IndTipoContribuicaoApurada", "TIPO_CONTRIBUICAO", &N::IndTipoContribuicaoApurada, INT),
        campo("IndCriterioEscrituracaoApuracao", "REGIME_ESCRITURACAO", &N::IndCriterioEscrituracaoApuracao, INT),
    };
    return t;
}

const TTabelaCfg<TSysCfgEmpresaFrete> &CamposEmpresaFrete()
{
    using N = TSysCfgEmpresaFrete;
    static const TTabelaCfg<N> t = {
        campo("TipoConsulta", "TIPO_CONSULTA", &N::TipoConsulta, INT),
        campo("Simulacao", "FRETE_SIMULACAO", &N::Simulacao, INT),
        campo("Geracao", "FRETE_GERACAO", &N::Geracao, INT),
        campo("FinalizaComSimulacao", "FRETE_FINALIZA_COM_SIMULACAO", &N::FinalizaComSimulacao, INT),
        campo("InserirTransportadora", "INSERE_TRANSPORTADORA", &N::InserirTransportadora, INT),
    };
    return t;
}

const TTabelaCfg<TSysCfgEmpresaFreteSigep> &CamposFreteSigep()
{
    using N = TSysCfgEmpresaFreteSigep;
    static const TTabelaCfg<N> t = {
        campo<N, int>("ID", "ID", &N::ID, REQ),
        campo<N, int>("FkEmpConfig", "FK_PARAMETROS_FRETE", &N::FkEmpConfig, REQ),
        campo<N, quint8>("Status", "STATUS", &N::Status, REQ),
        campo<N, QString>("Usuario", "USUARIO", &N::Usuario, REQ),
        campo("Senha", "SENHA", &N::Senha, REQ),
        campo("TipoImpressao", "SIGEP_TIPOIMP", &N::TipoImpressao, REQ),
        campo("DinamicoID", "FK_SIGEP_IMP_DINAMICO", &N::DinamicoID, INT),
        campo("DeclaraConteudo", "SIGEP_DECL_CONTEUDO", &N::DeclaraConteudo, REQ),
    };
    return t;
}

const TTabelaCfg<TSysCfgEmpresaFreteIntelipost> &CamposFreteIntelipost()
{
    using N = TSysCfgEmpresaFreteIntelipost;
    static const TTabelaCfg<N> t = {
        campo<N, int>("ID", "ID", &N::ID, REQ),
        campo<N, int>("FkEmpConfig", "FK_PARAMETROS_FRETE", &N::FkEmpConfig, REQ),
        campo<N, quint8>("Status", "STATUS", &N::Status, REQ),
        campo<N, QString>("Usuario", "USUARIO_INTELIPOST", &N::Usuario, REQ),
        campo("Senha", "SENHA_INTELIPOST", &N::Senha, REQ),
        campo("API_KEY", "API_KEY_INTELIPOST", &N::API_KEY, REQ),
        campo("ValorAdicional", "VALOR_ADICIONAL", &N::ValorAdicional, REQ),
        campo("DiaAdicional", "DIA_ADICIONAL", &N::DiaAdicional, REQ),
    };
    return t;
}

const TTabelaCfg<TSysCfgEmpresaFreteDLog> &CamposFreteDLog()
{
    using N = TSysCfgEmpresaFreteDLog;
    static const TTabelaCfg<N> t = {
        campo<N, int>("ID", "ID", &N::ID, REQ),
        campo<N, int>("FkEmpConfig", "FK_PARAMETROS_FRETE", &N::FkEmpConfig, REQ),
        campo<N, quint8>("Status", "STATUS", &N::Status, REQ),
        campo<N, QString>("Usuario", "LOGIN_DLOG", &N::Usuario, REQ),
        campo("Token", "TOKEN_DLOG", &N::Token, REQ),
        campo("CliCod", "COD_CLI_DLOG", &N::CliCod, REQ),
        campo("Ambiente", "AMBIENTE_DLOG", &N::Ambiente, REQ),
    };
    return t;
}

const TTabelaCfg<TSysCfgEmpresaMensalidade> &CamposEmpresaMensalidade()
{
    using N = TSysCfgEmpresaMensalidade;
    static const TTabelaCfg<N> t = {
        campo("GerarNFSE", "GERAR_NFSE", &N::GerarNFSE, SN),
        campo("GerarBoleto", "GERAR_BOLETO", &N::GerarBoleto, SN),
        campo("GerarPedido", "GERAR_PEDIDO", &N::GerarPedido, SN),
        campo("EnviarEmail", "ENVIAR_EMAIL", &N::EnviarEmail, SN),
        campo("ConfigEmail", "FK_EMAIL", &N::ConfigEmail, INT),
        campo("EnviarFatura", "ENVIAR_FATURA", &N::EnviarFatura, SN),
        campo("LayoutFatura", "FK_FATURA_DINAMICA", &N::LayoutFatura, INT),
    };
    return t;
}

// The prints and the four flags, read from the SYS_CONTROLE_PROCESSO
// columns of the last row.
const TTabelaCfg<TSysCfgEmpresaProcessoVenda> &CamposProcessoVenda()
{
    using N = TSysCfgEmpresaProcessoVenda;
    static const TTabelaCfg<N> t = {
        campo("ControlaERP", "CHK_ERP", &N::ControlaERP, SN, SIM),
        campo("ControlaCaixa", "CHK_CAIXA", &N::ControlaCaixa, SN, SIM),
        campo("ControlaMobile", "CHK_MOBILE", &N::ControlaMobile, SN, SIM),
        campo("ControlaECommerce", "CHK_ECOMMERCE", &N::ControlaECommerce, SN, SIM),
        {QStringLiteral("Impressao.Separacao.TipoImpressao"), QStringLiteral("SEPARACAO_TIPOIMP"), REQ, {},
         [](N &n, const QVariant &v) { n.Impressao.Separacao.TipoImpressao = SysCfgCampos::deVariant<TImpressaoProcessoVendaSeparacaoTipo>(v); },
         [](const N &n) { return QVariant(int(n.Impressao.Separacao.TipoImpressao)); }},
        {QStringLiteral("Impressao.Separacao.DinamicoID"), QStringLiteral("FK_SEPARACAO_DINAMICO"), INT, {},
         [](N &n, const QVariant &v) { n.Impressao.Separacao.DinamicoID = v.toInt(); },
         [](const N &n) { return QVariant(n.Impressao.Separacao.DinamicoID); }},
        {QStringLiteral("Impressao.Separacao.LayoutID"), QStringLiteral("FK_SEPARACAO_LAYOUT"), INT, {},
         [](N &n, const QVariant &v) { n.Impressao.Separacao.LayoutID = v.toInt(); },
         [](const N &n) { return QVariant(n.Impressao.Separacao.LayoutID); }},
        {QStringLiteral("Impressao.ConfDevolucao.TipoImpressao"), QStringLiteral("CONFDEVOLUCAO_TIPOIMP"), REQ, {},
         [](N &n, const QVariant &v) { n.Impressao.ConfDevolucao.TipoImpressao = SysCfgCampos::deVariant<TImpressaoProcessoVendaConfDevolTipo>(v); },
         [](const N &n) { return QVariant(int(n.Impressao.ConfDevolucao.TipoImpressao)); }},
        {QStringLiteral("Impressao.ConfDevolucao.DinamicoID"), QStringLiteral("FK_CONFDEVOLUCAO_DINAMICO"), INT, {},
         [](N &n, const QVariant &v) { n.Impressao.ConfDevolucao.DinamicoID = v.toInt(); },
         [](const N &n) { return QVariant(n.Impressao.ConfDevolucao.DinamicoID); }},
        {QStringLiteral("Impressao.ConfDevolucao.LayoutID"), QStringLiteral("FK_CONFDEVOLUCAO_LAYOUT"), INT, {},
         [](N &n, const QVariant &v) { n.Impressao.ConfDevolucao.LayoutID = v.toInt(); },
         [](const N &n) { return QVariant(n.Impressao.ConfDevolucao.LayoutID); }},
        {QStringLiteral("Impressao.Conferencia.DinamicoID"), QStringLiteral("FK_CONFERENCIA_DINAMICO"), INT, {},
         [](N &n, const QVariant &v) { n.Impressao.Conferencia.DinamicoID = v.toInt(); },
         [](const N &n) { return QVariant(n.Impressao.Conferencia.DinamicoID); }},
        {QStringLiteral("Impressao.ConfEntrega.DinamicoID"), QStringLiteral("FK_CONFENTREGA_DINAMICO"), INT, {},
         [](N &n, const QVariant &v) { n.Impressao.ConfEntrega.DinamicoID = v.toInt(); },
         [](const N &n) { return QVariant(n.Impressao.ConfEntrega.DinamicoID); }},
        {QStringLiteral("Impressao.ConfEntregaDevolucao.TipoImpressao"), QStringLiteral("CONFENTDEVOLUCAO_TIPOIMP"), REQ, {},
         [](N &n, const QVariant &v) { n.Impressao.ConfEntregaDevolucao.TipoImpressao = SysCfgCampos::deVariant<TImpressaoProcessoVendaConfDevolTipo>(v); },
         [](const N &n) { return QVariant(int(n.Impressao.ConfEntregaDevolucao.TipoImpressao)); }},
        {QStringLiteral("Impressao.ConfEntregaDevolucao.DinamicoID"), QStringLiteral("FK_CONFENTREGADEV_DINAMICO"), INT, {},
         [](N &n, const QVariant &v) { n.Impressao.ConfEntregaDevolucao.DinamicoID = v.toInt(); },
         [](const N &n) { return QVariant(n.Impressao.ConfEntregaDevolucao.DinamicoID); }},
        {QStringLiteral("Impressao.ConfEntregaDevolucao.LayoutID"), QStringLiteral("FK_CONFENTREGADEV_LAYOUT"), INT, {},
         [](N &n, const QVariant &v) { n.Impressao.ConfEntregaDevolucao.LayoutID = v.toInt(); },
         [](const N &n) { return QVariant(n.Impressao.ConfEntregaDevolucao.LayoutID); }},
    };
    return t;
}

template <class N>
static void acrescentarColunas(QStringList &pLista, const TTabelaCfg<N> &pTabela)
{
    for (const auto &c : pTabela)
        if (!pLista.contains(c.Coluna, Qt::CaseInsensitive))
            pLista << c.Coluna;
}

QStringList ColunasParametrosImpresso()
{
    QStringList colunas;
    acrescentarColunas(colunas, CamposEmpresaImpresso());
    colunas << QStringLiteral("NFSE_INCENTIVADOR_CULTURAL") << QStringLiteral("FORCAR_TEMA_PARAMETROS")
            << QStringLiteral("NFE_LOGO_EMPRESA");
    acrescentarColunas(colunas, CamposEmpresaVenda());
    acrescentarColunas(colunas, CamposEmpresaFiscal());
    acrescentarColunas(colunas, CamposEmpresaNotaFiscal());
    acrescentarColunas(colunas, CamposEmpresaSAT());
    acrescentarColunas(colunas, CamposEmpresaNFe());
    acrescentarColunas(colunas, CamposEmpresaNFCe());
    acrescentarColunas(colunas, CamposEmpresaNFSE());
    acrescentarColunas(colunas, CamposEmpresaMDFe());
    acrescentarColunas(colunas, CamposEmpresaEstoque());
    acrescentarColunas(colunas, CamposEmpresaIFood());
    acrescentarColunas(colunas, CamposEmpresaSiteMercado());
    acrescentarColunas(colunas, CamposEmpresaWhatsApp());
    acrescentarColunas(colunas, CamposEmpresaImpressao());
    colunas << QStringLiteral("UTILIZA_NFCE_CONTINGENCIA") << QStringLiteral("UTILIZA_NFE_CONTINGENCIA");
    // Columns of the join and the general parameter that the statement
    // brings by other means.
    for (const char *outra : {"C_FK_CONTABILISTA", "C_FK_PRODUTO_FISCAL_GRUPO", "NFE_PRODUTO_CODIGO"})
        colunas.removeAll(QString::fromLatin1(outra));
    colunas.removeDuplicates();
    return colunas;
}

QStringList ColunasParametros()
{
    QStringList colunas;
    acrescentarColunas(colunas, CamposGeral());
    acrescentarColunas(colunas, CamposGeralDefault());
    acrescentarColunas(colunas, CamposGeralVenda());
    acrescentarColunas(colunas, CamposGeralVendaPDV());
    acrescentarColunas(colunas, CamposGeralCompra());
    acrescentarColunas(colunas, CamposGeralFiscal());
    acrescentarColunas(colunas, CamposGeralFiscalNFE());
    acrescentarColunas(colunas, CamposCtaReceber());
    acrescentarColunas(colunas, CamposCtaPagar());
    acrescentarColunas(colunas, CamposModeloCB());
    acrescentarColunas(colunas, CamposENolvex());
    acrescentarColunas(colunas, CamposPonto());
    acrescentarColunas(colunas, CamposConsignacao());
    acrescentarColunas(colunas, CamposEncomenda());
    acrescentarColunas(colunas, CamposOrdemProducao());
    acrescentarColunas(colunas, CamposSistemaFlex());
    acrescentarColunas(colunas, CamposOS());
    acrescentarColunas(colunas, CamposComodato());
    colunas << QStringLiteral("CI") << QStringLiteral("FK_EMPRESA") << QStringLiteral("FK_TABELA_PRECO");
    return colunas;
}
