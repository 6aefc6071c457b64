#include "lookup/queries/Cns_Pedido.h"

#include "common/DadosGerais.h"
#include "config/SysCfgGlobals.h"
#include "data/BaseDadosPadrao.h"

const QStringList CaptionSituacaoConferencia = {QStringLiteral("Não Conferido"), QStringLiteral("Conferido")};
const QStringList CaptionPedidoLogTipo = {QStringLiteral("Pedido"), QStringLiteral("Entrega"),
                                          QStringLiteral("Situação do Pedido"), QStringLiteral("Processo do Pedido"),
                                          QStringLiteral("Cancelamento de Nota")};
const QStringList CaptionStatusProcessoVenda = {QStringLiteral("Iniciado"), QStringLiteral("Finalizado"),
                                                QStringLiteral("Em erro")};

void ExibirStatusOrigem(TBasePesquisaConsulta &pConsulta)
{
    pConsulta.ExibirCaptions(QStringLiteral("STATUS"), CaptionPedidoStatus);
    pConsulta.ExibirCaptions(QStringLiteral("ORIGEM"), CaptionPedidoOrigem);
}

namespace {

const QString kSelectPedido = QStringLiteral(
    "select\r  Ped.*,\r  (Emp.FANTASIA)LKP_EMPRESA,\r  (Vend.RAZAO_SOCIAL)LKP_VENDEDOR,\r  (SysUsr.NOME)USUARIO,\r"
    "  (Cad.ID)LKP_CADASTRO_ID,\r  (Cad.RAZAO_SOCIAL)LKP_CADASTRO_RAZAO,\r  (TpPed.DESCRICAO) LKP_TIPO_PEDIDO,\r"
    "  (select s.DESCRICAO from PEDIDO_SITUACAO s where s.ID = Ped.FK_PEDIDO_SITUACAO ) LKP_PEDIDO_SITUACAO,\r"
    "  (select s.COR from PEDIDO_SITUACAO s where s.ID = Ped.FK_PEDIDO_SITUACAO ) SITUACAO_COR,\r"
    "  (Select first 1 NT.NRO_NOTA from NOTA_FISCAL NT\r   Where (NT.FK_PEDIDO = Ped.ID) and (Nt.STATUS <>2) )NRO_NOTA\r"
    " ,(Transp.RAZAO_SOCIAL) LKP_TRANSPORTADORA\rfrom PEDIDO Ped\rinner join CADASTRO    Emp   on (Emp.ID = Ped.FK_EMPRESA)\r"
    "inner join CADASTRO    Cad   on (Cad.ID = Ped.FK_CADASTRO)\rinner join TIPO_PEDIDO TpPed on (Ped.FK_TIPO_PEDIDO = TpPed.ID)\r"
    "left  join CADASTRO    Vend  on (Vend.ID = Ped.FK_VENDEDOR)\rleft  join CADASTRO    Venda on (Venda.ID = "
    "Ped.FK_VENDEDOR_EXTERNO)\rleft  join SYS_USUARIo SysUsr on (SysUsr.ID = Ped.FK_USUARIO_PED)\rleft join CADASTRO Transp "
    "on (Transp.ID = Ped.FK_TRANSPORTADORA)");

const QString kContaDoPedido = QStringLiteral("EXISTS(select first 1 c.ID from CONTA c \r       where ");

} // namespace

// ---- TCns_Pedido

TCns_Pedido::TCns_Pedido(QObject *AOwner, TAbsDataBase *pBase) : TBasePesquisaConsulta(AOwner, pBase)
{
    ExibirStatusOrigem(*this);
    Exibir(QStringLiteral("OBSERVACAO_FISCAL"), [](const QVariant &pValor, const TLinha &) { return pValor.toString().left(15); });
    ExibirCaptions(QStringLiteral("ENTREGA_STATUS"), CaptionPedidoEntregaStatus);
    ExibirCaptions(QStringLiteral("SITUACAO"), CaptionSituacaoConferencia);
}

void TCns_Pedido::LimpaFiltro()
{
    // CadastroNome, the status choices and the order-type kinds stay.
    FId = FEmpresaId = FTipoPedidoId = FCadastroId = FVendedorId = FVendedorExtId = FNroNota = FSituPedido = 0;
    FNroPedido.clear();
    FSeuNroPedido.clear();
    FTotalPedido.clear();
    FNroLote.clear();
    FNroSerie.clear();
    FPeriodo = PedPer_Emissao;
    FPeriodoInicial = FPeriodoFinal = QDate();
    FStatusTrocaDevolucao = false;
}

