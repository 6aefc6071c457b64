#include "lookup/queries/Cns_ProcessoVenda.h"

#include "common/DadosGerais.h"
#include "config/SysCfgGlobals.h"
#include "lookup/queries/PF_PedidoProcesso.h"

const QStringList CaptionStatusConferencia = {QStringLiteral("Não Iniciado "), QStringLiteral("Iniciado"),
                                              QStringLiteral("Finalizado")};

namespace {

const QString kSelectEtapa = QStringLiteral(
    "select\r  Ped.*,\r  (Emp.FANTASIA)LKP_EMPRESA,\r  (Emp.ID)LKP_EMPRESA_ID,\r  (Vend.RAZAO_SOCIAL)LKP_VENDEDOR,\r"
    "  (VendEx.RAZAO_SOCIAL)LKP_VENDEDOR_EXTERNO,\r  (Cad.ID)LKP_CADASTRO_ID,\r  (Cad.RAZAO_SOCIAL)LKP_CADASTRO_RAZAO,\r"
    "  (Cad.FANTASIA)    LKP_CADASTRO_FANTASIA,\r  (TpPed.DESCRICAO) LKP_TIPO_PEDIDO,\r  (TpPed.TIPO)      "
    "LKP_TIPO_PEDIDO_TIPO,\r  (Forn.RAZAO_SOCIAL)LKP_FORNECEDOR");

// The orders of a stage ordered by a status column first.
QString ordemPorStatus(const QString &pColuna, int pOrdem)
{
    static const char *const ordens[] = {
        " Ped.DATA_EMISSAO desc, Ped.NRO_PEDIDO desc",
        "Ped.DATA_SAIDA_ENTRADA desc, Ped.NRO_PEDIDO desc",
        "Ped.ID desc, Ped.NRO_PEDIDO desc",
        "char_length(Ped.NRO_Pedido) desc, Ped.NRO_Pedido desc",
        "LKP_EMPRESA asc, Ped.NRO_PEDIDO desc",
        "LKP_CADASTRO_RAZAO asc, Ped.NRO_PEDIDO desc ",
        "LKP_PEDIDO_SITUACAO asc, Ped.NRO_PEDIDO desc ",
        "PRIORIDADE_ENTREGA desc, Ped.NRO_PEDIDO desc ",
    };
    const int o = pOrdem >= 0 && pOrdem < int(std::size(ordens)) ? pOrdem : 0;
    if (o == 0)
        return QStringLiteral("order by  ") + pColuna + QStringLiteral(",") + QString::fromLatin1(ordens[0]);
    return QStringLiteral("order by ") + pColuna + QStringLiteral(", ") + QString::fromLatin1(ordens[o]);
}

QString mensagemEtapa(TTipoControleProcessoVenda pEtapa)
{
    switch (pEtapa) {
    case TTpCtrlPrVn_LiberacaoFinanceira:
        return QStringLiteral("Processo de Liberação financeira não utilizado para essa empresa!");
    case TTpCtrlPrVn_LiberacaoSeparacao:
        return QStringLiteral("Processo de Separação não utilizado para essa empresa!");
    case TTpCtrlPrVn_LiberacaoConferencia:
    case TTpCtrlPrVn_LiberacaoConferenciaEntrega:
        return QStringLiteral("Processo de Conferência não utilizado para essa empresa!");
    case TTpCtrlPrVn_LiberacaoFaturamento:
        return QStringLiteral("Processo de Faturamento não utilizado para essa empresa!");
    default:
        return {};
    }
}

QString usuarioSeparador(TSQLFiltro &f)
{
    return QStringLiteral("Peds.FK_USUARIO_SEPARADOR = ") + f.Parametro(DadosGerais ? DadosGerais->UsuarioAtual().ID : 0);
}

} // namespace

// ---- TCns_ProcessoVendaEtapa

TCns_ProcessoVendaEtapa::TCns_ProcessoVendaEtapa(QObject *AOwner, TAbsDataBase *pBase) : TBasePesquisaConsulta(AOwner, pBase)
{
    ExibirStatusOrigem(*this);
}

