#include "common/ConfiguracaoTipos.h"
#include "common/Constante.h"
#include "config/SysCfgTipos.h"
#include "common/TipoComum.h"

#include <gtest/gtest.h>

// Stored ordinals: a sample from every stretch of the tables, first and last
// values above all, since an insertion or a dropped value shifts them.
TEST(Enumeracoes, StoredOrdinals)
{
    struct Case { int value; int ordinal; const char *name; };
    const Case cases[] = {
        {TpProd_ProdutoGrade, 1, "TpProd_ProdutoGrade"},
        {TpCad_Representante, 7, "TpCad_Representante"},
        {TpLk_LayoutKiosk, 30, "TpLk_LayoutKiosk"},
        {TpLK_PedidoCadastro, 38, "TpLK_PedidoCadastro"},
        {TpLk_MateraTaxa, 44, "TpLk_MateraTaxa"},
        {ErrIntMsg_FalhaDeDefinicaoDeClasse, 2, "ErrIntMsg_FalhaDeDefinicaoDeClasse"},
        {ExpRel_Excel, 7, "ExpRel_Excel"},
        {TSysTheme_Dashboard2, 3, "TSysTheme_Dashboard2"},
        {TpMdlGrp_Manutencao, 9, "TpMdlGrp_Manutencao"},
        {TpMdlSbGrp_Geral, 13, "TpMdlSbGrp_Geral"},
        {PrmssMdl_Acesso_Novo_Excluir, 6, "PrmssMdl_Acesso_Novo_Excluir"},
        {TerminaCom, 3, "TerminaCom"},
        {Diferente, 5, "Diferente"},
        {LgnBancoDadosDireto, 4, "LgnBancoDadosDireto"},
        {alnDireita, 0, "alnDireita"},
        {alnCentralizado, 2, "alnCentralizado"},
        {CnfrmcMsgImprimir, 8, "CnfrmcMsgImprimir"},
        {SysPerc_NaoSeAplica, 3, "SysPerc_NaoSeAplica"},
        {tSim, 0, "tSim"},
        {tNao, 1, "tNao"},
        {tNaoEnumerado, 0, "tNaoEnumerado"},
        {TImpTpRm_Fixo, 4, "TImpTpRm_Fixo"},
        {ObsTp_Geral, 12, "ObsTp_Geral"},
        {TravaVendaEst_ComSenha, 3, "TravaVendaEst_ComSenha"},
        {CadRegICMS_Mei, 4, "CadRegICMS_Mei"},
        {TTpRep_NovaReplicacao, 4, "TTpRep_NovaReplicacao"},
        {RelDinTpDt_EnumeradoSemTodos, 10, "RelDinTpDt_EnumeradoSemTodos"},
        {RelDinTpLkp_Representante, 107, "RelDinTpLkp_Representante"},
        {RelDinTpLkp_MateraTaxas, 124, "RelDinTpLkp_MateraTaxas"},
        {TCI_NroLoteAuto, 4, "TCI_NroLoteAuto"},
        {TReferencia_CodigoBarra, 4, "TReferencia_CodigoBarra"},
        {TPdDs_MultiProduto_DescontoXAcimaDeYProdutosECommerce, 19, "TPdDs_MultiProduto_DescontoXAcimaDeYProdutosECommerce"},
        {TImprNC_ImprimeDanfeSimplDefault, 4, "TImprNC_ImprimeDanfeSimplDefault"},
        {TRDinTp_Pedido_VendaDevolucao, 42, "TRDinTp_Pedido_VendaDevolucao"},
        {TMdCns_ListaCasamento, 2, "TMdCns_ListaCasamento"},
        {TTpCtrlPrVn_LiberacaoConferenciaEntrega, 8, "TTpCtrlPrVn_LiberacaoConferenciaEntrega"},
        {TUtlProcVenda_Obrigatorio, 2, "TUtlProcVenda_Obrigatorio"},
        {TDscFlxTp_Ambos, 4, "TDscFlxTp_Ambos"},
        {tpUtlzIPIEmbutidoValUnitarioSimTabelaPreco, 2, "tpUtlzIPIEmbutidoValUnitarioSimTabelaPreco"},
        {TDshbdIt_MeusPontosVersao, 56, "TDshbdIt_MeusPontosVersao"},
        {TDshbdIt_PontoAtrasosFuncionarios, 152, "TDshbdIt_PontoAtrasosFuncionarios"},
        {TpMdlSis_PDV, 1, "TpMdlSis_PDV"},
        {TpMdlSis_Nolvex, 16, "TpMdlSis_Nolvex"},
        {TpMdlSis_Kiosk, 58, "TpMdlSis_Kiosk"},
        {TDBNlv_Servidor9, 8, "TDBNlv_Servidor9"},
        {VendTp_Externo, 1, "VendTp_Externo"},
        // configuration types
        {TpPedTp_OrcamentoVenda, 8, "TpPedTp_OrcamentoVenda"},
        {TpPedTp_Comodato, 28, "TpPedTp_Comodato"},
        {TpPedTp_ComodatoDevolucao, 29, "TpPedTp_ComodatoDevolucao"},
        {TPedOr_PDVFidelidade, 9, "TPedOr_PDVFidelidade"},
        {TPedOr_PDVPAFNFCE, 16, "TPedOr_PDVPAFNFCE"},
        {TPedEcmInt_Shopee, 6, "TPedEcmInt_Shopee"},
        {TPedEcmMark_GaleriaPage, 13, "TPedEcmMark_GaleriaPage"},
        {TPedEcmMark_Shopee, 15, "TPedEcmMark_Shopee"},
        {TSrHdSk_DTR_DSR, 3, "TSrHdSk_DTR_DSR"},
        {TVisuVend_Grupo_Vendas_Vendedor_Cliente_Grupo, 7, "TVisuVend_Grupo_Vendas_Vendedor_Cliente_Grupo"},
        {TCentOitenta, 3, "TCentOitenta"},
        {TML_PDV_NewTouch, 4, "TML_PDV_NewTouch"},
        {TAspRt_4_3, 1, "TAspRt_4_3"},
        {EmpRmAtv_DepositoFechado, 6, "EmpRmAtv_DepositoFechado"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.value, c.ordinal) << c.name;

    // A value read back from its stored ordinal.
    EXPECT_EQ(TTravaVendaEstoque(3), TravaVendaEst_ComSenha);
    EXPECT_EQ(TSimNao(0), tSim);
}

// Each caption list has one text per value of its enumeration, and the texts
// are the system's own, accents included.
TEST(Enumeracoes, CaptionLists)
{
    struct Case { const QStringList *list; int size; int index; QString text; };
    const Case cases[] = {
        {&NomesMeses, 12, 2, QStringLiteral("Março")},
        {&NomesMesesAbreviados, 12, 4, QStringLiteral("Maio")},
        {&CaptionStringFiltro, TerminaCom + 1, IniciaCom, QStringLiteral("Começando por:")},
        {&CaptionNumericoFiltro, Diferente + 1, MenorOuIgual, QStringLiteral("Menor Ou Igual")},
        {&CaptionStatusEntrega, 3, 2, QStringLiteral("Aguardando Coleta")},
        {&SiglasUF, 28, 0, QStringLiteral("EX")},
        {&SiglasUF, 28, 27, QStringLiteral("SP")},
        {&SiglasUF, 28, 20, QStringLiteral("DF")},
        {&CaptionEntradaSaida, 2, 0, QStringLiteral("Saída")},
        {&CaptionUsuarioTipo, UsTp_Administrador + 1, UsTp_Usuario, QStringLiteral("Usuário")},
        {&CaptionAtivoInativo, 2, 1, QStringLiteral("Inativo")},
        {&MensagensConfirmacao, CnfrmcMsgImprimir + 1, CnfrmcMsgGravar,
         QStringLiteral("Deseja confirmar a inclusão ou a edição %s?")},
        {&MensagensConfirmacao, CnfrmcMsgImprimir + 1, CnfrmcMsgImprimir, QStringLiteral("Deseja efetuar a impressão %s?")},
        {&MensagensErroInterno, 3, ErrIntMsg_RecursoNaoDisponivel, QStringLiteral("Recurso não Disponível!")},
        {&CaptionBooleano, 2, 0, QStringLiteral("Não")},
        {&CaptionSimNao, tNao + 1, tSim, QStringLiteral("Sim")},
        {&CaptionAutomaticoSimNao, 3, 0, QStringLiteral("Automático")},
        {&LetraSimNao, tNao + 1, tNao, QStringLiteral("N")},
        {&CaptionModeloEtiqueta, TImpTpFrt_Dinamico + 1, TImpTpFrt_Fixo_10_15, QStringLiteral("Fixo (10 * 15)")},
        {&CaptionModeloCatalogo, TImpTpCtlg_Dinamico + 1, TImpTpCtlg_Dinamico, QStringLiteral("Dinâmico")},
        {&CaptionObservacaoTipo, ObsTp_Geral + 1, ObsTp_PedidoVendaItemExcluido,
         QStringLiteral("Pedido de Venda - Item Excluído")},
        {&CaptionTravaVendaEstoque, TravaVendaEst_ComSenha + 1, TravaVendaEst_ComSenha,
         QStringLiteral("Permite apenas com usuário administrador")},
        {&CaptionLimiteVendas, VlrLimiteVenda_Acumulativo + 1, VlrLimiteVenda_Mensal, QStringLiteral("Mensal")},
        {&CaptionLimiteVendasPor, 2, 1, QStringLiteral("Grupo de Empresas")},
        {&CaptionAgendaStatus, CadAgeSt_Cancelado + 1, CadAgeSt_Realizado, QStringLiteral("Realizado")},
        {&CaptionPercentualTipo, PerTp_BaseadoPrecoVenda + 1, PerTp_BaseadoPrecoVenda,
         QStringLiteral("Com Base no Valor de Venda, Lucro = ( ( ( (ValorCusto * 100) / ValorVenda) * -1) +100 )")},
        {&CaptionRegimeApuracaoICMS, CadRegICMS_Mei + 1, CadRegICMS_RPA, QStringLiteral("Lucro Presumido")},
        {&CaptionFiscalPerfil, CadFsPerfil_C + 1, CadFsPerfil_B, QStringLiteral("B (Em Desenvolvimento)")},
        {&CaptionFiscalTipoAtividade, CadFsTipoAt_Outros + 1, CadFsTipoAt_PrestServic,
         QStringLiteral("1 - Prestador de serviços")},
        {&CaptionAlinhamento, 3, 2, QStringLiteral("Centro")},
        // configuration types
        {&CaptionTipoPedidoTipo, TpPedTp_ComodatoDevolucao + 1, TpPedTp_MercadoriaNaoEntregue,
         QStringLiteral("Mercadoria não Entregue ao Destinatário")},
        {&CaptionTipoPedidoTipo, TpPedTp_ComodatoDevolucao + 1, TpPedTp_ComodatoDevolucao,
         QStringLiteral("Comodato - Devolução")},
        {&CaptionPedidoOrigem, TPedOr_PDVPAFNFCE + 1, TPedOr_PDVFidelidade,
         QStringLiteral("PDV - Uso de Fidelidade (Desativado)")},
        {&CaptionPedidoEcmIntegracao, TPedEcmInt_Shopee + 1, TPedEcmInt_GaleriaPage, QStringLiteral("Galeria Pagé")},
        {&CaptionPedidoEcmMarketplace, TPedEcmMark_Shopee + 1, TPedEcmMark_Shopee, QStringLiteral("Shoppe")},
        {&CaptionTipoChavePIX, TTpChvPix_ChaveAleatoria + 1, TTpChvPix_ChaveAleatoria, QStringLiteral("Chave Aleatória")},
        {&CaptionModuloVendedor, TMdlVnddr_NormalUsuarioLogado + 1, TMdlVnddr_ItemSelecionado,
         QStringLiteral("Por Item/ Selecionar ao editar")},
        {&CaptionDataPadrao, TCentOitenta + 1, TSessenta, QStringLiteral("Últimos 60 dias.")},
        {&CaptionModeloLayoutPDV, TML_PDV_NewTouch + 1, TML_PDV_ClassicoDashboard, QStringLiteral("Clássix")},
        {&CaptionControlaEmpresaPadrao, 2, TCtlEmp_Usuario_Parametros, QStringLiteral("Usuário/Parâmetros")},
        {&CaptionConsultaAutomaticaCNPJ, 4, 3, QStringLiteral("Consultar Nfe e Sintegra")},
    };
    for (const Case &c : cases) {
        ASSERT_EQ(c.list->size(), c.size) << c.text.toStdString();
        EXPECT_EQ(c.list->at(c.index), c.text);
    }
    EXPECT_EQ(CaptionEnumerado(CaptionSimNao, tNao), QStringLiteral("Não"));
    EXPECT_EQ(CaptionEnumerado(CaptionSimNao, 2), QString()) << "an unknown ordinal shows no text";
    EXPECT_EQ(CaptionEnumerado(CaptionSimNao, -1), QString());
}

TEST(Enumeracoes, ProductCodesAndInstallationLists)
{
    EXPECT_EQ(CodigosProdutoSistema.size(), 66u);
    EXPECT_EQ(CodigosProdutoSistema[TpMdlSis_PDV], 201);
    EXPECT_EQ(CodigosProdutoSistema[TpMdlSis_Nolvex], 3001);
    EXPECT_EQ(ClientesInstalacaoTeste, QList<int>({9999, 12345, 54321}));
    EXPECT_EQ(ClientesInstalacaoNolvex, QList<int>({1, 4, 5, 6, 4776503}));
}

TEST(ConfiguracaoTipos, ArrayFromSetOfOrderTypes)
{
    EXPECT_TRUE(TPF_ConfiguracaoTipos::GetArrayFromTTipoPedidoTipos({}).isEmpty());
    EXPECT_EQ(TPF_ConfiguracaoTipos::GetArrayFromTTipoPedidoTipos({TpPedTp_Comodato, TpPedTp_Venda}),
              QList<int>({0, 28}));
    EXPECT_EQ(TPF_ConfiguracaoTipos::GetArrayFromTTipoPedidoTipos(
                  {TpPedTp_ComodatoDevolucao, TpPedTp_DevVenda, TpPedTp_DevVenda}),
              QList<int>({2, 29}));
}

TEST(ConfiguracaoTipos, StateAbbreviationToIbgeCode)
{
    struct Case { const char *sigla; int codigo; };
    const Case cases[] = {
        {"SP", 35}, {"DF", 53}, {"RO", 11}, {"TO", 17}, {"RS", 43}, {"GO", 52},
        {"sp", 0}, {"", 0}, {" SP", 0}, {"EX", 0}, {"XX", 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TPF_ConfiguracaoTipos::SiglaEstatoToCodIBGE(QString::fromLatin1(c.sigla)), c.codigo) << c.sigla;
    // every state of the caption list but the foreign marker has a code
    for (const QString &uf : SiglasUF)
        EXPECT_EQ(TPF_ConfiguracaoTipos::SiglaEstatoToCodIBGE(uf) != 0, uf != "EX") << uf.toStdString();
}

TEST(Excecoes, ClassesAndInternalErrorMessages)
{
    struct Case { TErroInternoMsg msg; QString text; };
    const Case cases[] = {
        {ErrIntMsg_ViolacaoSingleton, QStringLiteral("Violação do padrao singleton!")},
        {ErrIntMsg_RecursoNaoDisponivel, QStringLiteral("Recurso não Disponível!")},
        {ErrIntMsg_FalhaDeDefinicaoDeClasse, QStringLiteral("Falha na definição de classe!")},
    };
    for (const Case &c : cases) {
        const auto e = TExceptionErroInterno::CreateErroInterno(c.msg);
        EXPECT_EQ(e.message(), c.text);
        EXPECT_STREQ(e.className(), "TExceptionErroInterno");
    }

    // The order items catch the parent class and tell the two apart.
    try {
        throw TExceptionTravaVendaSemEstoqueOnAgrupamento(QStringLiteral("Produto sem Estoque"));
    } catch (const TExceptionTravaVendaSemEstoque &e) {
        EXPECT_STREQ(e.className(), "TExceptionTravaVendaSemEstoqueOnAgrupamento");
        EXPECT_EQ(e.message(), QStringLiteral("Produto sem Estoque"));
    }
    // A cloned exception raises with its class intact.
    const TExceptionValidacao v(QStringLiteral("Campo obrigatório"));
    EXPECT_THROW(v.clone()->raise(), TExceptionValidacao);
    EXPECT_STREQ(EExceptionSingleton(QString()).className(), "EExceptionSingleton");
}

TEST(TeclasPadrao, StandardKeysAfterInitialisation)
{
    TTipoComumInitialization::INICIALIZAR();
    struct Case { int vk; int expected; int qtKey; };
    const Case cases[] = {
        {TeclasPadrao.Novo, 113, Qt::Key_F2},
        {TeclasPadrao.Editar, 114, Qt::Key_F3},
        {TeclasPadrao.Gravar, 121, Qt::Key_F10},
        {TeclasPadrao.Cancelar, 120, Qt::Key_F9},
        {TeclasPadrao.Fechar, 27, Qt::Key_Escape},
        {TeclasPadrao.LimparPesquisa, 115, Qt::Key_F4},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.vk, c.expected);
        EXPECT_EQ(QtKeyFromVirtualKey(c.vk), c.qtKey) << c.vk;
    }
    EXPECT_EQ(QtKeyFromVirtualKey(65), Qt::Key_unknown);
}
