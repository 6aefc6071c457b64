#include "lookup/queries/Cns_NotaFiscal.h"

#include "common/TipoComumSistema.h"

const QStringList EstadosUfCliente = {
    QStringLiteral("EX"), QStringLiteral("TO"), QStringLiteral("SE"), QStringLiteral("SC"), QStringLiteral("RS"),
    QStringLiteral("RR"), QStringLiteral("RO"), QStringLiteral("RN"), QStringLiteral("RJ"), QStringLiteral("PR"),
    QStringLiteral("PI"), QStringLiteral("PE"), QStringLiteral("PB"), QStringLiteral("PA"), QStringLiteral("MT"),
    QStringLiteral("MS"), QStringLiteral("MG"), QStringLiteral("MA"), QStringLiteral("GO"), QStringLiteral("ES"),
    QStringLiteral("DF"), QStringLiteral("CE"), QStringLiteral("BA"), QStringLiteral("AP"), QStringLiteral("AM"),
    QStringLiteral("AL"), QStringLiteral("AC"), QStringLiteral("SP"),
};

namespace {

const QString kTemNFe = QStringLiteral("select first 1 CHAVE_ACESSO from NOTA_FISCAL_NFE where FK_NOTA_FISCAL = NT.ID");
const QString kNaoConfirmado = QStringLiteral("(NT.STATUS    = 1)and (NT.EMISSAO_TIPO = 0)and (NT.MODELO_DOC_FISCAL in "
                                              "(0,24,33,32) )and not exists(")
                               + kTemNFe + QLatin1Char(')');

const QString kSelectNotaFiscal = QStringLiteral(
    "select\r  NT.*,\r  Emp.ID LKP_EMPRESA_ID,\r  Emp.RAZAO_SOCIAL LKP_EMPRESA_RAZAO_SOCIAL,\r  Cad.ID LKP_CADASTRO_ID,\r"
    "  Cad.RAZAO_SOCIAL LKP_CADASTRO_NOME,\r  Cad.FANTASIA     LKP_CADASTRO_FANTASIA,\r  Cfop.CFOP LKP_CFOP,\r"
    "  TP.ID LKP_TP_ID,\r  TP.DESCRICAO LKP_TP_DESCRICAO,\r  TP.NOTA_FISCAL_IMPRIME LKP_TP_NOTA_IMPRIME,\r"
    "  (select first 1 CHAVE_ACESSO from NOTA_FISCAL_NFE where FK_NOTA_FISCAL = NT.ID)LKP_CHAVE_ACESSO,\r"
    "  Ped.NRO_PEDIDO,\r  Ped.SEU_NRO_PEDIDO,\r  Ped.ID LKP_PEDIDO_ID\rfrom NOTA_FISCAL NT\r"
    "inner join TIPO_PEDIDO Tp on (NT.FK_TIPO_PEDIDO    = TP.ID)\rinner join CADASTRO    Emp on (NT.FK_EMPRESA       = Emp.ID)\r"
    "inner join CADASTRO    Cad on (NT.FK_CADASTRO      = Cad.ID)\rleft  join CFOP        Cfop on (NT.FK_CFOP         = Cfop.ID)\r"
    "left  join Pedido      Ped on (NT.FK_PEDIDO        = Ped.ID)");

const QString kSelectCancelarSubs = QStringLiteral(
    "select\r  NT.*,\r  Emp.ID LKP_EMPRESA_ID,\r  Emp.RAZAO_SOCIAL LKP_EMPRESA_RAZAO_SOCIAL,\r  Cad.ID LKP_CADASTRO_ID,\r"
    "  Cad.RAZAO_SOCIAL LKP_RAZAO_SOCIAL,\r  Cfop.CFOP LKP_CFOP,\r  TP.ID LKP_TP_ID,\r  TP.DESCRICAO LKP_TP_DESCRICAO,\r"
    "  TP.NOTA_FISCAL_IMPRIME LKP_TP_NOTA_IMPRIME,\r"
    "  (select first 1 CHAVE_ACESSO from NOTA_FISCAL_NFE where FK_NOTA_FISCAL = NT.ID)LKP_CHAVE_ACESSO,\r"
    "  (select first 1 DATA_RECEBIMENTO from NOTA_FISCAL_NFE where FK_NOTA_FISCAL = NT.ID)LKP_DATA_RECEBIMENTO,\r"
    "  Ped.NRO_PEDIDO,\r  Ped.ID LKP_PEDIDO_ID\rfrom NOTA_FISCAL NT\r"
    "inner join TIPO_PEDIDO Tp on (NT.FK_TIPO_PEDIDO    = TP.ID)\rinner join CADASTRO    Emp on (NT.FK_EMPRESA       = Emp.ID)\r"
    "inner join CADASTRO    Cad on (NT.FK_CADASTRO      = Cad.ID)\rleft  join CFOP        Cfop on (NT.FK_CFOP         = Cfop.ID)\r"
    "left  join Pedido      Ped on (NT.FK_PEDIDO        = Ped.ID)");

const QString kImpressoTemNFe = QStringLiteral(
    "Exists (Select First 1 CHAVE_ACESSO from NOTA_FISCAL_NFE where FK_NOTA_fISCAL = NT.ID)");

} // namespace