void TCns_Pedido::FiltroPeriodo(TSQLFiltro &f, int pPeriodo, const QDate &pIni, const QDate &pFim, bool pSomenteTres)
{
    if (!DataDefinida(pIni) || !DataDefinida(pFim))
        return;
    static const char *const colunas[] = {"Ped.DATA_EMISSAO", "Ped.DATA_PREVISAO", "Ped.DATA_SAIDA_ENTRADA",
                                          "cast(Ped.ULTIMA_DATA_ENVIO as Date)", "cast(Ped.ULTIMA_DATA_ENTREGA as date)"};
    const int ultimo = pSomenteTres ? PedPer_EntradaSaida : PedPer_UltimaDataEntrega;
    if (pPeriodo < 0 || pPeriodo > ultimo)
        throw TExceptionErroInterno(MensagemErroInterno()
                                    + QStringLiteral("Tipo de PERIODO invalido no case do RetornaFiltro. Unit uTCns_Pedido"));
    Entre(f, QString::fromLatin1(colunas[pPeriodo]), pIni, pFim);
}

void TCns_Pedido::MontaFiltro(TSQLFiltro &f)
{
    IgualSe(f, QStringLiteral("Ped.ID"), FId);
    IgualSe(f, QStringLiteral("Ped.FK_EMPRESA"), FEmpresaId);
    IgualSe(f, QStringLiteral("Ped.FK_TIPO_PEDIDO"), FTipoPedidoId);
    IgualSe(f, QStringLiteral("Ped.FK_CADASTRO"), FCadastroId);
    if (!FNroPedido.trimmed().isEmpty())
        RegraNroPedido(f, QStringLiteral("NRO_PEDIDO"), FNroPedido.trimmed());
    TextoLike(f, QStringLiteral("Cad.RAZAO_SOCIAL"), FCadastroNome, Contem);
    TextoLike(f, QStringLiteral("Ped.SEU_NRO_PEDIDO"), FSeuNroPedido, Contem);
    IgualSe(f, QStringLiteral("(Select first 1 NT.NRO_NOTA from NOTA_FISCAL NT  Where (NT.FK_PEDIDO = Ped.ID) and (Nt.STATUS <>2) )"),
            FNroNota);
    const TModuloVendedor modulo = GSysCfg()->Geral()->Venda()->ModuloVendedor;
    if (modulo == TMdlVnddr_ItemUsuarioLogado || modulo == TMdlVnddr_ItemSelecionado) {
        if (FVendedorId != 0)
            Condicao(f, QStringLiteral("exists(select First 1 PdIt.ID from PEDIDO_ITEM PdIt Where PdIt.FK_PEDIDO = PED.ID and "
                                       "PdIt.FK_VENDEDOR =")
                            + f.Parametro(FVendedorId) + QLatin1Char(')'));
    } else {
        IgualSe(f, QStringLiteral("Ped.FK_VENDEDOR"), FVendedorId);
        IgualSe(f, QStringLiteral("Ped.FK_VENDEDOR_EXTERNO"), FVendedorExtId);
    }
    IgualSe(f, QStringLiteral("Ped.FK_PEDIDO_SITUACAO"), FSituPedido);
    if (!FTotalPedido.trimmed().isEmpty())
        TPF_DataBase::FiltraNro(f, QStringLiteral("Ped.TOTAL_PEDIDO"), QString(FTotalPedido).replace(QLatin1Char(','), QLatin1Char('.')),
                                Igual);
    if (!FTipoPedidoTipos.IsEmpty()) {
        QStringList tipos;
        for (int t : TPF_ConfiguracaoTipos::GetArrayFromTTipoPedidoTipos(FTipoPedidoTipos))
            tipos << QString::number(t);
        Condicao(f, QStringLiteral("TpPed.TIPO in (") + tipos.join(QLatin1Char(',')) + QLatin1Char(')'));
    }
    FiltroPeriodo(f, FPeriodo, FPeriodoInicial, FPeriodoFinal);
    if (FStatusFiltrar)
        Ordinal(f, QStringLiteral("Ped.STATUS"), FStatus);
    if (FStatusNaoCancelado)
        Ordinal(f, QStringLiteral("Ped.STATUS"), PedSt_Cancelado, QStringLiteral(" <> "));
    if (FStatusTrocaDevolucao)
        Condicao(f, QStringLiteral("Ped.STATUS in (2,4)"));
    if (!FNroLote.trimmed().isEmpty()) {
        const QString x = f.Parametro(FNroLote.trimmed());
        Condicao(f, QStringLiteral("(EXISTS(SELECT * FROM PEDIDO_ITEM_LOTE PIL\rINNER JOIN PRODUTO_LOTE PRL ON "
                                   "PIL.FK_PRODUTO_LOTE = PRL.ID\rINNER JOIN PEDIDO_ITEM  PI  ON PIL.FK_PEDIDO_ITEM  = PI.ID\r"
                                   "WHERE PI.FK_PEDIDO = PED.ID AND PRL.NRO_LOTE = ")
                        + x
                        + QStringLiteral(")OR EXISTS(SELECT * FROM PEDIDO_ITEM_GARANTIA pig\rinner join PRODUTO_NRO_SERIE pns "
                                         "on (pig.FK_PRODUTO_NRO_SERIE = pns.ID)\rinner join PEDIDO_ITEM pi on (pi.ID = "
                                         "pig.FK_PEDIDO_ITEM)\rWHERE PI.FK_PEDIDO = PED.ID AND pns.NRO_LOTE = ")
                        + x + QStringLiteral("))"));
    }
    if (!FNroSerie.trimmed().isEmpty())
        Condicao(f, QStringLiteral("exists(select * from PEDIDO_ITEM i\rinner join PEDIDO_ITEM_GARANTIA ig on i.ID = "
                                   "ig.FK_PEDIDO_ITEM\rinner join PRODUTO_NRO_SERIE ns on ig.FK_PRODUTO_NRO_SERIE = ns.ID\r"
                                   "where i.FK_PEDIDO = Ped.ID\r and ns.NRO_SERIE = ")
                        + f.Parametro(FNroSerie.trimmed()) + QLatin1Char(')'));
}

