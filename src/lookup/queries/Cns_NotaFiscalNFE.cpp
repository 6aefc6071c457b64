#include "lookup/queries/Cns_NotaFiscalNFE.h"

#include "common/Exceptions.h"
#include "common/TipoComumFiscal.h"
#include "common/TipoComumPedidoNota.h"
#include "data/AbsQuery.h"

namespace {

QStringList lista(std::initializer_list<const char16_t *> pTextos)
{
    QStringList l;
    for (const char16_t *t : pTextos)
        l << QString::fromUtf16(t);
    return l;
}

} // namespace

const QStringList CaptionNFEXmlTipo = lista({
    u"Emissão Própria - Normal",
    u"Emissão Própria - XML de Cancelamento",
    u"Emissão Própria - XML de Inutilização",
    u"Emissão de Terceiros - Normal",
    u"Emissão Própria - XML uso Denegado",
    u"Emissão Própria - XML Carta Correção",
    u"Emissão de Terceiros - XML de Cancelamento",
    u"Emissão de Terceiros - XML Carta Correção",
    u"Emissão Própria - Manifestação Destinatário - Ciência Operação",
    u"Emissão Própria - Manifestação Destinatário - Operação Confirmada",
    u"Emissão Própria - Manifestação Destinatário - Operação Desconhecida",
    u"Emissão Própria - Manifestação Destinatário - Operação não Realizada",
    u"Emissão Própria - SAT CF-e",
    u"Emissão Própria - SAT CF-e Cancelamento",
    u"Emissão Própria - NFC-e",
    u"Emissão Própria - NFC-e Cancelamento",
    u"Emissão Própria - NFC-e de Inutilização",
    u"Emissão Própria - NFC-e uso Denegado",
    u"Emissão de Terceiros - Manifestação Destinatário - Ciência Operação",
    u"Emissão de Terceiros - Manifestação Destinatário - Operação Confirmada",
    u"Emissão de Terceiros - Manifestação Destinatário - Operação Desconhecida",
    u"Emissão de Terceiros - Manifestação Destinatário - Operação não Realizada",
    u"Emissão Própria - XML Comprovante de Entrega",
    u"Emissão Própria - XML Comprovante de Entrega - Cancelamento",
    u"Emissão Própria - XML Comprovante de Entrega",
    u"Emissão Própria - XML Comprovante de Entrega - Cancelamento",
});

const QStringList CaptionNotaFiscaNsuTipoDocumento = lista({
    u"Resumo NFE", u"Cancelamento", u"CCE", u"Manif. Dest. Confirmacao", u"Manif. Dest. Ciencia",
    u"Manif. Dest. Desconhecimento", u"Manif. Dest. OperNaoRealizada", u"Encerramento", u"EPEC", u"Inclusao Condutor",
    u"Multi Modal", u"Registro Passagem", u"Registro Passagem BRId", u"EPEC NFe", u"Nota Fiscal Completa", u"CT-e",
    u"Registro Passagem Cancelado", u"Registro Passagem RFID", u"CT-e Cancelada", u"MDF-e Cancelado", u"Vistoria Suframa",
    u"Ped. de Prorrogação 1. prazo", u"Ped. de Prorrogação 2. prazo", u"Canc. de Ped. de Prorrogação 1. prazo",
    u"Canc. de ped. de Prorrogação 2. prazo", u"Resposta ao Ped. de Prorrogação 1. prazo",
    u"Resposta ao Ped. de Prorrogação 2. prazo", u"Resposta ao Canc. de Prorrogação 1. prazo",
    u"Resposta ao Canc. de Prorrogação 2. prazo", u"Passagem NFe", u"Conf. Internalizacao", u"CT-e Autorizado",
    u"MDF-e Autorizado", u"Prest. Desacordo", u"GTV", u"MDF-e Autorizado 2", u"Não Embarque", u"MDF-e Cancelado 2",
    u"MDF-e Autorizado Com CT-e", u"Reg. Pas. Nfe Pro. MDF-e", u"Reg. Pas. Nfe Pro. MDF-e CT-e",
    u"Reg. Pas. Aut. MDF-e Com CT-e", u"Cancelamento MDFe Autorizado Com CT-e", u"Averbação Exportação",
    u"Aut. CT-e Complementar", u"Cancelamento CT-e Complementar", u"CT-e Substituição", u"CT-e Anulação",
    u"Liberação EPEC", u"Liberacao Prazo Cancelamento", u"Autorizado Redespacho", u"Autorizado Redesp Intermed",
    u"Autorizado Subcontratação", u"Autorizado Serv Multimodal", u"Não Mapeado", u"Cancelamento Substituto",
    u"Alteração Poltrona", u"Comprovante Entrega", u"Cancelamento Comprovante Entrega", u"Inclusão DFe",
    u"Autorizado Substituição", u"Autorizado Ajuste", u"Liberação Prazo Cancelado", u"Pagamento Operação",
    u"Excesso Bagagem", u"Encerramento Fisco", u"Comprovante Entrega NFe", u"Cancelamento Comprovante Entrega NFe",
    u"Ator Interessado NFe", u"Comprovante Entrega CTe", u"Cancelamento Comprovante Entrega CTe", u"Confirma Serv MDFe",
    u"Alteração Pagto Serv MDFe", u"Cancelamento Prest Desacordo", u"Insucesso Entrega CTe",
    u"Cancelamento Insucesso Entrega CTe", u"Insucesso Entrega NFe", u"Cancelamento Insucesso Entrega NFe",
    u"Conciliação Financeira", u"Cancelamento Conciliação Financeira", u"Registro Passagem MDFe",
});

