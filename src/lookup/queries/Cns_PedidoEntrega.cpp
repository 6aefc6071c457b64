#include "lookup/queries/Cns_PedidoEntrega.h"

#include "config/SysCfgGlobals.h"
#include "lookup/queries/PF_PedidoProcesso.h"

namespace {

// Delivered quantity of an item, counting only posted or invoiced orders.
const QString kEntregue = QStringLiteral(
    "COALESCE((Select Sum(COALESCE(PedEnt.quantidade,0)) from pedido_entrega PedEnt\r         inner join pedido_item "
    "PedItEnt on (PedEnt.fk_pedido_item = peditent.id)\r         inner join PEDIDO Ped on ((Ped.id  = peditent.fk_pedido) "
    "and (ped.status in (2,4)))\r         Where PedEnt.FK_PEDIDO_ITEM = PedIT.ID),0)");

// The shipping description of one delivery kind: the shipment number, then
// the kind's own text.
QString envio(int pTipo, const QString &pResto)
{
    return QStringLiteral("when (PedEnt.TIPO_ENTREGA = ") + QString::number(pTipo)
           + QStringLiteral(")\r              then ( \r                      (case when ( (PedEnt.NRO_ENVIO is Null)or(PedEnt.NRO_ENVIO ='') )"
                            "\r                       then '' Else (PedEnt.NRO_ENVIO)End )||\r                      ")
           + pResto + QStringLiteral("\r                   )\r              ");
}

} // namespace

// ---- TCns_PedidoEntrega

TCns_PedidoEntrega::TCns_PedidoEntrega(QObject *AOwner, TAbsDataBase *pBase) : TBasePesquisaConsulta(AOwner, pBase)
{
    ExibirCaptions(QStringLiteral("STATUS_PEDIDO"), CaptionPedidoStatus);
    ExibirCaptions(QStringLiteral("STATUS"), CaptionPedidoEntregaStatus);
    ExibirCaptions(QStringLiteral("PRIORIDADE_ENTREGA"), CaptionPrioridadeEntrega);
}

void TCns_PedidoEntrega::LimpaFiltro()
{
    FPedidoId = FEmpresaId = FCadastroId = FFuncId = FTranspId = FTipoEntrega = 0;
    FNroPedido.clear();
    FNroEnvio.clear();
    FPeriodoInicial = FPeriodoFinal = QDate();
    FStatus = FPedidoOrigem = FPrioridade = kSemCriterio;
    FPagamento = Tpagto_Todos;
    FOrdenacao = TOrdEnt_DataEmissao;
}

