// The presets of the type-choice dialog: one per closed set of values.

#include "common/Constante.h"
#include "ui/dialogs/fOtr_ConsultaTipo.h"

#include <QListWidget>

#include <memory>

namespace {

constexpr int kNenhum = 255; // "nothing chosen" of the byte-sized results

// Shows the rows and returns the chosen row, −1 when cancelled.
int Escolher(const QString &pCaption, const QStringList &pLinhas, int pLargura = 700)
{
    auto dialogo = std::make_unique<TfOtr_ConsultaTipo>();
    dialogo->setWindowTitle(pCaption);
    dialogo->ListBox_Principal->addItems(pLinhas);
    return dialogo->Execute(pLargura);
}

// Rows in ordinal order: the row is the value; 255 when cancelled.
template <typename T>
T Simples(const QString &pCaption, const QStringList &pLinhas, int pLargura = 700)
{
    const int r = Escolher(pCaption, pLinhas, pLargura);
    return T(r < 0 ? kNenhum : r);
}

// One row per value, showing that value's description; the value of the
// chosen row, 255 when cancelled.
template <typename T>
T PorValores(const QString &pCaption, const QStringList &pDescricoes, const QList<int> &pValores,
             int pLargura = 700)
{
    QStringList linhas;
    for (int v : pValores)
        linhas << pDescricoes.at(v);
    const int r = Escolher(pCaption, linhas, pLargura);
    return T(r < 0 ? kNenhum : pValores.at(r));
}

// The model whose description equals the chosen row's text (the last
// match wins); 255 when cancelled.
TNotaFiscalModelo ModeloPorDescricao(const QList<int> &pModelos)
{
    QStringList linhas;
    for (int m : pModelos)
        linhas << CaptionNotaFiscalModelo.at(m);
    const int r = Escolher(QStringLiteral("Modelo de Nota Fiscal de Aquisição de Serviços."), linhas, 500);
    int modelo = kNenhum;
    if (r >= 0)
        for (int i = 0; i < CaptionNotaFiscalModelo.size(); ++i)
            if (CaptionNotaFiscalModelo.at(i) == linhas.at(r))
                modelo = i;
    return TNotaFiscalModelo(modelo);
}

QList<int> Intervalo(int de, int ate)
{
    QList<int> valores;
    for (int v = de; v <= ate; ++v)
        valores << v;
    return valores;
}

} // namespace

// ---- finance, collection and payment

TCobrancaTipo TfOtr_ConsultaTipo::TipoCobranca()
{
    return Simples<TCobrancaTipo>(QStringLiteral("Tipo de Cobrança"), CaptionCobrancaTipo);
}

int TfOtr_ConsultaTipo::TipoCobrancaInt()
{
    const int r = Escolher(QStringLiteral("Tipo de Cobrança"), CaptionCobrancaTipo);
    int tipo = -1;
    if (r >= 0)
        for (int i = 0; i < CaptionCobrancaTipo.size(); ++i)
            if (CaptionCobrancaTipo.at(r).contains(CaptionCobrancaTipo.at(i)))
                tipo = i;
    return tipo;
}

TFinanceiroTipoMovimento TfOtr_ConsultaTipo::CtaPagarPgtoChequeTipo()
{
    const int r = Escolher(QStringLiteral("Pagamento Com Cheque"),
                           {CaptionFinanceiroTipoMovimento.at(FinTpMov_ChqEmitido),
                            CaptionFinanceiroTipoMovimento.at(FinTpMov_ChqRepasse)});
    return TFinanceiroTipoMovimento(r + 2);
}

TOperacaoTipo TfOtr_ConsultaTipo::OperacaoFinanceira()
{
    return Simples<TOperacaoTipo>(QStringLiteral("Tipo de Pagamento"), CaptionOperacaoTipo);
}

TTipoPagamentoFiscal TfOtr_ConsultaTipo::TipoPagamento()
{
    return Simples<TTipoPagamentoFiscal>(QStringLiteral("Tipo de Pagamento"), CaptionTipoPagamentoFiscal);
}

int TfOtr_ConsultaTipo::ReceitaTipo()
{
    return Escolher(QStringLiteral("Tipo de Receita"), CaptionCtaReceberReceita);
}

TImpressaoBoletoTipo TfOtr_ConsultaTipo::ImpressaoBoletoTipo()
{
    return Simples<TImpressaoBoletoTipo>(QStringLiteral("Impressão de Boletos"), CaptionImpressaoBoletoTipo);
}