const QStringList CaptionNFEManifestacaoDestinatario = lista({
    u"Sem Manifestação", u"Ciência da Operação", u"Confirmação da Operação", u"Desconhecimento da Operação",
    u"Operação Não Realizada", u"Tipo Doc. não possui Manifestação",
});

namespace {
const QStringList kStatusComprovante = lista({u"Aguardando", u"Enviado", u"Cancelado"});
}

// ---- TCns_NotaFiscalNFE

TCns_NotaFiscalNFE::TCns_NotaFiscalNFE(QObject *AOwner, TAbsDataBase *pBase) : TBasePesquisaConsulta(AOwner, pBase)
{
    ExibirCaptions(QStringLiteral("XML_TIPO"), CaptionNFEXmlTipo, 0, Qt::AlignLeft | Qt::AlignVCenter);
    ExibirCaptions(QStringLiteral("AMBIENTE"), lista({u"Produção", u"Homologação"}), 0, Qt::AlignLeft | Qt::AlignVCenter);
}

void TCns_NotaFiscalNFE::LimpaFiltro()
{
    FId = FNotaFiscalId = FNotaFiscalCorrecaoId = 0;
    FCancelada = FNaoCancelada = FCartaCorrecao = FDesativaFiltrosTipo = false;
}

void TCns_NotaFiscalNFE::MontaFiltro(TSQLFiltro &f)
{
    IgualSe(f, QStringLiteral("NtNfe.ID"), FId);
    IgualSe(f, QStringLiteral("NtNfe.FK_NOTA_FISCAL"), FNotaFiscalId);
    IgualSe(f, QStringLiteral("NtNfe.FK_NOTA_FISCAL_CORRECAO"), FNotaFiscalCorrecaoId);
    if (FDesativaFiltrosTipo)
        return;
    if (FCancelada)
        Ordinal(f, QStringLiteral("NtNfe.XML_TIPO"), 1);
    if (FNaoCancelada)
        Ordinal(f, QStringLiteral("NtNfe.XML_TIPO"), 1, QStringLiteral(" <> "));
    Ordinal(f, QStringLiteral("NtNfe.XML_TIPO"), 5, FCartaCorrecao ? QStringLiteral(" = ") : QStringLiteral(" <> "));
}

QString TCns_NotaFiscalNFE::RetornaSQL()
{
    const QString filtro = RetornaFiltro();
    return QStringLiteral("select\r NtNfe.*\rfrom NOTA_FISCAL_NFE NtNfe\r")
           + (filtro.isEmpty() ? QString() : QStringLiteral("where ") + filtro) + QStringLiteral("\rorder by NtNfe.ID");
}

void TCns_NotaFiscalNFE::AfterOpenDtSet()
{
    TBasePesquisaConsulta::AfterOpenDtSet();
    Query()->FetchAll();
    Query()->First();
}

void TCns_NotaFiscalNFEManDest::LimpaFiltro()
{
    TCns_NotaFiscalNFE::LimpaFiltro();
    FNotaFiscalNSU = 0;
}

