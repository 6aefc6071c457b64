// Finance and fiscal-code lookups whose condition, caption or result
// depends on their arguments.

#include "lookup/catalog/PF_Consulta.h"
#include "lookup/catalog/PF_ConsultaComum.h"

namespace {

QVariantMap valores(const TLookupCondicao &pWhere, QVariantMap pMais = {})
{
    for (auto it = pWhere.Valores.cbegin(); it != pWhere.Valores.cend(); ++it)
        pMais.insert(it.key(), it.value());
    return pMais;
}

} // namespace

int TPF_Consulta::ContaCorrente(const TLookupCondicao &pWhere)
{
    return TCatalogo::Inteiro(u"TPF_Consulta.ContaCorrente", pWhere);
}

int TPF_Consulta::ContaCorrente(int pTipo)
{
    return ContaCorrente(TLookupCondicao(QStringLiteral("TIPO_CONTA = :TIPO_CONTA"), {{QStringLiteral("TIPO_CONTA"), pTipo}}));
}

// ---- tax-reform codes

TConsultaDeclarada TPF_Consulta::DeclararRTC(QStringView pNome, const QString &pCampo, const QString &pValor)
{
    TConsultaDeclarada d = TCatalogo::Declarar(pNome, {{QStringLiteral("HOJE"), QDate::currentDate()}});
    if (!pValor.trimmed().isEmpty()) {
        d.Definicao.SQLFiltro = JuntarCondicoes({d.Definicao.SQLFiltro, QStringLiteral("r.%1 = :CODIGO").arg(pCampo)});
        d.Definicao.SQLFiltroValores.insert(QStringLiteral("CODIGO"), pValor);
    }
    return d;
}

QString TPF_Consulta::RTC_CST(const QString &pCClassTrib)
{
    return TCatalogo::Executar(DeclararRTC(u"TPF_Consulta.RTC_CST", QStringLiteral("CCLASSTRIB"), pCClassTrib),
                               TResultadoConsulta::Texto)
        .toString();
}

QString TPF_Consulta::RTC_cClassTrib(const QString &pCST)
{
    return TCatalogo::Executar(DeclararRTC(u"TPF_Consulta.RTC_cClassTrib", QStringLiteral("CST"), pCST),
                               TResultadoConsulta::Texto)
        .toString();
}

// ---- fiscal codes

TConsultaDeclarada TPF_Consulta::DeclararCEST(int pClassFiscal, const QString &pTitulo)
{
    TConsultaDeclarada d = TCatalogo::Declarar(u"TPF_Consulta.CEST");
    if (!pTitulo.trimmed().isEmpty())
        d.Definicao.FormCaption =
            TConsultaGenerica::PadronizaCaptionComESCPraSair(QStringLiteral("Consulta de CEST - ") + pTitulo);
    if (pClassFiscal != 0) {
        d.Definicao.SQLFiltro += QStringLiteral(" and\rExists(Select CFC.ID \rfrom CLASSIFICACAO_FISCAL_CEST CFC\rwhere "
                                                "CFC.FK_CLASSIFICACAO = :CLASSIFICACAO\r  and CFC.STATUS = 0\r  and "
                                                "CFC.FK_CEST = CEST.ID)");
        d.Definicao.SQLFiltroValores.insert(QStringLiteral("CLASSIFICACAO"), pClassFiscal);
    }
    return d;
}

QString TPF_Consulta::CEST(int pClassFiscal, const QString &pTitulo)
{
    return TCatalogo::Executar(DeclararCEST(pClassFiscal, pTitulo), TResultadoConsulta::Texto).toString();
}

int TPF_Consulta::Cidade(const QString &pCaption)
{
    TConsultaDeclarada d = TCatalogo::Declarar(u"TPF_Consulta.Cidade");
    if (!pCaption.isEmpty())
        d.Definicao.FormCaption = TConsultaGenerica::PadronizaCaptionComESCPraSair(pCaption);
    return TCatalogo::Executar(d, TResultadoConsulta::Inteiro).toInt();
}

int TPF_Consulta::ClassificacaoFiscal(const TLookupCondicao &pWhere)
{
    return TPF_ConsultaComum::ClassificacaoFiscal(pWhere);
}

QString TPF_Consulta::ClassificacaoFiscalResultClass()
{
    return TPF_ConsultaComum::ClassificacaoFiscalResultClass(0);
}

int TPF_Consulta::ProdutoFiscalGrupo()
{
    return TCatalogo::Inteiro(u"TPF_ConsultaComum.ProdutoFiscalGrupo");
}

int TPF_Consulta::NotaFiscal(const TLookupCondicao &pWhere)
{
    return TPF_ConsultaComum::NotaFiscal(pWhere, QStringLiteral("NRO_NOTA"), false, false);
}

int TPF_Consulta::NotaFiscalID(const TLookupCondicao &pWhere, bool pConsultaAutomatica)
{
    return TPF_ConsultaComum::NotaFiscal(pWhere, QStringLiteral("ID"), pConsultaAutomatica, false);
}