QString TCns_Pedido::RetornaSQL()
{
    return Montar(kSelectPedido, QStringLiteral("where "), QStringLiteral("order by Ped.DATA_EMISSAO desc, Ped.NRO_Pedido Desc"));
}

// ---- TCns_VendaPedido

TCns_VendaPedido::TCns_VendaPedido(QObject *AOwner, TAbsDataBase *pBase) : TCns_Pedido(AOwner, pBase)
{
    ExibirCaptions(QStringLiteral("PRIORIDADE_ENTREGA"), CaptionPrioridadeEntrega);
}

void TCns_VendaPedido::LimpaFiltro()
{
    TCns_Pedido::LimpaFiltro();
    FLeitura = FCliente = FGrupoEmp = FEmpresa = FFornecedor = FTipoTipoPed = FRecorrenciaLote = FListaCasamento =
        FTipoEntrega = 0;
    FTipoPedTipo = TpPedTp_Venda;
    FNroPed.clear();
    FFicha.clear();
    FMesa.clear();
    FObsFiscal.clear();
    FUF.clear();
    FPedidoOrigem = FPedidoEcmIntegracao = FPedidoEcmMarketplace = FTipoDuplicata = FStatusConta = FPrioridadeEntrega =
        kSemCriterio;
    FFiltraClienteVenda = false;
}