void TCns_ProcessoVendaEtapa::LimpaFiltro()
{
    FId = FEmpresaId = FCadastroId = 0;
    FNroPedido.clear();
    FPeriodo = PedPer_Emissao;
    FPeriodoInicial = FPeriodoFinal = QDate();
}

bool TCns_ProcessoVendaEtapa::ControlaProcesso(int pEmpresa)
{
    return GSysCfg()->Empresa(pEmpresa)->Venda()->ControlaProcessoVenda == TCtrlPrVn_Sim;
}

void TCns_ProcessoVendaEtapa::VerificaEtapa(int pEmpresa, TTipoControleProcessoVenda pEtapa)
{
    if (TPF_PedidoProcesso::PedidoProcessoAtualInfo(pEmpresa, pEtapa).Utiliza == TUtlProcVenda_Nao)
        throw TExceptionValidacao(mensagemEtapa(pEtapa));
}

QString TCns_ProcessoVendaEtapa::TextoEtapa(int pEmpresa, TTipoControleProcessoVenda pEtapa)
{
    if (!ControlaProcesso(pEmpresa))
        return {};
    VerificaEtapa(pEmpresa, pEtapa);
    QStringList anteriores;
    for (int p : TPF_PedidoProcesso::PedidoProcessosAnterioresValidos(pEmpresa, pEtapa))
        anteriores << QString::number(p);
    QString a;
    TPF_DataBase::Filtro(a, QStringLiteral("Ped.PROCESSO_ATUAL in (") + anteriores.join(QLatin1Char(',')) + QLatin1Char(')'));
    TPF_DataBase::Filtro(a, QStringLiteral("Ped.PROCESSO_STATUS = 1"));
    QString b;
    TPF_DataBase::Filtro(b, QStringLiteral("Ped.PROCESSO_ATUAL = ") + QString::number(pEtapa));
    QString c;
    switch (pEtapa) {
    case TTpCtrlPrVn_LiberacaoFinanceira:
        c = QStringLiteral("(Not(DATA_HORA_LIBFINAN is null) and Not(FK_USUARIO_LIBFINAN is null))");
        break;
    case TTpCtrlPrVn_LiberacaoSeparacao:
        c = QStringLiteral("exists(select first 1 S.ID from PEDIDO_SEPARACAO S where S.FK_PEDIDO = PED.ID)");
        break;
    case TTpCtrlPrVn_LiberacaoConferencia:
        c = QStringLiteral("exists(select first 1 S.ID from PEDIDO_CONFERENCIA S where S.FK_PEDIDO = PED.ID and s.TIPO=0)");
        break;
    case TTpCtrlPrVn_LiberacaoConferenciaEntrega:
        c = QStringLiteral("exists(select first 1 S.ID from PEDIDO_CONFERENCIA S where S.FK_PEDIDO = PED.ID and s.TIPO= 1)");
        break;
    case TTpCtrlPrVn_LiberacaoFaturamento:
        TPF_DataBase::Filtro(b, QStringLiteral("Ped.PROCESSO_STATUS <> 1"));
        c = QStringLiteral("Ped.STATUS = 4");
        break;
    default:
        break;
    }
    QString bloco;
    TPF_DataBase::Filtro(bloco, a, false);
    TPF_DataBase::Filtro(bloco, b, false);
    if (!c.isEmpty())
        TPF_DataBase::Filtro(bloco, c, false);
    return bloco;
}

void TCns_ProcessoVendaEtapa::BlocoEtapa(TSQLFiltro &f, int pEmpresa, TTipoControleProcessoVenda pEtapa)
{
    const QString bloco = TextoEtapa(pEmpresa, pEtapa);
    if (bloco.isEmpty())
        return;
    Condicao(f, QLatin1Char('(') + TPF_PedidoProcesso::FiltraPedidoProcessoOrigemReverso(pEmpresa, QStringLiteral("Ped.ORIGEM"))
                    + QStringLiteral(") and (") + bloco + QLatin1Char(')'));
}

