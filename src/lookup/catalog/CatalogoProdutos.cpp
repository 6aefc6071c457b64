// Lookups of products, stock, prices, lists and product attributes.

#include "lookup/catalog/Catalogo.h"

namespace {

#define PRODUCT_COLS                                                                                                    \
    {"Código", "ID", 50}, {"Código de Barra", "CODIGO_BARRA", 100}, {"Referência", "REFERENCIA", 100},                   \
        {"Descrição", "DESCRICAO", 450}, {"Marca", "MARCA", 200}
#define PRODUCT_SELECT                                                                                                  \
    "select distinct OP.ID, OP.DESCRICAO, OP.OBSERVACAO,\rPM.DESCRICAO MARCA,\rOP.REFERENCIA, Max(CB.CODIGO_BARRA) "   \
    "CODIGO_BARRA  from PRODUTO OP\rinner join PRODUTO_CODIGO_BARRA CB on (CB.FK_PRODUTO = OP.ID)\rleft  join "         \
    "PRODUTO_FORNECEDOR   PF on (PF.FK_PRODUTO = OP.ID)\rleft join PRODUTO_MARCA        PM on  (OP.FK_PRODUTO_MARCA = " \
    "Pm. ID)"
#define ID_DESC_COLS {"Código", "ID", 53}, {"Descrição", "", 260}
#define ID_DESC_FILTERS {"Descrição", "T", "DESCRICAO"}, {"Código", "I", "ID"}
#define UNIT_ROW(nome, resultado, tipo)                                                                                 \
    {.Nome = nome, .Caption = "Consulta de Unidades", .Select = "select PrUn.* from PRODUTO_UNIDADE PrUn",               \
     .Ordem = "PrUn.DESCRICAO", .Resultado = resultado, .Colunas = {{"Código", "ID", 53}, {"Descrição", "", 260}, {"Sigla", "SIGLA", 90}}, \
     .Filtros = {{"Descrição", "T", "PrUn.DESCRICAO"}, {"Código", "I", "PrUn.ID"}, {"Sigla", "T", "PrUn.SIGLA"}},       \
     .Tipo = tipo}
#define SECTOR_ROW(nome, resultado)                                                                                     \
    {.Nome = nome, .Caption = "Consulta de Setor", .Select = "select PrSt.* from PRODUTO_SETOR PrSt",                   \
     .Ordem = "PrSt.SIGLA", .Resultado = resultado, .Colunas = {{"Código", "ID", 53}, {"Descrição", "", 260}, {"Sigla", "SIGLA", 90}}, \
     .Filtros = {{"Descrição", "T", "PrSt.DESCRICAO"}, {"Código", "I", "PrSt.ID"}, {"Sigla", "T", "PrSt.SIGLA"}},       \
     .Tipo = TResultadoConsulta::TextoZero}
#define LOT_COLS                                                                                                        \
    {"ID", "LOTE_ID", 50}, {"Nro Lote", "NRO_LOTE", 100}, {"Data Fabricação", "DATA_FABRICACAO", 200},                   \
        {"Data Validade", "DATA_VALIDADE", 200}, {"Quantidade", "QUANTIDADE", 100}
#define LOT_SELECT                                                                                                      \
    "SELECT\r   LOTE.LOTE_ID,\r   LOTE.NRO_LOTE,\r   LOTE.DATA_FABRICACAO,\r   LOTE.DATA_VALIDADE,\r   "                \
    "LOTE.QUANTIDADE\rFROM PRODUTO PR\rINNER JOIN SP_GET_NRO_LOTE(:EMPRESA, PR.ID) LOTE ON "
#define FISCAL_MOVEMENT_INVOICES                                                                                        \
    "\rSELECT * FROM (\r    SELECT * FROM (\r        SELECT\r            NF.ID,\r            NF.DATA_COMPETENCIA,\r      " \
    "      NF.ENTRADA_SAIDA,\r            NF.NRO_NOTA,\r            TP.DESCRICAO TIPO,\r            NFI.QUANTIDADE,\r"   \
    "            NFI.VALOR_UNITARIO\r        FROM NOTA_FISCAL NF\r        LEFT JOIN NOTA_FISCAL_ITEM NFI ON NF.ID = "     \
    "NFI.FK_NOTA_FISCAL\r        LEFT JOIN PEDIDO P ON NF.FK_PEDIDO = P.ID\r        LEFT JOIN TIPO_PEDIDO TP ON "       \
    "P.FK_TIPO_PEDIDO = TP.ID\r        WHERE\r            (NFI.FK_PRODUTO = :PRODUTO)\r            AND (NF.STATUS = "   \
    "1) --IMPRESSO\r            AND (EXTRACT(MONTH FROM NF.DATA_COMPETENCIA) = :MES)\r            AND (EXTRACT(YEAR "   \
    "FROM NF.DATA_COMPETENCIA) = :ANO)\r    ) NOTAS\r    UNION ALL\r    SELECT * FROM (\r        SELECT\r          "     \
    "p.ID,\r          CASE\r              WHEN tp.ESTOQUE_ENTRADA_SAIDA = 'S' THEN p.DATA_EMISSAO\r              ELSE " \
    "p.DATA_SAIDA_ENTRADA\r          END DATA_COMPETENCIA,\r          tp.ESTOQUE_ENTRADA_SAIDA,\r          "            \
    "p.NRO_PEDIDO,\r          tp.DESCRICAO,\r          pi.QUANTIDADE,\r          pi.VALOR_UNITARIO\r        FROM "      \
    "PEDIDO p\r        INNER JOIN TIPO_PEDIDO tp ON p.FK_TIPO_PEDIDO = tp.ID\r        INNER JOIN PEDIDO_ITEM pi ON "   \
    "p.id = pi.FK_PEDIDO"
#define FISCAL_MOVEMENT_DATES                                                                                           \
    "\r        AND (pi.FK_PRODUTO = :PRODUTO)\r        AND (CASE\r            WHEN tp.ESTOQUE_ENTRADA_SAIDA = 'S' THEN " \
    "(\r              (EXTRACT(MONTH FROM p.DATA_EMISSAO) = :MES)\r               AND (EXTRACT(YEAR FROM "              \
    "p.DATA_EMISSAO) = :ANO))\r            ELSE\r              ((EXTRACT(MONTH FROM p.DATA_SAIDA_ENTRADA) = :MES)\r  " \
    "             AND (EXTRACT(YEAR FROM p.DATA_SAIDA_ENTRADA) = :ANO))\r        END)"
#define FISCAL_MOVEMENT_COLS                                                                                            \
    {"Data Competencia", "DATA_COMPETENCIA", 180}, {"Entrada/Saída", "ENTRADA_SAIDA", 120},                             \
        {"Nro Pedido/Nota", "NRO_NOTA", 100}, {"Tipo de Pedido", "TIPO", 200}, {"Quantidade", "QUANTIDADE", 180},       \
        {"Valor Unit.", "VALOR_UNITARIO", 180}
#define SALES_LIST_SELECT                                                                                               \
    "Select Distinct\r  ProdLista.ID, ProdLista.DESCRICAO, (1)Tipo, (lsi.TOTAL_PRODUTO)VALOR\rFrom PRODUTO_LISTA "      \
    "ProdLista\rleft join (select FK_PRODUTO_LISTA, pp.fk_tabela_preco, sum(li.Quantidade)TOTAL_QUANTIDADE, "           \
    "sum(li.Quantidade * pp.valor)TOTAL_PRODUTO from PRODUTO_LISTA_ITEM li\r           inner join produto_preco pp on " \
    "(pp.fk_produto = li.fk_produto)\r           group by 1,2 )lsi on (lsi.fk_tabela_preco = ProdLista.FK_TABELA_PRECO " \
    "and lsi.FK_PRODUTO_LISTA = ProdLista.ID) "

const TLinhaCatalogo kLinhas[] = {
    {.Nome = "TPF_Consulta.Produto",
     .Caption = "Consulta de Produtos",
     .Select = PRODUCT_SELECT "\rleft join TIPO_SERVICO         TpServ on (TpServ.ID = OP.FK_TIPO_SERVICO)",
     .Filtro = "(CB.COD_BAR_CAIXA <> 'S') and OP.STATUS =0",
     .Agrupamento = "1,2,3,4,5",
     .Ordem = "2",
     .Colunas = {PRODUCT_COLS},
     .Filtros = {{"Referência", "T", "OP.REFERENCIA"},
                 {"Descrição", "T", "OP.DESCRICAO"},
                 {"Código", "I", "OP.ID"},
                 {"Código de Barra", "T", "CB.CODIGO_BARRA"},
                 {"Código do Fabricante", "T", "PF.NRO_FABRICANTE"},
                 {"Observação", "T", "OP.OBSERVACAO"},
                 {"Marca", "T", "PM.DESCRICAO", "MARCA"}}},
    {.Nome = "TPF_Consulta.ProdutoSemStatus",
     .Caption = "Consulta de Produtos",
     .Select = PRODUCT_SELECT,
     .Filtro = "(CB.COD_BAR_CAIXA <> 'S')",
     .Agrupamento = "1,2,3,4,5",
     .Ordem = "2",
     .Colunas = {PRODUCT_COLS},
     .Filtros = {{"Referência", "T", "OP.REFERENCIA"},
                 {"Descrição", "T", "OP.DESCRICAO"},
                 {"Código", "I", "OP.ID"},
                 {"Código de Barra", "T", "CB.CODIGO_BARRA"},
                 {"Observação", "T", "OP.OBSERVACAO"},
                 {"Marca", "T", "PM.DESCRICAO", "MARCA"}}},
    // With a price table; without one the price line and join are left out
    // (TPF_Consulta::ProdutoTrocasPreco).
    {.Nome = "TPF_Consulta.ProdutoTrocasPreco",
     .Caption = "Consulta de Produtos",
     .Select = "select distinct OP.ID, OP.DESCRICAO,\rPM.DESCRICAO MARCA,\rcoalesce(pp.valor,0) VALOR_TABELA,\rOP.REFERENCIA, "
               "Max(CB.CODIGO_BARRA) CODIGO_BARRA  from PRODUTO OP\rinner join PRODUTO_CODIGO_BARRA CB on (CB.FK_PRODUTO = "
               "OP.ID)\rleft  join PRODUTO_FORNECEDOR   PF on (PF.FK_PRODUTO = OP.ID)\rleft join produto_preco pp on "
               "(pp.fk_produto = op.id and pp.fk_tabela_preco = :TABELA_PRECO )\rleft join PRODUTO_MARCA        PM on  "
               "(OP.FK_PRODUTO_MARCA = Pm. ID)",
     .Filtro = "(CB.COD_BAR_CAIXA <> 'S') and OP.STATUS =0",
     .Agrupamento = "1,2,3,4,5",
     .Ordem = "2",
     .Colunas = {PRODUCT_COLS, {"Preço", "VALOR_TABELA", 50}},
     .Filtros = {{"Referência", "T", "OP.REFERENCIA"},
                 {"Descrição", "T", "OP.DESCRICAO"},
                 {"Código", "I", "OP.ID"},
                 {"Código de Barra", "T", "CB.CODIGO_BARRA"},
                 {"Código do Fabricante", "T", "PF.NRO_FABRICANTE"},
                 {"Marca", "T", "PM.DESCRICAO", "MARCA"}}},
    {.Nome = "TPF_Consulta.ProdutoNroFabricante",
     .Caption = "Consulta de Produtos",
     .Select = "select OP.ID, OP.DESCRICAO, OP.OBSERVACAO, OP.REFERENCIA,PM.DESCRICAO MARCA, "
               "Max(CB.CODIGO_BARRA)CODIGO_BARRA,\r       Max(PrF.Nro_FABRICANTE)NRO_FABRICANTE  from PRODUTO OP\rinner "
               "join PRODUTO_CODIGO_BARRA CB on (CB.FK_PRODUTO = OP.ID)\rleft  join PRODUTO_FORNECEDOR PrF on (OP.ID = "
               "PrF.FK_PRODUTO)\rleft join PRODUTO_MARCA        PM on    (OP.FK_PRODUTO_MARCA = Pm.ID)",
     .Filtro = "(CB.COD_BAR_CAIXA <> 'S') and OP.STATUS = 0",
     .Agrupamento = "1,2,3,4,5",
     .Ordem = "2",
     .Colunas = {{"Código", "ID", 50},
                 {"Código de Barra", "CODIGO_BARRA", 100},
                 {"Ref.", "REFERENCIA", 80},
                 {"Descrição", "", 450},
                 {"Nro. Fabricante", "NRO_FABRICANTE", 100},
                 {"Marca", "MARCA", 200}},
     .Filtros = {{"Descrição", "T", "OP.DESCRICAO"},
                 {"Código", "I", "OP.ID"},
                 {"Código de Barra", "T", "CB.CODIGO_BARRA"},
                 {"Nro. Fabricante", "T", "PrF.NRO_FABRICANTE"},
                 {"Referencia", "T", "Op.REFERENCIA"},
                 {"Marca", "T", "PM.DESCRICAO", "MARCA"},
                 {"Observação", "T", "Op.OBSERVACAO"}}},
    {.Nome = "TPF_Consulta.ProdutoBalanca",
     .Caption = "Consulta de Produtos",
     .Select = "select OP.ID, OP.DESCRICAO,PM.DESCRICAO MARCA, Max(CB.CODIGO_BARRA) CODIGO_BARRA  from PRODUTO "
               "OP\rleft join PRODUTO_CODIGO_BARRA CB on (CB.FK_PRODUTO = OP.ID)\rleft join PRODUTO_MARCA        PM on  "
               "(OP.FK_PRODUTO_MARCA = Pm. ID)",
     .Filtro = "(CB.COD_BAR_CAIXA <> 'S') and UTILIZA_BALANCA_PESO='S' and OP.STATUS = 0",
     .Agrupamento = "1,2,3",
     .Ordem = "2",
     .Colunas = {{"Código", "ID", 50}, {"Código de Barra", "CODIGO_BARRA", 100}, {"Descrição", "", 450}, {"Marca", "MARCA", 200}},
     .Filtros = {{"Descrição", "T", "OP.DESCRICAO"},
                 {"Código", "I", "OP.ID"},
                 {"Código de Barra", "T", "CB.CODIGO_BARRA"},
                 {"Marca", "T", "PM.DESCRICAO", "MARCA"},
                 {"Referencia", "T", "Op.REFERENCIA"}}},
    {.Nome = "TPF_Consulta.ProdutoIngrediente",
     .Caption = "Consulta de Ingredientes",
     .Select = "select OP.ID, OP.DESCRICAO, OP.REFERENCIA from PRODUTO OP",
     .Filtro = "OP.STATUS = 0 and OP.TIPO = 15",
     .Agrupamento = "1,2,3",
     .Ordem = "2",
     .Colunas = {{"Código", "ID", 50}, {"Referência", "", 100}, {"Descrição", "", 450}},
     .Filtros = {{"Código", "I", "OP.ID"}, {"Descrição", "T", "OP.DESCRICAO"}, {"Referência", "T", "OP.REFERENCIA"}}},
    // The supplier, when given, comes as :FORNECEDOR through the function.
    {.Nome = "TPF_Consulta.ProdutoReferenciaSemPrecoPorFornecedor",
     .Caption = "Consulta de Produtos",
     .Select = "select\r Pr.ID, Pr.REFERENCIA, Pr.DESCRICAO, Pr.ESTOQUE_MAXIMO, Pm.DESCRICAO MARCA\rfrom PRODUTO Pr\rleft "
               "join PRODUTO_MARCA        PM on    (PM.ID = PR.FK_PRODUTO_MARCA)\rleft join PRODUTO_FORNECEDOR   PF on    "
               "(PF.FK_PRODUTO = PR.ID)",
     .Filtro = "referencia IS NOT NULL AND referencia <> '' AND Pr.STATUS = 0",
     .Ordem = "3",
     .Resultado = "REFERENCIA",
     .Colunas = {{"Cód. Int.", "ID", 70}, {"Descrição", "", 410}, {"Referencia", "REFERENCIA", 410}, {"Marca", "MARCA", 410}},
     .Filtros = {{"Cód. Int.", "I", "Pr.ID"},
                 {"Descrição", "T", "Pr.DESCRICAO"},
                 {"Referencia", "T", "Pr.REFERENCIA"},
                 {"Marca", "T", "Pm.DESCRICAO", "DESCRICAO"}},
     .Tipo = TResultadoConsulta::Texto},
    {.Nome = "TPF_Consulta.ProdutoFornecedor",
     .Caption = "Consulta de Produtos",
     .Select = "select Pr.ID, PR.DESCRICAO, PR.OBSERVACAO, PM.DESCRICAO MARCA, Max(PrCb.CODIGO_BARRA)CODIGO_BARRA from "
               "PRODUTO Pr\r left join PRODUTO_CODIGO_BARRA PrCb on (PrCb.FK_PRODUTO = Pr.ID)\rleft join "
               "PRODUTO_FORNECEDOR PF on (Pr.ID = PF.FK_PRODUTO)\rleft join PRODUTO_MARCA        PM on    "
               "(Pr.FK_PRODUTO_MARCA = Pm.ID)",
     .Filtro = "(PF.FK_FORNECEDOR = :FORNECEDOR) and (Pr.TIPO <> 1) and  (PrCb.COD_BAR_CAIXA <> 'S') and (Pr.STATUS = 0)",
     .Agrupamento = "1,2,3,4",
     .Ordem = "Pr.DESCRICAO",
     .Colunas = {{"Código", "ID", 53}, {"Cód. Barras", "CODIGO_BARRA", 100}, {"Descrição", "", 400}, {"Marca", "MARCA", 200}},
     .Filtros = {{"Descrição", "T", "Pr.DESCRICAO"},
                 {"Cód. Barras", "T", "PrCb.CODIGO_BARRA"},
                 {"Código", "I", "Pr.ID"},
                 {"Marca", "T", "PM.DESCRICAO", "MARCA"},
                 {"Referencia", "T", "pr.REFERENCIA"},
                 {"Observação", "T", "Pr.OBSERVACAO"}}},
    {.Nome = "TPF_Consulta.ProdutoFornecedorFiscal",
     .Caption = "Consulta de Produtos",
     .Select = "SELECT\r  PR.ID,\r  PR.REFERENCIA,\r  PR.OBSERVACAO,\r  PR.DESCRICAO,\r  PM.DESCRICAO MARCA,\r  "
               "MAX(CB.CODIGO_BARRA)CODIGO_BARRA\r  FROM PRODUTO PR\rLEFT JOIN PRODUTO_CODIGO_BARRA CB ON CB.FK_PRODUTO    "
               "          = PR.ID\rLEFT JOIN PRODUTO_FORNECEDOR   PF ON PF.FK_PRODUTO              = PR.ID\rLEFT JOIN "
               "PRODUTO_MARCA        PM ON PR.FK_PRODUTO_MARCA        = PM.ID\rLEFT JOIN PRODUTO_FISCAL       FI ON "
               "FI.FK_PRODUTO              = PR.ID\rLEFT JOIN PRODUTO_FISCAL_GRUPO PG ON FI.FK_PRODUTO_FISCAL_GRUPO = "
               "PG.ID\rLEFT JOIN CADASTRO_FISCAL      CF ON CF.FK_PRODUTO_FISCAL_GRUPO = PG.ID",
     .Filtro = "(PF.FK_FORNECEDOR = :FORNECEDOR) and (PR.TIPO <> 1) and (CF.FK_CADASTRO = :EMPRESA) AND "
               "(CB.COD_BAR_CAIXA <> 'S') and(PR.STATUS = 0)",
     .Agrupamento = "1, 2, 3, 4, 5",
     .Ordem = "PR.DESCRICAO",
     .Colunas = {{"Código", "ID", 53},
                 {"Ref.", "REFERENCIA", 80},
                 {"Cód. Barras", "CODIGO_BARRA", 100},
                 {"Descrição", "", 400},
                 {"Marca", "MARCA", 200}},
     .Filtros = {{"Descrição", "T", "PR.DESCRICAO"},
                 {"Cód. Barras", "T", "CB.CODIGO_BARRA"},
                 {"Código", "I", "PR.ID"},
                 {"Marca", "T", "PM.DESCRICAO", "MARCA"},
                 {"Referencia", "T", "PR.REFERENCIA"},
                 {"Observação", "T", "PR.OBSERVACAO"}}},
    {.Nome = "TPF_Consulta.ProdutoFornecedorEstoqueMinimo",
     .Caption = "Consulta de Produtos (Somente Produtos que Possuem Codigo de Barras)",
     .Select = "SELECT\r  PR.ID,\r  PR.DESCRICAO,\r  PR.OBSERVACAO,\r  PE.ESTOQUE_MINIMO,\r  (SELECT SALDO FROM "
               "SP_GET_PRODUTO_SALDO(:EMPRESA, PR.ID)) SALDO,\r  MAX(PRCB.CODIGO_BARRA)CODIGO_BARRA\rFROM PRODUTO "
               "PR\rINNER JOIN PRODUTO_CODIGO_BARRA PRCB ON (PR.ID = PRCB.FK_PRODUTO)\rINNER JOIN PRODUTO_FORNECEDOR  PF   "
               " ON (PR.ID = PF.FK_PRODUTO) AND (PF.FK_FORNECEDOR = :FORNECEDOR)\rINNER JOIN PRODUTO_ESTOQUE     PE    ON "
               "(PR.ID = PE.FK_PRODUTO) AND (PE.FK_EMPRESA    = :EMPRESA) AND ((SELECT SALDO FROM "
               "SP_GET_PRODUTO_SALDO(:EMPRESA, PR.ID)) <= PE.ESTOQUE_MINIMO)",
     .Filtro = "(PRCB.COD_BAR_CAIXA <> 'S') and (PR.TIPO <> 1) and (PR.STATUS = 0)",
     .Agrupamento = "1, 2, 3, 4",
     .Ordem = "PR.ID",
     .Resultado = "CODIGO_BARRA",
     .Colunas = {{"Código", "ID", 80},
                 {"Cód. Barras", "CODIGO_BARRA", 90},
                 {"Descrição", "", 600},
                 {"Estoque", "SALDO", 80},
                 {"Estoque Mínimo", "ESTOQUE_MINIMO", 80}},
     .Filtros = {{"Descrição", "T", "PR.DESCRICAO"},
                 {"Cód. Barras", "T", "PRCB.CODIGO_BARRA"},
                 {"Código", "I", "PR.ID"},
                 {"Observação", "T", "PR.OBSERVACAO"}},
     .Tipo = TResultadoConsulta::Texto},
    {.Nome = "TPF_Consulta.ProdutoAllNroLotes",
     .Caption = "Consulta de Lote",
     .Select = LOT_SELECT "(1 = 1)",
     .Filtro = "(PR.ID = :PRODUTO)",
     .Ordem = " DATA_VALIDADE  ",
     .Resultado = "NRO_LOTE",
     .Colunas = {LOT_COLS},
     .Filtros = {{"Código", "I", "LOTE.LOTE_ID", "LOTE_ID"}, {"Nro Lote", "T", "NRO_LOTE"}},
     .Tipo = TResultadoConsulta::Texto},
    {.Nome = "TPF_Consulta.ProdutoNroLote",
     .Caption = "Consulta de Nro de Lotes",
     .Select = "select PrLt.*, LOTE.QUANTIDADE  from PRODUTO_LOTE PrLt\rLEFT JOIN SP_GET_NRO_LOTE(:EMPRESA, "
               "PrLt.FK_PRODUTO) LOTE on (LOTE.LOTE_ID=PrLt.ID)",
     .Ordem = "PrLt.DATA_VALIDADE",
     .Colunas = {{"Nro Lote", "NRO_LOTE", 260}, {"Data de Validade", "DATA_VALIDADE", 100}, {"Quantidade", "QUANTIDADE", 100}},
     .Filtros = {{"Código", "I", "PrLt.ID"}, {"Nro Lote", "T", "PrLt.NRO_LOTE"}}},
    UNIT_ROW("TPF_Consulta.ProdutoUnidade", "ID", TResultadoConsulta::Inteiro),
    UNIT_ROW("TPF_Consulta.ProdutoUnidadeSigla", "SIGLA", TResultadoConsulta::Texto),
    {.Nome = "TPF_Consulta.ProdutoUnidadeConversaoSigla",
     .Caption = "Consulta de Unidades",
     .Select = "with UNIDADE as (\rselect ID FK_PRODUTO, FK_PRODUTO_UNIDADE_2 FK_PRODUTO_UNIDADE, ITENS_CAIXA "
               "LKP_FATOR_CONVERSAO, FATOR_CONVERSAO_TIPO LKP_OPERACAO from PRODUTO \rwhere FK_PRODUTO_UNIDADE_2 is not "
               "null\runion\rselect FK_PRODUTO ID, FK_PRODUTO_UNIDADE FK_PRODUTO_UNIDADE, FATOR_CONVERSAO "
               "LKP_FATOR_CONVERSAO, OPERACAO LKP_OPERACAO   from PRODUTO_CONVERSAO)\rselect PU.ID,('1 '||PU.SIGLA) "
               "LKP_UNIDADE, U.LKP_FATOR_CONVERSAO, PU1.SIGLA LKP_UNIDADE1, U.LKP_OPERACAO,'=' IGUAL from UNIDADE U\rleft "
               "join PRODUTO_UNIDADE PU on PU.ID=U.FK_PRODUTO_UNIDADE\rleft join PRODUTO P on P.ID = U.FK_PRODUTO\rleft "
               "join PRODUTO_UNIDADE PU1 on PU1.ID=P.FK_PRODUTO_UNIDADE",
     .Filtro = "U.FK_PRODUTO=:PRODUTO",
     .Ordem = "PU.DESCRICAO",
     .Colunas = {{"Un. Conversao", "LKP_UNIDADE", 80},
                 {"", "IGUAL", 10},
                 {"Fator Conversão", "LKP_FATOR_CONVERSAO", 90},
                 {"Un. Principal", "LKP_UNIDADE1", 80}},
     .Automatica = true},
    {.Nome = "TPF_Consulta.ProdutoMarca",
     .Caption = "Consulta de Marcas",
     .Select = "select * from PRODUTO_MARCA",
     .Ordem = "ID",
     .Colunas = {ID_DESC_COLS},
     .Filtros = {ID_DESC_FILTERS}},
    {.Nome = "TPF_Consulta.ProdutoCor",
     .Caption = "Consulta de Cores",
     .Select = "select * from PRODUTO_COR",
     .Ordem = "ID",
     .Colunas = {{"ID", "ID", 53}, {"Código", "CODIGO", 53}, {"Descrição", "", 260}},
     .Filtros = {{"ID", "I", "ID"}, {"Código", "T", "CODIGO"}, {"Descrição", "T", "DESCRICAO"}}},
    {.Nome = "TPF_Consulta.ProdutoTamanho",
     .Caption = "Consulta de Tamanhos",
     .Select = "select * from PRODUTO_TAMANHO",
     .Ordem = "ID",
     .Colunas = {{"ID", "ID", 53}, {"DESCRICAO", "TAMANHO", 260}},
     .Filtros = {{"Descrição", "T", "TAMANHO"}, {"Código", "I", "ID"}}},
    {.Nome = "TPF_Consulta.Especificacoes",
     .Caption = "Consulta de Especificações",
     .Select = "select * from PRODUTO_ESPECIFICACAO",
     .Ordem = "ID",
     .Colunas = {{"ID", "ID", 53}, {"Descrição", "", 260}},
     .Filtros = {{"ID", "I", "ID"}, {"Descrição", "T", "DESCRICAO"}}},
    SECTOR_ROW("TPF_Consulta.ProdutoSetor", "ID"),
    SECTOR_ROW("TPF_Consulta.ProdutoSetorSigla", "SIGLA"),
    {.Nome = "TPF_Consulta.Setor",
     .Caption = "Consulta de Setor",
     .Select = "select ProSe.ID,ProSe.SIGLA,ProSe.DESCRICAO from PRODUTO_SETOR ProSe",
     .Ordem = "ProSe.DESCRICAO",
     .Colunas = {{"Código", "ID", 53}, {"Sigla", "SIGLA", 35}, {"Descrição", "", 260}},
     .Filtros = {{"Descrição", "T", "ProSe.DESCRICAO"}, {"Código", "I", "ProSe.ID"}}},
    {.Nome = "TPF_Consulta.ProdutoGrupo",
     .Caption = "Consulta de Grupo",
     .Select = "select * from PRODUTO_GRUPO",
     .Ordem = "ID",
     .Colunas = {ID_DESC_COLS},
     .Filtros = {ID_DESC_FILTERS}},
    // The department columns and the department in the description filter
    // follow the configuration (TPF_Consulta::ProdutoSubgrupo).
    {.Nome = "TPF_Consulta.ProdutoSubgrupo",
     .Caption = "Consulta de SubGrupo",
     .Select = "select \r  (Gr.ID)GrupoID,\r  (Gr.DESCRICAO)GrupoDescricao,\r  (SbGr.ID)SubGrupoID,\r  SbGr.DESCRICAO,\r  "
               "(Dp.ID)DepartamentoID,\r  (Dp.DESCRICAO)DepartamentoDescricao\r   from PRODUTO_SUBGRUPO SbGr\r inner join "
               "PRODUTO_GRUPO Gr on (Gr.ID = SbGr.FK_PRODUTO_GRUPO)\r left join PRODUTO_DEPARTAMENTO Dp on (Dp.ID = "
               "Gr.FK_PRODUTO_DEPARTAMENTO)",
     .Ordem = "Dp.Descricao, Gr.DESCRICAO, SBGr.DESCRICAO",
     .Resultado = "SubGrupoID",
     .Colunas = {{"Código Grupo", "GrupoID", 102},
                 {"Grupo", "GrupoDescricao", 200},
                 {"Código SubGrupo", "SubGrupoID", 102},
                 {"SubGrupo", "DESCRICAO", 200}},
     .Filtros = {{"Código Grupo", "I", "Gr.ID", "GrupoID"},
                 {"Código SubGrupo", "I", "SbGr.ID", "SubGrupoID"},
                 {"Código Departamento", "I", "Dp.ID", "DepartamentoID"},
                 {"Descrição", "TC", "Coalesce(SBGr.DESCRICAO, '') || Coalesce(Gr.DESCRICAO, '')", "Descricao"}}},
    {.Nome = "TPF_Consulta.Departamento",
     .Caption = "Consulta de Departamento",
     .Select = "SELECT * FROM CADASTRO_DEPARTAMENTO",
     .Ordem = "DESCRICAO",
     .Colunas = {ID_DESC_COLS},
     .Filtros = {ID_DESC_FILTERS}},
    {.Nome = "TPF_Consulta.DptoEstoqueCompra",
     .Caption = "Consulta de Dept Estoque",
     .Select = "select *\r   from ESTOQUE_DEPARTAMENTO StqDpto",
     .Ordem = "StqDpto.DESCRICAO",
     .Colunas = {{"Código", "ID", 100}, {"SubGrupo", "DESCRICAO", 200}},
     .Filtros = {{"Descrição", "T", "StqDpto.DESCRICAO"}, {"Código", "I", "StqDpto.ID"}}},
    {.Nome = "TPF_Consulta.ProdutoGrade",
     .Caption = "Consulta Grade de Produtos",
     .Select = "select * from produto_grade",
     .Ordem = "ID",
     .Colunas = {{"Código", "ID", 53}, {"Descrição", "", 260}, {"Referencia", "REFERENCIA", 140}},
     .Filtros = {{"Descrição", "T", "DESCRICAO"}, {"Código", "I", "ID"}, {"Referencia", "T", "REFERENCIA"}}},
    {.Nome = "TPF_Consulta.ProdutoGradeItem",
     .Caption = "Consulta de Produtos da Grade",
     .Select = "select PR.ID, PR.REFERENCIA, PR.DESCRICAO,\r(PT.TAMANHO)  LKP_TAMANHO,\r(PC.DESCRICAO)LKP_COR,\r(PE.DESCRICAO)"
               "LKP_ESPECIFICACAO,\r(PCB.CODIGO_BARRA)LKP_CODIGO_BARRA from PRODUTO PR\rINNER JOIN PRODUTO_GRADE_ITEM    PGI "
               "ON (PR.ID                       = PGI.FK_PRODUTO)\rLEFT  JOIN PRODUTO_TAMANHO       PT  ON "
               "(PR.FK_PRODUTO_TAMANHO       = PT.ID)\rLEFT  JOIN PRODUTO_COR           PC  ON (PR.FK_PRODUTO_COR          "
               " = PC.ID)\rLEFT  JOIN PRODUTO_ESPECIFICACAO PE  ON (PR.FK_PRODUTO_ESPECIFICACAO = PE.ID)\rLEFT  JOIN "
               "PRODUTO_CODIGO_BARRA  PCB ON (PR.ID                       = PCB.FK_PRODUTO)",
     .Filtro = "(PCB.COD_BAR_CAIXA <> 'S') and Pr.STATUS = :STATUS AND PGI.FK_PRODUTO_GRADE = :GRADE",
     .Ordem = "ID",
     .Colunas = {{"Codigo", "ID", 70},
                 {"Referencia", "REFERENCIA", 100},
                 {"Descrição", "", 250},
                 {"Tamanho", "LKP_TAMANHO", 100},
                 {"Cor", "LKP_COR", 100},
                 {"Especificação", "LKP_ESPECIFICACAO", 100},
                 {"Código de Barras", "LKP_CODIGO_BARRA", 100}},
     .Filtros = {{"Descrição", "T", "PR.DESCRICAO"},
                 {"Codigo", "I", "PR.ID"},
                 {"Referencia", "T", "PR.REFERENCIA"},
                 {"Tamanho", "T", "PT.TAMANHO"},
                 {"Cor", "T", "PC.DESCRICAO"},
                 {"Especificação", "T", "PE.DESCRICAO"},
                 {"Código de Barras", "T", "PCB.CODIGO_BARRA"}}},
    {.Nome = "TPF_Consulta.ProdutoGradeTemplate",
     .Caption = "Consulta de Template de Grade",
     .Select = "select * from PRODUTO_GRADE_TEMPLATE",
     .Ordem = "ID",
     .Colunas = {ID_DESC_COLS},
     .Filtros = {ID_DESC_FILTERS},
     .Automatica = true},
    {.Nome = "TPF_Consulta.MetaDescricao",
     .Caption = "Consulta de Meta Descrição e Meta Palavra Chave",
     .Select = "select p.id,\rp.DESCRICAO  ||' ; ' ||cast(coalesce(pi.META_DESCRICAO,'') as varchar(2000)) ||' ; ' || "
               "cast(coalesce(pi.META_PALAVRA_CHAVE,'') as varchar(2000)) META_DESCRICAO_CONC,\rcast(coalesce(pi.META_"
               "DESCRICAO,'') as varchar(2000)) META_D,\rcast(coalesce(pi.META_PALAVRA_CHAVE,'') as varchar(2000)) "
               "META_P,\rp.DESCRICAO\rfrom PRODUTO p\rleft join PRODUTO_INFO_ADICIONAIS pi on (pi.FK_PRODUTO = p.ID)",
     .Ordem = "DESCRICAO",
     .Colunas = {{"Código", "ID", 53},
                 {"Descrição", "", 200},
                 {"Meta Descrição", "META_D", 300},
                 {"Meta Palavra Chave", "META_P", 300}},
     .Filtros = {{"Descrição/Meta", "T",
                  "p.DESCRICAO  ||' ; ' ||cast(coalesce(pi.META_DESCRICAO,'') as varchar(1200)) ||' ; ' || "
                  "cast(coalesce(pi.META_PALAVRA_CHAVE,'') as varchar(1200))",
                  "META_DESCRICAO_CONC"}}},
    {.Nome = "TPF_Consulta.Escola",
     .Caption = "Consulta de Escolas",
     .Select = "select * from CADASTRO_ESCOLA",
     .Ordem = "ID",
     .Colunas = {ID_DESC_COLS},
     .Filtros = {ID_DESC_FILTERS},
     .Automatica = true},
    {.Nome = "TPF_Consulta.EscolaLista",
     .Caption = "Consulta de Lista Escolar",
     .Select = "select distinct\r    l.ID\r    ,l.DESCRICAO\r    ,l.ANO\r    ,(i1.TOTAL_PRODUTO)VALOR\r    "
               ",(i1.TOTAL_PRODUTO_LIQUIDO)TOTAL_LIQUIDO\rfrom PRODUTO_LISTA l\rleft join (\r    select\r        "
               "FK_PRODUTO_LISTA\r        ,pp.fk_tabela_preco\r        ,sum(i.Quantidade)TOTAL_QUANTIDADE\r        "
               ",sum(i.Quantidade * pp.valor)TOTAL_PRODUTO\r        ,cast(sum((i.Quantidade * pp.valor) - ((((i.Quantidade "
               "* pp.valor)*i.PERCENTUAL_DESCONTO))/100)) as double precision)TOTAL_PRODUTO_LIQUIDO\r    from "
               "PRODUTO_LISTA_ITEM i\r    inner join produto_preco pp on (pp.fk_produto = i.fk_produto)\r    group by "
               "1,2\r)i1 on i1.fk_tabela_preco = l.FK_TABELA_PRECO and i1.FK_PRODUTO_LISTA = l.ID",
     .Filtro = "(l.TIPO = 6) and  (l.STATUS  =0)",
     .Ordem = "ANO DESC",
     .Colunas = {{"Código", "ID", 50}, {"Descrição", "", 400}, {"Ano", "ANO", 100}, {"Valor", "TOTAL_LIQUIDO", 100}},
     .Filtros = {{"Código", "I", "ID"}, {"Descrição", "T", "DESCRICAO"}, {"Ano", "I", "ANO"}},
     .Automatica = true},
    // The kind moves from the select into the condition, so a search adds
    // to it instead of opening a second where clause.
    {.Nome = "TPF_Consulta.Vasilhame",
     .Caption = "Consulta de Vasilhames",
     .Select = "select * from PRODUTO_LISTA PL",
     .Filtro = "PL.TIPO = 7",
     .Ordem = "DESCRICAO",
     .Colunas = {ID_DESC_COLS},
     .Filtros = {ID_DESC_FILTERS},
     .Automatica = true},
    {.Nome = "TPF_Consulta.ValePresente",
     .Caption = "Consulta de Lote de Vale Presente",
     .Select = "Select VP.*, (Pro.DESCRICAO)LKP_PRODUTO\rfrom VALE_PRESENTE VP\rinner join PRODUTO Pro on (Pro.ID = "
               "VP.FK_PRODUTO)",
     .Ordem = "ID desc",
     .Colunas = {{"Código", "ID", 60}, {"Descrição", "DESCRICAO", 300}, {"Produto", "LKP_PRODUTO", 300}},
     .Filtros = {{"Código", "I", "VP .ID", "ID"},
                 {"Descrição", "T", "VP .DESCRICAO", "DESCRICAO"},
                 {"Produto", "T", "Pro.DESCRICAO", "LKP_PRODUTO"}}},
    {.Nome = "TPF_Consulta.MateriaPrima",
     .Caption = "Consulta de Matéria Prima",
     .Select = "select pk.ID, pi.FK_PRODUTO, pro.DESCRICAO, (pi.QUANTIDADE*opi.QUANTIDADE) quantidade from "
               "ORDEM_PRODUCAO op\rleft join ORDEM_PRODUCAO_ITEM opi on (opi.FK_ORDEM_PRODUCAO = op.ID)\rleft join "
               "PRODUTO_KIT pk on (pk.FK_PRODUTO = opi.FK_PRODUTO)\rleft join PRODUTO_KIT_ITEM pi on (pi.FK_PRODUTO_KIT = "
               "pk.ID)\rleft join PRODUTO pro on (pro.id = pi.FK_PRODUTO)",
     .Ordem = "pk.ID",
     .Colunas = {{"Código", "FK_PRODUTO", 53}, {"Produto", "DESCRICAO", 150}, {"Quantidade", "quantidade", 150}},
     .Automatica = true},
    {.Nome = "TPF_Consulta.MovimentacaoFiscalProdutoComercioMensal",
     .Caption = "Movimentação Fiscal do Produto [ESC para Sair]",
     .Select = FISCAL_MOVEMENT_INVOICES "\r        WHERE (p.STATUS IN (2, 4)) --BAIXADO, FATURADO\r        AND (tp.TIPO = "
                                        "17) --AJUSTE FISCAL" FISCAL_MOVEMENT_DATES "\r    ) PEDIDOS\r)",
     .Ordem = "1",
     .Colunas = {FISCAL_MOVEMENT_COLS}},
    {.Nome = "TPF_Consulta.MovimentacaoFiscalProdutoIndustriaMensal",
     .Caption = "Movimentação Fiscal do Produto [ESC para Sair]",
     .Select = FISCAL_MOVEMENT_INVOICES "\r        LEFT JOIN ORDEM_PRODUCAO op ON p.ID = op.FK_PEDIDO_ENTRADA\r        LEFT "
                                        "JOIN ORDEM_PRODUCAO_ITEM OPI ON p.id = opi.FK_PEDIDO_SAIDA\r        WHERE "
                                        "(p.STATUS IN (2, 4)) --BAIXADO, FATURADO" FISCAL_MOVEMENT_DATES
               "\r        AND (CASE\r            WHEN tp.ESTOQUE_ENTRADA_SAIDA = 'S' THEN (\r              "
               "opi.FK_PEDIDO_SAIDA is not null)\r        ELSE (\r            op.FK_PEDIDO_ENTRADA is not null)\r        "
               "END)\r    ) PEDIDOS\r)",
     .Ordem = "1",
     .Colunas = {FISCAL_MOVEMENT_COLS}},
    {.Nome = "TPF_Consulta.TabelaPreco",
     .Caption = "Consulta de Tabela de Preço",
     .Select = "select TblPr.* from TABELA_PRECO TblPr",
     .Ordem = "TblPr.DESCRICAO",
     .Colunas = {ID_DESC_COLS},
     .Filtros = {{"Descrição", "T", "TblPr.DESCRICAO"}, {"Código", "I", "TblPr.ID"}}},
    {.Nome = "TPF_Consulta.TabelaPrecoSemFiltro",
     .Caption = "Tabelas de Preço",
     .Select = "SELECT A.*\rFROM TABELA_PRECO A",
     .Colunas = {{"ID", "ID", 80}, {"DESCRICAO", "DESCRICAO", 200}},
     .Automatica = true},
    {.Nome = "TPF_Consulta.HistoricoLotePreco",
     .Caption = "Histórico de Atualização em Lote",
     .Select = "SELECT A.*, (SELECT NOME FROM SYS_USUARIO WHERE ID=A.FK_USUARIO) NOME\rFROM PRODUTO_PRECO_LOTE_ATU A",
     .Colunas = {{"ID", "ID", 80}, {"DATA/HORA", "DATA_HORA", 200}, {"USUARIO", "NOME", 100}},
     .Automatica = true},
    {.Nome = "TPF_Consulta.HistoricoLotePrecoTabelas",
     .Caption = "Tabelas de Preço",
     .Select = "SELECT fk_tabela_preco, (SELECT DESCRICAO FROM TABELA_PRECO T WHERE T.ID=FK_TABELA_PRECO) TABELA\rFROM "
               "PRODUTO_PRECO_HISTORICO",
     .Agrupamento = "FK_TABELA_PRECO",
     .Resultado = "FK_TABELA_PRECO",
     .Colunas = {{"ID", "FK_TABELA_PRECO", 80}, {"TABELA PRECO", "TABELA", 200}},
     .Automatica = true},
    {.Nome = "TPF_Consulta.Reposicao",
     .Caption = "Consulta de Reposições",
     .Select = "  Select\r  R.id,\r  (Rep.NOME)LKP_REPOSITOR,\r  (Sol.NOME)LKP_SOLICITADOR,\r  R.data_hora\r  from "
               "REPOSICAO R\r  left join SYS_USUARIO Rep on (Rep.ID = R.FK_REPOSITOR)\r  left join SYS_USUARIO Sol on "
               "(Sol.ID = R.FK_SOLICITADOR)\r  left join CADASTRO    Emp on (Emp.ID = R.FK_EMPRESA)",
     .Ordem = "data_hora desc",
     .Colunas = {{"ID", "id", 50},
                 {"Repositor", "LKP_REPOSITOR", 225},
                 {"Solicitador", "LKP_SOLICITADOR", 225},
                 {"Data/Hora", "data_hora", 125}},
     .Filtros = {{"ID", "I", "R.ID"},
                 {"Repositor", "T", "REP.NOME"},
                 {"Solicitador", "T", "SOL.NOME"},
                 {"Data/Hora", "D", "cast(R.data_hora as date)", "data_hora"}}},
    {.Nome = "TPF_Consulta.BalancaEletronica",
     .Caption = "Consulta de Balanças Eletrônicas",
     .Select = "select * from BALANCA_ELETRONICA BC",
     .Ordem = "DESCRICAO",
     .Colunas = {ID_DESC_COLS},
     .Filtros = {{"Descrição", "T", "BC.DESCRICAO"}, {"Código", "I", "BC.ID"}}},
    // Register, kit, list and supplier lookups.
    {.Nome = "TPF_Consulta.Serie",
     .Caption = "Consulta de Série",
     .Select = "select * from LISTA_ESCOLAR_SERIE",
     .Ordem = "ID",
     .Colunas = {ID_DESC_COLS},
     .Filtros = {ID_DESC_FILTERS},
     .Automatica = true},
    {.Nome = "TPF_Consulta.ProdutoColecao",
     .Caption = "Consulta de Coleções",
     .Select = "select * from PRODUTO_COLECAO",
     .Ordem = "ID",
     .Colunas = {ID_DESC_COLS},
     .Filtros = {ID_DESC_FILTERS}},
    {.Nome = "TPF_Consulta.EstoqueDepartamento",
     .Caption = "Consulta de Localização",
     .Select = "select *\r   from ESTOQUE_DEPARTAMENTO StqDpto",
     .Ordem = "StqDpto.DESCRICAO",
     .Colunas = {{"Código", "ID", 100}, {"SubGrupo", "DESCRICAO", 200}},
     .Filtros = {{"Descrição", "T", "StqDpto.DESCRICAO"}, {"Código", "I", "StqDpto.ID"}}},
    {.Nome = "TPF_Consulta.ListaCasamento",
     .Caption = "Consulta de Listas de Casamento",
     .Select = "SELECT * FROM PRODUTO_LISTA PL",
     .Filtro = "PL.TIPO   = 8\rand PL.STATUS = 0",
     .Ordem = "PL.DESCRICAO",
     .Colunas = {{"ID", "ID", 100}, {"Descrição", "DESCRICAO", 300}, {"Data Evento", "DATA_EVENTO", 150}},
     .Filtros = {{"Descrição", "T", "PL.DESCRICAO"}, {"ID", "I", "PL.ID"}}},
    {.Nome = "TPF_Consulta.ProdutoLaboratorio",
     .Caption = "Consulta de Laboratório",
     .Select = "select * from PRODUTO_MARCA",
     .Ordem = "DESCRICAO",
     .Resultado = "CODIGO",
     .Colunas = {{"Código", "ID", 53}, {"Código ABC Farma", "CODIGO", 100}, {"Descrição", "DESCRICAO", 260}},
     .Filtros = {{"Descrição", "T", "DESCRICAO"}, {"Código ABC Farma", "I", "CODIGO"}, {"Código", "I", "ID"}}},
    {.Nome = "TPF_Consulta.ProdutoListaImpressao",
     .Caption = "Consulta de Lista de Impressão",
     .Select = "select * from PRODUTO_LISTA",
     .Filtro = "TIPO = 0",
     .Ordem = "DESCRICAO",
     .Colunas = {{"Código", "ID", 50}, {"Descrição", "DESCRICAO", 400}},
     .Filtros = {{"Código", "I", "ID"}, {"Descrição", "T", "DESCRICAO"}}},
    {.Nome = "TPF_Consulta.ProdutoListaVenda",
     .Caption = "Consulta - Lista de Vendas",
     .Select = SALES_LIST_SELECT,
     .Filtro = "ProdLista.TIPO = 3 and ProdLista.STATUS  =0",
     .Ordem = "ID",
     .Colunas = {{"Código", "ID", 53}, {"Descrição", "DESCRICAO", 260}, {"Valor", "VALOR", 100}},
     .Filtros = {{"Código", "I", "ID"}, {"Descrição", "T", "DESCRICAO"}},
     .Tipo = TResultadoConsulta::Texto},
    {.Nome = "TPF_Consulta.ProdutoKit",
     .Caption = "Consulta - Produto Kit",
     .Select = "Select Distinct\r  ProdKit.*\r ,(Prod.DESCRICAO) LKP_PRODUTO\r From PRODUTO_KIT ProdKit\r Inner Join "
               "PRODUTO              Prod on (Prod.ID = ProdKit.FK_PRODUTO)\r Left  Join PRODUTO_CODIGO_BARRA PCB  on "
               "(Prod.ID = PCB.FK_PRODUTO)",
     .Filtro = "(PCB.COD_BAR_CAIXA <> 'S') and (PROD.TIPO <> 6) and (PROD.TIPO <> 16)",
     .Ordem = "ID",
     .Colunas = {{"Código Kit", "ID", 53},
                 {"Descrição Kit", "DESCRICAO", 260},
                 {"Cód. Produto Kit", "FK_PRODUTO", 83},
                 {"Descrição Produto Kit", "LKP_PRODUTO", 260}},
     .Filtros = {{"Código Kit", "I", "ProdKit.ID"},
                 {"Descrição Kit", "T", "ProdKit.DESCRICAO"},
                 {"Código Prod. Kit", "I", "ProdKit.FK_PRODUTO"},
                 {"Descrição Produto Kit", "T", "Prod.DESCRICAO"},
                 {"Código de Barras", "T", "PCB.CODIGO_BARRA"}}},
    {.Nome = "TPF_Consulta.ProdutoNroLotes",
     .Caption = "Consulta de Lote",
     .Select = LOT_SELECT "(LOTE.QUANTIDADE <> 0) ",
     .Filtro = "(PR.ID = :PRODUTO)",
     .Ordem = " DATA_VALIDADE  ",
     .Resultado = "NRO_LOTE",
     .Colunas = {LOT_COLS},
     .Filtros = {{"Código", "I", "LOTE.LOTE_ID", "LOTE_ID"}, {"Nro Lote", "T", "NRO_LOTE"}},
     .Tipo = TResultadoConsulta::Texto},
    {.Nome = "TPF_Consulta.ProdutoKitListaVenda",
     .Caption = "Consulta - Produto Kit/ Lista de Vendas",
     .Select = "select ID, DESCRICAO, TIPO, (ID||','||TIPO)RESULT\rfrom\r(\rSelect Distinct\r  ProdKit.ID, "
               "ProdKit.DESCRICAO, (0)Tipo\rFrom PRODUTO_KIT ProdKit\rINNER JOIN PRODUTO PROD ON ((PROD.ID = "
               "ProdKit.FK_PRODUTO) AND (Not(PROD.TIPO in (6,16))))\runion\rSelect Distinct\r  ProdLista.ID, "
               "ProdLista.DESCRICAO, (1)Tipo\rFrom PRODUTO_LISTA ProdLista\rWHERE  ProdLista.TIPO = 3 and ProdLista.STATUS  "
               "=0\r)",
     .Agrupamento = "1,2,3,4",
     .Ordem = "ID",
     .Resultado = "RESULT",
     .Colunas = {{"Código", "ID", 53}, {"Descrição", "DESCRICAO", 260}},
     .Filtros = {{"Código", "I", "ID"}, {"Descrição", "T", "DESCRICAO"}},
     .Tipo = TResultadoConsulta::Texto},
    {.Nome = "TPF_Consulta.FornecedorPorProduto",
     .Caption = "Consulta de Fornecedores",
     .Select = "select distinct Cad.id,\rCad.RAZAO_SOCIAL\rfrom PRODUTO_FORNECEDOR PF\rinner join CADASTRO        Cad on  "
               "  (PF.FK_FORNECEDOR = Cad.ID)",
     .Filtro = "(PF.FK_PRODUTO = :PRODUTO)",
     .Ordem = "Cad.RAZAO_SOCIAL",
     .Colunas = {{"Código", "ID", 53}, {"Fornecedor", "RAZAO_SOCIAL", 400}},
     .Filtros = {{"Fornecedor", "T", "Cad.RAZAO_SOCIAL"}, {"Código", "I", "Cad.id", "ID"}}},
    {.Nome = "TPF_Consulta.FornecedorTodos",
     .Caption = "Consulta de Fornecedor",
     .Select = "select Cad.* from CADASTRO Cad",
     .Filtro = "Cad.CHK_FORNECEDOR = 'S'",
     .Ordem = "Cad.RAZAO_SOCIAL",
     .Colunas = {{"Código", "ID", 60}, {"CNPJ/CPF", "CNPJ_CPF", 110}, {"Razão Social", "", 260}, {"Fantasia", "", 260}},
     .Filtros = {{"Razão Social", "T", "Cad.RAZAO_SOCIAL"},
                 {"Fantasia", "T", "Cad.FANTASIA"},
                 {"Código", "I", "Cad.ID"},
                 {"CPF", "M", "Cad.CNPJ_CPF", "", kMascaraCPF},
                 {"CNPJ", "M", "Cad.CNPJ_CPF", "", kMascaraCNPJ}}},
    {.Nome = "TPF_Consulta.ProdutoDepartamento",
     .Caption = "Consulta de Departamento",
     .Select = "select * from PRODUTO_DEPARTAMENTO",
     .Ordem = "ID",
     .Colunas = {ID_DESC_COLS},
     .Filtros = {ID_DESC_FILTERS}},
    {.Nome = "TPF_Consulta.ProdutoCodigoBarraTodosSimples",
     .Caption = "Consulta de Códigos de Barras",
     .Select = "select\r  CB.CODIGO_BARRA\rfrom PRODUTO_CODIGO_BARRA CB",
     .Resultado = "CODIGO_BARRA",
     .Colunas = {{"Código de Barra", "CODIGO_BARRA", 400}},
     .Filtros = {{"Código de Barra", "T", "CB.CODIGO_BARRA"}},
     .Tipo = TResultadoConsulta::Texto},
    {.Nome = "TPF_Consulta.ProdutoENolvex",
     .Caption = "Consulta de Produtos e-Nolvex",
     .Select = "select PRO.*,\r       (coalesce(INF.DESCRICAO_ENOLVEX, PRO.DESCRICAO))DESCRICAO_ENOLVEX\rfrom PRODUTO "
               "PRO\rleft join PRODUTO_INFO_ADICIONAIS INF on (INF.FK_PRODUTO = PRO.ID)",
     .Ordem = "coalesce(INF.DESCRICAO_ENOLVEX, PRO.DESCRICAO)",
     .Colunas = {{"Código", "ID", 50}, {"Descrição", "DESCRICAO_ENOLVEX", 400}},
     .Filtros = {{"Código", "I", "PRO.ID"}, {"Descrição", "T", "coalesce(INF.DESCRICAO_ENOLVEX, PRO.DESCRICAO)", "DESCRICAO_ENOLVEX"}}},
};

const bool registrado = TCatalogo::Registrar(kLinhas, "Produtos");

} // namespace