std::optional<TArrayOfInteger> TCns_VendaPedido::ClientesDoVendedor()
{
    const int vendedor = DadosGerais ? DadosGerais->UsuarioAtual().FuncionarioInt : 0;
    TAbsDataBase *bd = TBaseDadosPadrao::BD();
    QVariant lista;
    switch (GSysCfg()->Geral()->Venda()->VisualizacaoVendVenda) {
    case TVisuVen_ClientesVendedor: {
        const QVariant tipo = bd->GetLookup(vendedor, QStringLiteral("ID"), QStringLiteral("CADASTRO"),
                                            QStringLiteral("TIPO_VENDEDOR"), {}, nullptr, false);
        // A seller of another type sees no customer.
        QString chave = QStringLiteral("FK_VENDEDOR");
        if (tipo.toInt() == 1)
            chave = QStringLiteral("FK_REPRESENTANTE");
        else if (tipo.isNull() || tipo.toInt() != 0)
            return TArrayOfInteger{0};
        TSQLFiltro f;
        TPF_DataBase::Filtro(f, chave + QStringLiteral(" = ") + f.Parametro(vendedor));
        lista = TPF_DataBase::GetArrayRegsInSQL(QStringLiteral("CADASTRO"), QStringLiteral("COALESCE(LIST(DISTINCT ID,','),0)"),
                                                f)
                    .value(0);
        break;
    }
    case TVisuVen_ClientesGrupoVenda: {
        TSQLFiltro f;
        TPF_DataBase::Filtro(f, QStringLiteral("GrVenIt.TIPO = 0"));
        TPF_DataBase::Filtro(f, QStringLiteral("GrVenIt.FK_CADASTRO_GRUPO_VENDA in (SELECT DISTINCT "
                                               "GrVenIt2.FK_CADASTRO_GRUPO_VENDA from CADASTRO_GRUPO_VENDA_ITEM GrVenIt2 "
                                               "where GrVenIt2.TIPO=1 and GrVenIt2.FK_CADASTRO=")
                                    + f.Parametro(vendedor) + QLatin1Char(')'));
        lista = TPF_DataBase::GetArrayRegsInSQL(QStringLiteral("CADASTRO_GRUPO_VENDA_ITEM GrVenIt"),
                                                QStringLiteral("coalesce(list(distinct GrVenIt.FK_CADASTRO,','),0)"), f)
                    .value(0);
        break;
    }
    default:
        return std::nullopt;
    }
    TArrayOfInteger ids;
    for (const QString &id : lista.toString().split(QLatin1Char(','), Qt::SkipEmptyParts))
        ids << id.trimmed().toInt();
    if (ids.isEmpty())
        ids << 0;
    return ids;
}

void TCns_VendaPedido::MontaFiltro(TSQLFiltro &f)
{
    TCns_Pedido::MontaFiltro(f);
    Ordinal(f, QStringLiteral("TpPed.TIPO"), FTipoPedTipo);
    IgualSe(f, QStringLiteral("Ped.ID"), FLeitura);
    TextoLike(f, QStringLiteral("Ped.Nro_Pedido"), FNroPed, IgualA);
    IgualSe(f, QStringLiteral("Cad.ID"), FCliente);
    IgualSe(f, QStringLiteral("Cad.FK_CADASTRO_GRUPO"), FGrupoEmp);
    IgualSe(f, QStringLiteral("Forn.ID"), FFornecedor);
    IgualSe(f, QStringLiteral("Emp.ID"), FEmpresa);
    IgualSe(f, QStringLiteral("RLI.FK_RECORRENCIA_LOTE"), FRecorrenciaLote);
    TextoIgual(f, QStringLiteral("Ped.NRO_FICHA"), FFicha);
    TextoIgual(f, QStringLiteral("Mesa.NRO_MESA"), FMesa);
    if (FPedidoOrigem != kSemCriterio)
        Ordinal(f, QStringLiteral("Ped.ORIGEM"), FPedidoOrigem);
    if (FPedidoEcmIntegracao >= 0 && FPedidoEcmIntegracao < 7)
        Ordinal(f, QStringLiteral("Ped.ECM_TIPO_INTEGRACAO"), FPedidoEcmIntegracao);
    if (FPedidoEcmMarketplace >= 0 && FPedidoEcmMarketplace < 16)
        Ordinal(f, QStringLiteral("Ped.ECM_TIPO_MARKETPLACE"), FPedidoEcmMarketplace);
    TextoLike(f, QStringLiteral("UPPER(Ped.OBSERVACAO_FISCAL)"), FObsFiscal.toUpper(), Contem);
    if (FListaCasamento != 0)
        Condicao(f, QStringLiteral("Exists(Select first 1\r       PLI.ID\r       from PRODUTO_LISTA_ITEM PLI\r       inner "
                                   "join PEDIDO_ITEM PI on (PLI.ID = PI.FK_PRODUTO_LISTA_ITEM)\r       where PI.FK_PEDIDO = "
                                   "Ped.ID\r         and PLI.FK_PRODUTO_LISTA = ")
                        + f.Parametro(FListaCasamento) + QLatin1Char(')'));
    if (!FUF.trimmed().isEmpty()) {
        const QString uf = f.Parametro(FUF);
        Condicao(f, QStringLiteral("\r(Ped.FK_CADASTRO_ENDERECO is null\r and Exists(Select first 1 CadEnd.ID From "
                                   "CADASTRO_ENDERECO CadEnd\r Where CadEnd.TIPO_ENDERECO = 0\r And CadEnd.FK_CADASTRO = "
                                   "Ped.FK_CADASTRO\r And CadEnd.UF = ")
                        + uf
                        + QStringLiteral(") )\rOR\r (Ped.FK_CADASTRO_ENDERECO is not null\r and Exists(Select first 1 "
                                         "CadEnd.ID From CADASTRO_ENDERECO CadEnd\r Where CadEnd.ID = "
                                         "Ped.FK_CADASTRO_ENDERECO\r And CadEnd.UF = ")
                        + uf + QStringLiteral(") )\r"));
    }
    if (FTipoDuplicata == FiltroDupl_Gerada)
        Condicao(f, kContaDoPedido + QStringLiteral("c.FK_PEDIDO = ped.id)"));
    else if (FTipoDuplicata == FiltroDupl_NaoGerada)
        Condicao(f, QStringLiteral("NOT(EXISTS(select first 1 c.ID from CONTA c \r           where c.FK_PEDIDO = ped.id))"));
    switch (FStatusConta) {
    case tpStatusContaAbertas:
        Condicao(f, kContaDoPedido + QStringLiteral("(c.FK_PEDIDO = ped.id) and (c.TOTAL_PAGO = 0) )"));
        break;
    case tpStatusContaLiquidadas:
        Condicao(f, kContaDoPedido + QStringLiteral("(c.FK_PEDIDO = ped.id) and (c.SALDO = 0) )"));
        break;
    case tpStatusContaParcLiquidadas:
        Condicao(f, kContaDoPedido + QStringLiteral("(c.FK_PEDIDO = ped.id) and ((c.SALDO <> 0) and (c.TOTAL_PAGO <> 0)) )"));
        break;
    case tpStatusContaLiquidadasParcLiquidadas:
        Condicao(f, kContaDoPedido
                        + QStringLiteral("(c.FK_PEDIDO = ped.id) and ((c.SALDO = 0) or ((c.SALDO <> 0) and (c.TOTAL_PAGO <> 0))) )"));
        break;
    default:
        break;
    }
    IgualSe(f, QStringLiteral("TpPed.ID"), FTipoTipoPed);
    if (FFiltraClienteVenda)
        if (const std::optional<TArrayOfInteger> clientes = ClientesDoVendedor())
            TPF_DataBase::FiltraNros(f, QStringLiteral("Ped.FK_CADASTRO"), *clientes);
    if (FPrioridadeEntrega >= 0 && FPrioridadeEntrega < 4)
        Ordinal(f, QStringLiteral("Ped.PRIORIDADE_ENTREGA"), FPrioridadeEntrega);
    IgualSe(f, QStringLiteral("Ped.FK_SYS_CONTROLE_ENTREGA_TIPO"), FTipoEntrega);
}