void TCns_ProcessoVendaEtapa::FiltroComum(TSQLFiltro &f)
{
    IgualSe(f, QStringLiteral("Ped.ID"), FId);
    IgualSe(f, QStringLiteral("Ped.FK_EMPRESA"), FEmpresaId);
    IgualSe(f, QStringLiteral("Ped.FK_CADASTRO"), FCadastroId);
    if (!FNroPedido.trimmed().isEmpty())
        RegraNroPedido(f, QStringLiteral("NRO_PEDIDO"), FNroPedido.trimmed());
}

// ---- TCns_ProcessoVendaLiberacaoFinanceira

TCns_ProcessoVendaLiberacaoFinanceira::TCns_ProcessoVendaLiberacaoFinanceira(QObject *AOwner, TAbsDataBase *pBase)
    : TCns_ProcessoVendaEtapa(AOwner, pBase)
{
    ExibirCaptions(QStringLiteral("STATUS_LIBFINAN"),
                   {QStringLiteral("Sem Liberação"), QStringLiteral("Liberado"), QStringLiteral("Liberação Recusada")});
}

void TCns_ProcessoVendaLiberacaoFinanceira::LimpaFiltro()
{
    TCns_ProcessoVendaEtapa::LimpaFiltro();
    FSeuNroPedido.clear();
    FStatus = kSemCriterio;
}

void TCns_ProcessoVendaLiberacaoFinanceira::MontaFiltro(TSQLFiltro &f)
{
    Ordinal(f, QStringLiteral("TpPed.TIPO"), TpPedTp_Venda);
    Ordinal(f, QStringLiteral("Ped.STATUS"), PedSt_Cancelado, QStringLiteral(" <> "));
    Ordinal(f, QStringLiteral("Ped.STATUS"), PedSt_Digitacao, QStringLiteral(" <> "));
    BlocoEtapa(f, FEmpresaId, TTpCtrlPrVn_LiberacaoFinanceira);
    FiltroComum(f);
    TextoLike(f, QStringLiteral("Ped.SEU_NRO_PEDIDO"), FSeuNroPedido, Contem);
    TCns_Pedido::FiltroPeriodo(f, FPeriodo, FPeriodoInicial, FPeriodoFinal, true);
    if (FStatus != kSemCriterio)
        Ordinal(f, QStringLiteral("Ped.STATUS_LIBFINAN"), FStatus);
}

QString TCns_ProcessoVendaLiberacaoFinanceira::RetornaSQL()
{
    // Its select has no order situation: that order falls back to the
    // first one.
    const int ordem = FOrdem <= FiltroPesq_Cliente ? FOrdem : FiltroPesq_Emissao;
    const QString texto = ordemPorStatus(QStringLiteral("STATUS_LIBFINAN"), ordem);
    return Montar(kSelectEtapa
                      + QStringLiteral(
                          "\rfrom PEDIDO Ped\rinner join CADASTRO             Emp     on (Emp.ID   = Ped.FK_EMPRESA)\r"
                          "inner join CADASTRO             Cad     on (Cad.ID   = Ped.FK_CADASTRO)\rinner join "
                          "TIPO_PEDIDO          TpPed   on (TpPed.ID = Ped.FK_TIPO_PEDIDO)\rleft  join CADASTRO             "
                          "Vend    on (Vend.ID  = Ped.FK_VENDEDOR)\rleft  join CADASTRO             VendEx  on (VendEx.ID "
                          " = Ped.FK_VENDEDOR_EXTERNO)\rleft  join PEDIDO_REPRESENTACAO PR      on (Ped.ID   = "
                          "Pr.FK_PEDIDO)\rleft  join CADASTRO             Forn    on (Forn.ID  = Pr.FK_FORNECEDOR)"),
                  QStringLiteral("where "), texto);
}

// ---- conference and delivery conference

TCns_VendaPedidoConferencia::TCns_VendaPedidoConferencia(QObject *AOwner, TAbsDataBase *pBase)
    : TCns_ProcessoVendaEtapa(AOwner, pBase)
{
    ExibirCaptions(QStringLiteral("STATUS_CONF"), CaptionStatusConferencia, 1);
    ExibirCaptions(QStringLiteral("PRIORIDADE_ENTREGA"), CaptionPrioridadeEntrega);
}