TTipoChavePIX TfOtr_ConsultaTipo::ChavePIX()
{
    return Simples<TTipoChavePIX>(QStringLiteral("Tipo de Chave PIX"), CaptionTipoChavePIX);
}

TTipoConfiguracaoPix TfOtr_ConsultaTipo::ConfigPixMatera()
{
    return Simples<TTipoConfiguracaoPix>(QStringLiteral("Tipo de Configuração PIX"), CaptionTipoConfiguracaoPix);
}

// ---- fiscal documents

TNotaFiscalEmissao TfOtr_ConsultaTipo::NFEmissaoTipo()
{
    return Simples<TNotaFiscalEmissao>(QStringLiteral("Emissão"), CaptionNotaFiscalEmissao);
}

TNotaFiscalOperacao TfOtr_ConsultaTipo::OperacaoNotaFiscal()
{
    return Simples<TNotaFiscalOperacao>(QStringLiteral("Nota Fiscal"), CaptionNotaFiscalOperacao);
}

TNotaFiscalOperacaoFinalidade TfOtr_ConsultaTipo::OperacaoFinalidade(const QString &pDescricaoAdicional)
{
    QString caption = QStringLiteral("Operação de Finalidade");
    if (!pDescricaoAdicional.isEmpty())
        caption += QStringLiteral(" - ") + pDescricaoAdicional;
    // The value still in development is not offered.
    return PorValores<TNotaFiscalOperacaoFinalidade>(
        caption, CaptionNotaFiscalOperacaoFinalidade,
        {NtFsOp_OperacaoNormalSt, NtFsOp_UsoConsumo, NtFsOp_UsoConsumoComDiferencialAliquota,
         NtFsOp_OperacaoSemRetSTBefenificoDecreto});
}

TNotaFiscalInformacoesAdicionais TfOtr_ConsultaTipo::NfInformacoesAdd()
{
    return PorValores<TNotaFiscalInformacoesAdicionais>(QStringLiteral("Tipo de informação Adicional:"),
                                                        CaptionNotaFiscalInformacoesAdicionais, Intervalo(1, 6));
}

TGeracaoNF TfOtr_ConsultaTipo::TipoGeracaoNF()
{
    return Simples<TGeracaoNF>(QStringLiteral("Gerar nota de: "), CaptionGeracaoNF, 400);
}

TNFEServicoGeracao TfOtr_ConsultaTipo::NFEGeraServico()
{
    return Simples<TNFEServicoGeracao>(QStringLiteral("Gera Serviço"), CaptionNFEServicoGeracao, 370);
}

TNotaFiscalServicoEmissao TfOtr_ConsultaTipo::NFEServicoEmissao()
{
    return Simples<TNotaFiscalServicoEmissao>(QStringLiteral("Nota Fiscal de Serviço, Emissao."),
                                              CaptionNotaFiscalServicoEmissao);
}

TNotaFiscalModelo TfOtr_ConsultaTipo::DocumentoFiscalEletronico()
{
    return PorValores<TNotaFiscalModelo>(QStringLiteral("Tipo de Cobrança"), CaptionNotaFiscalModelo,
                                         {NFMod_Nota_Fiscal_Eletronica, NFMod_Nota_Fiscal_Eletronica_Consumidor_Final});
}

TNotaFiscalModelo TfOtr_ConsultaTipo::NFEAquisicaoServicos()
{
    return ModeloPorDescricao({3, 4, 5, 6, 7, 8, 16, 17, 22, 23, 28, 29, 30, 31, 34});
}

TNotaFiscalModelo TfOtr_ConsultaTipo::NFEAquisicaoServicosC500()
{
    return ModeloPorDescricao({3, 34, 29, 30});
}

TNotaFiscalModelo TfOtr_ConsultaTipo::NFEAquisicaoServicosD100()
{
    return ModeloPorDescricao({4, 5, 6, 7, 8, 22, 23, 28, 31});
}

TNotaFiscalModelo TfOtr_ConsultaTipo::NFEAquisicaoServicosD500D700()
{
    return ModeloPorDescricao({16, 17, 35});
}

TNotaFiscalModelo TfOtr_ConsultaTipo::NFEAquisicaoServicosD500()
{
    return NFEAquisicaoServicosD500D700();
}

TBaseLegalDescTipo TfOtr_ConsultaTipo::BaseLegalDescTipo()
{
    return Simples<TBaseLegalDescTipo>(QStringLiteral("Tipo de Descrição de Base Legal"), CaptionBaseLegalDescTipo);
}