const QString &TCns_VendaPedido::SelectVendaPedido()
{
    static const QString s = QStringLiteral(
        "select\r  Ped.*,\r  (Emp.FANTASIA)LKP_EMPRESA,\r  (Emp.ID)LKP_EMPRESA_ID,\r  (Vend.RAZAO_SOCIAL)LKP_VENDEDOR,\r"
        "  (VendEx.RAZAO_SOCIAL)LKP_VENDEDOR_EXTERNO,\r  (Cad.ID)LKP_CADASTRO_ID,\r  (Cad.RAZAO_SOCIAL)LKP_CADASTRO_RAZAO,\r"
        "  (Cad.FANTASIA)    LKP_CADASTRO_FANTASIA,\r  (TpPed.DESCRICAO) LKP_TIPO_PEDIDO,\r  (TpPed.TIPO)      "
        "LKP_TIPO_PEDIDO_TIPO,\r  (FP.DESCRICAO)LKP_FATURA_PRAZO,\r  (Select first 1 NT.NRO_NOTA from NOTA_FISCAL NT\r   "
        "Where (NT.FK_PEDIDO = Ped.ID) and (Nt.STATUS <>2) )NRO_NOTA,\r  (Forn.RAZAO_SOCIAL)LKP_FORNECEDOR,\r   "
        "(cm.FK_PEDIDO)LKP_CONSIGNACAO,\r   case WHEN EXISTS (select first 1 c.ID from CONTA c \r   WHERE c.FK_PEDIDO = "
        "ped.id ) THEN 'Sim' ELSE 'Não' END AS DUPLICATA_GERADA,\r  PedSt.DESCRICAO LKP_PEDIDO_SITUACAO,\r  PedSt.COR as "
        "SITUACAO_COR,\r  CAST(Ent.DATA_ENVIO AS DATE)ULTIMO_ENVIO,\r  (Ent.DATA_ENTREGA)ULTIMA_ENTREGA,\r  "
        "(Sys.DESCRICAO) LKP_SYS_CONTROLE_ENTREGA_TIPO,\r  (Sys.COR) ENTREGA_COR,\r  (TabPre.DESCRICAO) "
        "TABELA_PRECO_DESCRICAO\rfrom PEDIDO Ped\rinner join CADASTRO              Emp   on (Emp.ID   = Ped.FK_EMPRESA)\r"
        "inner join CADASTRO              Cad   on (Cad.ID   = Ped.FK_CADASTRO)\rinner join TIPO_PEDIDO           TpPed on "
        "(TpPed.ID = Ped.FK_TIPO_PEDIDO)\rleft  join RECORRENCIA_LOTE_ITEM RLI   on (Ped.ID = RLI.FK_PEDIDO)\rleft  join "
        "CADASTRO              Vend  on (Vend.ID  = Ped.FK_VENDEDOR)\rleft  join CADASTRO              VendEx  on "
        "(VendEx.ID  = Ped.FK_VENDEDOR_EXTERNO)\rleft  join PEDIDO_REPRESENTACAO  PR    on (Ped.ID   = Pr.FK_PEDIDO)\r"
        "left  join CADASTRO              Forn  on (Forn.ID  = Pr.FK_FORNECEDOR)\rleft  join FATURA_PRAZO          FP    "
        "on (FP.ID    = Ped.FK_FATURA_PRAZO)\rleft  join MESA                  Mesa  on (Mesa.ID  = Ped.FK_MESA)\rleft  "
        "join CONSIGNACAO_MOVIMENTO cm on (cm.fk_pedido = Ped.id)\rleft  join PEDIDO_SITUACAO       PedSt   on "
        "(PedSt.ID     = Ped.FK_PEDIDO_SITUACAO)\rleft  join (Select P.ID, MAX(PE.DATA_HORA)DATA_ENVIO, "
        "MAX(PE.DATA_ENTREGA)DATA_ENTREGA\r            from PEDIDO_ENTREGA PE\r            inner join PEDIDO_ITEM PI on "
        "(PI.ID = PE.FK_PEDIDO_ITEM)\r            inner join PEDIDO      P  on (P .ID = PI.FK_PEDIDO)\r            group "
        "by 1) ENT on (ENT.ID = Ped.ID)\rleft  join SYS_CONTROLE_ENTREGA_TIPO Sys on (Sys.ID = "
        "Ped.FK_SYS_CONTROLE_ENTREGA_TIPO)\rleft  join TABELA_PRECO TabPre on (TabPre.ID = Ped.FK_TABELA_PRECO)");
    return s;
}

