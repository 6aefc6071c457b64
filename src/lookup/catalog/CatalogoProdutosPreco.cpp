// Product lookups with the price of a price table (:TABELA_PRECO) and the
// stock of a company (:EMPRESA). The stock restriction and the balance
// columns are added by TPF_Consulta from the configuration.

#include "lookup/catalog/Catalogo.h"

namespace {

#define PRICE_JOIN                                                                                                      \
    "\rinner join PRODUTO_PRECO        PP on  (PP.FK_PRODUTO = Pr.ID)\r                                   and "           \
    "(PP.FK_TABELA_PRECO = :TABELA_PRECO)"
#define STOCK_JOIN                                                                                                      \
    "\rleft join (\r               select Pro.ID ProdutoID, (select SALDO from SP_GET_PRODUTO_SALDO(:EMPRESA, Pro.ID)) " \
    "ESTOQUE from PRODUTO Pro\r          ) Saldo on (Saldo.ProdutoID = Pr.ID)"
#define PRICE_FILTERS                                                                                                   \
    {"Descrição", "T", "Pr.DESCRICAO"}, {"Cód. Interno", "I", "PR.ID"}, {"Código de Barra", "T", "CB.CODIGO_BARRA"},     \
        {"Nro. Fabricante", "T", "PF.NRO_FABRICANTE"}, {"Marca", "T", "PM.DESCRICAO", "MARCA"},                          \
        {"Referência", "T", "Pr.REFERENCIA"}
#define REFERENCE_COLS                                                                                                  \
    {"Referência", "REFERENCIA", 100}, {"Código de Barra", "CODIGO_BARRA", 100}, {"Nro. Fabricante", "NRO_FABRICANTE", 100}, \
        {"Descrição", "DESCRICAO", 410}, {"Preço", "VALOR", 80}, {"Marca", "MARCA", 200}
#define GRADE_FILTERS                                                                                                   \
    {"Descrição", "T", "DESCRICAO"}, {"Referencia", "T", "REFERENCIA"}, {"Código de Barra", "T", "CODIGO_BARRA"},        \
        {"Nro. Fabricante", "T", "NRO_FABRICANTE"}, {"Marca", "T", "MARCA"}, {"Observação", "T", "OBSERVACAO"}
#define BARCODE_OF_PRODUCT                                                                                              \
    "\r  left join  (Select MAx(CB.codigo_barra)codigo_barra, CB.fk_produto from PRODUTO_CODIGO_BARRA CB where "         \
    "COD_BAR_CAIXA <> 'S' group by 2) ProdCB on (ProdCB.fk_produto = pr.ID)"
#define STOCK_SELECT                                                                                                    \
    " select pr.id ID\r       ,Pr.referencia REFERENCIA\r       ,ProdCb.codigo_barra CODIGO_BARRA\r       ,pr.descricao "  \
    "DESCRICAO\r       ,pr.OBSERVACAO OBSERVACAO\r       ,pm.DESCRICAO MARCA\r       ,pp.valor VALOR_VENDA\r       "      \
    ",PU.DESCRICAO UNIDADE\r  from produto pr" BARCODE_OF_PRODUCT "\r  left join PRODUTO_MARCA        PM on  "          \
    "(Pr.FK_PRODUTO_MARCA = Pm. ID)\r  left join PRODUTO_UNIDADE PU on (PU.ID = pr.FK_PRODUTO_UNIDADE)"
#define STOCK_COLS                                                                                                      \
    {"ID", "ID", 30}, {"Referência", "REFERENCIA", 100}, {"Código de Barra", "CODIGO_BARRA", 100},                       \
        {"Descrição", "DESCRICAO", 410}, {"Unid.", "UNIDADE", 80}, {"Valor Venda", "VALOR_VENDA", 100}
#define STOCK_FILTERS                                                                                                   \
    {"ID", "I", "Pr.ID"}, {"Referência", "T", "Pr.REFERENCIA"}, {"Descrição", "T", "Pr.DESCRICAO"},                     \
        {"Código de Barra", "T", "ProdCb.CODIGO_BARRA"}, {"Unidade", "T", "PU.Descricao", "UNIDADE"},                   \
        {"Observação", "T", "pr.OBSERVACAO"}
#define PRICE_STOCK_SELECT                                                                                              \
    "select\r Pr.ID, Pr.DESCRICAO, Max(CB.CODIGO_BARRA) CODIGO_BARRA,PM.DESCRICAO MARCA, PP.VALOR, "                   \
    "Max(PF.NRO_FABRICANTE)NRO_FABRICANTE\rfrom PRODUTO Pr\rinner join PRODUTO_CODIGO_BARRA CB on  (CB.FK_PRODUTO = "    \
    "Pr.ID)\rleft  join PRODUTO_FORNECEDOR   PF on  (PF.FK_PRODUTO = Pr.ID)\rleft  join PRODUTO_MARCA   Pm on  "        \
    "(Pr.FK_PRODUTO_MARCA = Pm.ID)"
#define PRICE_STOCK_COLS                                                                                                \
    {"ID", "ID", 70}, {"Referência", "REFERENCIA", 100}, {"Código de Barra", "CODIGO_BARRA", 100},                       \
        {"Nro. Fabricante", "NRO_FABRICANTE", 100}, {"Descrição", "DESCRICAO", 410}, {"Marca", "MARCA", 200},           \
        {"Preço", "VALOR", 80}
#define PRICE_STOCK_FILTERS                                                                                             \
    {"Descrição", "T", "Pr.DESCRICAO"}, {"Cód. Interno", "I", "PR.ID"}, {"Código de Barra", "T", "CB.CODIGO_BARRA"},     \
        {"Nro. Fabricante", "T", "PF.NRO_FABRICANTE"}, {"Marca", "T", "PM.DESCRICAO", "MARCA"},                          \
        {"Referência", "T", "Pr.REFERENCIA"}

const TLinhaCatalogo kLinhas[] = {
    {.Nome = "TPF_Consulta.ProdutoCodigoBarra",
     .Caption = "Consulta de produtos",
     .Select = "select\r Pr.ID, Pr.DESCRICAO, Max(CB.CODIGO_BARRA)CODIGO_BARRA, Pr.OBSERVACAO, PM.DESCRICAO MARCA, PP.VALOR, "
               "Max(PF.NRO_FABRICANTE)NRO_FABRICANTE, Pr.REFERENCIA, PU.DESCRICAO UNIDADE\rfrom PRODUTO Pr\rinner join "
               "PRODUTO_CODIGO_BARRA CB on  (CB.FK_PRODUTO = Pr.ID)" PRICE_JOIN
               "\rleft join PRODUTO_FORNECEDOR   PF on  (PF.FK_PRODUTO = Pr.ID)\rleft join PRODUTO_MARCA        PM on  "
               "(Pr.FK_PRODUTO_MARCA = Pm. ID)\rleft join PRODUTO_UNIDADE      PU on  (PU.ID = Pr.FK_PRODUTO_UNIDADE)" STOCK_JOIN,
     .Filtro = "(CB.COD_BAR_CAIXA <> 'S') and (PR.STATUS = 0)",
     .Agrupamento = "1,2,4,5,6,8,9",
     .Ordem = "Pr.DESCRICAO,PP.VALOR",
     .Resultado = "CODIGO_BARRA",
     .Colunas = {{"ID", "ID", 70},
                 {"Referência", "REFERENCIA", 100},
                 {"Código de Barra", "CODIGO_BARRA", 100},
                 {"Nro. Fabricante", "NRO_FABRICANTE", 100},
                 {"Descrição", "DESCRICAO", 410},
                 {"Preço", "VALOR", 80},
                 {"Unid.", "UNIDADE", 80},
                 {"Marca", "MARCA", 200}},
     .Filtros = {PRICE_FILTERS, {"Unidade", "T", "PU.DESCRICAO", "UNIDADE"}, {"Observação", "T", "Pr.OBSERVACAO"}},
     .Tipo = TResultadoConsulta::Texto},
    {.Nome = "TPF_Consulta.ProdutoCodigoBarraporFornecedor",
     .Caption = "Consulta de Produtos",
     .Select = "select Pr.ID, PR.REFERENCIA, PR.DESCRICAO, Pr.OBSERVACAO, PM.DESCRICAO MARCA, Pr.ESTOQUE_MAXIMO, "
               "Max(PrCb.CODIGO_BARRA)CODIGO_BARRA from PRODUTO Pr\r left join PRODUTO_CODIGO_BARRA PrCb on "
               "(PrCb.FK_PRODUTO = Pr.ID)\rleft join PRODUTO_FORNECEDOR PF on (Pr.ID = PF.FK_PRODUTO)\rleft join "
               "PRODUTO_MARCA        PM on    (Pr.FK_PRODUTO_MARCA = Pm.ID)",
     .Filtro = "(PF.FK_FORNECEDOR = :FORNECEDOR) and (Pr.TIPO <> 1) and (PRCB.COD_BAR_CAIXA <> 'S') and (Pr.STATUS = 0)",
     .Agrupamento = "1,2,3,4,5,6",
     .Ordem = "Pr.DESCRICAO",
     .Resultado = "CODIGO_BARRA",
     .Colunas = {{"Código", "ID", 53},
                 {"Ref.", "REFERENCIA", 80},
                 {"Cód. Barras", "CODIGO_BARRA", 100},
                 {"Descrição", "DESCRICAO", 400},
                 {"Marca", "MARCA", 200}},
     .Filtros = {{"Descrição", "T", "Pr.DESCRICAO"},
                 {"Cód. Barras", "T", "PrCb.CODIGO_BARRA"},
                 {"Código", "I", "Pr.ID"},
                 {"Marca", "T", "PM.DESCRICAO", "MARCA"},
                 {"Referencia", "T", "pr.REFERENCIA"},
                 {"Observação", "T", "Pr.OBSERVACAO"}},
     .Tipo = TResultadoConsulta::Texto},
    {.Nome = "TPF_Consulta.ProdutoPreco",
     .Caption = "Consulta de produtos",
     .Select = "select\r Pr.ID, Pr.DESCRICAO, Max(CB.CODIGO_BARRA) CODIGO_BARRA, Pr.OBSERVACAO, PM.DESCRICAO MARCA, "
               "PP.VALOR, Max(PF.NRO_FABRICANTE)NRO_FABRICANTE\rfrom PRODUTO Pr\rinner join PRODUTO_CODIGO_BARRA CB on  "
               "(CB.FK_PRODUTO = Pr.ID)" PRICE_JOIN "\rleft  join PRODUTO_FORNECEDOR   PF on  (PF.FK_PRODUTO = "
               "Pr.ID)\rleft  join PRODUTO_MARCA   Pm on  (Pr.FK_PRODUTO_MARCA = Pm.ID)",
     .Filtro = "(CB.COD_BAR_CAIXA <> 'S') and (PR.STATUS = 0)",
     .Agrupamento = "1,2,4,5,6",
     .Ordem = "Pr.DESCRICAO,PP.VALOR",
     .Colunas = {{"ID", "ID", 70},
                 {"Referência", "REFERENCIA", 100},
                 {"Código de Barra", "CODIGO_BARRA", 100},
                 {"Nro. Fabricante", "NRO_FABRICANTE", 100},
                 {"Descrição", "DESCRICAO", 410},
                 {"Marca", "MARCA", 200},
                 {"Preço", "VALOR", 80}},
     .Filtros = {PRICE_FILTERS, {"Observação", "T", "Pr.OBSERVACAO"}},
     .Tipo = TResultadoConsulta::Texto},
    {.Nome = "TPF_Consulta.ProdutoReferencia",
     .Caption = "Consulta de produtos",
     .Select = "select\r  Pr.ID, Pr.REFERENCIA, Pr.DESCRICAO, Pr.OBSERVACAO, PP.VALOR,PM.DESCRICAO MARCA, "
               "Max(PF.NRO_FABRICANTE)NRO_FABRICANTE, Max(CB.CODIGO_BARRA) CODIGO_BARRA\rfrom PRODUTO Pr\rinner join "
               "PRODUTO_CODIGO_BARRA CB on  (CB.FK_PRODUTO = Pr.ID)" PRICE_JOIN "\rleft  join PRODUTO_FORNECEDOR   PF on  "
               "(PF.FK_PRODUTO = Pr.ID)\rleft join PRODUTO_MARCA         PM on  (Pr.FK_PRODUTO_MARCA = Pm. ID)" STOCK_JOIN,
     .Filtro = "(CB.COD_BAR_CAIXA <> 'S') and referencia IS NOT NULL AND referencia <> '' AND Pr.STATUS = 0",
     .Agrupamento = "1,2,3,4,5,6",
     .Ordem = "Pr.DESCRICAO,PP.VALOR",
     .Resultado = "REFERENCIA",
     .Colunas = {REFERENCE_COLS},
     .Filtros = {{"Descrição", "T", "Pr.DESCRICAO"},
                 {"Referencia", "T", "PR.REFERENCIA"},
                 {"Código de Barra", "T", "CB.CODIGO_BARRA"},
                 {"Nro. Fabricante", "T", "PF.NRO_FABRICANTE"},
                 {"Marca", "T", "PM.DESCRICAO", "MARCA"},
                 {"Observação", "T", "Pr.OBSERVACAO"}},
     .Tipo = TResultadoConsulta::Texto},
    // The union of products and variants is built by TPF_Consulta.
    {.Nome = "TPF_Consulta.ProdutoReferenciaComGrade",
     .Caption = "Consulta de produtos e Grade de produtos",
     .Select = "",
     .Ordem = "3,4",
     .Resultado = "REFERENCIA",
     .Colunas = {REFERENCE_COLS},
     .Filtros = {GRADE_FILTERS},
     .Tipo = TResultadoConsulta::Texto},
    {.Nome = "TPF_Consulta.ProdutoComGrade",
     .Caption = "Consulta de produtos e Grade de produtos",
     .Select = "",
     .Ordem = "3,4",
     .Resultado = "REFERENCIA",
     .Colunas = {REFERENCE_COLS},
     .Filtros = {GRADE_FILTERS},
     .Tipo = TResultadoConsulta::Texto},
    {.Nome = "TPF_Consulta.ProdutoCodigoBarraTodos",
     .Caption = "Consulta de produtos (retorna todos os codigos de barra)",
     .Select = "select\r Pr.ID, Pr.DESCRICAO, Pr.OBSERVACAO, CB.CODIGO_BARRA,PM.DESCRICAO MARCA, PP.VALOR, Pr.REFERENCIA, "
               "Max(PF.NRO_FABRICANTE)NRO_FABRICANTE\rfrom PRODUTO Pr\rinner join PRODUTO_CODIGO_BARRA CB on  "
               "(CB.FK_PRODUTO = Pr.ID)" PRICE_JOIN "\rleft  join PRODUTO_FORNECEDOR   PF on  (PF.FK_PRODUTO = "
               "Pr.ID)\rleft  join PRODUTO_MARCA        PM on  (Pr.FK_PRODUTO_MARCA = Pm.ID)",
     .Filtro = "(CB.COD_BAR_CAIXA <> 'S') and Pr.STATUS = 0",
     .Agrupamento = "1,2,4,3,5,6,7",
     .Ordem = "Pr.DESCRICAO,PP.VALOR",
     .Resultado = "CODIGO_BARRA",
     .Colunas = {{"ID", "ID", 70},
                 {"Código de Barra", "CODIGO_BARRA", 100},
                 {"Referência", "REFERENCIA", 100},
                 {"Nro. Fabricante", "NRO_FABRICANTE", 100},
                 {"Descrição", "DESCRICAO", 410},
                 {"Preço", "VALOR", 80},
                 {"Marca", "MARCA", 200}},
     .Filtros = {{"Referência", "T", "Pr.REFERENCIA"},
                 {"Descrição", "T", "Pr.DESCRICAO"},
                 {"Cód. Interno", "I", "PR.ID"},
                 {"Código de Barra", "T", "CB.CODIGO_BARRA"},
                 {"Nro. Fabricante", "T", "PF.NRO_FABRICANTE"},
                 {"Marca", "T", "PM.DESCRICAO", "MARCA"},
                 {"Observação", "T", "Pr.OBSERVACAO"}},
     .Tipo = TResultadoConsulta::Texto},
    {.Nome = "TPF_Consulta.ProdutoBalancaTodos",
     .Caption = "Consulta de Produtos (Apenas produtos que utilizam a Balança)",
     .Select = "select\r Pr.ID, Pr.DESCRICAO,(PU.DESCRICAO) UNIDADE,PM.DESCRICAO MARCA, PP.VALOR, Pr.REFERENCIA, "
               "Max(PF.NRO_FABRICANTE)NRO_FABRICANTE\rfrom PRODUTO Pr" PRICE_JOIN "\rleft  join PRODUTO_FORNECEDOR   PF "
               "on  (PF.FK_PRODUTO = Pr.ID)\rleft  join PRODUTO_MARCA        PM on  (Pr.FK_PRODUTO_MARCA = Pm.ID)\rleft  "
               "join PRODUTO_UNIDADE      PU on  (Pr.FK_PRODUTO_UNIDADE = PU.ID)",
     .Filtro = "Pr.STATUS = 0 and Pr.UTILIZA_BALANCA_PESO = 'S' ",
     .Agrupamento = "1,2,3,4,5,6",
     .Ordem = "Pr.DESCRICAO,PP.VALOR",
     .Colunas = {{"ID", "ID", 30},
                 {"Unidade", "UNIDADE", 70},
                 {"Nro. Fabricante", "NRO_FABRICANTE", 100},
                 {"Referência", "REFERENCIA", 100},
                 {"Descrição", "DESCRICAO", 410},
                 {"Preço", "VALOR", 80},
                 {"Marca", "MARCA", 200}},
     .Filtros = {{"Referência", "T", "Pr.REFERENCIA"},
                 {"Descrição", "T", "Pr.DESCRICAO"},
                 {"Cód. Interno", "I", "PR.ID"},
                 {"Unidade", "T", "PU.DESCRICAO", "UNIDADE"},
                 {"Nro. Fabricante", "T", "PF.NRO_FABRICANTE"},
                 {"Marca", "T", "PM.DESCRICAO", "MARCA"}},
     .Tipo = TResultadoConsulta::Texto},
    {.Nome = "TPF_Consulta.ProdutoRefeicao",
     .Caption = "Consulta de Produtos",
     .Select = "select OP.ID, OP.DESCRICAO,PM.DESCRICAO MARCA, OP.REFERENCIA, Max(CB.CODIGO_BARRA) CODIGO_BARRA  from "
               "PRODUTO OP\rinner join PRODUTO_CODIGO_BARRA CB on (CB.FK_PRODUTO = OP.ID)\rleft join PRODUTO_MARCA        "
               "PM on  (OP.FK_PRODUTO_MARCA = Pm. ID)",
     .Filtro = "(CB.COD_BAR_CAIXA <> 'S') and OP.STATUS = 0 and OP.TIPO = 13",
     .Agrupamento = "1,2,3,4",
     .Ordem = "2",
     .Colunas = {{"Código", "ID", 50},
                 {"Código de Barra", "CODIGO_BARRA", 100},
                 {"Referência", "REFERENCIA", 100},
                 {"Descrição", "DESCRICAO", 450},
                 {"Marca", "MARCA", 200}},
     .Filtros = {{"Referência", "T", "OP.REFERENCIA"},
                 {"Descrição", "T", "OP.DESCRICAO"},
                 {"Código", "I", "OP.ID"},
                 {"Código de Barra", "T", "CB.CODIGO_BARRA"},
                 {"Marca", "T", "PM.DESCRICAO", "MARCA"}}},
    {.Nome = "TPF_Consulta.ProdutoDescricao",
     .Caption = "Consulta de produtos",
     .Select = "select\r Pr.ID, Pr.DESCRICAO, Pr.REFERENCIA, Max(CB.CODIGO_BARRA)CODIGO_BARRA, Pr.OBSERVACAO OBSERVACAO, "
               "PM.DESCRICAO MARCA, PP.VALOR, Max(PF.NRO_FABRICANTE)NRO_FABRICANTE\rfrom PRODUTO Pr\rinner join "
               "PRODUTO_CODIGO_BARRA CB on  (CB.FK_PRODUTO = Pr.ID)" PRICE_JOIN "\rleft join PRODUTO_FORNECEDOR   PF on  "
               "(PF.FK_PRODUTO = Pr.ID)\rleft join PRODUTO_MARCA        PM on  (Pr.FK_PRODUTO_MARCA = Pm. ID)",
     .Filtro = "(CB.COD_BAR_CAIXA <> 'S') and Pr.STATUS = 0",
     .Agrupamento = "1,2,3,5,6,7",
     .Ordem = "Pr.DESCRICAO,PP.VALOR",
     .Resultado = "DESCRICAO",
     .Colunas = {{"ID", "ID", 70},
                 {"Código de Barra", "CODIGO_BARRA", 100},
                 {"Nro. Fabricante", "NRO_FABRICANTE", 100},
                 {"Referência", "REFERENCIA", 100},
                 {"Descrição", "DESCRICAO", 410},
                 {"Preço", "VALOR", 80},
                 {"Marca", "MARCA", 200}},
     .Filtros = {{"Referência", "T", "Pr.REFERENCIA"},
                 {"Descrição", "T", "Pr.DESCRICAO"},
                 {"Cód. Interno", "I", "PR.ID"},
                 {"Código de Barra", "T", "CB.CODIGO_BARRA"},
                 {"Nro. Fabricante", "T", "PF.NRO_FABRICANTE"},
                 {"Marca", "T", "PM.DESCRICAO", "MARCA"},
                 {"Observação", "T", "Pr.OBSERVACAO"}},
     .Tipo = TResultadoConsulta::Texto},
    // Balance columns per company go before "from" (TPF_Consulta).
    {.Nome = "TPF_Consulta.ProdutoEmpresaEstoque",
     .Caption = "Consulta de Produtos",
     .Select = STOCK_SELECT "\r  left join PRODUTO_PRECO  PP on (PP.FK_PRODUTO = Pr.ID and PP.FK_TABELA_PRECO = :TABELA_PRECO)",
     .Filtro = "(PR.STATUS = 0)",
     .Ordem = "Pr.DESCRICAO",
     .Resultado = "CODIGO_BARRA",
     .Colunas = {STOCK_COLS},
     .Filtros = {STOCK_FILTERS},
     .Tipo = TResultadoConsulta::Texto},
    {.Nome = "TPF_Consulta.ProdutoEmpresaEstoquePrecoPadrao",
     .Caption = "Consulta de Produtos",
     .Select = STOCK_SELECT "\r  left join PRODUTO_PRECO  PP on (PP.FK_PRODUTO = Pr.ID and PP.FK_TABELA_PRECO = (select "
                            "p.FK_TABELA_PRECO from PARAMETROS p))",
     .Filtro = "(PR.STATUS = 0)",
     .Ordem = "Pr.DESCRICAO",
     .Resultado = "CODIGO_BARRA",
     .Colunas = {STOCK_COLS},
     .Filtros = {STOCK_FILTERS},
     .Tipo = TResultadoConsulta::Texto},
    // The statement is built by TPF_Consulta (products and grid variants).
    {.Nome = "TPF_Consulta.ProdutoEmpresaEstoquePorReferenciaComGrade",
     .Caption = "Consulta de Produtos",
     .Select = "",
     .Ordem = "DESCRICAO",
     .Resultado = "REFERENCIA",
     .Colunas = {{"ID", "ID", 30},
                 {"Referência", "REFERENCIA", 100},
                 {"Código de Barra", "CODIGO_BARRA", 100},
                 {"Descrição", "DESCRICAO", 410},
                 {"Valor Venda", "VALOR_VENDA", 100}},
     .Filtros = {{"ID", "T", "ID"},
                 {"Referência", "T", "REFERENCIA"},
                 {"Descrição", "T", "DESCRICAO"},
                 {"Código de Barra", "T", "CODIGO_BARRA"},
                 {"Observação", "T", "OBSERVACAO"}},
     .Tipo = TResultadoConsulta::Texto},
    {.Nome = "TPF_Consulta.ProdutoEmpresaEstoquePorReferencia",
     .Caption = "Consulta de Produtos com Saldo de Estoque",
     .Select = " select pr.id ID\r       ,Pr.referencia REFERENCIA\r       ,ProdCb.codigo_barra CODIGO_BARRA\r       "
               ",pr.descricao DESCRICAO\r       ,pp.valor VALOR_VENDA\r  from produto pr" BARCODE_OF_PRODUCT
               "\r  left join PRODUTO_PRECO  PP on (PP.FK_PRODUTO = Pr.ID)",
     .Filtro = "referencia IS NOT NULL AND referencia <> '' AND PR.STATUS =0",
     .Ordem = "Pr.DESCRICAO",
     .Resultado = "REFERENCIA",
     .Colunas = {{"ID", "ID", 30},
                 {"Referência", "REFERENCIA", 100},
                 {"Código de Barra", "CODIGO_BARRA", 100},
                 {"Descrição", "DESCRICAO", 410},
                 {"Valor Venda", "VALOR_VENDA", 100}},
     .Filtros = {{"ID", "T", "Pr.ID"},
                 {"Referência", "T", "Pr.REFERENCIA"},
                 {"Descrição", "T", "Pr.DESCRICAO"},
                 {"Código de Barra", "T", "ProdCb.CODIGO_BARRA"}},
     .Tipo = TResultadoConsulta::Texto},
    {.Nome = "TPF_Consulta.ProdutoEmpresaEstoqueProdutoPreco",
     .Caption = "Consulta de produtos com Saldo de Estoque",
     .Select = PRICE_STOCK_SELECT "\r  left join PRODUTO_PRECO  PP on (PP.FK_PRODUTO = Pr.ID  and PP.FK_TABELA_PRECO = "
                                  ":TABELA_PRECO)",
     .Filtro = "(CB.COD_BAR_CAIXA <> 'S') and Pr.STATUS = 0",
     .Agrupamento = "1,2,4,5",
     .Ordem = "Pr.DESCRICAO,PP.VALOR",
     .Colunas = {PRICE_STOCK_COLS},
     .Filtros = {PRICE_STOCK_FILTERS},
     .Tipo = TResultadoConsulta::Texto},
    {.Nome = "TPF_Consulta.ProdutoEmpresaEstoqueProdutoPrecoTodas",
     .Caption = "Consulta de produtos com Saldo de Estoque",
     .Select = PRICE_STOCK_SELECT "\r  left join PRODUTO_PRECO  PP on (PP.FK_PRODUTO = Pr.ID )",
     .Filtro = "(CB.COD_BAR_CAIXA <> 'S') and Pr.STATUS = 0",
     .Agrupamento = "1,2,4,5",
     .Ordem = "Pr.DESCRICAO,PP.VALOR",
     .Colunas = {PRICE_STOCK_COLS},
     .Filtros = {PRICE_STOCK_FILTERS},
     .Tipo = TResultadoConsulta::Texto},
};

const bool registrado = TCatalogo::Registrar(kLinhas, "Produtos com Preço e Estoque");

} // namespace