void TCns_NotaFiscalNFEManDest::MontaFiltro(TSQLFiltro &f)
{
    TCns_NotaFiscalNFE::MontaFiltro(f);
    IgualSe(f, QStringLiteral("NtNfe.FK_NOTA_FISCAL_NSU_MAN_DEST"), FNotaFiscalNSU);
    Condicao(f, QStringLiteral("NtNfe.XML_TIPO in (8,9,10,11)"));
}

// ---- TCns_NotaFiscalNsu

TCns_NotaFiscalNsu::TCns_NotaFiscalNsu(QObject *AOwner, TAbsDataBase *pBase) : TBasePesquisaConsulta(AOwner, pBase)
{
    ExibirCaptions(QStringLiteral("TIPO_DOCUMENTO"), CaptionNotaFiscaNsuTipoDocumento);
    ExibirCaptions(QStringLiteral("MANIFESTACAO_DESTINATARIO"), CaptionNFEManifestacaoDestinatario);
    ExibirCaptions(QStringLiteral("TIPO_NFE"), lista({u"Entrada", u"Saida", u"Evento"}));
    ExibirCaptions(QStringLiteral("STATUS"), CaptionNotaFiscalStatus);
}

void TCns_NotaFiscalNsu::LimpaFiltro()
{
    FID = FDiferenteDeID = FEmpresaID = FNroNota = FFornecedorEmissor = 0;
    FDataIni = FDataFim = QDateTime();
    FTipoDocumento = FManifestacao = FSitSistema = FNsuTipo = FFiltroChaveXML = kSemCriterio;
    FChaveXML.clear();
}

void TCns_NotaFiscalNsu::MontaFiltro(TSQLFiltro &f)
{
    if (FEmpresaID == 0)
        throw TExceptionValidacao(QStringLiteral("Por favor digite a Empresa"));
    Compara(f, QStringLiteral("NSU.FK_EMPRESA"), FEmpresaID);
    IgualSe(f, QStringLiteral("NSU.ID"), FID);
    if (FDiferenteDeID != 0)
        Compara(f, QStringLiteral("NSU.ID"), FDiferenteDeID, QStringLiteral(" <> "));
    TextoLike(f, QStringLiteral("NSU.XML_CHAVE"), FChaveXML,
              FFiltroChaveXML == kSemCriterio ? IgualA : TStringFiltro(FFiltroChaveXML));
    if (FDataIni.isValid() && FDataFim.isValid())
        Entre(f, QStringLiteral("Cast (NSU.DATA_EMISSAO as Date)"), FDataIni.date(), FDataFim.date());
    if (FTipoDocumento != kSemCriterio)
        Ordinal(f, QStringLiteral("NSU.TIPO_DOCUMENTO"), FTipoDocumento);
    if (FManifestacao != kSemCriterio)
        Ordinal(f, QStringLiteral("NSU.MANIFESTACAO_DESTINATARIO"), FManifestacao);
    if (FSitSistema == NsuCad_Nao)
        Condicao(f, QStringLiteral("( (Nsu.FK_NOTA_FISCAL is null) or  (Nsu.FK_NOTA_FISCAL_NFE_REF_NSU is null) ) "));
    else if (FSitSistema == NsuCad_Sim)
        Condicao(f, QStringLiteral("( not(Nsu.FK_NOTA_FISCAL is null) and  not(Nsu.FK_NOTA_FISCAL_NFE_REF_NSU is null) ) "));
    if (FNsuTipo == NsuTp_Notas) {
        Condicao(f, QStringLiteral("Nsu.TIPO_DOCUMENTO in (0)"));
    } else if (FNsuTipo == NsuTp_Enventos) {
        Ordinal(f, QStringLiteral("Nsu.TIPO_DOCUMENTO"), 0, QStringLiteral(" <> "));
        Ordinal(f, QStringLiteral("Nsu.TIPO_DOCUMENTO"), 14, QStringLiteral(" <> "));
    } else if (FNsuTipo == NsuTp_Outros) {
        Condicao(f, QStringLiteral("Nsu.TIPO_DOCUMENTO in (14)"));
    }
    IgualSe(f, QStringLiteral("cast( substring(NSU.XML_CHAVE from 26 for 9) as integer)"), FNroNota);
    IgualSe(f, QStringLiteral("NSU.FK_CADASTRO_EMITENTE"), FFornecedorEmissor);
}

