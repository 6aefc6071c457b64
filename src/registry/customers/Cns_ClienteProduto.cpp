#include "registry/customers/Cns_ClienteProduto.h"

namespace {

const QString CR = QStringLiteral("\r");

const QString kSelect = QStringLiteral(
    "SELECT\r  CadGr.ID ID_GRUPO,\r  CadGr.DESCRICAO Grupo_empresa,\r  Cad.ID ID_EMPRESA,\r  Cad.RAZAO_SOCIAL,\r"
    "  Cad.FANTASIA,\r  Cad.CNPJ_CPF,\r  Cad.EMITE_NOTA,\r  ENDE.FONE,\r  ENDE.CELULAR,\r  ENDE.CIDADE,\r"
    "  coalesce((select first 1 Neg.OPERACAO from CADASTRO_NEGATIVACAO Neg where Neg.FK_CADASTRO = Cad.ID\r"
    "            order by Neg.DATA_HORA desc), 1) LKP_OPERACAO,\r"
    "  (select first 1 Neg.OPERACAO from CADASTRO_NEGATIVACAO Neg where Neg.FK_CADASTRO = Cad.ID\r"
    "   order by Neg.DATA_HORA desc) COD_NEGATIVACAO\r"
    "FROM CADASTRO Cad\rleft join cadastro_grupo CadGr on (CadGr.ID = cad.fk_cadastro_grupo)\r"
    "left join CADASTRO_ENDERECO ENDE on (ENDE.FK_CADASTRO = Cad.ID and ENDE.TIPO_ENDERECO = 0)\r"
    "left join uf_municipio_ibge ibge on (ibge.ID = ende.fk_uf_municipio_ibge)");

} // namespace

TCns_ClienteProduto::TCns_ClienteProduto(QObject *AOwner, TAbsDataBase *pBase) : TBasePesquisaConsulta(AOwner, pBase)
{
    FStatus = kSemCriterio;
    FEmiteNotaFiscal = kSemCriterio;
    Exibir(QStringLiteral("LKP_OPERACAO"), [](const QVariant &pValor, const TLinha &) {
        if (pValor.isNull() || !pValor.isValid())
            return QString();
        return pValor.toInt() == 0 ? QStringLiteral("SIM") : QStringLiteral("NAO");
    });
}

void TCns_ClienteProduto::LimpaFiltro()
{
    FRazaoTipo = Contem;
    FRazaoSocial.clear();
    FFantasia.clear();
    FCPFCNPJ.clear();
    FEndereco.clear();
    FComplemento.clear();
    FBairro.clear();
    Fuf.clear();
    FCidade.clear();
    FStatus = kSemCriterio;
    FCodigo = 0;
    FOrdem = CnsOrdem_Descricao;
    FDataAgendaIni = FDataAgendaFim = QDateTime();
    FEmpresa_Grupo = FNumero = FRegiao = FMicroRegiao = FSubRegiao = 0;
    FMensalidade = TpMslTodos;
    FProdutoGrupo = FProdutoSubGrupo = 0;
    FAutomacao = TpAutTodos;
}

QString TCns_ClienteProduto::RetornaSQL()
{
    QString sql = kSelect;
    if (FDataAgendaIni.isValid() || FDataAgendaFim.isValid())
        sql += CR + QStringLiteral("inner join CADASTRO_AGENDA CadAg  on (Cad.ID = CadAg.FK_CADASTRO) ");
    const QString filtro = RetornaFiltro();
    if (!filtro.trimmed().isEmpty())
        sql += CR + QStringLiteral("where ") + filtro;
    sql += CR + (FOrdem == CnsOrdem_ID ? QStringLiteral("order by Cad.ID") : QStringLiteral("order by Cad.RAZAO_SOCIAL"));
    return sql;
}

