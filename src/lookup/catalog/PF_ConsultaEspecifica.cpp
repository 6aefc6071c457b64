#include "lookup/catalog/PF_ConsultaEspecifica.h"

#include "lookup/catalog/PF_ConsultaComum.h"

TConsultaDeclarada TPF_ConsultaEspecifica::DeclararEquipe(int pUser)
{
    TConsultaDeclarada d = TCatalogo::Declarar(u"TPF_ConsultaEspecifica.Equipe");
    if (pUser != 0) {
        d.Definicao.SQLFiltro = JuntarCondicoes(
            {d.Definicao.SQLFiltro, QStringLiteral("Exists(Select PEU.ID from PROG_EQUIPE_USUARIO PEU where PEU.FK_EQUIPE "
                                                   "= PE.ID and PEU.FK_USUARIO = :USUARIO)")});
        d.Definicao.SQLFiltroValores.insert(QStringLiteral("USUARIO"), pUser);
    }
    return d;
}

int TPF_ConsultaEspecifica::Equipe(int pUser, const TLookupCondicao &pWhere)
{
    return TCatalogo::Executar(DeclararEquipe(pUser), TResultadoConsulta::Inteiro, pWhere).toInt();
}

int TPF_ConsultaEspecifica::ContaMatera(const TLookupCondicao &pWhere)
{
    TConsultaGenerica c;
    c.Preencher(TCatalogo::Declarar(u"TPF_ConsultaEspecifica.ContaMatera"));
    c.AdicionarCondicao(pWhere);
    c.setDestacarMediator(true);
    c.FDBGridDrawColumnCell =
        TPF_ConsultaComum::DesenhoDestaque(QStringLiteral("MEDIATOR"), QStringLiteral("S"), QColor(255, 149, 149));
    return TCatalogo::Executar(c, TResultadoConsulta::Inteiro).toInt();
}

int TPF_ConsultaEspecifica::ContaComissao(int pContaOrigem, const TLookupCondicao &pWhere)
{
    return TCatalogo::Inteiro(u"TPF_ConsultaEspecifica.ContaComissao", pWhere,
                              {{QStringLiteral("ORIGEM"), pContaOrigem}});
}

int TPF_ConsultaEspecifica::FuncionarioCargo(int pCargo)
{
    return TCatalogo::Inteiro(u"TPF_ConsultaEspecifica.FuncionarioCargo",
                              TLookupCondicao(QStringLiteral("CADFU.TIPO = :CARGO"), {{QStringLiteral("CARGO"), pCargo}}));
}

int TPF_ConsultaEspecifica::Mensalidade(int pClienteID)
{
    return TCatalogo::Inteiro(u"TPF_ConsultaEspecifica.Mensalidade", {}, {{QStringLiteral("CLIENTE"), pClienteID}});
}

int TPF_ConsultaEspecifica::MensalidadeEmpresaCentralNovo(int pCodigoAtual)
{
    return TCatalogo::Inteiro(u"TPF_ConsultaEspecifica.MensalidadeEmpresaCentralNovo", {},
                              {{QStringLiteral("CLIENTE"), pCodigoAtual}});
}

int TPF_ConsultaEspecifica::Suporte(const QString &pTitulo)
{
    TConsultaDeclarada d = TCatalogo::Declarar(u"TPF_ConsultaEspecifica.Suporte");
    if (!pTitulo.isEmpty())
        d.Definicao.FormCaption = TConsultaGenerica::PadronizaCaptionComESCPraSair(pTitulo);
    return TCatalogo::Executar(d, TResultadoConsulta::Inteiro).toInt();
}