// ---- shared

void TCns_NotaFiscalAbstrata::FiltroModelo(TSQLFiltro &pFiltro, int pModeloNota)
{
    switch (pModeloNota) {
    case ModNt_NF:
        Condicao(pFiltro, QStringLiteral("NT.MODELO_DOC_FISCAL in (0,24)"));
        break;
    case ModNt_NFCe:
        Ordinal(pFiltro, QStringLiteral("NT.MODELO_DOC_FISCAL"), NFMod_Nota_Fiscal_Eletronica_Consumidor_Final);
        break;
    case ModNt_CupomFiscalEletronico:
        Ordinal(pFiltro, QStringLiteral("NT.MODELO_DOC_FISCAL"), NFMod_Cupom_Fiscal_Eletronico);
        break;
    case ModNt_Cupom:
        Ordinal(pFiltro, QStringLiteral("NT.MODELO_DOC_FISCAL"), NFMod_Cupom_Fiscal);
        break;
    case ModNt_Outros:
        Condicao(pFiltro, QStringLiteral("not NT.MODELO_DOC_FISCAL in (0,24,33,32,26)"));
        break;
    case ModNt_NotaFiscalConsumidor:
        Ordinal(pFiltro, QStringLiteral("NT.MODELO_DOC_FISCAL"), NFMod_Venda_Consumidor);
        break;
    default:
        break;
    }
}

void TCns_NotaFiscalAbstrata::FiltroNotaImprime(TSQLFiltro &pFiltro, int pNotaImprime)
{
    if (pNotaImprime == TpNt_Imprime)
        Condicao(pFiltro, QStringLiteral("TP.NOTA_FISCAL_IMPRIME = 'S'"));
    else if (pNotaImprime == TpNt_NaoImprime)
        Condicao(pFiltro, QStringLiteral("TP.NOTA_FISCAL_IMPRIME = 'N'"));
}

void TCns_NotaFiscalAbstrata::FiltroDatas(TSQLFiltro &pFiltro, int pTipoData, const QDate &pIni, const QDate &pFim)
{
    if (pTipoData == NtDtTp_Emissao)
        Entre(pFiltro, QStringLiteral("NT.DATA_EMISSAO"), pIni, pFim, true);
    else if (pTipoData == NtDtTp_EntradaSaida)
        Entre(pFiltro, QStringLiteral("NT.DATA_SAIDA_ENTRADA"), pIni, pFim, true);
}

QString TCns_NotaFiscalAbstrata::OrdemPor(int pOrdem)
{
    switch (pOrdem) {
    case NtOr_DataEmissao:
        return QStringLiteral("Order by Nt.DATA_EMISSAO Desc, DATA_SAIDA_ENTRADA Desc, Nt.NRO_NOTA Desc");
    case NtOr_NroNota:
        return QStringLiteral("Order by Nt.NRO_NOTA Desc, Nt.DATA_EMISSAO Desc, DATA_SAIDA_ENTRADA Desc");
    case NtOr_NroNotaAsc:
        return QStringLiteral("Order by Nt.NRO_NOTA , Nt.DATA_EMISSAO , DATA_SAIDA_ENTRADA ");
    case NtOr_DataEntradaSaida:
        return QStringLiteral("order by Nt.DATA_SAIDA_ENTRADA desc, Nt.NRO_NOTA Desc, CFOP");
    default:
        return QStringLiteral("Order by Nt.DATA_EMISSAO Desc, DATA_SAIDA_ENTRADA Desc, Nt.NRO_NOTA  Desc ");
    }
}