TBaseLegalDesc_EspecCalc TfOtr_ConsultaTipo::BaseLegalDescEspecificacaoCalc()
{
    return Simples<TBaseLegalDesc_EspecCalc>(QStringLiteral("Especificação de Cálculo"),
                                             CaptionBaseLegalDescEspecCalc);
}

TBaseLegalDesc_EspecCalc TfOtr_ConsultaTipo::BaseLegalDescEspecificacaoCalc(TBaseLegalDestino pBaseLegalDestino)
{
    const QString caption = QStringLiteral("Especificação de Cálculo");
    if (pBaseLegalDestino == BsLglDest_Interno) {
        Escolher(caption, {CaptionBaseLegalDescEspecCalc.at(6)});
        return TBaseLegalDesc_EspecCalc(6);
    }
    return Simples<TBaseLegalDesc_EspecCalc>(caption, CaptionBaseLegalDescEspecCalc.mid(0, 6));
}

TGNRETipoEmissao TfOtr_ConsultaTipo::GNRETipo()
{
    return Simples<TGNRETipoEmissao>(QStringLiteral("Tipo de Produto"), CaptionGNRETipoEmissao);
}

QString TfOtr_ConsultaTipo::ProdutoGNRE(const QString &pUFsigla)
{
    const QString uf = pUFsigla.trimmed();
    if (!UFsProdutosGNRE.contains(uf))
        return {};
    const QList<TProdutoGNRE> produtos = ProdutosGNRE(uf);
    QStringList linhas;
    for (const TProdutoGNRE &p : produtos)
        linhas << p.Descricao;
    const int r = Escolher(QStringLiteral("Produtos GNRE"), linhas, 600);
    return r < 0 ? QString() : produtos.at(r).Codigo;
}

QString TfOtr_ConsultaTipo::UFSigla()
{
    const int r = Escolher(QStringLiteral("UF"), SiglasUF);
    return r < 0 ? QString() : SiglasUF.at(r);
}

TEventoEntrega TfOtr_ConsultaTipo::EventoEntrega()
{
    return Simples<TEventoEntrega>(QStringLiteral("Evento de Entrega"), CaptionEventoEntrega);
}

TMDFeFluxoNFe TfOtr_ConsultaTipo::MDFeFluxoNFe()
{
    return Simples<TMDFeFluxoNFe>(QStringLiteral("Manifestar sobre NFe's"), CaptionMDFeFluxoNFe);
}

TRTCNotaCreditoTipo TfOtr_ConsultaTipo::RTCCredito()
{
    return PorValores<TRTCNotaCreditoTipo>(QStringLiteral("Tipo de Nota de Crédito RTC"), CaptionRTCNotaCreditoTipo,
                                           {3, 4, 6});
}

TTipoNotaBenef TfOtr_ConsultaTipo::TipoNotaBeneficiamento()
{
    return Simples<TTipoNotaBenef>(QStringLiteral("Tipo de Nota de Beneficiamento"), CaptionTipoNotaBenef);
}

// ---- orders, sales process and delivery

TTipoPedidoTipo TfOtr_ConsultaTipo::TipoDePedidoTipo(const QList<TTipoPedidoTipo> &pConsultar)
{
    QList<int> valores;
    for (TTipoPedidoTipo t : pConsultar)
        valores << int(t);
    return PorValores<TTipoPedidoTipo>(QStringLiteral("Tipo de Pedido"), CaptionTipoPedidoTipo, valores);
}

TPedidoBaixaParcial TfOtr_ConsultaTipo::PedidoBaixa()
{
    return Simples<TPedidoBaixaParcial>(QStringLiteral("Baixa Do Pedido"), CaptionPedidoBaixaParcial);
}

TPedidoCalculoTipo TfOtr_ConsultaTipo::PedidoCalculoTipo()
{
    return Simples<TPedidoCalculoTipo>(QStringLiteral("Tipo de Calculo"), CaptionPedidoCalculoTipo);
}

TPedidoEntregaTipoData TfOtr_ConsultaTipo::PedidoEntregaTipoData()
{
    return Simples<TPedidoEntregaTipoData>(QStringLiteral("Tipo de Data"), CaptionPedidoEntregaTipoData);
}

TEntregaTipo TfOtr_ConsultaTipo::EntregaTipo()
{
    return Simples<TEntregaTipo>(QStringLiteral("Tipo de Entrega"), CaptionEntregaTipo);
}

TTipoDevolucao TfOtr_ConsultaTipo::OperacaoDevolucao()
{
    return Simples<TTipoDevolucao>(QStringLiteral("Devolução"), CaptionTipoDevolucao);
}

