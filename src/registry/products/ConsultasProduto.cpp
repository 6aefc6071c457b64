#include "registry/products/ConsultasProduto.h"

#include "common/Exceptions.h"

#include <QDate>

#include <array>

namespace {

struct TLinhaConsulta {
    const char *Nome;
    TConsultaDeclarada (*Montar)();
};

TConsultaColuna coluna(const char *pCaption, const char *pCampo, int pLargura)
{
    return {QString::fromUtf8(pCaption), QLatin1String(pCampo), pLargura};
}

TConsultaFiltro filtro(const char *pCaption, const char *pCampo, const char *pSQL, TFiltroTipo pTipo = TpFltr_Texto)
{
    return {QString::fromUtf8(pCaption), QLatin1String(pCampo), QLatin1String(pSQL), pTipo};
}

TConsultaDeclarada base(const char *pSelect, const char *pOrdem, const char *pResultado, const char *pCaption)
{
    TConsultaDeclarada d;
    d.Definicao.SQLSelect = QLatin1String(pSelect);
    d.Definicao.SQLOrdem = QLatin1String(pOrdem);
    d.Definicao.FieldResult = QLatin1String(pResultado);
    d.Definicao.FormCaption = QString::fromUtf8(pCaption);
    return d;
}

// Rate tables looked up by code and description alike (ICMS, FCP).
TConsultaDeclarada codigoDescricao(const char *pSelect, const char *pCaption)
{
    auto d = base(pSelect, "DESCRICAO", "ID", pCaption);
    d.Colunas = {coluna("Código", "ID", 53), coluna("Descrição", "DESCRICAO", 350)};
    d.Filtros = {filtro("Descrição", "DESCRICAO", "DESCRICAO"), filtro("Código", "ID", "ID", TpFltr_Inteiro)};
    d.ConsultaAutomatico = true;
    return d;
}

const std::array<TLinhaConsulta, 13> &tabela()
{
    static const std::array<TLinhaConsulta, 13> t{{
        {"TPF_ConsultaComum.ClassificacaoFiscalResultClass",
         [] {
             auto d = base("select ClsFsc.ID, ClsFsc.CODIGO, ClsFsc.CLASSIFICACAO, "
                           "cast(substring(ClsFsc.DESCRICAO from 1 for 1000) as varchar(1000)) Descricao_String "
                           "from CLASSIFICACAO_FISCAL ClsFsc",
                           "ClsFsc.CLASSIFICACAO ", "CLASSIFICACAO", "Consulta de Classificação Fiscal");
             d.Definicao.SQLFiltro = QStringLiteral("(char_length(ClsFsc.CLASSIFICACAO) = 8) and ( ClsFsc.STATUS = 0 )");
             d.Definicao.Tabela = QStringLiteral("CLASSIFICACAO_FISCAL");
             d.Colunas = {coluna("Código", "CODIGO", 53), coluna("Classificação", "CLASSIFICACAO", 260),
                          coluna("Descrição", "Descricao_String", 1000)};
             d.Filtros = {filtro("Classificação", "CLASSIFICACAO", "ClsFsc.CLASSIFICACAO"),
                          filtro("Código", "CODIGO", "ClsFsc.CODIGO", TpFltr_Inteiro),
                          filtro("Descrição", "DESCRICAO", "ClsFsc.DESCRICAO")};
             return d;
         }},
        {"TPF_Consulta.ClassificacaoFiscalIpi",
         [] {
             auto d = base("select ID, DESCRICAO, CST_IPI_SAIDA, PERCENTUAL_IPI from CLASSIFICACAO_FISCAL_IPI", "", "ID",
                           "Consulta de IPIs da Classificação Fiscal");
             d.Colunas = {coluna("Descrição", "DESCRICAO", 260), coluna("IPI Saída", "CST_IPI_SAIDA", 150),
                          coluna("Percentual IPI", "PERCENTUAL_IPI", 200)};
             d.ConsultaAutomatico = true;
             return d;
         }},
        {"TPF_ConsultaComum.ClassificacaoFiscalSemSimilarNasc",
         [] {
             auto d = base("select ID, Cast(SUBSTRING(DESCRICAO FROM 1 FOR 500)as varchar(500))Descricao "
                           "from CLASSIFICACAO_SEM_SIMILAR",
                           "DESCRICAO", "ID", "Exceções - Precisione ESC caso não se enquadre");
             d.Definicao.Tabela = QStringLiteral("CLASSIFICACAO_SEM_SIMILAR");
             d.Colunas = {coluna("Descrição", "Descricao", 500)};
             d.ConsultaAutomatico = true;
             return d;
         }},
        {"TPF_Consulta.CEST",
         [] {
             auto d = base("select distinct C.ID, C.CODIGO, cast(substring(C.DESCRICAO from 1 for 500) as varchar(500)) "
                           "DESCRICAO from CEST C left join CLASSIFICACAO_FISCAL_CEST CFC on (CFC.FK_CEST = C.ID)",
                           "C.CODIGO", "CODIGO", "Consulta de CEST");
             d.Colunas = {coluna("CEST", "CODIGO", 80), coluna("Descrição", "DESCRICAO", 500)};
             d.Filtros = {filtro("Descrição", "DESCRICAO", "C.DESCRICAO"), filtro("CEST", "CODIGO", "C.CODIGO")};
             d.ConsultaAutomatico = true;
             return d;
         }},
        {"TPF_Consulta.ICMS", [] { return codigoDescricao("select ID, DESCRICAO from ICMS", "Consulta de ICMS"); }},
        {"TPF_Consulta.FCP", [] { return codigoDescricao("select ID, DESCRICAO from FCP", "Consulta de FCP"); }},
        {"TPF_Consulta.ProdutoFiscalReducaoST",
         [] {
             auto d = base("select\r  RedSt.*\rfrom ICMS_RED_ST RedSt", "RedSt.ID", "ID", "Consulta de Redução ST");
             d.Colunas = {coluna("Código", "ID", 70), coluna("Nome", "NOME", 300)};
             d.ConsultaAutomatico = true;
             return d;
         }},
        {"TPF_Consulta.RTC_CST",
         [] {
             auto d = base("SELECT  r.CST, r.CST_DESCRICAO,  cast( SUBSTRING(list(r.CCLASSTRIB,' ,') FROM 1 FOR 100)as "
                           "varchar(100) )CCLASSTRIB FROM RTC_CLASSTRIB r",
                           "CST", "CST", "Consulta de CST de IBS/CBS");
             d.Definicao.SQLAgrupamento = QStringLiteral("1,2");
             d.Colunas = {coluna("CST", "CST", 60), coluna("Descrição", "CST_DESCRICAO", 300),
                          coluna("CCLASSTRIB", "CCLASSTRIB", 200)};
             d.Filtros = {filtro("Descrição", "DESCRICAO", "r.CST_DESCRICAO"), filtro("CST", "CST", "r.CST")};
             d.ConsultaAutomatico = true;
             return d;
         }},
        {"TPF_Consulta.RTC_cClassTrib",
         [] {
             auto d = base("SELECT  r.CCLASSTRIB, cast( SUBSTRING(CCLASSTRIB_DESCRICAO FROM 1 FOR 100)as varchar(100) ) "
                           "Descricao, cast( SUBSTRING(list(r.CST,' ,') FROM 1 FOR 100)as varchar(100) )CST FROM "
                           "RTC_CLASSTRIB r",
                           "CCLASSTRIB", "CCLASSTRIB", "Consulta de cClassTrib de IBS/CBS");
             d.Definicao.SQLAgrupamento = QStringLiteral("1,2");
             d.Colunas = {coluna("cClassTrib", "CCLASSTRIB", 60), coluna("Descrição", "Descricao", 300),
                          coluna("CST", "CST", 80)};
             d.Filtros = {filtro("Descrição", "DESCRICAO", "r.CCLASSTRIB_DESCRICAO"), filtro("CST", "CST", "r.CST")};
             d.ConsultaAutomatico = true;
             return d;
         }},
        {"TPF_Consulta.Operacao_ST",
         [] {
             auto d = base("Select Distinct OP.ID, OP.DESCRICAO from OPERACAO_ST OP "
                           "inner join BASE_LEGAL BL on (BL.FK_OPERACAO = OP.ID) "
                           "inner join BASE_LEGAL_DESCRICAO BLD on (BLD.FK_BASE_LEGAL = BL.ID) "
                           "inner join BASE_LEGAL_DESCRICAO_CF BLDCF on (BLDCF.FK_BASE_LEGAL_DESCRICAO = BLD.ID) "
                           "inner join CLASSIFICACAO_FISCAL CF on (CF.ID = BLDCF.FK_CLASSIFICACAO_FISCAL)",
                           "DESCRICAO", "ID", "Consulta de Operação");
             d.Definicao.SQLFiltro = QStringLiteral("(OP.ID > 0)");
             d.Colunas = {coluna("Código", "ID", 53), coluna("Descrição", "DESCRICAO", 350)};
             d.Filtros = {filtro("Descrição", "DESCRICAO", "OP.DESCRICAO"), filtro("Código", "ID", "OP.ID", TpFltr_Inteiro)};
             d.ConsultaAutomatico = true;
             return d;
         }},
        {"TPF_Consulta.ProdutoUnidade",
         [] {
             auto d = base("select ID, SIGLA, DESCRICAO from PRODUTO_UNIDADE", "SIGLA", "ID", "Consulta de Unidades");
             d.Colunas = {coluna("Código", "ID", 53), coluna("Sigla", "SIGLA", 80), coluna("Descrição", "DESCRICAO", 300)};
             d.Filtros = {filtro("Sigla", "SIGLA", "SIGLA"), filtro("Descrição", "DESCRICAO", "DESCRICAO")};
             d.ConsultaAutomatico = true;
             return d;
         }},
        {"TPF_Consulta.Produto",
         [] {
             auto d = base("select OP.ID, Max(CB.CODIGO_BARRA) CODIGO_BARRA, OP.REFERENCIA, OP.DESCRICAO, "
                           "PM.DESCRICAO MARCA from PRODUTO OP "
                           "left join PRODUTO_CODIGO_BARRA CB on (CB.FK_PRODUTO = OP.ID) "
                           "left join PRODUTO_MARCA PM on (PM.ID = OP.FK_PRODUTO_MARCA)",
                           "4", "ID", "Consulta de Produtos");
             d.Definicao.SQLFiltro = QStringLiteral("(coalesce(CB.COD_BAR_CAIXA, 'N') <> 'S') and OP.STATUS = 0");
             d.Definicao.SQLAgrupamento = QStringLiteral("1,3,4,5");
             d.Colunas = {coluna("Código", "ID", 50), coluna("Código de Barra", "CODIGO_BARRA", 100),
                          coluna("Referência", "REFERENCIA", 100), coluna("Descrição", "DESCRICAO", 450),
                          coluna("Marca", "MARCA", 200)};
             d.Filtros = {filtro("Referência", "REFERENCIA", "OP.REFERENCIA"), filtro("Descrição", "DESCRICAO", "OP.DESCRICAO"),
                          filtro("Código", "ID", "OP.ID", TpFltr_Inteiro),
                          filtro("Código de Barra", "CODIGO_BARRA", "CB.CODIGO_BARRA"),
                          filtro("Marca", "MARCA", "PM.DESCRICAO")};
             return d;
         }},
        {"TPF_Consulta.ProdutoKit",
         [] {
             auto d = base("select ID, DESCRICAO, VALOR_UNITARIO from PRODUTO_KIT", "DESCRICAO", "ID", "Consulta de Kits");
             d.Colunas = {coluna("Código", "ID", 53), coluna("Descrição", "DESCRICAO", 350),
                          coluna("Valor", "VALOR_UNITARIO", 100)};
             d.Filtros = {filtro("Descrição", "DESCRICAO", "DESCRICAO")};
             d.ConsultaAutomatico = true;
             return d;
         }},
    }};
    return t;
}

int inteiro(const QVariant &v) { return v.isValid() && !v.isNull() ? v.toInt() : 0; }
QString texto(const QVariant &v) { return v.isValid() && !v.isNull() ? v.toString() : QString(); }

} // namespace