QString TCns_VendaPedido::RetornaSQL()
{
    static const char *const ordens[] = {
        "order by Ped.DATA_EMISSAO desc, Ped.NRO_PEDIDO desc",
        "order by Ped.DATA_SAIDA_ENTRADA desc, Ped.NRO_PEDIDO desc",
        "order by Ped.ID desc, Ped.NRO_PEDIDO desc",
        "order by char_length(Ped.NRO_Pedido) desc, Ped.NRO_Pedido desc",
        "order by LKP_EMPRESA asc, Ped.NRO_PEDIDO desc",
        "order by LKP_CADASTRO_RAZAO asc, Ped.NRO_PEDIDO desc ",
        "order by LKP_PEDIDO_SITUACAO asc, Ped.NRO_PEDIDO desc ",
        "order by PRIORIDADE_ENTREGA DESC, Ped.NRO_PEDIDO desc ",
    };
    const int o = FOrdem >= FiltroPesq_Emissao && FOrdem <= FiltroPesq_Prioridade ? FOrdem : FiltroPesq_Emissao;
    return Montar(SelectVendaPedido(), QStringLiteral("where "), QString::fromLatin1(ordens[o]));
}

// ---- TCns_CompraPedido

void TCns_CompraPedido::SetFiltroPadrao()
{
    FTipoPedidoTipos.Include(TpPedTp_Compra);
    FTipoPedidoTipos.Include(TpPedTp_Importacao);
}

// ---- TCns_PedidoLog

