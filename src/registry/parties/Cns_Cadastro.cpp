#include "registry/parties/Cns_Cadastro.h"

#include "common/DadosGerais.h"
#include "data/AbsQuery.h"
#include "platform/db/Field.h"
#include "registry/parties/CadastroCodigos.h"

namespace {

QString L(const char *p) { return QString::fromLatin1(p); }

bool definida(const QDate &d) { return d.isValid() && !d.isNull(); }
bool definida(const QDateTime &d) { return d.isValid() && !d.isNull(); }

// Phone columns of an address without their punctuation, for a digits-only
// comparison.
QString foneLimpo(const char *pColuna)
{
    return QStringLiteral("replace(replace(replace(replace(CE.%1, '(', ''), ')', ''), '-', ''), ' ', '')").arg(L(pColuna));
}

} // namespace

TCns_Cadastro::TCns_Cadastro(QObject *AOwner, TAbsDataBase *pBase) : TBasePesquisaPaginada(AOwner, pBase) {}

QStringList TCns_Cadastro::Palavras(const QStringList &pChaves)
{
    QStringList r;
    for (const QString &c : pChaves) {
        const QString p = c.trimmed();
        if (p.isEmpty() || p == QLatin1String(";") || p.compare(QLatin1String("OU"), Qt::CaseInsensitive) == 0)
            continue;
        r << p;
    }
    return r;
}

QString TCns_Cadastro::ColunaRelevancia(TSQLFiltro &pFiltro) const
{
    const QStringList palavras = Palavras(ChaveConsulta);
    if (palavras.isEmpty())
        return {};
    // Per word: the whole token, then the token's end, the bare word and
    // the token's start; the keys are kept in upper case.
    struct Termo {
        const char *Antes;
        const char *Depois;
        int PesoCadastro;
        int PesoEndereco;
    };
    static constexpr Termo kTermos[] = {{"|", "|", 3000, 300}, {"", "|", 3000, 75}, {"", "", 3000, 75}, {"|", "", 3000, 75}};
    QString cadastro;
    QString endereco;
    for (const QString &p : palavras) {
        const QString w = p.toUpper();
        for (const Termo &t : kTermos) {
            const QString marcador = pFiltro.Parametro(L(t.Antes) + w + L(t.Depois));
            const auto termo = [&](QString &pSoma, const char *pAlias, int pPeso) {
                pSoma += pSoma.isEmpty() ? QStringLiteral("(position(") : QStringLiteral("\r+(position(");
                pSoma += QStringLiteral("cast(%1 as varchar(200)) in %2.CHAVE_CONSULTA)*%3)")
                             .arg(marcador, L(pAlias), QString::number(pPeso));
            };
            termo(cadastro, "CAD", t.PesoCadastro);
            termo(endereco, "CADEND", t.PesoEndereco);
        }
    }
    return QStringLiteral("(coalesce(") + cadastro + QStringLiteral(", 0)+\rcoalesce(") + endereco
         + QStringLiteral(", 0))CONSULTA,");
}

QString TCns_Cadastro::RetornaSQL()
{
    FFiltro = TSQLFiltro{};
    QString sql = QStringLiteral("select ");
    const QString relevancia = ColunaRelevancia(FFiltro);
    sql += relevancia;
    sql += QStringLiteral(
        " Cad.*, CadEnd.FONE, CadEnd.CELULAR,\r"
        " coalesce((select first 1 Neg.OPERACAO from CADASTRO_NEGATIVACAO Neg where Neg.FK_CADASTRO = Cad.ID order by "
        "Neg.DATA_HORA desc), 1) LKP_OPERACAO,\r"
        " CadEnd.CIDADE, CadF.MATRICULA, CadF.CTPS, CadF.PIS, CadF.DATA_ADMISSAO\r"
        "from CADASTRO Cad\r"
        "left join CADASTRO_FUNCIONARIO CadF on (CadF.FK_CADASTRO = Cad.ID)\r"
        "left join CADASTRO_ENDERECO CadEnd on (CadEnd.FK_CADASTRO = Cad.ID and CadEnd.TIPO_ENDERECO = 0)");
    const QString filtro = RetornaFiltro();
    if (!filtro.isEmpty())
        sql += QStringLiteral("\rwhere ") + filtro;
    // The code breaks ties, so the pages of a search keep one order.
    if (!relevancia.isEmpty())
        sql += QStringLiteral("\rorder by 1 desc, Cad.ID");
    else if (Ordem == 0)
        sql += QStringLiteral("\rorder by Cad.RAZAO_SOCIAL, Cad.ID");
    else if (Ordem == 1)
        sql += QStringLiteral("\rorder by Cad.ID");
    return sql;
}