void TCns_VendaPedidoConferencia::LimpaFiltro()
{
    TCns_ProcessoVendaEtapa::LimpaFiltro();
    FSeuNroPedido.clear();
    FTipoEntrega = 0;
    FStatusConfB = false;
    FPrioridade = kSemCriterio;
    FOrdem = FiltroPesq_Emissao;
}

void TCns_VendaPedidoConferencia::MontaFiltro(TSQLFiltro &f)
{
    Ordinal(f, QStringLiteral("Ped.STATUS"), PedSt_Cancelado, QStringLiteral(" <> "));
    Ordinal(f, QStringLiteral("Ped.STATUS"), PedSt_Digitacao, QStringLiteral(" <> "));
    BlocoEtapa(f, FEmpresaId,
               TipoConferencia() == 0 ? TTpCtrlPrVn_LiberacaoConferencia : TTpCtrlPrVn_LiberacaoConferenciaEntrega);
    Ordinal(f, QStringLiteral("TpPed.TIPO"), TpPedTp_Venda);
    FiltroComum(f);
    TextoLike(f, QStringLiteral("Ped.SEU_NRO_PEDIDO"), FSeuNroPedido, Contem);
    TCns_Pedido::FiltroPeriodo(f, FPeriodo, FPeriodoInicial, FPeriodoFinal, true);
    if (FStatusConfB)
        Compara(f, QStringLiteral("COALESCE(PdConf.STATUS, -1)"), FStatusConf);
    if (FPrioridade != kSemCriterio)
        Ordinal(f, QStringLiteral("Ped.PRIORIDADE_ENTREGA"), FPrioridade);
    IgualSe(f, QStringLiteral("Ped.FK_SYS_CONTROLE_ENTREGA_TIPO"), FTipoEntrega);
}

QString TCns_VendaPedidoConferencia::RetornaSQL()
{
    return Montar(kSelectEtapa
                      + QStringLiteral(",\r  coalesce(PdConf.STATUS, -1)STATUS_CONF,\r  Sys.DESCRICAO "
                                       "LKP_SYS_CONTROLE_ENTREGA_TIPO,\r  Sys.TIPO TIPO_ENTREGA,\r  Sys.COR,\r  "
                                       "PedSt.DESCRICAO LKP_PEDIDO_SITUACAO\rfrom PEDIDO Ped\rinner join CADASTRO             "
                                       "Emp      on (Emp.ID   = Ped.FK_EMPRESA)\rinner join CADASTRO             Cad      on "
                                       "(Cad.ID   = Ped.FK_CADASTRO)\rinner join TIPO_PEDIDO          TpPed    on (TpPed.ID = "
                                       "Ped.FK_TIPO_PEDIDO)\rleft  join CADASTRO             Vend     on (Vend.ID  = "
                                       "Ped.FK_VENDEDOR)\rleft  join CADASTRO             VendEx   on (VendEx.ID= "
                                       "Ped.FK_VENDEDOR_EXTERNO)\rleft  join PEDIDO_REPRESENTACAO PR       on (Ped.ID   = "
                                       "Pr.FK_PEDIDO)\rleft  join CADASTRO             Forn     on (Forn.ID  = "
                                       "Pr.FK_FORNECEDOR)\rleft  join PEDIDO_CONFERENCIA   PdConf   on (Ped.ID   = "
                                       "PdConf.FK_PEDIDO and PdConf.TIPO=")
                      + QString::number(TipoConferencia())
                      + QStringLiteral(")\rleft  join SYS_CONTROLE_ENTREGA_TIPO Sys on (Sys.ID   = "
                                       "Ped.FK_SYS_CONTROLE_ENTREGA_TIPO)\rleft  join PEDIDO_SITUACAO      PedSt    on "
                                       "(PedSt.ID = Ped.FK_PEDIDO_SITUACAO)"),
                  QStringLiteral("where "), ordemPorStatus(QStringLiteral("STATUS_CONF"), FOrdem));
}

// ---- picking