TCns_PedidoLog::TCns_PedidoLog(QObject *AOwner, TAbsDataBase *pBase) : TBasePesquisaConsulta(AOwner, pBase)
{
    const Qt::Alignment esquerda = Qt::AlignLeft | Qt::AlignVCenter;
    ExibirCaptions(QStringLiteral("TIPO"), CaptionPedidoLogTipo, 0, esquerda);
    ExibirCaptions(QStringLiteral("PROCESSO_STATUS"), CaptionStatusProcessoVenda, 0, esquerda);
    Exibir(
        QStringLiteral("STATUS"),
        [](const QVariant &pValor, const TLinha &pLinha) {
            if (pValor.isNull())
                return QString();
            const int v = pValor.toInt();
            switch (pLinha(QStringLiteral("TIPO")).toInt()) {
            case 0:
            case 4:
                return v == 5 ? QStringLiteral("Devolvido") : CaptionPedidoStatus.value(v);
            case 1:
                return CaptionPedidoEntregaStatus.value(v);
            case 2:
                return pLinha(QStringLiteral("LKP_SITUACAO")).toString();
            case 3:
                return CaptionTipoControleProcessoVenda.value(v);
            default:
                return QString::number(v);
            }
        },
        esquerda);
}

void TCns_PedidoLog::LimpaFiltro()
{
    FId = 0;
    FExibirProcessos = FSomenteProcessos = false;
}

void TCns_PedidoLog::MontaFiltro(TSQLFiltro &f)
{
    IgualSe(f, QStringLiteral("Ped.ID"), FId);
    if (!FExibirProcessos)
        Ordinal(f, QStringLiteral("Log.TIPO"), 3, QStringLiteral(" <> "));
    if (FSomenteProcessos)
        Ordinal(f, QStringLiteral("Log.TIPO"), 3);
}

QString TCns_PedidoLog::RetornaSQL()
{
    return Montar(QStringLiteral("select\r  Ped.ID Ped_ID,\r  Log.*,\r  US.NOME,\r  SUBSTRING(Sit.DESCRICAO FROM 1 FOR 50) "
                                 "LKP_SITUACAO\rfrom Pedido Ped\rinner join TIPO_PEDIDO tp on (tp.id = Ped.FK_Tipo_Pedido)\r"
                                 "inner join PEDIDO_STATUS_LOG Log on (Log.FK_PEDIDO = Ped.ID)\rleft  join PEDIDO_SITUACAO   "
                                 "Sit on (Sit.ID        = Log.FK_PEDIDO_SITUACAO)\rleft  join SYS_USUARIO  US on (US.ID = "
                                 "Log.FK_USUARIO)"),
                  QStringLiteral("where "), QStringLiteral("order by Log.DATA_HORA desc"));
}

// ---- TCns_CaixaItem

void TCns_CaixaItem::MontaFiltro(TSQLFiltro &f)
{
    IgualSe(f, QStringLiteral("Cx.ID"), FID);
    IgualSe(f, QStringLiteral("CX.FK_PEDIDO"), FPedidoID);
}

QString TCns_CaixaItem::RetornaSQL()
{
    const QString select = QStringLiteral(
        "select Cx.*,\r       TER.COD_TERMINAL,\r       (USU.NOME)LKP_USUARIO,\r    (Case When ( (Cx.TIPO_PAGAMENTO =1)\r"
        "             and (Cx.ENTRADA_SAIDA  =1) )\r    Then  ('TROCO')\r    Else  (Tp.DESCRICAO) End)LKP_TIPO_PAGAMENTO "
        "From CAIXA_ITEM CX\rinner join TIPO_PAGAMENTO TP on (TP.ID = Cx.FK_TIPO_PAGAMENTO)\rinner join CAIXA CA on (CA.ID = "
        "CX.FK_CAIXA)\rLeft  join TERMINAL TER on (TER.ID =  CA.FK_TERMINAL)\rleft  join SYS_USUARIO Usu on (CX.FK_USUARIO = "
        "Usu.ID)");
    const QString filtro = RetornaFiltro();
    if (filtro.isEmpty())
        return select + QStringLiteral("\rOrder by Cx.DATA_HORA, Cx.ID");
    return select + QStringLiteral("\rWhere ") + filtro + QStringLiteral("\rOrder by Cx.DATA_HORA,Cx.ID");
}

// ---- TCns_PedidoItemLiberacao

void TCns_PedidoItemLiberacao::MontaFiltro(TSQLFiltro &f)
{
    if (FFK_Pedido != 0)
        Condicao(f, QStringLiteral("PedIt.FK_PEDIDO = ") + f.Parametro(FFK_Pedido));
}