TConsultasProduto::TExecutor &TConsultasProduto::Executor()
{
    static TExecutor e = [](const QString &, const TConsultaDeclarada &pDeclarada, const TLookupCondicao &pCondicao) {
        return TConsultaGenerica::Executar(pDeclarada, pCondicao);
    };
    return e;
}

TConsultaDeclarada TConsultasProduto::Declarada(const QString &pNome)
{
    for (const TLinhaConsulta &l : tabela())
        if (pNome == QLatin1String(l.Nome))
            return l.Montar();
    throw TExceptionErroInterno(QStringLiteral("Consulta não declarada: ") + pNome);
}

QVariant TConsultasProduto::Executar(const QString &pNome, const TLookupCondicao &pCondicao)
{
    return Executor()(pNome, Declarada(pNome), pCondicao);
}

QString TConsultasProduto::ClassificacaoFiscalResultClass()
{
    const QString codigo = texto(Executar(QStringLiteral("TPF_ConsultaComum.ClassificacaoFiscalResultClass")));
    return codigo.isEmpty() ? QStringLiteral("0") : codigo;
}

int TConsultasProduto::ClassificacaoFiscalIpi(int pClassificacaoFiscalId)
{
    return inteiro(Executar(QStringLiteral("TPF_Consulta.ClassificacaoFiscalIpi"),
                            {QStringLiteral("(FK_CLASSIFICACAO_FISCAL = :CLASSIFICACAO)"),
                             {{QStringLiteral("CLASSIFICACAO"), pClassificacaoFiscalId}}}));
}