TCns_VendaPedidoSeparacao::TCns_VendaPedidoSeparacao(QObject *AOwner, TAbsDataBase *pBase)
    : TCns_ProcessoVendaEtapa(AOwner, pBase)
{
    ExibirCaptions(QStringLiteral("LKP_SEP_STATUS"), {QStringLiteral("Iniciado"), QStringLiteral("Finalizado")});
    ExibirCaptions(QStringLiteral("PRIORIDADE_ENTREGA"), CaptionPrioridadeEntrega);
    Exibir(QStringLiteral("NRO_SEPARACAO"), [](const QVariant &pValor, const TLinha &) { return pValor.toString(); },
           Qt::AlignRight | Qt::AlignVCenter);
}

void TCns_VendaPedidoSeparacao::LimpaFiltro()
{
    // The customer name stays.
    TCns_ProcessoVendaEtapa::LimpaFiltro();
    FNroSeparacao = FTipoEntrega = 0;
    FPrioridade = kSemCriterio;
    FOrdenacao = TOrdEnt_DataEmissao;
}

void TCns_VendaPedidoSeparacao::FiltroCriterios(TSQLFiltro &f)
{
    IgualSe(f, QStringLiteral("cast(Peds.NRO_SEPARACAO as integer)"), FNroSeparacao);
    FiltroComum(f);
    TextoLike(f, QStringLiteral("Cad.RAZAO_SOCIAL"), FCadastroNome, Contem);
    TCns_Pedido::FiltroPeriodo(f, FPeriodo, FPeriodoInicial, FPeriodoFinal, true);
    if (FPrioridade != kSemCriterio)
        Ordinal(f, QStringLiteral("Ped.PRIORIDADE_ENTREGA"), FPrioridade);
    IgualSe(f, QStringLiteral("Ped.FK_SYS_CONTROLE_ENTREGA_TIPO"), FTipoEntrega);
}

void TCns_VendaPedidoSeparacao::MontaFiltro(TSQLFiltro &f)
{
    if (ControlaProcesso(FEmpresaId))
        VerificaEtapa(FEmpresaId, TTpCtrlPrVn_LiberacaoSeparacao);
    Ordinal(f, QStringLiteral("Ped.STATUS"), PedSt_Cancelado, QStringLiteral(" <> "));
    Ordinal(f, QStringLiteral("Ped.STATUS"), PedSt_Digitacao, QStringLiteral(" <> "));
    Ordinal(f, QStringLiteral("TpPed.TIPO"), TpPedTp_Venda);
    Condicao(f, usuarioSeparador(f));
    FiltroCriterios(f);
    Condicao(f, TPF_PedidoProcesso::FiltraPedidoProcessoOrigemReverso(FEmpresaId, QStringLiteral("Ped.ORIGEM")));
}

QString TCns_VendaPedidoSeparacao::Juncoes() const
{
    return QStringLiteral("\rinner join PEDIDO_SEPARACAO          Peds   on (PED.ID = Peds.FK_PEDIDO )\rinner join CADASTRO     "
                          "             Emp    on (Emp.ID = Ped.FK_EMPRESA)\rinner join TIPO_PEDIDO               TpPed  on "
                          "(TpPed.ID = Ped.FK_TIPO_PEDIDO)\rinner join CADASTRO                  Cad    on (Cad.ID = "
                          "Ped.FK_CADASTRO)\rleft  join SYS_CONTROLE_ENTREGA_TIPO Sys    on (Sys.ID = "
                          "Ped.FK_SYS_CONTROLE_ENTREGA_TIPO)");
}

QString TCns_VendaPedidoSeparacao::RetornaSQL()
{
    return Montar(QStringLiteral("select\r  Ped.*,\r  (Emp.ID)LKP_EMPRESA_ID,\r  (Emp.FANTASIA)LKP_EMPRESA,\r  "
                                 "(Cad.ID)LKP_CADASTRO_ID,\r  (Cad.RAZAO_SOCIAL)LKP_CADASTRO_RAZAO,\r  (Cad.FANTASIA)    "
                                 "LKP_CADASTRO_FANTASIA,\r  Peds.ID SEPARACAO_ID,\r  Peds.NRO_SEPARACAO,\r  "
                                 "Peds.DATA_HORA_INICIO,\r  Peds.DATA_HORA_FIM,\r  (Peds.STATUS)LKP_SEP_STATUS,\r  "
                                 "Sys.DESCRICAO LKP_SYS_CONTROLE_ENTREGA_TIPO,\r  Sys.TIPO TIPO_ENTREGA,\r  Sys.COR\rfrom "
                                 "PEDIDO Ped")
                      + Juncoes(),
                  QStringLiteral("where "),
                  FOrdenacao == TOrdEnt_Prioridade
                      ? QStringLiteral("order by Ped.PRIORIDADE_ENTREGA desc, Ped.NRO_Pedido Desc")
                      : QStringLiteral("order by Ped.DATA_EMISSAO desc, Ped.NRO_Pedido Desc"));
}