void TCns_NotaFiscalAbstrata::ExibirStatus(const QString &pNaoConfirmado, const QString &pContingencia)
{
    Exibir(QStringLiteral("STATUS"), [pNaoConfirmado, pContingencia](const QVariant &pValor, const TLinha &pLinha) {
        if (pValor.isNull())
            return QString();
        QString texto = CaptionNotaFiscalStatus.value(pValor.toInt());
        if (pValor.toInt() != NtSt_Impresso)
            return texto;
        const int modelo = pLinha(QStringLiteral("MODELO_DOC_FISCAL")).toInt();
        if (pLinha(QStringLiteral("EMISSAO_TIPO")).toInt() == 0
            && (modelo == 0 || modelo == 24 || modelo == 32 || modelo == 33) && pLinha(QStringLiteral("LKP_CHAVE_ACESSO")).isNull())
            texto = pNaoConfirmado;
        if (pLinha(QStringLiteral("NFE_FORMA_EMISSAO_STATUS")).toInt() == 1)
            texto = pContingencia;
        return texto;
    });
}

// ---- TCns_NotaFiscal

TCns_NotaFiscal::TCns_NotaFiscal(QObject *AOwner, TAbsDataBase *pBase) : TCns_NotaFiscalAbstrata(AOwner, pBase)
{
    ExibirStatus(CaptionNotaFiscalStatus[NtSt_NaoConfirmado], CaptionNotaFiscalStatus[NtSt_ContingenciaNaoEnviada]);
}

void TCns_NotaFiscal::LimpaFiltro()
{
    FID = FEmpresa = FNroNota = FTipoPedido = FCadastro = FCodMunicipio = FProduto = 0;
    FTipoPedidoTipo = kSemCriterio;
    FCfop.clear();
    FNroPedido.clear();
    FSeuNroPedido.clear();
    FEstoqueEntradaSaida.clear();
    FSerie.clear();
    FNroDI.clear();
    FTipoData = kSemCriterio;
    FDataIni = FDataFim = QDate();
    FOrdemCons = kSemCriterio;
    FModeloNota = ModNt_Todos;
    FStatusNota = kSemCriterio;
    FNotaImprime = kSemCriterio;
    FPossuiRetorno = kSemCriterio;
    FUfCliente = kUfClienteTodos;
    FEntradaSaida = 2;
    FComNFE = false;
}