QString TCns_NotaFiscalNsu::RetornaSQL()
{
    return Montar(QStringLiteral(
                      "Select\rNsu.* ,\r(Case When ( (Nsu.FK_NOTA_FISCAL is null) or  (Nsu.FK_NOTA_FISCAL_NFE_REF_NSU is null) "
                      ")  Then 'NÃO CAD.' else 'CAD.' end)SIT_SISTEMA,\r(Case When Nsu.XML_CHAVE  is null Then '' else "
                      "substring(Nsu.XML_CHAVE from 26 for 9)  end)NRO_NOTA,\r(Case When Nsu.XML_CHAVE  is null Then '' else "
                      "substring(Nsu.XML_CHAVE from 23 for 3)  end)SERIE_NOTA,\r(EMP.FANTASIA)LKP_EMPRESA\rfrom "
                      "NOTA_FISCAL_NSU NSU\rinner join CADASTRO EMP on (EMP.ID = NSU.FK_EMPRESA)"),
                  QStringLiteral("Where "), QStringLiteral("Order by NSU.DATA_EMISSAO;"));
}

// ---- TCns_NotaFiscalCorrecao

TCns_NotaFiscalCorrecao::TCns_NotaFiscalCorrecao(QObject *AOwner, TAbsDataBase *pBase)
    : TBasePesquisaConsulta(AOwner, pBase)
{
    ExibirCaptions(QStringLiteral("STATUS"), lista({u"Aguardando", u"Enviada"}));
}

void TCns_NotaFiscalCorrecao::LimpaFiltro()
{
    FID = FNotaID = FEmpresaID = FClienteID = FNroNota = 0;
    FDataIni = FDataFim = QDate();
    FCorrecao.clear();
}

void TCns_NotaFiscalCorrecao::MontaFiltro(TSQLFiltro &f)
{
    IgualSe(f, QStringLiteral("Emp.ID"), FEmpresaID);
    IgualSe(f, QStringLiteral("Cad.ID"), FClienteID);
    IgualSe(f, QStringLiteral("NT.NRO_NOTA"), FNroNota);
    TextoLike(f, QStringLiteral("NtC.CORRECAO"), FCorrecao.toUpper(), Contem);
    Entre(f, QStringLiteral("cast(ntc.DATA_HORA as Date)"), FDataIni, FDataFim);
    IgualSe(f, QStringLiteral("NtC.FK_NOTA_FISCAL"), FNotaID);
    IgualSe(f, QStringLiteral("NtC.ID"), FID);
}

QString TCns_NotaFiscalCorrecao::RetornaSQL()
{
    return Montar(QStringLiteral("select NtC.*,\rcast(substring(NtC.CORRECAO from 1 for 300)as varchar(300))LKP_CORRECAO,\r"
                                 "(Emp.ID)EMP_ID,\r(Emp.FANTASIA)EMP_NOME,\r(Cad.ID)CLI_ID,\r(Cad.RAZAO_SOCIAL)CLI_NOME,\r"
                                 "NT.NRO_NOTA\rfrom NOTA_FISCAL_CORRECAO NtC\rinner join NOTA_FISCAL Nt on (Ntc.FK_NOTA_FISCAL "
                                 "= Nt.ID)\rinner join CADASTRO Emp on (Nt.FK_EMPRESA = EMP.ID)\rinner join CADASTRO CAD on "
                                 "(NT.FK_CADASTRO = CAD.ID)"),
                  QStringLiteral("where "), QStringLiteral("Order By NTC.DATA_HORA Desc"));
}

// ---- TCns_NotaFiscalCartaCorrecao

void TCns_NotaFiscalCartaCorrecao::LimpaFiltro()
{
    FNotaID = FEmpresaID = FClienteID = 0;
}

void TCns_NotaFiscalCartaCorrecao::MontaFiltro(TSQLFiltro &f)
{
    IgualSe(f, QStringLiteral("Emp.ID"), FEmpresaID);
    IgualSe(f, QStringLiteral("Cad.ID"), FClienteID);
    IgualSe(f, QStringLiteral("NtC.FK_NOTA_FISCAL"), FNotaID);
}