void TCns_VendaPedidoSeparacaoSimples::MontaFiltro(TSQLFiltro &f)
{
    const bool controla = ControlaProcesso(FEmpresaId);
    if (controla)
        VerificaEtapa(FEmpresaId, TTpCtrlPrVn_LiberacaoSeparacao);
    Ordinal(f, QStringLiteral("Ped.STATUS"), PedSt_Cancelado, QStringLiteral(" <> "));
    Ordinal(f, QStringLiteral("Ped.STATUS"), PedSt_Digitacao, QStringLiteral(" <> "));
    Ordinal(f, QStringLiteral("TpPed.TIPO"), TpPedTp_Venda);
    if (controla)
        Condicao(f, QLatin1Char('(') + TPF_PedidoProcesso::FiltraPedidoProcessoOrigemReverso(FEmpresaId, QStringLiteral("Ped.ORIGEM"))
                        + QStringLiteral(") AND (((") + TextoEtapa(FEmpresaId, TTpCtrlPrVn_LiberacaoSeparacao)
                        + QStringLiteral(") and (Peds.FK_USUARIO_SEPARADOR is null)) or (") + usuarioSeparador(f)
                        + QStringLiteral("))"));
    FiltroCriterios(f);
}

QString TCns_VendaPedidoSeparacaoSimples::Juncoes() const
{
    return QStringLiteral("\rleft join  PEDIDO_SEPARACAO  Peds   on (PED.ID = Peds.FK_PEDIDO )\rinner join CADASTRO          Emp "
                          "   on (Emp.ID = Ped.FK_EMPRESA)\rinner join CADASTRO          Cad    on (Cad.ID = Ped.FK_CADASTRO)\r"
                          "inner join TIPO_PEDIDO       TpPed on (TpPed.ID = Ped.FK_TIPO_PEDIDO)\rleft  join "
                          "SYS_CONTROLE_ENTREGA_TIPO Sys    on (Sys.ID = Ped.FK_SYS_CONTROLE_ENTREGA_TIPO)");
}

// ---- picking orders

TCns_VendaPedidoOrdemSeparacao::TCns_VendaPedidoOrdemSeparacao(QObject *AOwner, TAbsDataBase *pBase)
    : TCns_VendaPedido(AOwner, pBase)
{
    ExibirCaptions(QStringLiteral("SEPARACAO_GERADA"),
                   {QStringLiteral("Não Gerado"), QStringLiteral("Gerado"), QStringLiteral("Finalizado")});
}

void TCns_VendaPedidoOrdemSeparacao::LimpaFiltro()
{
    // COO and CCF stay.
    TCns_VendaPedido::LimpaFiltro();
    TCns_VendaPedidoOrdemSeparacao::FPedidoOrigem = kSemCriterio;
    FPrioridade = kSemCriterio;
    TCns_VendaPedidoOrdemSeparacao::FTipoEntrega = 0;
}