void TCns_NotaFiscal::MontaFiltro(TSQLFiltro &f)
{
    if (FComNFE)
        Condicao(f, QStringLiteral("(NT.STATUS    = 1)and (NT.EMISSAO_TIPO = 0)and (NT.MODELO_DOC_FISCAL in (0,24,33,32) )and exists(")
                        + kTemNFe + QLatin1Char(')'));
    IgualSe(f, QStringLiteral("NT.ID"), FID);
    IgualSe(f, QStringLiteral("NT.FK_EMPRESA"), FEmpresa);
    IgualSe(f, QStringLiteral("TP.ID"), FTipoPedido);
    if (FTipoPedidoTipo != kSemCriterio)
        Ordinal(f, QStringLiteral("TP.TIPO"), FTipoPedidoTipo);
    TextoLike(f, QStringLiteral("TP.estoque_entrada_saida"), FEstoqueEntradaSaida, IgualA);
    IgualSe(f, QStringLiteral("NT.NRO_NOTA"), FNroNota);
    IgualSe(f, QStringLiteral("NT.FK_CADASTRO"), FCadastro);
    TextoLike(f, QStringLiteral("CFOP.CFOP"), FCfop, IgualA);
    if (!FNroDI.trimmed().isEmpty())
        Condicao(f, QStringLiteral("exists(select o.id from NOTA_FISCAL_OUTRO_IMPOSTO o where o.FK_NOTA_FISCAL = nt.id and "
                                   "o.IMPORTACAO_DOCUMENTO =")
                        + f.Parametro(FNroDI) + QLatin1Char(')'));
    if (!FNroPedido.trimmed().isEmpty())
        RegraNroPedido(f, QStringLiteral("Ped.NRO_PEDIDO"), FNroPedido.trimmed());
    TextoIgual(f, QStringLiteral("Ped.SEU_NRO_PEDIDO"), FSeuNroPedido);
    FiltroNotaImprime(f, FNotaImprime);
    if (FPossuiRetorno == tSim)
        Condicao(f, QStringLiteral("NT.REMESSA_POSSUI_RETORNO = 'S'"));
    else if (FPossuiRetorno == tNao)
        Condicao(f, QStringLiteral("NT.REMESSA_POSSUI_RETORNO = 'N'"));
    if (FEntradaSaida == 0)
        Condicao(f, QStringLiteral("NT.ENTRADA_SAIDA = 'S'"));
    else if (FEntradaSaida == 1)
        Condicao(f, QStringLiteral("NT.ENTRADA_SAIDA = 'E'"));
    TextoIgual(f, QStringLiteral("NT.SERIE"), FSerie);
    if (FUfCliente >= 0 && FUfCliente < EstadosUfCliente.size())
        Condicao(f, QStringLiteral("EXISTS(SELECT ce2.id FROM CADASTRO_ENDERECO ce2 WHERE (nt.fk_cadastro = ce2.fk_cadastro) "
                                   "AND (ce2.tipo_endereco = 0) AND (CE2.UF = ")
                        + f.Parametro(EstadosUfCliente[FUfCliente]) + QStringLiteral("))"));
    if (FCodMunicipio != 0)
        Condicao(f, QStringLiteral("EXISTS( SELECT ce3.id\rFROM CADASTRO_ENDERECO ce3\rINNER JOIN UF_MUNICIPIO_IBGE mun on "
                                   "(mun.ID = ce3.FK_UF_MUNICIPIO_IBGE)\rWHERE (nt.fk_cadastro = ce3.fk_cadastro)\rAND "
                                   "(ce3.tipo_endereco = 0)\rAND (mun.CODIGO_MUNICIPIO = ")
                        + f.Parametro(FCodMunicipio) + QStringLiteral("))"));
    if (FProduto != 0)
        Condicao(f, QStringLiteral("EXISTS(SELECT nfi.ID \rFROM NOTA_FISCAL_ITEM nfi\rWHERE nfi.FK_PRODUTO = ")
                        + f.Parametro(FProduto) + QStringLiteral("\r AND nfi.FK_NOTA_FISCAL = nt.ID)"));
    FiltroModelo(f, FModeloNota);
    if (FStatusNota == NtSt_NaoConfirmado) {
        Condicao(f, kNaoConfirmado);
    } else if (FStatusNota == NtSt_ContingenciaNaoEnviada) {
        Condicao(f, QStringLiteral("(NT.STATUS    = 1)and (NT.NFE_FORMA_EMISSAO_STATUS = 1)"));
    } else if (FStatusNota >= NtSt_Aguardando && FStatusNota <= NtSt_Denegado) {
        Ordinal(f, QStringLiteral("NT.STATUS"), FStatusNota);
        if (FStatusNota == NtSt_Impresso)
            Condicao(f, QStringLiteral("((NT.MODELO_DOC_FISCAL = 26) and (NT.Status = 1)) or\r((NT.MODELO_DOC_FISCAL = 1) "
                                       "and (NT.Status = 1))\r or   ")
                            + kImpressoTemNFe + QStringLiteral(" and (nt.NFE_FORMA_EMISSAO_STATUS <> 1)"));
    }
    FiltroDatas(f, FTipoData, FDataIni, FDataFim);
}

QString TCns_NotaFiscal::RetornaSQL()
{
    QString ordem;
    switch (FOrdemCons) {
    case CnsOrd_DataEnt:
        ordem = QStringLiteral("Order by Nt.DATA_SAIDA_ENTRADA Desc, Nt.ID Desc");
        break;
    case CnsOrd_DataEmissao:
        ordem = QStringLiteral("Order by Nt.DATA_EMISSAO       Desc, Nt.ID Desc");
        break;
    case CnsOrd_ID:
        ordem = QStringLiteral("Order by Nt.ID                 Desc");
        break;
    case CnsOrd_NroNota:
        ordem = QStringLiteral("Order by Nt.NRO_NOTA           Desc, Nt.DATA_EMISSAO Desc");
        break;
    case CnsOrd_Status:
        ordem = QStringLiteral("Order by Nt.STATUS                 , Nt.ID Desc");
        break;
    default:
        ordem = OrdemPor(FOrdem);
        break;
    }
    return Montar(kSelectNotaFiscal, QStringLiteral("Where "), ordem);
}

// ---- TCns_NotaFiscalCancelarSubs

TCns_NotaFiscalCancelarSubs::TCns_NotaFiscalCancelarSubs(QObject *AOwner, TAbsDataBase *pBase)
    : TCns_NotaFiscalAbstrata(AOwner, pBase)
{
    ExibirStatus(QStringLiteral("Nao Confirmado"), QStringLiteral("Contingencia Nao Transmitida"));
}