QString TCns_Cadastro::RetornaFiltro()
{
    // The text of the relevance column holds parameters already; the
    // conditions continue their numbering.
    TSQLFiltro condicoes;
    condicoes.Valores = FFiltro.Valores;
    MontaFiltro(condicoes);
    FFiltro.Valores = condicoes.Valores;
    return condicoes.Texto;
}

QString TCns_Cadastro::CondicaoPalavras(TSQLFiltro &pFiltro, const QStringList &pPalavras)
{
    QStringList porPalavra;
    for (const QString &w : pPalavras) {
        const QString p = w.toUpper();
        porPalavra << QStringLiteral("(( CAD.CHAVE_CONSULTA  containing %1) or \r( CAD.CHAVE_CONSULTA  containing %2) "
                                     "or \r( CAD.CHAVE_CONSULTA  containing %3) or \r( CAD.CHAVE_CONSULTA  "
                                     "containing %4))")
                          .arg(pFiltro.Parametro(QStringLiteral("|") + p + QStringLiteral("|")), pFiltro.Parametro(p + QStringLiteral("|")),
                               pFiltro.Parametro(p), pFiltro.Parametro(QStringLiteral("|") + p));
    }
    const QString cadastro = porPalavra.join(QStringLiteral("\r OR "));
    QString endereco = cadastro;
    endereco.replace(QStringLiteral("CAD."), QStringLiteral("CADEND."));
    return QStringLiteral("((") + cadastro + QStringLiteral(") or (") + endereco + QStringLiteral("))");
}

void TCns_Cadastro::MontaFiltro(TSQLFiltro &pFiltro)
{
    const auto cond = [&pFiltro](const QString &c) { TPF_DataBase::Filtro(pFiltro, c); };
    const auto param = [&pFiltro](const QVariant &v) { return pFiltro.Parametro(v); };
    const QStringList palavras = Palavras(ChaveConsulta);
    if (!palavras.isEmpty()) {
        cond(CondicaoPalavras(pFiltro, palavras));
        cond(QStringLiteral("Cad.STATUS_SISTEMAS = 1"));
    } else {
        if (ID != 0)
            cond(QStringLiteral("Cad.ID = ") + param(ID));
        if (!Razao.trimmed().isEmpty()) {
            QString padrao = Razao;
            switch (RazaoTipo) {
            case IgualA:
                break;
            case IniciaCom:
                padrao += QLatin1Char('%');
                break;
            case TerminaCom:
                padrao.prepend(QLatin1Char('%'));
                break;
            case Contem:
            default:
                padrao = QLatin1Char('%') + padrao + QLatin1Char('%');
                break;
            }
            cond(QStringLiteral("Cad.RAZAO_SOCIAL LIKE ") + param(padrao));
        }
        const auto contem = [&](const QString &pValor, const char *pColuna) {
            if (!pValor.trimmed().isEmpty())
                cond(L(pColuna) + QStringLiteral(" LIKE ") + param(QLatin1Char('%') + pValor + QLatin1Char('%')));
        };
        contem(Fantasia, "Cad.FANTASIA");
        contem(CNPJ_CPF, "Cad.CNPJ_CPF");
        contem(Cidade, "CadEnd.CIDADE");
        contem(Logradouro, "CadEnd.LOGRADOURO");
        if (RepresentanteID != 0)
            cond(QStringLiteral("Cad.FK_VENDEDOR = ") + param(RepresentanteID));
        if (!UF.trimmed().isEmpty())
            cond(QStringLiteral("CadEnd.UF LIKE ") + param(UF));
        if (definida(DataRevisaoIni) && definida(DataRevisaoFin))
            cond(QStringLiteral("Cast(Cad.DATA_HORA_REVISAO AS DATE) between %1 and %2")
                     .arg(param(DataRevisaoIni), param(DataRevisaoFin)));
        if (Status == 1 || Status == 2)
            cond(QStringLiteral("Cad.STATUS_SISTEMAS = %1").arg(Status));
        if (TipoSistema == 0 || TipoSistema == 1)
            cond(QStringLiteral("Cad.TIPO_SISTEMA = %1").arg(TipoSistema));
        if (EmiteNota == 0 || EmiteNota == 1)
            cond(EmiteNota == 0 ? QStringLiteral("Cad.EMITE_NOTA = 'S'") : QStringLiteral("Cad.EMITE_NOTA = 'N'"));
    }
    if (!Telefone.isEmpty()) {
        const QString padrao = param(QLatin1Char('%') + Telefone + QLatin1Char('%'));
        QStringList fones;
        for (const char *c : {"FONE", "FAX", "CELULAR", "FONE_OUTRO", "WHATSAPP"})
            fones << foneLimpo(c) + QStringLiteral(" LIKE ") + padrao;
        cond(QStringLiteral("exists(select 1 from CADASTRO_ENDERECO CE where CE.FK_CADASTRO = Cad.ID and (")
             + fones.join(QStringLiteral(" or ")) + QStringLiteral("))"));
    }
}