QString TCns_NotaFiscalCartaCorrecao::RetornaSQL()
{
    // The same conditions, with the same parameters, on both halves.
    const QString filtro = RetornaFiltro();
    QString sql = QStringLiteral(
        "select distinct \r(Ntc.ID)ID,\r(Ntc.DATA_HORA)DATA_HORA,\r(NtC.NUMERO_SEQUENCIAL)SEQUENCIA,\r"
        "cast(substring(NtC.CORRECAO from 1 for 300)as varchar(300))LKP_CORRECAO,\r(Emp.ID)EMP_ID,\r(Emp.FANTASIA)EMP_NOME,\r"
        "(Cad.ID)CLI_ID,\r(Cad.RAZAO_SOCIAL)CLI_NOME,\rNT.NRO_NOTA\rfrom NOTA_FISCAL_CORRECAO NtC\rinner join NOTA_FISCAL Nt "
        "on (Ntc.FK_NOTA_FISCAL = Nt.ID)\rinner join CADASTRO Emp on (Nt.FK_EMPRESA = EMP.ID)\rinner join CADASTRO CAD on "
        "(NT.FK_CADASTRO = CAD.ID)");
    if (!filtro.isEmpty())
        sql += QStringLiteral("\rwhere ") + filtro;
    sql += QStringLiteral(
        "\r union \r     Select distinct\r     (0)ID,\r     (Ntc.DATA_EMISSAO)DATA_HORA,\r     (Ntc.EVENTO_SEQUENCIA)SEQUENCIA,\r"
        "     (Ntc.EVENTO_CORRECAO)LKP_CORRECAO,\r     (Ntc.FK_EMPRESA)EMP_ID,\r     (Emp.FANTASIA)EMP_NOME,\r     "
        "(Cad.ID)CLI_ID,\r     (Cad.RAZAO_SOCIAL)CLI_NOME,\r      NT.NRO_NOTA\r from NOTA_FISCAL_NSU Ntc\r inner join "
        "CADASTRO Emp on (Emp.ID = Ntc.FK_EMPRESA)\r inner join NOTA_FISCAL Nt on (Nt.ID = Ntc.FK_NOTA_FISCAL)\r left join "
        "CADASTRO CAD on (CAD.ID = Ntc.FK_CADASTRO_EMITENTE)\r Where Ntc.TIPO_DOCUMENTO =2");
    if (!filtro.isEmpty())
        sql += QStringLiteral("\rand  ") + filtro;
    return sql + QStringLiteral("\rOrder By 2 Desc");
}

// ---- TCns_NfeComprovanteEntrega

TCns_NfeComprovanteEntrega::TCns_NfeComprovanteEntrega(QObject *AOwner, TAbsDataBase *pBase)
    : TBasePesquisaConsulta(AOwner, pBase)
{
    ExibirCaptions(QStringLiteral("EVENTO_TIPO"), lista({u"Comprovante Entrega da NF-e", u"Insucesso na Entrega da NF-e"}));
    ExibirCaptions(QStringLiteral("COMPROVANTE_STATUS"), kStatusComprovante);
}

void TCns_NfeComprovanteEntrega::LimpaFiltro()
{
    FNotaID = FEmpresa = FCliente = FNroNota = 0;
    FDataIni = FDataFin = QDate();
    FDataTipo = FStatus = kSemCriterio;
}

void TCns_NfeComprovanteEntrega::MontaFiltro(TSQLFiltro &f)
{
    Ordinal(f, QStringLiteral("NF.STATUS"), NtSt_Impresso);
    Ordinal(f, QStringLiteral("NF.MODELO_DOC_FISCAL"), NFMod_Nota_Fiscal_Eletronica);
    IgualSe(f, QStringLiteral("NF.ID"), FNotaID);
    IgualSe(f, QStringLiteral("EMP.ID"), FEmpresa);
    IgualSe(f, QStringLiteral("CLI.ID"), FCliente);
    IgualSe(f, QStringLiteral("NF.NRO_NOTA"), FNroNota);
    if (FDataTipo == TCnsDtTp_DataEmissao)
        Entre(f, QStringLiteral("CAST(NF.DATA_HORA_EMISSAO AS DATE)"), FDataIni, FDataFin, true);
}