int TConsultasProduto::ClassificacaoFiscalSemSimilarNasc(int pClassFiscalID, const QString &pWhere)
{
    QString condicao = QStringLiteral("(FK_CLASSIFICACAO = :CLASSIFICACAO)");
    if (!pWhere.trimmed().isEmpty())
        condicao += QStringLiteral(" and ") + pWhere;
    return inteiro(Executar(QStringLiteral("TPF_ConsultaComum.ClassificacaoFiscalSemSimilarNasc"),
                            {condicao, {{QStringLiteral("CLASSIFICACAO"), pClassFiscalID}}}));
}

QString TConsultasProduto::CEST(int pClassificacaoFiscalId, const QString &pDescricao)
{
    TConsultaDeclarada d = Declarada(QStringLiteral("TPF_Consulta.CEST"));
    if (!pDescricao.isEmpty())
        d.Definicao.FormCaption += QStringLiteral(" - ") + pDescricao;
    TLookupCondicao condicao;
    if (pClassificacaoFiscalId != 0)
        condicao = {QStringLiteral("(CFC.FK_CLASSIFICACAO = :CLASSIFICACAO)"),
                    {{QStringLiteral("CLASSIFICACAO"), pClassificacaoFiscalId}}};
    return texto(Executor()(QStringLiteral("TPF_Consulta.CEST"), d, condicao));
}

