#include "lookup/queries/Cns_NotaServico.h"

#include "common/TipoComumFiscal.h"

TCns_NotaServico::TCns_NotaServico(QObject *AOwner, TAbsDataBase *pBase) : TBasePesquisaConsulta(AOwner, pBase)
{
    ExibirCaptions(QStringLiteral("STATUS"), {QStringLiteral("Ativa"), QStringLiteral("Cancelada")});
    ExibirCaptions(QStringLiteral("SITUACAO"), {QStringLiteral("Aguardando"), QStringLiteral("Remessa"),
                                                QStringLiteral("Retorno"), QStringLiteral("Movimento Interno")});
    ExibirCaptions(QStringLiteral("TIPO_EMISSAO"), CaptionNotaFiscalServicoEmissao);
}

void TCns_NotaServico::LimpaFiltro()
{
    FID = FEmpresa = FNroNota = FNroRPS = FCadastro = 0;
    FTipoData = kSemCriterio;
    FDataIni = FDataFim = QDate();
    FEmissao = kSemCriterio;
}

void TCns_NotaServico::MontaFiltro(TSQLFiltro &f)
{
    IgualSe(f, QStringLiteral("NTS.ID"), FID);
    IgualSe(f, QStringLiteral("NTS.FK_EMPRESA"), FEmpresa);
    IgualSe(f, QStringLiteral("NTS.NRO_NOTA"), FNroNota);
    IgualSe(f, QStringLiteral("NTS.NRO_RPS"), FNroRPS);
    IgualSe(f, QStringLiteral("NTS.FK_CADASTRO"), FCadastro);
    if (FEmissao >= 0 && FEmissao < 2)
        Ordinal(f, QStringLiteral("NTS.TIPO_EMISSAO"), FEmissao);
    if (FTipoData == NtDtTp_Emissao)
        Entre(f, QStringLiteral("Cast(NTS.DATA_HORA_EMISSAO as date)"), FDataIni, FDataFim, true);
    else if (FTipoData == NtDtTp_EntradaSaida)
        Entre(f, QStringLiteral("Cast(NTS.DATA_HORA_SAIDA_ENTRADA as date)"), FDataIni, FDataFim, true);
}

QString TCns_NotaServico::RetornaSQL()
{
    QString ordem;
    switch (FOrdem) {
    case NtOr_DataEmissao:
        ordem = QStringLiteral("Order by NTS.DATA_HORA_EMISSAO Desc, DATA_HORA_SAIDA_ENTRADA Desc, NTS.NRO_NOTA Desc");
        break;
    case NtOr_NroNota:
        ordem = QStringLiteral(
            "Order by NTS.NRO_NOTA Desc, NTS.NRO_RPS Desc,  NTS.DATA_HORA_EMISSAO Desc, DATA_HORA_SAIDA_ENTRADA Desc");
        break;
    case NtOr_NroNotaAsc:
        ordem = QStringLiteral("Order by NTS.NRO_NOTA, NTS.NRO_RPS , NTS.DATA_HORA_EMISSAO , DATA_HORA_SAIDA_ENTRADA ");
        break;
    case NtOr_DataEntradaSaida:
        ordem = QStringLiteral("order by NTS.DATA_HORA_SAIDA_ENTRADA desc, NTS.NRO_NOTA Desc, CFOP");
        break;
    default:
        ordem = QStringLiteral("Order by NTS.DATA_HORA_EMISSAO Desc, DATA_HORA_SAIDA_ENTRADA Desc, NTS.NRO_NOTA  Desc ");
        break;
    }
    return Montar(QStringLiteral("  select\r  NTS.*,\r  Cast(NTS.DATA_HORA_EMISSAO as date)DATA_EMISSAO,\r  "
                                 "Cast(NTS.DATA_HORA_SAIDA_ENTRADA as date)DATA_SAIDA_ENTRADA,\r  Emp.ID LKP_EMPRESA_ID,\r  "
                                 "Cad.ID LKP_CADASTRO_ID,\r  Cad.RAZAO_SOCIAL LKP_CADASTRO_NOME\rfrom NOTA_SERVICO NTS\r"
                                 "inner join CADASTRO    Emp  on (NTS.FK_EMPRESA      = Emp.ID)\rinner join CADASTRO    Cad  on "
                                 "(NTS.FK_CADASTRO     = Cad.ID)"),
                  QStringLiteral("Where "), ordem);
}

void TCns_NotaServico::AfterOpenDtSet()
{
    TBasePesquisaConsulta::AfterOpenDtSet();
    Formato(QStringLiteral("TOTAL_NOTA"), QStringLiteral("0.00"));
}

TCns_NotaServicoLote::TCns_NotaServicoLote(QObject *AOwner, TAbsDataBase *pBase) : TBasePesquisaConsulta(AOwner, pBase)
{
    ExibirCaptions(QStringLiteral("TIPO"), {QStringLiteral("Envio Ativa"), QStringLiteral("Retorno Ativa"),
                                            QStringLiteral("Envio Cancelada"), QStringLiteral("Retorno Cancelada")});
}

void TCns_NotaServicoLote::MontaFiltro(TSQLFiltro &f)
{
    IgualSe(f, QStringLiteral("NLI.FK_NOTA_SERVICO"), FLoteID);
}

QString TCns_NotaServicoLote::RetornaSQL()
{
    return Montar(QStringLiteral(" select\r NSL.ID,\r NSL.DATA_HORA_GERACAO,\r NSL.ARQUIVO_RETORNO,\r NLI.TIPO\r from "
                                 "NOTA_SERVICO_LOTE NSL\r inner join NOTA_SERVICO_LOTE_ITEM NLI on (NLI.FK_NOTA_SERVICO_LOTE    "
                                 "= NSL.ID)\r inner join NOTA_SERVICO   NFS on (NLI.FK_NOTA_SERVICO = NFS.ID)"),
                  QStringLiteral("Where "));
}