void TCns_VendaPedidoOrdemSeparacao::MontaFiltro(TSQLFiltro &f)
{
    TCns_VendaPedido::MontaFiltro(f);
    TCns_ProcessoVendaEtapa::BlocoEtapa(f, EmpresaId(), TTpCtrlPrVn_LiberacaoSeparacao);
    Ordinal(f, QStringLiteral("Ped.STATUS"), PedSt_Cancelado, QStringLiteral(" <> "));
    Ordinal(f, QStringLiteral("Ped.STATUS"), PedSt_Digitacao, QStringLiteral(" <> "));
    IgualSe(f, QStringLiteral("Emp.ID"), EmpresaId());
    if (TCns_VendaPedidoOrdemSeparacao::FPedidoOrigem != kSemCriterio)
        Ordinal(f, QStringLiteral("Ped.ORIGEM"), TCns_VendaPedidoOrdemSeparacao::FPedidoOrigem);
    IgualSe(f, QStringLiteral("Ped.ECF_CCF"), FCCF);
    IgualSe(f, QStringLiteral("Ped.ECF_COO"), FCOO);
    if (FPrioridade != kSemCriterio)
        Ordinal(f, QStringLiteral("Ped.PRIORIDADE_ENTREGA"), FPrioridade);
    IgualSe(f, QStringLiteral("Ped.FK_SYS_CONTROLE_ENTREGA_TIPO"), TCns_VendaPedidoOrdemSeparacao::FTipoEntrega);
}

QString TCns_VendaPedidoOrdemSeparacao::RetornaSQL()
{
    const QString select =
        kSelectEtapa
        + QStringLiteral(
            ",\r   case\r        when ((exists(select first 1 S.ID from PEDIDO_SEPARACAO S where S.FK_PEDIDO = PED.ID)) and "
            "(Not(exists(select first 1 S.ID from PEDIDO_SEPARACAO S where S.FK_PEDIDO = PED.ID and S.Status = 0)))) then 2\r"
            "        WHEN (exists(select first 1 S.ID from PEDIDO_SEPARACAO S where S.FK_PEDIDO = PED.ID)) THEN 1\r             "
            "ELSE 0 END AS SEPARACAO_GERADA,\r  Sys.DESCRICAO LKP_SYS_CONTROLE_ENTREGA_TIPO,\r  Sys.TIPO TIPO_ENTREGA,\r  "
            "Sys.COR\rfrom PEDIDO Ped\rinner join CADASTRO             Emp   on (Emp.ID   = Ped.FK_EMPRESA)\rinner join "
            "CADASTRO             Cad   on (Cad.ID   = Ped.FK_CADASTRO)\rinner join TIPO_PEDIDO          TpPed on (TpPed.ID "
            "= Ped.FK_TIPO_PEDIDO)\rleft  join CADASTRO             Vend  on (Vend.ID  = Ped.FK_VENDEDOR)\rleft  join "
            "CADASTRO             VendEx  on (VendEx.ID  = Ped.FK_VENDEDOR_EXTERNO)\rleft  join PEDIDO_REPRESENTACAO PR    "
            "on (Ped.ID   = Pr.FK_PEDIDO)\rleft  join CADASTRO             Forn  on (Forn.ID  = Pr.FK_FORNECEDOR)\rleft  "
            "join SYS_CONTROLE_ENTREGA_TIPO Sys    on (Sys.ID = Ped.FK_SYS_CONTROLE_ENTREGA_TIPO)");
    return Montar(select, QStringLiteral("where "), ordemPorStatus(QStringLiteral("SEPARACAO_GERADA"), Ordem()));
}

// ---- invoicing

TCns_VendaPedidoFaturamento::TCns_VendaPedidoFaturamento(QObject *AOwner, TAbsDataBase *pBase)
    : TCns_ProcessoVendaEtapa(AOwner, pBase)
{
    ExibirCaptions(QStringLiteral("STATUS_CONF"), CaptionStatusConferencia, 1);
    ExibirCaptions(QStringLiteral("PRIORIDADE_ENTREGA"), CaptionPrioridadeEntrega);
}

void TCns_VendaPedidoFaturamento::LimpaFiltro()
{
    TCns_ProcessoVendaEtapa::LimpaFiltro();
    FSeuNroPedido.clear();
    FTipoEntrega = 0;
    FPrioridade = kSemCriterio;
    FOrdenacao = TOrdFat_DataEmissao;
}