int TConsultasProduto::ICMS() { return inteiro(Executar(QStringLiteral("TPF_Consulta.ICMS"))); }
int TConsultasProduto::FCP() { return inteiro(Executar(QStringLiteral("TPF_Consulta.FCP"))); }
int TConsultasProduto::ProdutoFiscalReducaoST()
{
    return inteiro(Executar(QStringLiteral("TPF_Consulta.ProdutoFiscalReducaoST")));
}

namespace {
TLookupCondicao vigentesRTC(const QString &pCampo, const QString &pValor)
{
    TLookupCondicao c{QStringLiteral("(r.DATA_INI < :HOJE) and ((r.DATA_FIM > :HOJE) or (r.DATA_FIM is null))"),
                      {{QStringLiteral("HOJE"), QDate::currentDate()}}};
    if (!pValor.trimmed().isEmpty()) {
        c.Texto += QStringLiteral(" and (r.") + pCampo + QStringLiteral(" = :VALOR)");
        c.Valores.insert(QStringLiteral("VALOR"), pValor);
    }
    return c;
}
} // namespace

QString TConsultasProduto::RTC_CST(const QString &pCClassTrib)
{
    return texto(Executar(QStringLiteral("TPF_Consulta.RTC_CST"), vigentesRTC(QStringLiteral("CCLASSTRIB"), pCClassTrib)));
}

QString TConsultasProduto::RTC_cClassTrib(const QString &pCST)
{
    return texto(Executar(QStringLiteral("TPF_Consulta.RTC_cClassTrib"), vigentesRTC(QStringLiteral("CST"), pCST)));
}

int TConsultasProduto::Operacao_ST(const TLookupCondicao &pWhere)
{
    return inteiro(Executar(QStringLiteral("TPF_Consulta.Operacao_ST"), pWhere));
}

int TConsultasProduto::ProdutoUnidade() { return inteiro(Executar(QStringLiteral("TPF_Consulta.ProdutoUnidade"))); }
int TConsultasProduto::Produto() { return inteiro(Executar(QStringLiteral("TPF_Consulta.Produto"))); }