void TCns_NotaFiscalCancelarSubs::LimpaFiltro()
{
    FEmpresa = FNotaID = FNroNota = FTipoPedido = 0;
    FNroPedido.clear();
    FTipoData = kSemCriterio;
    FDataIni = FDataFim = QDate();
    FModeloNota = ModNt_Todos;
    FStatusNota = FNotaImprime = FModelo = FFormaEmissaoStatus = kSemCriterio;
    FNroNotaPreenchido = false;
}

void TCns_NotaFiscalCancelarSubs::MontaFiltro(TSQLFiltro &f)
{
    IgualSe(f, QStringLiteral("NT.FK_EMPRESA"), FEmpresa);
    IgualSe(f, QStringLiteral("TP.ID"), FTipoPedido);
    IgualSe(f, QStringLiteral("NT.NRO_NOTA"), FNroNota);
    IgualSe(f, QStringLiteral("NT.ID"), FNotaID);
    TextoIgual(f, QStringLiteral("Ped.NRO_PEDIDO"), FNroPedido);
    FiltroNotaImprime(f, FNotaImprime);
    if (FModelo != kSemCriterio)
        Ordinal(f, QStringLiteral("NT.MODELO_DOC_FISCAL"), FModelo);
    if (FFormaEmissaoStatus != kSemCriterio)
        Ordinal(f, QStringLiteral("Nt.NFE_FORMA_EMISSAO_STATUS"), FFormaEmissaoStatus);
    if (FNroNotaPreenchido)
        Condicao(f, QStringLiteral("(Nt.NRO_NOTA <> 0) and not (Nt.NRO_NOTA is Null)"));
    FiltroModelo(f, FModeloNota);
    if (FStatusNota == NtSt_NaoConfirmado) {
        Condicao(f, kNaoConfirmado);
    } else if (FStatusNota == NtSt_ContingenciaNaoEnviada) {
        // Worked out as in the general search: no stored invoice holds 6.
        Condicao(f, QStringLiteral("(NT.STATUS    = 1)and (NT.NFE_FORMA_EMISSAO_STATUS = 1)"));
    } else if (FStatusNota >= NtSt_Aguardando && FStatusNota <= NtSt_Denegado) {
        Ordinal(f, QStringLiteral("NT.STATUS"), FStatusNota);
        if (FStatusNota == NtSt_Impresso)
            Condicao(f, kImpressoTemNFe);
    }
    FiltroDatas(f, FTipoData, FDataIni, FDataFim);
}

QString TCns_NotaFiscalCancelarSubs::RetornaSQL()
{
    return Montar(kSelectCancelarSubs, QStringLiteral("Where "), OrdemPor(FOrdem));
}

void TCns_NotaFiscalCancelarSubs::AfterOpenDtSet()
{
    TCns_NotaFiscalAbstrata::AfterOpenDtSet();
    Formato(QStringLiteral("TOTAL_NOTA"), QStringLiteral("0.00"));
}

// ---- TCns_NotaFiscalUltimaImpressa

void TCns_NotaFiscalUltimaImpressa::LimpaFiltro()
{
    FEmpresa = 0;
    FModelo = kSemCriterio;
}

void TCns_NotaFiscalUltimaImpressa::MontaFiltro(TSQLFiltro &f)
{
    Condicao(f, QStringLiteral("n.EMISSAO_TIPO = 0"));
    IgualSe(f, QStringLiteral("n.FK_EMPRESA"), FEmpresa);
    if (FModelo != NFMod_Nota_Fiscal_Eletronica && FModelo != NFMod_Nota_Fiscal_Eletronica_Consumidor_Final)
        throw TExceptionRecursoNaoDisponivel(QStringLiteral("Consulta não disponivel para esse modelo"));
    Ordinal(f, QStringLiteral("n.MODELO_DOC_FISCAL"), FModelo);
}

QString TCns_NotaFiscalUltimaImpressa::RetornaSQL()
{
    return Montar(QStringLiteral("select first 1 n.NRO_NOTA, n.NFE_FORMA_EMISSAO, n.CONTIGENCIA_MOTIVO from NOTA_FISCAL n\r\n"
                                 "inner join NOTA_FISCAL_NFE nfe on (nfe.FK_NOTA_FISCAL = n.ID)"),
                  QStringLiteral("where "), QStringLiteral("order by n.DATA_HORA_EMISSAO desc"));
}