void TCns_ClienteProduto::MontaFiltro(TSQLFiltro &f)
{
    TextoLike(f, QStringLiteral("Cad.RAZAO_SOCIAL"), FRazaoSocial, FRazaoTipo);
    TextoLike(f, QStringLiteral("Cad.FANTASIA"), FFantasia, Contem);
    TextoLike(f, QStringLiteral("Cad.CNPJ_CPF"), FCPFCNPJ, Contem);
    if (FStatus == 1 || FStatus == 2)
        Ordinal(f, QStringLiteral("Cad.STATUS"), FStatus);
    IgualSe(f, QStringLiteral("Cad.ID"), FCodigo);
    Condicao(f, QStringLiteral("Cad.CHK_CLIENTE = 'S' "));
    if (FDataAgendaIni.isValid() && FDataAgendaFim.isValid())
        TPF_DataBase::FiltraDataHora(f, QStringLiteral("CadAg.DATA_HORA"), FDataAgendaIni, FDataAgendaFim);
    else if (FDataAgendaIni.isValid() || FDataAgendaFim.isValid())
        TPF_DataBase::FiltraDataHora(f, QStringLiteral("CadAg.DATA_HORA"),
                                     FDataAgendaIni.isValid() ? FDataAgendaIni : FDataAgendaFim, Igual);
    IgualSe(f, QStringLiteral("Cadgr.id"), FEmpresa_Grupo);
    TextoLike(f, QStringLiteral("ende.logradouro"), FEndereco, Contem);
    IgualSe(f, QStringLiteral("ende.numero"), FNumero);
    TextoLike(f, QStringLiteral("ende.complemento"), FComplemento, Contem);
    TextoLike(f, QStringLiteral("ende.bairro"), FBairro, Contem);
    TextoIgual(f, QStringLiteral("ENDE.UF"), Fuf);
    TextoLike(f, QStringLiteral("ENDE.CIDADE"), FCidade, Contem);
    IgualSe(f, QStringLiteral("cad.FK_REGIAO_MACRO"), FRegiao);
    IgualSe(f, QStringLiteral("cad.FK_REGIAO_MICRO"), FMicroRegiao);
    IgualSe(f, QStringLiteral("cad.FK_REGIAO_SUB"), FSubRegiao);
    Condicao(f, QStringLiteral("CHK_COMERCIAL_VELMO = 'N'"));
    Condicao(f, QStringLiteral("CHK_COMERCIAL_REVENDA = 'N'"));

    if (FMensalidade == TpMslSimUtiliza || FMensalidade == TpMslNaoUtiliza) {
        QStringList servicos;
        for (const QVariant &s : FServico)
            servicos << f.Parametro(s.toInt());
        Condicao(f, (FMensalidade == TpMslSimUtiliza ? QStringLiteral(" exists(") : QStringLiteral(" not exists("))
                        + QStringLiteral("select cdt.id from cadastro cdt") + CR
                        + QStringLiteral(" inner join cadastro_mensalidade msl on (msl.fk_cadastro = cdt.id and msl.status = 0 "
                                         "and msl.fk_servico in (")
                        + servicos.join(QLatin1Char(',')) + QStringLiteral(") ) ") + CR
                        + QStringLiteral(" where cdt.id = cad.id ) "));
    }
    if (FEmiteNotaFiscal == tSim)
        Condicao(f, QStringLiteral("CAD.EMITE_NOTA = 'S'"));
    else if (FEmiteNotaFiscal == tNao)
        Condicao(f, QStringLiteral("CAD.EMITE_NOTA = 'N'"));

    if (FAutomacao == TpAutSimUtiliza || FAutomacao == TpAutNaoUtiliza) {
        TSQLFiltro p = SubFiltro(f);
        IgualSe(p, QStringLiteral("sub.id"), FProdutoSubGrupo);
        IgualSe(p, QStringLiteral("sub.fk_produto_grupo"), FProdutoGrupo);
        const QString abre = FAutomacao == TpAutSimUtiliza ? QStringLiteral(" exists (") : QStringLiteral(" not exists (");
        Juntar(f, p,
               abre + QStringLiteral("select ped.id from pedido ped") + CR
                   + QStringLiteral(" inner join pedido_item itm on (ped.id = itm.fk_pedido)") + CR
                   + QStringLiteral(" inner join cadastro cdt on (ped.fk_cadastro = cdt.id and cdt.id = cad.id)") + CR
                   + QStringLiteral(" inner join produto pdt on (pdt.id = itm.fk_produto)") + CR
                   + QStringLiteral(" inner join produto_subgrupo sub on (sub.id = pdt.fk_produto_subgrupo and "),
               QStringLiteral(")") + CR + QStringLiteral(" where ped.status <> 3 )"));
    }
}