void TCns_PedidoEntrega::MontaFiltro(TSQLFiltro &f)
{
    if (TCns_ProcessoVendaEtapa::ControlaProcesso(FEmpresaId)
        && TPF_PedidoProcesso::PedidoProcessoAtualInfo(FEmpresaId, TTpCtrlPrVn_LiberacaoControleEntrega).Utiliza
               != TUtlProcVenda_Nao) {
        QStringList anteriores;
        for (int p : TPF_PedidoProcesso::PedidoProcessosAnterioresValidos(FEmpresaId, TTpCtrlPrVn_LiberacaoControleEntrega))
            anteriores << QString::number(p);
        QString a;
        TPF_DataBase::Filtro(a, QStringLiteral("Ped.PROCESSO_ATUAL in (") + anteriores.join(QLatin1Char(',')) + QLatin1Char(')'));
        TPF_DataBase::Filtro(a, QStringLiteral("Ped.PROCESSO_STATUS = 1"));
        QString bloco;
        TPF_DataBase::Filtro(bloco, a, false);
        TPF_DataBase::Filtro(bloco, QStringLiteral("Ped.PROCESSO_ATUAL = 6"), false);
        TPF_DataBase::Filtro(bloco, QStringLiteral("ped.ENTREGA_STATUS <> 0"), false);
        Condicao(f, bloco);
    }
    Condicao(f, QStringLiteral("Ped.STATUS in (2,4)"));
    Condicao(f, QStringLiteral("Ped.ID > 0"));
    if (FPedidoOrigem != kSemCriterio)
        Ordinal(f, QStringLiteral("Ped.ORIGEM"), FPedidoOrigem);
    if (FPagamento == Tpagto_Pago)
        Condicao(f, QStringLiteral("(exists(select ct.id from conta ct where ct.FK_PEDIDO = ped.id and ((ct.SALDO = 0) or "
                                   "(CT.TIPO_OPERACAO = 1 and ct.SALDO <> 0))))"));
    else if (FPagamento == Tpagto_Aberto)
        Condicao(f, QStringLiteral("(exists(select ct.id from conta ct where ct.FK_PEDIDO = ped.id and  CT.TIPO_OPERACAO <> "
                                   "1 and ct.SALDO <> 0))"));
    if (FStatus >= PedEntSt_SemEntrega && FStatus <= PedEntSt_AguardandoColeta)
        Ordinal(f, QStringLiteral("Ped.ENTREGA_STATUS"), FStatus);
    if (!FNroEnvio.trimmed().isEmpty())
        Condicao(f, QStringLiteral("exists( select pedent.id from PEDIDO_ENTREGA PEDENT INNER JOIN PEDIDO_ITEM PI ON (PI.ID = "
                                   "PEDENT.FK_PEDIDO_ITEM) AND (PI.FK_PEDIDO = PED.ID) and (PedEnt.NRO_ENVIO = ")
                        + f.Parametro(FNroEnvio) + QStringLiteral(") )"));
    IgualSe(f, QStringLiteral("Ped.ID"), FPedidoId);
    IgualSe(f, QStringLiteral("Ped.FK_EMPRESA"), FEmpresaId);
    IgualSe(f, QStringLiteral("Ped.FK_CADASTRO"), FCadastroId);
    IgualSe(f, QStringLiteral("PedEnt.FK_FUNCIONARIO"), FFuncId);
    IgualSe(f, QStringLiteral("PedEnt.FK_TRANSPORTADORA"), FTranspId);
    if (!FNroPedido.trimmed().isEmpty())
        RegraNroPedido(f, QStringLiteral("NRO_PEDIDO"), FNroPedido.trimmed());
    TSysCfgGeral *geral = GSysCfg()->Geral();
    switch (geral->Venda()->ControleEntregaFiltro) {
    case TCtrlEntFlt_SomenteCliente:
        Compara(f, QStringLiteral("Cad.ID"), geral->CfgDefault()->ClienteId, QStringLiteral(" <> "));
        break;
    case TCtrlEntFlt_SomenteComEndereco:
        Condicao(f, QStringLiteral("(Ped.FK_CADASTRO_ENDERECO is not null)"));
        break;
    default:
        break;
    }
    Entre(f, QStringLiteral("Ped.DATA_EMISSAO"), FPeriodoInicial, FPeriodoFinal);
    if (FPrioridade != kSemCriterio)
        Ordinal(f, QStringLiteral("Ped.PRIORIDADE_ENTREGA"), FPrioridade);
    IgualSe(f, QStringLiteral("Ped.FK_SYS_CONTROLE_ENTREGA_TIPO"), FTipoEntrega);
    Condicao(f, QStringLiteral("(Sys.TIPO is null or (Sys.TIPO not in(0)))"));
}