QString TCns_NfeComprovanteEntrega::RetornaSQL()
{
    QString sql = Montar(
        QStringLiteral(
            "SELECT Distinct\r  NF.ID                AS NOTA_ID,\r  NF.NRO_NOTA          AS NOTA_NUMERO,\r  "
            "NF.DATA_HORA_EMISSAO AS NOTA_EMISSAO,\r  NF.TOTAL_NOTA        AS NOTA_TOTAL,\r  CLI.ID               AS "
            "CLIENTE_ID,\r  CLI.FANTASIA         AS CLIENTE_NOME,\r  EMP.ID               AS EMPRESA_ID,\r  EMP.FANTASIA      "
            "   AS EMPRESA_NOME,\r  COMP.EVENTO_TIPO     AS EVENTO_TIPO,\r  MAX(COMP.ID)         AS COMPROVANTE_ID,\r  (  "
            "SELECT FIRST 1 COMPs.STATUS\r     FROM NOTA_FISCAL_COMP_ENT COMPs\r     WHERE COMPs.ID = MAX(COMP.ID)) AS "
            "COMPROVANTE_STATUS \rFROM NOTA_FISCAL                NF\rINNER JOIN CADASTRO             EMP  ON (EMP.ID        "
            "      = NF  .FK_EMPRESA)\rINNER JOIN CADASTRO             CLI  ON (CLI.ID              = NF  .FK_CADASTRO)\r"
            "inner join NOTA_FISCAL_COMP_ENT COMP ON (COMP.FK_NOTA_FISCAL = NF  .ID)"),
        QStringLiteral("where "), QStringLiteral("group by 1,2,3,4,5,6,7,8,9"));
    TSQLFiltro having = SubFiltro(FiltroAtual());
    if (FStatus != kSemCriterio)
        Ordinal(having, QStringLiteral("(SELECT FIRST 1 COMPs.STATUS\r       FROM NOTA_FISCAL_COMP_ENT COMPs\r       WHERE "
                                       "COMPs.ID = MAX(COMP.ID))"),
                FStatus);
    if (FDataTipo == TCnsDtTp_DataEntrega && DataDefinida(FDataIni) && DataDefinida(FDataFin) && FDataIni <= FDataFin) {
        const QString ini = having.Parametro(FDataIni);
        const QString fim = having.Parametro(FDataFin);
        Condicao(having, QStringLiteral("Exists(  SELECT FIRST 1 COMPS.id\r         FROM NOTA_FISCAL_COMP_ENT COMPs \r       "
                                        "  WHERE COMPs.ID = MAX(COMP.ID) and CAST(COMPS.DATA_HORA AS DATE) BETWEEN\r        "
                                        "         ")
                             + ini + QStringLiteral(" AND ") + fim + QLatin1Char(')'));
    }
    FiltroAtual().Valores = having.Valores;
    if (!having.Texto.isEmpty())
        sql += QStringLiteral("\rhaving ") + having.Texto;
    return sql + QStringLiteral("\rorder by NF.ID DESC");
}

// ---- TCns_NfeComprovanteEntregaHistorico

TCns_NfeComprovanteEntregaHistorico::TCns_NfeComprovanteEntregaHistorico(QObject *AOwner, TAbsDataBase *pBase)
    : TBasePesquisaConsulta(AOwner, pBase)
{
    Exibir(QStringLiteral("STATUS"),
           [](const QVariant &pValor, const TLinha &) { return kStatusComprovante.value(pValor.toInt()); });
}

void TCns_NfeComprovanteEntregaHistorico::LimpaFiltro()
{
    // The event type stays: the screen sets it once.
    FNotaID = 0;
}

void TCns_NfeComprovanteEntregaHistorico::MontaFiltro(TSQLFiltro &f)
{
    IgualSe(f, QStringLiteral("NF.ID"), FNotaID);
    Ordinal(f, QStringLiteral("NCE.EVENTO_TIPO"), FEventoTipo);
}

QString TCns_NfeComprovanteEntregaHistorico::RetornaSQL()
{
    return Montar(QStringLiteral("SELECT\r  NCE.*\rFROM NOTA_FISCAL_COMP_ENT NCE\rINNER JOIN NOTA_FISCAL NF   ON (NF .ID = "
                                 "NCE.FK_NOTA_FISCAL)\rINNER JOIN CADASTRO    EMP  ON (EMP.ID = NF .FK_EMPRESA)\rINNER JOIN "
                                 "CADASTRO    CLI  ON (CLI.ID = NF .FK_CADASTRO)"),
                  QStringLiteral("where "), QStringLiteral("order by NCE.ID DESC"));
}