TTipoControleProcessoVenda TfOtr_ConsultaTipo::TipoProcessoVenda()
{
    // "Conferência de Entrega" is not offered.
    return Simples<TTipoControleProcessoVenda>(QStringLiteral("Processo de Venda"),
                                               CaptionTipoControleProcessoVenda.mid(0, 8));
}

int TfOtr_ConsultaTipo::TipoImpressaoRomaneio()
{
    return Escolher(QStringLiteral("Tipo de Impressao"),
                    {QStringLiteral("Impressao Cliente"), QStringLiteral("Impressao Conferente")});
}

TOrcamentoStatus TfOtr_ConsultaTipo::RequisicaoOrcamento()
{
    const int r = Escolher(QStringLiteral("Finalização"), CaptionOrcamentoStatus.mid(1));
    return TOrcamentoStatus(r + 1);
}

TOSTipoPrimeiroPedido TfOtr_ConsultaTipo::OSAbrirPrimeiroPedido()
{
    return Simples<TOSTipoPrimeiroPedido>(QStringLiteral("Abrir o pedido"), CaptionOSTipoPrimeiroPedido);
}

TOSTipoSistemaAbrirPedido TfOtr_ConsultaTipo::OSSistemaAbrirPedido()
{
    return Simples<TOSTipoSistemaAbrirPedido>(QStringLiteral("Abrir o Pedido da OS"), CaptionOSTipoSistemaAbrirPedido);
}

TTipoRefeicaoGourmet TfOtr_ConsultaTipo::TipoRefeicaoGourmet()
{
    return Simples<TTipoRefeicaoGourmet>(QStringLiteral("Tipo de Refeição"), CaptionTipoRefeicaoGourmet);
}

TTipoDigitacao TfOtr_ConsultaTipo::DigitacaoTipo()
{
    return Simples<TTipoDigitacao>(QStringLiteral("Tipo de Digitação"), CaptionTipoDigitacao);
}

TTipoLayOut TfOtr_ConsultaTipo::ModoLayoutMiniImpressora()
{
    return Simples<TTipoLayOut>(QStringLiteral("Tipo de Layout de Mini Impressora"), CaptionTipoLayOut);
}

TFreteTipo TfOtr_ConsultaTipo::FreteConfigTipo()
{
    return Simples<TFreteTipo>(QStringLiteral("Tipo de Frete"), CaptionFreteTipo);
}

TFreteModoConsulta TfOtr_ConsultaTipo::FreteTipo()
{
    return Simples<TFreteModoConsulta>(QStringLiteral("Tipo de Frete"), CaptionFreteModoConsulta);
}

TConsignacaoTipoMovimento TfOtr_ConsultaTipo::ConsignacaoTipo()
{
    return Simples<TConsignacaoTipoMovimento>(QStringLiteral("Movimento de Consignação"),
                                              CaptionConsignacaoTipoMovimento);
}

TComodatoTipoMovimento TfOtr_ConsultaTipo::ComodatoTipo()
{
    // "Ajuste" is not offered.
    return Simples<TComodatoTipoMovimento>(QStringLiteral("Movimento de Comodato"),
                                           CaptionComodatoTipoMovimento.mid(0, 3));
}

// ---- registrations

TEnderecoTipo TfOtr_ConsultaTipo::TipoDeEndereco(bool pEntrega, bool pPrestacaoServico)
{
    QList<int> valores = {EndTp_Fatura, EndTp_Cobranca};
    if (pEntrega)
        valores << EndTp_Entrega;
    if (pPrestacaoServico)
        valores << EndTp_PrestacaoServico;
    return PorValores<TEnderecoTipo>(QStringLiteral("Tipo de Endereco"), CaptionEnderecoTipo, valores);
}

TEnderecoTipo TfOtr_ConsultaTipo::TipoDeEnderecoPDV(bool pCobranca)
{
    QList<int> valores = {EndTp_Fatura};
    if (pCobranca)
        valores << EndTp_Cobranca;
    valores << EndTp_Entrega;
    return PorValores<TEnderecoTipo>(QStringLiteral("Tipo de Endereco"), CaptionEnderecoTipo, valores);
}

TVendedorTipo TfOtr_ConsultaTipo::TipoDeVendedor()
{
    return Simples<TVendedorTipo>(QStringLiteral("Tipo de Vendedor"), CaptionVendedorTipo);
}

TFuncaoTipo TfOtr_ConsultaTipo::TipoFuncao()
{
    return Simples<TFuncaoTipo>(QStringLiteral("Função"), CaptionFuncaoTipo);
}