QString TCns_PedidoEntrega::RetornaSQL()
{
    QString ordem;
    switch (FOrdenacao) {
    case TOrdEnt_DataEmissao:
        ordem = QStringLiteral("order by Ped.DATA_EMISSAO desc, Ped.ID Desc");
        break;
    case TOrdEnt_Prioridade:
        ordem = QStringLiteral("order by Ped.PRIORIDADE_ENTREGA desc, Ped.ID Desc");
        break;
    default:
        ordem = QStringLiteral("order by Ped.DATA_EMISSAO desc, Ped.NRO_Pedido Desc");
        break;
    }
    return Montar(
        QStringLiteral(
            "select distinct Ped.ID,\r                ped.DATA_EMISSAO,\r                Ped.NRO_PEDIDO,\r                "
            "(cad.RAZAO_SOCIAL)LKP_CLIENTE,\r                Ped.ENTREGA_STATUS AS STATUS,\r                "
            "(Emp.RAZAO_SOCIAL) LKP_EMPRESA,\r                (ven.RAZAO_SOCIAL) LKP_VENDEDOR,\r                "
            "(ped.STATUS) STATUS_PEDIDO,\r                ped.SEU_NRO_PEDIDO,\r                ped.TOTAL_PEDIDO,\r        "
            "        (ped.FK_CADASTRO)FK_CADASTRO,\r                ped.FK_EMPRESA,\r                nf.NRO_NOTA NRO_NOTA,\r"
            "                ped.fk_transportadora fk_transportadora,\r                ped.fk_cadastro_endereco "
            "fk_cadastro_endereco,\r                ped.prioridade_entrega,\r                Sys.DESCRICAO "
            "LKP_SYS_CONTROLE_ENTREGA_TIPO,\r                Sys.TIPO TIPO_ENTREGA,\r                Sys.COR\rfrom Pedido "
            "ped\rinner  join TIPO_PEDIDO tpped on (tpped.id = ped.fk_tipo_pedido and TpPed.TIPO =0)\rinner join cadastro cad "
            "on (cad.id = ped.fk_cadastro)\rinner join cadastro Emp on (Emp.id = ped.fk_Empresa)\rleft  join cadastro Ven on "
            "(Ven.id = ped.fk_Vendedor)\rleft  join nota_fiscal nf on (nf.fk_pedido = ped.id and nf.status = 1)\rleft  join "
            "SYS_CONTROLE_ENTREGA_TIPO Sys    on (Sys.ID = Ped.FK_SYS_CONTROLE_ENTREGA_TIPO)\rleft  join pedido_item PedIt    "
            "on (PedIt.fk_pedido = Ped.id)\rleft  join PEDIDO_ENTREGA PedEnt on (PedIt.ID = PedEnT.FK_PEDIDO_ITEM)"),
        QStringLiteral("where "), ordem);
}

// ---- TCns_PedidoEntregaItens

void TCns_PedidoEntregaItens::MontaFiltro(TSQLFiltro &f)
{
    IgualSe(f, QStringLiteral("PedIt.FK_PEDIDO"), FPedidoId);
    IgualSe(f, QStringLiteral("PedIt.FK_PRODUTO"), FProdutoId);
}

QString TCns_PedidoEntregaItens::RetornaSQL()
{
    return Montar(QStringLiteral("select  PedIt.FK_PRODUTO,\r       (PedIt.ID)ID_PEDIDO_ITEM,\r       "
                                 "(Pr.DESCRICAO)LKP_PRODUTO,\r       (PedIt.QUANTIDADE)QUANTIDADE_TOTAL,\r       "
                                 "(PrUn.UTILIZA_CASADECIMAL) UTILIZA_CASADECIMAL,\r       (Max( ")
                      + kEntregue + QStringLiteral(" ))ENTREGUE,\r       (Sum(Pedit.QUANTIDADE)\r        -Max( ") + kEntregue
                      + QStringLiteral(" ) )DISPONIVEL\rfrom PEDIDO_ITEM PedIt\rinner join PRODUTO Pr on (PR.ID = "
                                       "PedIt.FK_PRODUTO)\rleft  join PRODUTO_UNIDADE PrUn on (PrUn.ID = "
                                       "Pr.FK_PRODUTO_UNIDADE)"),
                  QStringLiteral("where "), QStringLiteral("Group By 1,2,3,4,5"));
}

// ---- TCns_PedidoEntregaCompletaItens

TCns_PedidoEntregaCompletaItens::TCns_PedidoEntregaCompletaItens(QObject *AOwner, TAbsDataBase *pBase)
    : TBasePesquisaConsulta(AOwner, pBase)
{
    ExibirCaptions(QStringLiteral("STATUS"),
                   {QStringLiteral("Enviado"), QStringLiteral("Entregue"), QStringLiteral("Aguardando Coleta")});
    ExibirCaptions(QStringLiteral("TIPO_ENTREGA"),
                   {QStringLiteral("Entrega Transportadora"), QStringLiteral("Retira no Local"),
                    QStringLiteral("Retira no Depósito"), QStringLiteral("Entrega Veículo Próprio"),
                    QStringLiteral("Correios"), QStringLiteral("Outros")});
}

