// Product lookups of the common catalogue: products without price, by bar
// code, reference or code.

#include "config/SysCfg.h"
#include "config/SysCfgGlobals.h"
#include "lookup/catalog/PF_ConsultaComum.h"

namespace {

#define SELLABLE "(Pr.STATUS = 0) and (PR.TIPO <>1) "
#define BARCODE_FILTERS                                                                                                 \
    {"Descrição", "T", "Pr.DESCRICAO"}, {"Cód. Interno", "I", "PR.ID"}, {"Código de Barra", "T", "CB.CODIGO_BARRA"},     \
        {"Nro. Fabricante", "T", "PF.NRO_FABRICANTE"}

const TLinhaCatalogo kLinhas[] = {
    {.Nome = "TPF_ConsultaComum.ProdutoCodigoBarraSemPreco",
     .Caption = "Consulta de Produtos",
     .Select = "select\r  Pr.ID,Pr.REFERENCIA, Pr.DESCRICAO, \r  PM.DESCRICAO MARCA, \r  max(CB.CODIGO_BARRA) CODIGO_BARRA, "
               "max(PF.NRO_FABRICANTE) NRO_FABRICANTE\rfrom PRODUTO Pr\rleft  join PRODUTO_MARCA        PM on "
               "(Pr.FK_PRODUTO_MARCA = Pm. ID)\rinner join PRODUTO_CODIGO_BARRA CB on  (CB.FK_PRODUTO = Pr.ID) and "
               "(CB.COD_BAR_CAIXA <> 'S')\rleft  join PRODUTO_FORNECEDOR   PF on  (PF.FK_PRODUTO = Pr.ID)",
     .Filtro = "(CB.COD_BAR_CAIXA <> 'S') and " SELLABLE,
     .Agrupamento = "1,2,3,4",
     .Ordem = "3",
     .Resultado = "CODIGO_BARRA",
     .Colunas = {{"ID", "ID", 70},
                 {"Código de Barra", "CODIGO_BARRA", 100},
                 {"Ref.", "REFERENCIA", 100},
                 {"Nro. Fabricante", "NRO_FABRICANTE", 100},
                 {"Descrição", "DESCRICAO", 410},
                 {"Marca", "MARCA", 200}},
     .Filtros = {BARCODE_FILTERS, {"Referência", "T", "Pr.REFERENCIA"}, {"Marca", "T", "PM.DESCRICAO", "MARCA"}},
     .Tipo = TResultadoConsulta::TextoZero},
    {.Nome = "TPF_ConsultaComum.ProdutoReferenciaSemPreco",
     .Caption = "Consulta de Produtos",
     .Select = "select\r Pr.ID, Pr.REFERENCIA, Pr.DESCRICAO, pr.OBSERVACAO\r,PM.DESCRICAO MARCA\rfrom PRODUTO Pr\rleft "
               "join PRODUTO_MARCA        PM on    (Pr.FK_PRODUTO_MARCA = Pm.ID)",
     .Filtro = SELLABLE,
     .Ordem = "3",
     .Resultado = "REFERENCIA",
     .Colunas = {{"Cód. Int.", "ID", 70}, {"Referencia", "REFERENCIA", 100}, {"Descrição", "DESCRICAO", 410}, {"Marca", "MARCA", 200}},
     .Filtros = {{"Cód. Int.", "I", "Pr.ID"},
                 {"Descrição", "T", "Pr.DESCRICAO"},
                 {"Referencia", "T", "Pr.REFERENCIA"},
                 {"Observação", "T", "Pr.OBSERVACAO"},
                 {"Marca", "T", "PM.DESCRICAO", "MARCA"}},
     .Tipo = TResultadoConsulta::TextoZero},
    {.Nome = "TPF_ConsultaComum.ProdutoIDSemPreco",
     .Caption = "Consulta de Produtos",
     .Select = "select Pr.ID, Pr.REFERENCIA, Pr.DESCRICAO from PRODUTO Pr",
     .Filtro = SELLABLE,
     .Ordem = "1",
     .Colunas = {{"Cód. Int.", "ID", 70}, {"Referencia", "REFERENCIA", 100}, {"Descrição", "DESCRICAO", 410}},
     .Filtros = {{"Cód. Int.", "I", "Pr.ID"}, {"Descrição", "T", "Pr.DESCRICAO"}, {"Referencia", "T", "Pr.REFERENCIA"}},
     .Tipo = TResultadoConsulta::Texto},
    {.Nome = "TPF_ConsultaComum.ProdutoCodigoBarraSemPrecoMenorCodigoBarra",
     .Caption = "Consulta de Produtos",
     .Select = "select\r Pr.ID, Pr.DESCRICAO\r,Pm.DESCRICAO MARCA\r, Max(PF.NRO_FABRICANTE)NRO_FABRICANTE, \r (select "
               "first 1 cb.codigo_barra from produto_codigo_barra cb \r where cb.fk_produto = Pr.ID \r order by "
               "char_length(cb.codigo_barra) asc )CODIGO_BARRA  \r from PRODUTO PR \r inner join PRODUTO_CODIGO_BARRA CB "
               "on  (CB.FK_PRODUTO = PR.ID) \r left  join PRODUTO_FORNECEDOR   PF on  (PF.FK_PRODUTO = PR.ID) \rleft join "
               "PRODUTO_MARCA        PM on    (Pr.FK_PRODUTO_MARCA = Pm.ID)",
     .Filtro = "Pr.STATUS = 0",
     .Agrupamento = "1,2,3",
     .Ordem = "2",
     .Resultado = "CODIGO_BARRA",
     .Colunas = {{"ID", "ID", 70},
                 {"Código de Barra", "CODIGO_BARRA", 100},
                 {"Nro. Fabricante", "NRO_FABRICANTE", 100},
                 {"Descrição", "DESCRICAO", 410},
                 {"Marca", "MARCA", 200}},
     .Filtros = {BARCODE_FILTERS, {"Marca", "T", "PM.DESCRICAO", "MARCA"}, {"Referencia", "T", "Pr.REFERENCIA"}},
     .Tipo = TResultadoConsulta::Texto},
    {.Nome = "TPF_ConsultaComum.ProdutoCodigoBarraSemPrecoPorFornecedor",
     .Caption = "Consulta de Produtos",
     .Select = "select\r  Pr.ID, Pr.DESCRICAO, Pr.REFERENCIA,\r  PM.DESCRICAO MARCA, \r  max(CB.CODIGO_BARRA) CODIGO_BARRA, "
               "max(PF.NRO_FABRICANTE) NRO_FABRICANTE\rfrom PRODUTO Pr\rleft  join PRODUTO_MARCA        PM on "
               "(Pr.FK_PRODUTO_MARCA = Pm. ID)\rinner join PRODUTO_CODIGO_BARRA CB on  (CB.FK_PRODUTO = Pr.ID)\rleft  join "
               "PRODUTO_FORNECEDOR   PF on  (PF.FK_PRODUTO = Pr.ID)",
     .Filtro = "Pr.STATUS = 0",
     .Agrupamento = "1,2,3,4",
     .Ordem = "2",
     .Resultado = "CODIGO_BARRA",
     .Colunas = {{"ID", "ID", 70},
                 {"Código de Barra", "CODIGO_BARRA", 100},
                 {"Nro. Fabricante", "NRO_FABRICANTE", 100},
                 {"Referência", "REFERENCIA", 100},
                 {"Descrição", "DESCRICAO", 410},
                 {"Marca", "MARCA", 200}},
     .Filtros = {{"Referência", "T", "Pr.REFERENCIA"}, BARCODE_FILTERS, {"Marca", "T", "PM.DESCRICAO", "MARCA"}},
     .Tipo = TResultadoConsulta::Texto},
};

const bool registrado = TCatalogo::Registrar(kLinhas, "Produtos sem Preço");

QString texto(QStringView pNome, const TLookupCondicao &pWhere)
{
    return TCatalogo::Texto(pNome, pWhere);
}

} // namespace