QString TfOtr_ConsultaTipo::CnpjCPFPinpad()
{
    const int r = Escolher(QStringLiteral("Tipo de Pessoa"), {QStringLiteral("Jurídico"), QStringLiteral("Físico")});
    return r == 0 ? QStringLiteral("J") : QStringLiteral("F");
}

TImpClienteDuplicado TfOtr_ConsultaTipo::ImpClienteDuplicado()
{
    return Simples<TImpClienteDuplicado>(QStringLiteral("Caso haja registros com o mesmo CPF/CNPJ"),
                                         CaptionImpClienteDuplicado);
}

TProdutoTipo TfOtr_ConsultaTipo::ProdutoTipo()
{
    return Simples<TProdutoTipo>(QStringLiteral("Tipo de Produto"), CaptionProdutoTipo);
}

TProdutoStatus TfOtr_ConsultaTipo::StatusProduto()
{
    return Simples<TProdutoStatus>(QStringLiteral("Status do Produto"), CaptionProdutoStatus);
}

TProdutoExcluir TfOtr_ConsultaTipo::ProdutoExcluir()
{
    return Simples<TProdutoExcluir>(QStringLiteral("Excluir"), CaptionProdutoExcluir);
}

TProdUnidCadTipo TfOtr_ConsultaTipo::TipoCadastroUnidade()
{
    return Simples<TProdUnidCadTipo>(QStringLiteral("Cadastro de Unidade Conversão/Semelhante"),
                                     CaptionProdUnidCadTipo);
}

TCentroCustoStatus TfOtr_ConsultaTipo::StatusCentroCusto()
{
    return Simples<TCentroCustoStatus>(QStringLiteral("Status do Centro de Custo"), CaptionCentroCustoStatus);
}

TTurnoTipo TfOtr_ConsultaTipo::TipoTurno()
{
    return Simples<TTurnoTipo>(QStringLiteral("Tipo de Turno"), CaptionTurnoTipo);
}

// ---- support desk and internal tasks

TFinalizacaoSuporte TfOtr_ConsultaTipo::FinalizacaoDeSuporte(bool pPrimeiroAtendimento)
{
    QStringList linhas = CaptionFinalizacaoSuporte;
    if (pPrimeiroAtendimento)
        linhas.removeLast();
    return Simples<TFinalizacaoSuporte>(QStringLiteral("Finalização de Suporte"), linhas);
}

TFinalizacaoTarefaInterna TfOtr_ConsultaTipo::FinalizacaoTarefaInterna(bool pFinalizacaoTarefaExterna)
{
    QStringList linhas = CaptionFinalizacaoTarefaInterna;
    if (pFinalizacaoTarefaExterna)
        linhas.removeLast();
    return Simples<TFinalizacaoTarefaInterna>(pFinalizacaoTarefaExterna
                                                  ? QStringLiteral("Finalização de Tarefa Externa")
                                                  : QStringLiteral("Finalização de Tarefa Interna"),
                                              linhas);
}

TSuporteDeptoGrau TfOtr_ConsultaTipo::GrauRepasseSuporte(TSuporteDeptoGrau GrauMaximo)
{
    const int r = Escolher(QStringLiteral("Repasse para o próximo Grau"),
                           CaptionSuporteDeptoGrau.mid(1, std::max(0, int(GrauMaximo))));
    return TSuporteDeptoGrau(r < 0 ? kNenhum : r + 1);
}

TChamadoConclusao TfOtr_ConsultaTipo::ChamadoConclusao(bool pChamadoSugestao)
{
    return Simples<TChamadoConclusao>(QStringLiteral("Tipo"),
                                      pChamadoSugestao ? CaptionChamadoConclusao : CaptionChamadoConclusao.mid(0, 6));
}

TTarefaTipo TfOtr_ConsultaTipo::TarefaTipo()
{
    return Simples<TTarefaTipo>(QStringLiteral("Tipo de Tarefa"), CaptionTarefaTipo);
}

TCargoTipo TfOtr_ConsultaTipo::DepartamentoCargo()
{
    return Simples<TCargoTipo>(QStringLiteral("Consulta de Departamento"), CaptionCargoTipo);
}

quint8 TfOtr_ConsultaTipo::RequisicaoTesteErro()
{
    static const QList<int> descricoes = {1, 2, 4, 7};
    QStringList linhas;
    for (int d : descricoes)
        linhas << CaptionRequisicaoTesteErro.at(d);
    const int r = Escolher(QStringLiteral("Tipo de Erro"), linhas);
    return quint8(r < 0 ? kNenhum : descricoes.at(r) - 1);
}