void TCns_PedidoEntregaCompletaItens::MontaFiltro(TSQLFiltro &f)
{
    IgualSe(f, QStringLiteral("PedIt.FK_PEDIDO"), FPedidoId);
}

QString TCns_PedidoEntregaCompletaItens::RetornaSQL()
{
    const QString descricao =
        QStringLiteral("    (\r        (case when (PedEnt.TIPO_ENTREGA = 0)\r          then ( \r                   (case "
                       "when ( (PedEnt.NRO_ENVIO is Null)or(PedEnt.NRO_ENVIO ='') )\r                    then '' Else "
                       "(PedEnt.NRO_ENVIO)End )||\r                   (case when ( (Transp.RAZAO_SOCIAL is Null)or("
                       "Transp.RAZAO_SOCIAL = '' ) )\r                    then '' Else (', Transportadora: '||"
                       "Transp.RAZAO_SOCIAL) End)\r                )\r              ")
        + envio(1, QStringLiteral("', Retira no Local'")) + envio(2, QStringLiteral("', Retira no Depósito'"))
        + envio(3, QStringLiteral("', Entrega Veículo Próprio'||\r                      (case when ( (Func.RAZAO_SOCIAL is "
                                  "Null)or(Func.RAZAO_SOCIAL = '' ) )\r                       then '' Else (', "
                                  "Funcionário: '||Func.RAZAO_SOCIAL) End)||\r                      (case when ( "
                                  "(CadV.DESCRICAO is Null)or(CadV.DESCRICAO ='' ) )\r                       then '' Else "
                                  "(', Veículo: '||CadV.DESCRICAO)End)"))
        + envio(4, QStringLiteral("', Correios'")) + envio(5, QStringLiteral("', Outros'"))
        + QStringLiteral("\r        end)) ENVIO,\r");
    const QString select =
        QStringLiteral("select  PedIt.FK_PRODUTO,\r       (PedIt.ID)ID_PEDIDO_ITEM,\r       (Pr.DESCRICAO)LKP_PRODUTO,\r "
                       "      (PedIt.QUANTIDADE)QUANTIDADE_TOTAL,\r       PedEnt.quantidade   ENTREGUE,\r       "
                       "(Sum(Pedit.QUANTIDADE)  \r        -( ")
        + kEntregue
        + QStringLiteral(" ) )DISPONIVEL, \r       Coalesce(PedEnT.DATA_PREVISAO, CURRENT_DATE)DATA_PREVISAO,\r       "
                         "Transp.RAZAO_SOCIAL,\r       PedEnt.STATUS,\r       PedEnt.ID ID_PEDIDO_ENTREGA,\r       "
                         "PedEnt.TIPO_ENTREGA TIPO_ENTREGA,\r        PedEnt.NRO_ENVIO,\r")
        + descricao
        + QStringLiteral("       PedEnt.FK_TRANSPORTADORA,\r       PedEnt.DATA_HORA,\r       PedIt.SEQUENCIA,\r       "
                         "PedEnt.NOME_RETIRADA,\r   MAX(PedEnt.DATA_ENTREGA)DATA_ENTREGA\rfrom PEDIDO_ITEM PedIt\rinner "
                         "join PRODUTO Pr on (PR.ID = PedIt.FK_PRODUTO) \rinner join PEDIDO_ENTREGA PedEnt on (PedIt.ID = "
                         "PedEnT.FK_PEDIDO_ITEM)\rleft  join CADASTRO Transp on (Transp.ID = PedEnt.FK_TRANSPORTADORA)\r"
                         "left  join CADASTRO Func   on (Func.ID = PedEnt.FK_FUNCIONARIO AND FUNC.CHK_FUNCIONARIO = 'S')\r"
                         "left  join CADASTRO_VEICULO CadV on (CadV.ID = PedEnt.FK_VEICULO)");
    return Montar(select, QStringLiteral("where "),
                  QStringLiteral("Group By 1,2,3,4,5,7,8,9,10,11,12,13,14,15,16,17\rorder by PedEnt.NRO_ENVIO"));
}