void TCns_Cadastro::AtribuirParametros(TAbsQuery &pQuery) { FFiltro.AtribuirParametros(pQuery); }

void TCns_Cadastro::LimpaFiltro()
{
    ID = 0;
    CNPJ_CPF.clear();
    Razao.clear();
    RazaoTipo = Contem;
    Fantasia.clear();
    Cidade.clear();
    Logradouro.clear();
    RepresentanteID = 0;
    Ordem = 0;
    Status = 255;
    EmiteNota = 255;
    UF.clear();
    TipoSistema = 255;
    DataRevisaoIni = {};
    DataRevisaoFin = {};
    ChaveConsulta.clear();
    FiltraGrupoVenda = false;
    Telefone.clear();
}

// ---------------------------------------------------------------------------

TCns_Cliente::TCns_Cliente(QObject *AOwner, TAbsDataBase *pBase) : TCns_Cadastro(AOwner, pBase) {}

QString TCns_Cliente::TextoOperacao(const QVariant &pValor)
{
    if (pValor.isNull() || !pValor.isValid())
        return {};
    return pValor.toInt() == 0 ? QStringLiteral("SIM") : QStringLiteral("NAO");
}

QString TCns_Cliente::RetornaSQL()
{
    FFiltro = TSQLFiltro{};
    QString sql = QStringLiteral(
        "select distinct Cad.*, CadEnd.FONE, CadEnd.CELULAR, CadEnd.CIDADE, CadEnd.UF,\r"
        " coalesce((select first 1 Neg.OPERACAO from CADASTRO_NEGATIVACAO Neg where Neg.FK_CADASTRO = Cad.ID order by "
        "Neg.DATA_HORA desc), 1) LKP_OPERACAO,\r"
        " (select first 1 Neg.OPERACAO from CADASTRO_NEGATIVACAO Neg where Neg.FK_CADASTRO = Cad.ID order by "
        "Neg.DATA_HORA desc) COD_NEGATIVACAO,\r"
        " case when exists(select 1 from CADASTRO_MENSALIDADE Men where Men.FK_CADASTRO = Cad.ID) then 'S' else 'N' end "
        "MENSALIDADE_CADASTRADA,\r"
        " case when Cad.TIPO_INFORMACAO = 0 then 0 else 1 end ORDENACAO,\r"
        " coalesce(CadEnd.TIPO, '') || ' ' || coalesce(CadEnd.LOGRADOURO, '') || ', ' || coalesce(CadEnd.NUMERO, '') ||\r"
        " case when CadEnd.COMPLEMENTO is not null then ', ' || CadEnd.COMPLEMENTO else '' end ||\r"
        " ' - ' || coalesce(CadEnd.BAIRRO, '') ENDERECO\r"
        "from CADASTRO Cad\r"
        "inner join CADASTRO_ENDERECO CadEnd on (CadEnd.FK_CADASTRO = Cad.ID and CadEnd.TIPO_ENDERECO = 0)");
    if (definida(FDataAgendaIni) || definida(FDataAgendaFim))
        sql += QStringLiteral("\rinner join CADASTRO_AGENDA CadAg on (CadAg.FK_CADASTRO = Cad.ID)");
    if (FEmpresa_Grupo != 0)
        sql += QStringLiteral("\rinner join CADASTRO_GRUPO CadG on (CadG.ID = Cad.FK_CADASTRO_GRUPO)");
    const QString filtro = RetornaFiltro();
    if (!filtro.isEmpty())
        sql += QStringLiteral("\rwhere ") + filtro;
    switch (OrdemCliente) {
    case 0:
        sql += QStringLiteral("\rorder by ORDENACAO, Cad.RAZAO_SOCIAL, Cad.ID");
        break;
    case 1:
        sql += QStringLiteral("\rorder by ORDENACAO, Cad.ID");
        break;
    case 2:
        sql += QStringLiteral("\rorder by ORDENACAO, Cad.FK_CADASTRO_GRUPO, Cad.ID");
        break;
    default:
        break;
    }
    return sql;
}