int TPF_Consulta::RegistroC112Itens(const TLookupCondicao &pWhere, const QString &pCampoRetorno)
{
    TConsultaDeclarada d = TCatalogo::Declarar(u"TPF_Consulta.RegistroC112Itens");
    d.Definicao.FieldResult = pCampoRetorno;
    return TCatalogo::Executar(d, TResultadoConsulta::Inteiro, pWhere).toInt();
}

// ---- account plans

TConsultaDeclarada TPF_Consulta::DeclararCadContas(QStringView pNome, int pTipo)
{
    TConsultaDeclarada d = TCatalogo::Declarar(pNome, {{QStringLiteral("TIPO"), pTipo}});
    // Accounting accounts offer inactive items too.
    if (pTipo != 0)
        d.Definicao.SQLFiltro = QStringLiteral("(CadCta.TIPO = :TIPO)");
    return d;
}

namespace {

// The caller's condition comes first: "(W) and (CadCta.TIPO = ...)".
QVariant contas(QStringView pNome, int pTipo, const TLookupCondicao &pWhere)
{
    TConsultaDeclarada d = TPF_Consulta::DeclararCadContas(pNome, pTipo);
    d.Definicao.SQLFiltro = JuntarCondicoes({pWhere.Texto, d.Definicao.SQLFiltro});
    d.Definicao.SQLFiltroValores = valores(pWhere, d.Definicao.SQLFiltroValores);
    return TCatalogo::Executar(d, TCatalogo::Linha(pNome).Tipo);
}

} // namespace

int TPF_Consulta::CadContas(int pTipo, const TLookupCondicao &pWhere)
{
    return contas(u"TPF_Consulta.CadContas", pTipo, pWhere).toInt();
}

int TPF_Consulta::CadContasItem(int pTipo, const TLookupCondicao &pWhere)
{
    return contas(u"TPF_Consulta.CadContasItem", pTipo, pWhere).toInt();
}

QString TPF_Consulta::CadContasItemCtsApagar(int pTipo, const TLookupCondicao &pWhere)
{
    return contas(u"TPF_Consulta.CadContasItemCtsApagar", pTipo, pWhere).toString();
}

int TPF_Consulta::CentroCusto()
{
    return CadContasItem(0);
}

// ---- cash-register periods and cards

TLookupCondicao TPF_Consulta::CondicaoCaixa(bool pGourmet, int pEmpresaId, int pTerminalId, const QDateTime &pAbertura,
                                            const QDateTime &pFechamento)
{
    QString c;
    QVariantMap v;
    const auto juntar = [&c](const QString &p) { c = JuntarCondicoes({c, p}); };
    if (pEmpresaId != 0) {
        juntar(QStringLiteral("Cx.FK_EMPRESA = :EMPRESA"));
        v.insert(QStringLiteral("EMPRESA"), pEmpresaId);
    }
    if (pTerminalId != 0) {
        juntar(QStringLiteral("Cx.FK_TERMINAL = :TERMINAL"));
        v.insert(QStringLiteral("TERMINAL"), pTerminalId);
    } else if (pGourmet) {
        juntar(QStringLiteral("Term.Cod_Terminal > 0"));
    }
    if (pGourmet) {
        if (pAbertura.isValid() && pFechamento.isValid()) {
            juntar(QStringLiteral("Cx.ABERTURA_DATA_HORA between :ABERTURA and :FECHAMENTO"));
            v.insert(QStringLiteral("ABERTURA"), pAbertura);
            v.insert(QStringLiteral("FECHAMENTO"), pFechamento);
        }
    } else {
        if (pAbertura.isValid()) {
            juntar(QStringLiteral("cast(Cx.ABERTURA_DATA_HORA as date) = :ABERTURA"));
            v.insert(QStringLiteral("ABERTURA"), pAbertura.date());
        }
        if (pFechamento.isValid()) {
            juntar(QStringLiteral("cast(Cx.FECHAMENTO_DATA_HORA as date) = :FECHAMENTO"));
            v.insert(QStringLiteral("FECHAMENTO"), pFechamento.date());
        }
    }
    return TLookupCondicao(c, v);
}

int TPF_Consulta::Caixa(int pEmpresaId, int pTerminalId, const QDate &pDataAbertura, const QDate &pDataFechamento)
{
    return TCatalogo::Inteiro(u"TPF_Consulta.Caixa",
                              CondicaoCaixa(false, pEmpresaId, pTerminalId, pDataAbertura.startOfDay(),
                                            pDataFechamento.startOfDay()));
}

int TPF_Consulta::CaixaGourmet(int pEmpresaId, int pTerminalId, const QDateTime &pDataAbertura,
                               const QDateTime &pDataFechamento)
{
    return TCatalogo::Inteiro(u"TPF_Consulta.CaixaGourmet",
                              CondicaoCaixa(true, pEmpresaId, pTerminalId, pDataAbertura, pDataFechamento));
}

int TPF_Consulta::Cartao(bool pFiltro, const TLookupCondicao &pWhere)
{
    TConsultaDeclarada d = TCatalogo::Declarar(u"TPF_Consulta.Cartao");
    if (!pFiltro)
        d.Filtros.clear();
    return TCatalogo::Executar(d, TResultadoConsulta::Inteiro, pWhere).toInt();
}