void TCns_VendaPedidoFaturamento::MontaFiltro(TSQLFiltro &f)
{
    Ordinal(f, QStringLiteral("Ped.STATUS"), PedSt_Cancelado, QStringLiteral(" <> "));
    Ordinal(f, QStringLiteral("Ped.STATUS"), PedSt_Digitacao, QStringLiteral(" <> "));
    BlocoEtapa(f, FEmpresaId, TTpCtrlPrVn_LiberacaoFaturamento);
    Ordinal(f, QStringLiteral("TpPed.TIPO"), TpPedTp_Venda);
    FiltroComum(f);
    TextoLike(f, QStringLiteral("Ped.SEU_NRO_PEDIDO"), FSeuNroPedido, Contem);
    TCns_Pedido::FiltroPeriodo(f, FPeriodo, FPeriodoInicial, FPeriodoFinal, true);
    if (FPrioridade != kSemCriterio)
        Ordinal(f, QStringLiteral("Ped.PRIORIDADE_ENTREGA"), FPrioridade);
    IgualSe(f, QStringLiteral("Ped.FK_SYS_CONTROLE_ENTREGA_TIPO"), FTipoEntrega);
}

QString TCns_VendaPedidoFaturamento::RetornaSQL()
{
    QString ordem;
    switch (FOrdenacao) {
    case TOrdFat_DataEmissao:
        ordem = QStringLiteral("order by Ped.DATA_EMISSAO desc, Ped.NRO_Pedido Desc");
        break;
    case TOrdFat_Prioridade:
        ordem = QStringLiteral("order by Ped.PRIORIDADE_ENTREGA desc, Ped.NRO_Pedido Desc");
        break;
    default:
        ordem = QStringLiteral("order by Ped.DATA_EMISSAO asc, Ped.NRO_Pedido Desc");
        break;
    }
    return Montar(
        kSelectEtapa
            + QStringLiteral(
                ",\r  (case when (Ped.PROCESSO_ATUAL <> 5 and (not(exists(select n.id from nota_fiscal n where n.fk_pedido = "
                "ped.id)))) then -1\r   when (Ped.PROCESSO_ATUAL <> 5 and ((exists(select n.id from nota_fiscal n where "
                "n.fk_pedido = ped.id)))) then 1 else Ped.PROCESSO_STATUS end)STATUS_CONF,\r  Sys.DESCRICAO "
                "LKP_SYS_CONTROLE_ENTREGA_TIPO,\r  Sys.TIPO TIPO_ENTREGA,\r  Sys.COR,\r  PedSt.DESCRICAO "
                "LKP_PEDIDO_SITUACAO\rfrom PEDIDO Ped\rinner join CADASTRO             Emp      on (Emp.ID   = "
                "Ped.FK_EMPRESA)\rinner join CADASTRO             Cad      on (Cad.ID   = Ped.FK_CADASTRO)\rinner join "
                "TIPO_PEDIDO          TpPed    on (TpPed.ID = Ped.FK_TIPO_PEDIDO)\rleft  join CADASTRO             Vend     "
                "on (Vend.ID  = Ped.FK_VENDEDOR)\rleft  join CADASTRO             VendEx   on (VendEx.ID= "
                "Ped.FK_VENDEDOR_EXTERNO)\rleft  join PEDIDO_REPRESENTACAO PR       on (Ped.ID   = Pr.FK_PEDIDO)\rleft  "
                "join CADASTRO             Forn     on (Forn.ID  = Pr.FK_FORNECEDOR)\rleft  join SYS_CONTROLE_ENTREGA_TIPO "
                "Sys on (Sys.ID   = Ped.FK_SYS_CONTROLE_ENTREGA_TIPO)\rleft  join PEDIDO_SITUACAO      PedSt    on "
                "(PedSt.ID = Ped.FK_PEDIDO_SITUACAO)"),
        QStringLiteral("where "), ordem);
}

// ---- the sales-process entries of an order's log

void TCns_PedidoLogProcessoVenda::LimpaFiltro()
{
    TCns_PedidoLog::LimpaFiltro();
    FProcesso = kSemCriterio;
}

void TCns_PedidoLogProcessoVenda::MontaFiltro(TSQLFiltro &f)
{
    IgualSe(f, QStringLiteral("Ped.ID"), Id());
    Ordinal(f, QStringLiteral("Log.TIPO"), 3);
    if (FProcesso != kSemCriterio)
        Ordinal(f, QStringLiteral("Log.STATUS"), FProcesso);
}