QString TPF_ConsultaComum::ProdutoCodigoBarraSemPreco(const TLookupCondicao &pWhere)
{
    return texto(u"TPF_ConsultaComum.ProdutoCodigoBarraSemPreco", pWhere);
}

TLookupCondicao TPF_ConsultaComum::CondicaoReferenciaSemPreco(const TLookupCondicao &pWhere)
{
    TSysCfg *cfg = GSysCfg();
    if (!cfg || !cfg->Geral()->ProdutoReferenciaUtiliza)
        return pWhere;
    return TLookupCondicao(JuntarCondicoes({pWhere.Texto, QStringLiteral("referencia IS NOT NULL AND referencia <> ''")}),
                           pWhere.Valores);
}

QString TPF_ConsultaComum::ProdutoReferenciaSemPreco(const TLookupCondicao &pWhere)
{
    return texto(u"TPF_ConsultaComum.ProdutoReferenciaSemPreco", CondicaoReferenciaSemPreco(pWhere));
}

QString TPF_ConsultaComum::ProdutoIDSemPreco(const TLookupCondicao &pWhere)
{
    return texto(u"TPF_ConsultaComum.ProdutoIDSemPreco", pWhere);
}

QString TPF_ConsultaComum::ProdutoCodigoBarraSemPrecoMenorCodigoBarra(const TLookupCondicao &pWhere)
{
    return texto(u"TPF_ConsultaComum.ProdutoCodigoBarraSemPrecoMenorCodigoBarra", pWhere);
}

QString TPF_ConsultaComum::ProdutoCodigoBarraSemPrecoPorFornecedor(int pFornecedor)
{
    if (pFornecedor == 0)
        return texto(u"TPF_ConsultaComum.ProdutoCodigoBarraSemPrecoPorFornecedor", {});
    return texto(u"TPF_ConsultaComum.ProdutoCodigoBarraSemPrecoPorFornecedor",
                 TLookupCondicao(QStringLiteral("PF.FK_FORNECEDOR = :FORNECEDOR"), {{QStringLiteral("FORNECEDOR"), pFornecedor}}));
}