QString TCns_PedidoItemLiberacao::RetornaSQL()
{
    // Every division by the quantity is guarded: an item of quantity 0
    // shows 0, not an error of the whole list.
    return Montar(
        QStringLiteral(
            "Select\rPedIt.*,\r(Case when PedIt.FK_ITEM_DESCRICAO is Null\r           Then Pr.DESCRICAO\r           Else "
            "ItDesc.DESCRICAO End)LKP_PRODUTO,\r(Pr.REFERENCIA)LKP_REFERENCIA,\r(Pr.EMBALAGEM_QUANT_ITENS) "
            "PRODUTO_EMBALAGEM,\r(Pr.VALOR_MINIMO_VENDA) LKP_VALOR_MINIMO_VENDA,\r(Pr.QTDE_MINIMA_VENDA)  "
            "LKP_QTDE_MINIMA_VENDA,\rPrCodBr.CODIGO_BARRA LKP_CODIGO_BARRA,\r(Case When (PedIt.QUANTIDADE = 0) then "
            "PedIt.VALOR_UNITARIO\rElse (PedIt.VALOR_UNITARIO + (PedIt.VALOR_ACRESCIMO/PedIt.QUANTIDADE)  - "
            "(PedIt.VALOR_DESCONTO/PedIt.QUANTIDADE)) End) as VALOR_VENDA,\r((PedIt.VALOR_UNITARIO * PedIt.QUANTIDADE) + "
            "PedIt.VALOR_ACRESCIMO  - PedIt.VALOR_DESCONTO) as TOTAL_ITEM,\r(TBP.DESCRICAO) as LKP_DESCR_VALOR_REF,\r"
            "(ProdP.VALOR) as VALOR_REFERENCIA,\rCast(( Case When (PedIt.QUANTIDADE = 0) then 0\rElse ( ((Cast("
            "PedIt.QUANTIDADE * PedIt.VALOR_UNITARIO as DOUBLE PRECISION))\r  + Pedit.VALOR_ACRESCIMO \r  + "
            "PedIt.VALOR_IPI\r  - Pedit.VALOR_DESCONTO  \r  + PedIt.FRETE_VALOR  \r  + PedIt.SEGURO_VALOR \r  + "
            "PedIt.FCP_ST_VALOR\r  + PedIt.SUBS_TRIB_VALOR)\r  / PedIt.QUANTIDADE\r) End ) as D_MONETARIO)"
            "VALOR_UNITARIO_LIQUIDO,\r(case when ((PedIt.QUANTIDADE * PedIt.VALOR_UNITARIO) = 0)\r   then 0  Else "
            "((Pedit.VALOR_DESCONTO * 100)/(Cast(PedIt.QUANTIDADE * PedIt.VALOR_UNITARIO as DOUBLE PRECISION))) End)\r   "
            "PERCENTUAL_DESCONTO,\r Cast((   (Cast(PedIt.QUANTIDADE * PedIt.VALOR_UNITARIO as DOUBLE PRECISION))\r    + "
            "Pedit.VALOR_ACRESCIMO\r    + PedIt.VALOR_IPI\r    - Pedit.VALOR_DESCONTO\r    + PedIt.SUBS_TRIB_VALOR\r    + "
            "PedIt.FCP_ST_VALOR\r    + PedIt.FRETE_VALOR\r    + PedIt.SEGURO_VALOR\r   ) as D_MONETARIO)"
            "VALOR_TOTAL_LIQUIDO\rFrom PEDIDO_ITEM PedIt\rinner join PRODUTO              Pr      on (Pr     .ID = "
            "PedIt.FK_PRODUTO)\rleft  join PRODUTO_CODIGO_BARRA PrCodBr on (PrCodBr.ID = PedIt.FK_CODIGO_BARRA)\rleft  "
            "join ITEM_DESCRICAO       ItDesc  on (ItDesc .ID = PedIt.FK_ITEM_DESCRICAO)\rleft  join TABELA_PRECO         "
            "TBP     on (TBP.ID     = PedIt.FK_TABELA_PRECO)\rleft  join PRODUTO_PRECO        ProdP   on "
            "(ProdP.FK_TABELA_PRECO = PedIt.FK_TABELA_PRECO) and (ProdP.FK_PRODUTO = PedIt.FK_PRODUTO)"),
        QStringLiteral("where "), QStringLiteral("order by PedIt.ID"));
}