void TCns_Cliente::MontaFiltro(TSQLFiltro &pFiltro)
{
    const auto cond = [&pFiltro](const QString &c) { TPF_DataBase::Filtro(pFiltro, c); };
    const auto param = [&pFiltro](const QVariant &v) { return pFiltro.Parametro(v); };
    // The party filter must not add its own document condition.
    const QString documento = CNPJ_CPF;
    CNPJ_CPF.clear();
    TCns_Cadastro::MontaFiltro(pFiltro);
    CNPJ_CPF = documento;
    if (!documento.trimmed().isEmpty())
        cond(QStringLiteral("cad.CNPJ_CPF LIKE ") + param(QLatin1Char('%') + documento.trimmed() + QLatin1Char('%')));
    cond(QStringLiteral("Cad.CHK_CLIENTE = 'S' or Cad.CHK_EMPRESA = 'S'"));
    if (definida(FDataAgendaIni) && definida(FDataAgendaFim))
        cond(QStringLiteral("CadAg.DATA_HORA between %1 and %2").arg(param(FDataAgendaIni), param(FDataAgendaFim)));
    else if (definida(FDataAgendaIni) || definida(FDataAgendaFim))
        cond(QStringLiteral("CadAg.DATA_HORA = ") + param(definida(FDataAgendaIni) ? FDataAgendaIni : FDataAgendaFim));
    if (FEmpresa_Grupo != 0)
        cond(QStringLiteral("CADG.ID = ") + param(FEmpresa_Grupo));
    if (FDadosTecnicos == 0 || FDadosTecnicos == 1)
        cond(QStringLiteral("CAD.DADOS_TECNICOS = %1").arg(FDadosTecnicos));
    if (FTipoInformacao == 0 || FTipoInformacao == 1)
        cond(QStringLiteral("CAD.TIPO_INFORMACAO = %1").arg(FTipoInformacao));
    cond(QStringLiteral("Cad.CHK_SISTEMAS = 'S'"));
    if (FiltraGrupoVenda) {
        const int usuario = DadosGerais ? DadosGerais->UsuarioAtual().ID : 0;
        TSQLFiltro f;
        TPF_DataBase::Filtro(f, QStringLiteral("ID = ") + f.Parametro(usuario));
        const QStringList func = TPF_DataBase::GetArrayRegsInSQL(QStringLiteral("SYS_USUARIO"),
                                                                  QStringLiteral("coalesce(FK_FUNCIONARIO, 0)"), f, Transaction());
        const int funcionario = func.isEmpty() ? 0 : func.first().toInt();
        cond(QStringLiteral("EXISTS(select GrVenIt.ID from CADASTRO_GRUPO_VENDA_ITEM GrVenIt where GrVenIt.FK_CADASTRO = "
                            "Cad.ID and GrVenIt.TIPO=0 and\r GrVenIt.FK_CADASTRO_GRUPO_VENDA in (SELECT DISTINCT "
                            "GrVenIt2.FK_CADASTRO_GRUPO_VENDA from CADASTRO_GRUPO_VENDA_ITEM GrVenIt2 where "
                            "GrVenIt2.TIPO=1 and GrVenIt2.FK_CADASTRO=")
             + param(funcionario) + QStringLiteral("))"));
    }
}

void TCns_Cliente::LimpaFiltro()
{
    TCns_Cadastro::LimpaFiltro();
    FDataAgendaIni = {};
    FDataAgendaFim = {};
    FEmpresa_Grupo = 0;
    FDadosTecnicos = -1;
    FTipoInformacao = -1;
}

void TCns_Cliente::AfterOpenDtSet()
{
    TCns_Cadastro::AfterOpenDtSet();
    if (nx::db::Field *f = DtSet()->FindField(QStringLiteral("LKP_OPERACAO")))
        f->OnGetText = [](nx::db::Field *s, QString &t, bool) {
            t = TextoOperacao(s->IsNull() ? QVariant() : s->AsVariant());
        };
    if (nx::db::Field *f = DtSet()->FindField(QStringLiteral("SITE_APPROVED"))) {
        f->setAlignment(Qt::AlignCenter);
        TCadastroCodigos::Ligar(f);
    }
}
