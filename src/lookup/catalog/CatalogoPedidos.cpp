// Lookups of orders, returns and the sales process.

#include "lookup/catalog/Catalogo.h"

namespace {

#define ORDER_NUMBER "(select SAIDA from SP_GET_NUMBER(Ped.NRO_Pedido))"
#define ORDER_NUMBER_FILTER {"Nro. Pedido", "I", ORDER_NUMBER, "NRO_PEDIDO"}
#define CARD_ORDER "Ped.DATA_EMISSAO desc, Ped.NRO_PEDIDO desc"
#define CARD_COLS                                                                                                       \
    {"Nro. Ficha.", "NRO_FICHA", 60}, {"Nro. Ped.", "NRO_PEDIDO", 50}, {"Razão social", "RAZAO_SOCIAL", 300},          \
        {"Dt. Emissão", "DATA_EMISSAO", 75}, {"Total", "TOTAL_PEDIDO", 60}, {"Nro. Caixa", "COD_TERMINAL", 60},        \
        {"Status", "STATUS", 70}
#define CARD_FILTERS {"Nro. Ficha.", "T", "PED.NRO_FICHA"}, ORDER_NUMBER_FILTER, {"Razão social", "T", "Cad.RAZAO_SOCIAL"}
#define ORDER_FIELDS "select\r  Ped.ID, Ped.NRO_PEDIDO, Ped.DATA_EMISSAO, Ped.DATA_SAIDA_ENTRADA, Ped.TOTAL_PEDIDO, Ped.STATUS, Ped.NRO_FICHA,\r  Cad.RAZAO_SOCIAL,\r  TpPed.DESCRICAO"
#define SELLER_FIELDS ",\r  (CadVend.RAZAO_SOCIAL)VENDEDOR,\r  (CadVendExt.RAZAO_SOCIAL)VENDEDOR_EXTERNO"
#define ORDER_JOINS "\rfrom PEDIDO Ped\rinner join CADASTRO    Cad   on (Cad.ID   = Ped.FK_CADASTRO)\rinner join TIPO_PEDIDO TpPed on (TpPed.ID = Ped.FK_TIPO_PEDIDO)"
#define PAYMENT_LIST ",\r  Substring(Cast(List(distinct TP.DESCRICAO) as varchar(200)) from 1 for 200)PAGAMENTOS"
#define PAYMENT_JOINS "\rfrom PEDIDO Ped\rinner join CADASTRO       Cad   on (Cad  .ID = Ped.FK_CADASTRO)\rinner join TIPO_PEDIDO    TpPed on (TpPed.ID = Ped.FK_TIPO_PEDIDO)"
#define SELLER_JOINS "\rleft  join CADASTRO    CadVend   on (CadVend.ID = Ped.FK_VENDEDOR)\rleft  join CADASTRO    CadVendExt   on (CadVendExt.ID = Ped.FK_VENDEDOR_EXTERNO)"
#define TERMINAL_JOIN "\rleft  join Terminal    Ter   on (Ter.ID   = Ped.FK_TERMINAL)"
#define LAST_ITEMS_FROM "\rfrom PEDIDO_ITEM PedIt\rinner join PEDIDO      Ped   on (Ped.ID   = PedIt.FK_PEDIDO)\rinner join TIPO_PEDIDO TpPed on (TpPed.ID = Ped.FK_TIPO_PEDIDO)\rinner join CADASTRO    Cad   on (Cad.ID   = Ped.FK_CADASTRO)"
#define LAST_ORDER "Ped.DATA_SAIDA_ENTRADA desc, Ped.NRO_PEDIDO desc"
#define COMPANY_COL {"Empresa", "FK_EMPRESA", 50}
#define LAST_SALES_COLS                                                                                                 \
    COMPANY_COL, {"Pedido", "NRO_PEDIDO", 50}, {"Razão social", "RAZAO_SOCIAL", 300}, {"Dt. Emissão", "DATA_EMISSAO", 75}, \
        {"Dt. Saida", "DATA_SAIDA_ENTRADA", 75}, {"Total", "TOTAL_PEDIDO", 75}
#define LAST_SALES_FILTERS                                                                                              \
    ORDER_NUMBER_FILTER, {"Razão social", "T", "Cad.RAZAO_SOCIAL"}, {"Dt. Emissão", "D", "Ped.DATA_EMISSAO"},           \
        {"Dt. Saida", "D", "Ped.DATA_SAIDA_ENTRADA"}
#define RETURNS_SELECT(juncao)                                                                                          \
    " Select Ped.ID, Ped.NRO_PEDIDO, Cad.RAZAO_SOCIAL, Ped.DATA_SAIDA_ENTRADA, Ped.TOTAL_PEDIDO\r from PEDIDO Ped\r "    \
    "inner join CADASTRO Cad on (Cad.ID = Ped.FK_CADASTRO)\r " juncao " CAIXA_ITEM Cx on ( (Cx.FK_PEDIDO = Ped.ID)\r   " \
    "                              and (Cx.TIPO_PAGAMENTO =4)\r                                 and (Cx.ENTRADA_SAIDA  " \
    "=1))\r inner join TIPO_PEDIDO Tp on ( (Tp.ID = Ped.FK_TIPO_PEDIDO)\r                                 and (Tp.TIPO " \
    "= 2) )"
#define RETURNS_COLS                                                                                                    \
    {"ID", "ID", 50}, {"Nro.", "NRO_PEDIDO", 80}, {"Cliente", "RAZAO_SOCIAL", 300}, {"Data", "DATA_SAIDA_ENTRADA", 80}, \
        {"Valor", "TOTAL_PEDIDO", 130}
#define RETURNS_FILTERS {"Razão social", "T", "Cad.RAZAO_SOCIAL"}, ORDER_NUMBER_FILTER, {"Data", "D", "Ped.DATA_SAIDA_ENTRADA"}
#define RETURNS_ORDER "Ped.DATA_SAIDA_ENTRADA desc,Ped.NRO_PEDIDO desc"
#define PAYMENT_COLS                                                                                                    \
    {"Nro. Ped.", "NRO_PEDIDO", 50}, {"Razão social", "RAZAO_SOCIAL", 250}, {"Nr. Ficha", "NRO_FICHA", 50},            \
        {"Dt. Emissão", "DATA_EMISSAO", 75}, {"Dt. Ent./Sai.", "DATA_SAIDA_ENTRADA", 75}, {"Total", "TOTAL_PEDIDO", 60}, \
        {"Nro. Caixa", "COD_TERMINAL", 60}, {"Status", "STATUS", 70}, {"Pagamentos", "PAGAMENTOS", 200}
#define PAYMENT_FILTERS                                                                                                 \
    {"Razão social", "T", "Cad.RAZAO_SOCIAL"}, ORDER_NUMBER_FILTER, {"Ficha", "T", "Ped.NRO_FICHA"},                    \
        {"Seu Nro. Pedido", "T", "Ped.SEU_NRO_PEDIDO"}, {"Data Emissão", "D", "Ped.DATA_EMISSAO"},                      \
        {"Data Entrada/Saida", "D", "Ped.DATA_SAIDA_ENTRADA"}

const TLinhaCatalogo kLinhas[] = {
    {.Nome = "TPF_Consulta.UltimasFormasDePagamento",
     .Caption = "Ultimas Formas de Pagamento do Cliente",
     .Select = " Select first 6 FP.ID, FP.DESCRICAO, Ped.DATA_EMISSAO\rfrom PEDIDO Ped\rinner Join FATURA_PRAZO FP on (Ped.FK_FATURA_PRAZO = FP.ID)\rWhere Ped.STATUS in (2,4)\rand Ped.FK_CADASTRO = :CLIENTE",
     .Ordem = "Ped.DATA_EMISSAO Desc",
     .Colunas = {{"Cód.Pagto.", "ID", 60}, {"Descrição", "DESCRICAO", 300}, {"Dt.do Ped.", "DATA_EMISSAO", 75}}},
    {.Nome = "TPF_Consulta.TipoPedido",
     .Caption = "Consulta de Tipo de Pedido",
     .Select = "select * from TIPO_PEDIDO TpPed",
     .Ordem = "TpPed.ID",
     .Colunas = {{"Código", "ID", 53}, {"Descrição", "DESCRICAO", 500}},
     .Filtros = {{"Descrição", "T", "TpPed.DESCRICAO"}, {"Código", "I", "TpPed.ID"}},
     .Automatica = true},
    {.Nome = "TPF_Consulta.TipoEntrega",
     .Caption = "Consulta de Tipo de Entrega",
     .Select = "select * from SYS_CONTROLE_ENTREGA_TIPO Sys",
     .Ordem = "Sys.DESCRICAO",
     .Colunas = {{"Código", "ID", 53}, {"Descrição", "DESCRICAO", 350}, {"Tipo", "TIPO", 200}},
     .Filtros = {{"Descrição", "T", "Sys.DESCRICAO"}, {"Código", "I", "Sys.ID"}}},
    {.Nome = "TPF_Consulta.Observacao",
     .Caption = "Consulta de Observações",
     .Select = "select * from OBSERVACAO Obs",
     .Ordem = "OBS.ID",
     .Resultado = "DESCRICAO",
     .Colunas = {{"Código", "ID", 53}, {"Descrição", "DESCRICAO", 350}},
     .Filtros = {{"Descrição", "T", "OBS.DESCRICAO"}, {"Código", "I", "OBS.ID"}},
     .Tipo = TResultadoConsulta::Texto,
     .Automatica = true},
    {.Nome = "TPF_Consulta.ObservacaoID",
     .Caption = "Consulta de Observações",
     .Select = "Select * from OBSERVACAO Obs",
     .Ordem = "OBS.ID",
     .Colunas = {{"Código", "ID", 53}, {"Descrição", "DESCRICAO", 350}},
     .Filtros = {{"Descrição", "T", "OBS.DESCRICAO"}, {"Código", "I", "OBS.ID"}}},
    {.Nome = "TPF_Consulta.PedidoCompraPrecoEmLote",
     .Caption = "Consulta de Pedido de Compra",
     .Select = "Select ped.NRO_PEDIDO,\r(ped.ID) LKP_PEDIDOID, \rped.SEU_NRO_PEDIDO,\rped.DATA_SAIDA_ENTRADA,\r(cad.FANTASIA)LKP_FANTASIA\rfrom PEDIDO Ped\rinner join CADASTRO cad on (Cad.Id = ped.FK_CADASTRO and cad.CHK_FORNECEDOR = 'S')\rinner join PEDIDO_ITEM PdItem on (PdItem.FK_PEDIDO = Ped.ID)",
     .Ordem = "ped.DATA_SAIDA_ENTRADA desc, FANTASIA",
     .Resultado = "LKP_PEDIDOID",
     .Colunas = {{"Nro. Pedido", "NRO_PEDIDO", 70}, {"Seu Nro. Ped.", "SEU_NRO_PEDIDO", 70}, {"Fornecedor", "LKP_FANTASIA", 300}},
     .Filtros = {{"Nro Pedido", "T", "Ped.NRO_PEDIDO"}, {"Seu Nro Pedido", "T", "Ped.SEU_NRO_PEDIDO"}}},
    {.Nome = "TPF_Consulta.PedidoSituacao",
     .Caption = "Selecione a Situação do Pedido",
     .Select = "select * from PEDIDO_SITUACAO PedSt",
     .Ordem = "PedSt.ID",
     .Colunas = {{"Código", "ID", 53}, {"Descrição", "DESCRICAO", 260}},
     .Filtros = {{"Descrição", "T", "PedSt.DESCRICAO"}, {"Código", "I", "PedSt.ID"}}},
    {.Nome = "TPF_Consulta.TipoPedidoSelecao",
     .Caption = "Selecione o Tipo de Pedido",
     .Select = "select * from TIPO_PEDIDO TpPed",
     .Ordem = "TpPed.ID",
     .Colunas = {{"Código", "ID", 53}, {"Descrição", "DESCRICAO", 260}},
     .Filtros = {{"Descrição", "T", "TpPed.DESCRICAO"}, {"Código", "I", "TpPed.ID"}},
     .Automatica = true},
    {.Nome = "TPF_Consulta.PedidoFilaTipo",
     .Caption = "Carrinho - Consulta de Localização",
     .Select = "select PFT.* from PEDIDO_FILA_TIPO PFT",
     .Ordem = "PFT.DESCRICAO",
     .Colunas = {{"Código", "ID", 53}, {"Descrição", "DESCRICAO", 260}},
     .Filtros = {{"Descrição", "T", "PFT.DESCRICAO"}, {"Código", "I", "PFT.ID"}}},
    {.Nome = "TPF_Consulta.preVenda",
     .Caption = "Consulta de PRE-VENDA",
     .Select = "select\rvp.*,\rcad.RAZAO_SOCIAL,\rTer.COD_TERMINAL\rfrom VENDA_PRE vp\rleft join CADASTRO Cad on (Cad.ID = vp.FK_CADASTRO)\rinner join TERMINAL Ter on (Ter.ID = vp.FK_TERMINAL)",
     .Ordem = "DATA_EMISSAO DESC",
     .Colunas = {{"PV", "NRO_PREVENDA", 150}, {"Razão social", "RAZAO_SOCIAL", 300}, {"Dt. Emissão", "DATA_EMISSAO", 75}, {"Nro. Caixa", "COD_TERMINAL", 60}, {"Total Pedido", "TOTAL_PEDIDO", 75}}},
    {.Nome = "TPF_Consulta.ItensDoPedido",
     .Caption = "Itens do Pedido",
     .Select = " Select \r        Pr.ID,\r        Pr.DESCRICAO,\r        SUM(Ped.QUANTIDADE)QUANTIDADE\r from Pedido_Item Ped\r inner join produto pr on (ped.FK_PRODUTO = pr.ID)",
     .Filtro = "(Ped.FK_PEDIDO = :PEDIDO)",
     .Agrupamento = "1,2",
     .Ordem = "Pr.DESCRICAO",
     .Colunas = {{"Produto", "DESCRICAO", 300}, {"Cód.", "ID", 60}, {"Quantidade", "QUANTIDADE", 110}}},
    {.Nome = "TPF_Consulta.PedidoEntregaDatas",
     .Caption = "Selecione Data da Entrega",
     .Select = "select DISTINCT Cast(PedEnt.DATA_HORA as date) DATA\rfrom PEDIDO_ENTREGA PedEnt\rinner join PEDIDO_ITEM PedItem on (PedEnt.FK_PEDIDO_ITEM = PedItem.ID)",
     .Filtro = "(PedItem.FK_PEDIDO = :PEDIDO)",
     .Ordem = "1",
     .Colunas = {{"Abertura", "DATA", 200}}},
    {.Nome = "TPF_Consulta.PedidoCupom",
     .Caption = "Consulta de Pedidos",
     .Select = "select\r  Ped.ID, Ped.NRO_PEDIDO, Ped.ECF_CCF, Ped.DATA_EMISSAO, Ped.DATA_SAIDA_ENTRADA, Ped.TOTAL_PEDIDO, "
               "Ped.STATUS, \r  Cad.RAZAO_SOCIAL,\r  TpPed.DESCRICAO,\r  Ter.COD_TERMINAL\rfrom PEDIDO Ped\rinner join "
               "CADASTRO    Cad   on (Cad.ID   = Ped.FK_CADASTRO)\rinner join TIPO_PEDIDO TpPed on (TpPed.ID = "
               "Ped.FK_TIPO_PEDIDO)\rleft  join Terminal    Ter   on (Ter.ID   = Ped.FK_TERMINAL)",
     .Ordem = "Ped.DATA_EMISSAO desc, Ped.NRO_PEDIDO desc",
     .Colunas = {{"Nro. Ped.", "NRO_PEDIDO", 50}, {"Nro. Cupom", "ECF_CCF", 70}, {"Razão social", "RAZAO_SOCIAL", 200},
                 {"Dt. Emissão", "DATA_EMISSAO", 75}, {"Dt. Ent./Sai.", "DATA_SAIDA_ENTRADA", 75}, {"Total", "TOTAL_PEDIDO", 60},
                 {"Nro. Caixa", "COD_TERMINAL", 60}, {"Status", "STATUS", 70}},
     .Filtros = {{"Nro. Cupom", "I", "Ped.ECF_CCF"}, {"Nro. Pedido", "I", ORDER_NUMBER, "NRO_PEDIDO"}}},
    {.Nome = "TPF_Consulta.PedidoNotaFiscal",
     .Caption = "Consulta de Pedidos",
     .Select = "select\r  Ped.ID,Ped.FK_EMPRESA, Ped.NRO_PEDIDO, Ped.SEU_NRO_PEDIDO, Ped.DATA_EMISSAO, Ped.DATA_SAIDA_ENTRADA, "
               "Ped.TOTAL_PEDIDO, Ped.STATUS,\r  Cad.RAZAO_SOCIAL,\r  Cad.FANTASIA,\r  TpPed.DESCRICAO \rfrom PEDIDO "
               "Ped\rinner join CADASTRO    Cad   on (Cad.ID   = Ped.FK_CADASTRO)\rinner join TIPO_PEDIDO TpPed on "
               "(TpPed.ID = Ped.FK_TIPO_PEDIDO)\rleft  join NOTA_FISCAL Nt    on (Nt.FK_PEDIDO = Ped.ID)",
     .Filtro = "((not exists (select id from nota_fiscal nf where nf.fk_pedido = Ped.ID)) or (nt.STATUS in (2))) and "
               "(Ped.Status in (1,2,4))",
     .Ordem = "Ped.DATA_EMISSAO desc, " ORDER_NUMBER " desc, Ped.NRO_Pedido desc",
     .Colunas = {{"Nro. Ped.", "NRO_PEDIDO", 50}, {"Seu Nro. Ped.", "SEU_NRO_PEDIDO", 50}, {"Razão social", "RAZAO_SOCIAL", 250},
                 {"Dt. Emissão", "DATA_EMISSAO", 75}, {"Dt. Ent./Sai.", "DATA_SAIDA_ENTRADA", 75}, {"Total", "TOTAL_PEDIDO", 60},
                 {"Status", "STATUS", 70}},
     .Filtros = {{"Nro. Pedido", "I", ORDER_NUMBER, "NRO_PEDIDO"},
                 {"Seu Nro. Pedido", "I", "(select SAIDA from SP_GET_NUMBER(Ped.SEU_NRO_PEDIDO))", "SEU_NRO_PEDIDO"},
                 {"Fantasia", "T", "Cad.FANTASIA"}, {"Razão social", "T", "Cad.RAZAO_SOCIAL"}},
     .Automatica = true},
    {.Nome = "TPF_Consulta.PedidoDevolucaoVendaPdv",
     .Caption = "Trocas e Devoluções",
     .Select = " Select Ped.NRO_PEDIDO, Cad.RAZAO_SOCIAL, Ped.DATA_SAIDA_ENTRADA, Ped.TOTAL_PEDIDO\r from PEDIDO Ped\r inner "
               "join CADASTRO Cad on (Cad.ID = Ped.FK_CADASTRO)\r inner join CAIXA_ITEM Cx on ( (Cx.FK_PEDIDO = Ped.ID)\r  "
               "                               and (Cx.TIPO_PAGAMENTO =4)\r                                 and "
               "(Cx.ENTRADA_SAIDA  =1))\r inner join TIPO_PEDIDO Tp on ( (Tp.ID = Ped.FK_TIPO_PEDIDO)\r                      "
               "           and (Tp.TIPO = 2) )",
     .Ordem = "Ped.DATA_SAIDA_ENTRADA desc,Ped.NRO_PEDIDO desc",
     .Resultado = "TOTAL_PEDIDO",
     .Colunas = {{"Nro.", "NRO_PEDIDO", 80}, {"Cliente", "RAZAO_SOCIAL", 300}, {"Data", "DATA_SAIDA_ENTRADA", 80},
                 {"Valor", "TOTAL_PEDIDO", 130}},
     .Filtros = {{"Razão social", "T", "Cad.RAZAO_SOCIAL"}, {"Nro. Pedido", "I", ORDER_NUMBER, "NRO_PEDIDO"},
                 {"Data", "D", "Ped.DATA_SAIDA_ENTRADA"}},
     .Tipo = TResultadoConsulta::Variante},
    // Orders found by their card number, with their sellers and the payments
    // registered before the till; the functions drop the card column and the
    // filters as their callers ask and add the configured seller columns.
    {.Nome = "TPF_Consulta.PedidoNroFicha",
     .Caption = "Consulta de Pedidos",
     .Select = ORDER_FIELDS ",\r  Ter.COD_TERMINAL" ORDER_JOINS TERMINAL_JOIN,
     .Ordem = CARD_ORDER,
     .Colunas = {CARD_COLS},
     .Filtros = {CARD_FILTERS}},
    {.Nome = "TPF_Consulta.PedidoNroFichaVendedor",
     .Caption = "Consulta de Pedidos",
     .Select = ORDER_FIELDS SELLER_FIELDS ",\r  Ter.COD_TERMINAL" ORDER_JOINS SELLER_JOINS TERMINAL_JOIN,
     .Ordem = CARD_ORDER,
     .Colunas = {CARD_COLS},
     .Filtros = {CARD_FILTERS}},
    {.Nome = "TPF_Consulta.PedidoAbertoPgto",
     .Caption = "Consulta de Pedidos",
     .Select = ORDER_FIELDS ",\r  Ter.COD_TERMINAL" PAYMENT_LIST PAYMENT_JOINS
               "\rleft  join Terminal       Ter   on (Ter  .ID = Ped.FK_TERMINAL)\rleft  join PRE_CAIXA_ITEM PCI   on "
               "(Ped  .ID = PCI.FK_PEDIDO)\rleft  join TIPO_PAGAMENTO TP    on (TP   .ID = PCI.FK_TIPO_PAGAMENTO)",
     .Agrupamento = "1,2,3,4,5,6,7,8,9,10",
     .Ordem = CARD_ORDER,
     .Colunas = {CARD_COLS, {"Pagamentos", "PAGAMENTOS", 200}},
     .Filtros = {CARD_FILTERS}},
    {.Nome = "TPF_Consulta.PedidoAbertoPgtoVendedor",
     .Caption = "Consulta de Pedidos",
     .Select = ORDER_FIELDS SELLER_FIELDS ",\r  Ter.COD_TERMINAL,\r  PedSt.DESCRICAO LKP_PEDIDO_SITUACAO" PAYMENT_LIST
         PAYMENT_JOINS SELLER_JOINS
               "\rleft  join Terminal       Ter   on (Ter  .ID = Ped.FK_TERMINAL)\rleft  join PRE_CAIXA_ITEM PCI   on "
               "(Ped  .ID = PCI.FK_PEDIDO)\rleft  join TIPO_PAGAMENTO TP    on (TP   .ID = PCI.FK_TIPO_PAGAMENTO)\rleft  "
               "join PEDIDO_SITUACAO  PedSt on (PedSt.ID     = Ped.FK_PEDIDO_SITUACAO)",
     .Agrupamento = "1,2,3,4,5,6,7,8,9,10,11,12,13",
     .Ordem = CARD_ORDER,
     .Colunas = {CARD_COLS, {"Pagamentos", "PAGAMENTOS", 200}, {"Situação", "LKP_PEDIDO_SITUACAO", 150}},
     .Filtros = {CARD_FILTERS}},
    // The last purchases and sales: the company condition and the company
    // column follow the configuration (functions).
    {.Nome = "TPF_Consulta.PedidoCompraUltimoPorProduto",
     .Caption = "Ultimas entradas do produto",
     .Select = "select first :QTDE\r  Ped.ID, Ped.NRO_PEDIDO, Ped.DATA_EMISSAO, Ped.DATA_SAIDA_ENTRADA,\r  "
               "Cad.RAZAO_SOCIAL,\r  PedIt.QUANTIDADE, PedIt.VALOR_UNITARIO" LAST_ITEMS_FROM,
     .Filtro = "(Ped.FK_EMPRESA = :EMPRESA) and (PedIt.FK_PRODUTO = :PRODUTO) and (Ped.STATUS in (2,4)) and (TpPed.TIPO = 1)",
     .Ordem = LAST_ORDER,
     .Colunas = {{"Pedido", "NRO_PEDIDO", 50}, {"Razão social", "RAZAO_SOCIAL", 300}, {"Dt. Emissão", "DATA_EMISSAO", 75},
                 {"Dt. Ent./Sai.", "DATA_SAIDA_ENTRADA", 75}, {"Qtde.", "QUANTIDADE", 60},
                 {"Vl. Unitario", "VALOR_UNITARIO", 60}}},
    {.Nome = "TPF_Consulta.PedidoCompraUltimoPorProdutoAberto",
     .Caption = "Ultimas entradas do produto em aberto",
     .Select = "select first :QTDE\r  Ped.ID, Ped.NRO_PEDIDO, Ped.DATA_EMISSAO, Ped.DATA_PREVISAO, "
               "Ped.DATA_SAIDA_ENTRADA,\r  Cad.RAZAO_SOCIAL,\r  PedIt.QUANTIDADE, PedIt.VALOR_UNITARIO" LAST_ITEMS_FROM,
     .Filtro = "(Ped.FK_EMPRESA = :EMPRESA) and (PedIt.FK_PRODUTO = :PRODUTO) and (Ped.STATUS in (1,0)) and (TpPed.TIPO = 1)",
     .Ordem = LAST_ORDER,
     .Colunas = {{"Pedido", "NRO_PEDIDO", 50}, {"Razão social", "RAZAO_SOCIAL", 300}, {"Dt. Emissão", "DATA_EMISSAO", 75},
                 {"Dt. Previsão", "DATA_PREVISAO", 75}, {"Dt. Ent./Sai.", "DATA_SAIDA_ENTRADA", 75},
                 {"Qtde.", "QUANTIDADE", 60}, {"Vl. Unitario", "VALOR_UNITARIO", 60}}},
    {.Nome = "TPF_Consulta.PedidoVendaUltimoPorProduto",
     .Caption = "Ultimas saidas do produto",
     .Select = "select first :QTDE\r  Ped.ID,Ped.FK_EMPRESA, Ped.NRO_PEDIDO, Ped.DATA_EMISSAO, Ped.DATA_SAIDA_ENTRADA,\r  "
               "Cad.RAZAO_SOCIAL,\r  PedIt.QUANTIDADE, PedIt.VALOR_UNITARIO" LAST_ITEMS_FROM,
     .Filtro = "(Ped.STATUS in (2,4)) and (TpPed.TIPO = 0)",
     .Ordem = LAST_ORDER,
     .Colunas = {COMPANY_COL, {"Pedido", "NRO_PEDIDO", 50}, {"Razão social", "RAZAO_SOCIAL", 300},
                 {"Dt. Emissão", "DATA_EMISSAO", 75}, {"Dt. Ent./Sai.", "DATA_SAIDA_ENTRADA", 75},
                 {"Qtde.", "QUANTIDADE", 60}, {"Vl. Unitario", "VALOR_UNITARIO", 60}}},
    {.Nome = "TPF_Consulta.PedidoVendaUltimoNroPedido",
     .Caption = "Ultimas Vendas",
     .Select = "select first :QTDE\r  Ped.ID, Ped.NRO_PEDIDO, Ped.DATA_EMISSAO, Ped.DATA_SAIDA_ENTRADA,\r  "
               "Cad.RAZAO_SOCIAL, Ped.TOTAL_PEDIDO, Ped.FK_EMPRESA\rfrom PEDIDO     Ped \rinner join TIPO_PEDIDO TpPed on "
               "(TpPed.ID = Ped.FK_TIPO_PEDIDO)\rinner join CADASTRO    Cad   on (Cad.ID   = Ped.FK_CADASTRO)",
     .Filtro = "(Ped.STATUS in (2,4)) and (TpPed.TIPO = 0)",
     .Ordem = LAST_ORDER,
     .Resultado = "NRO_PEDIDO",
     .Colunas = {LAST_SALES_COLS},
     .Filtros = {LAST_SALES_FILTERS},
     .Tipo = TResultadoConsulta::TextoZero},
    {.Nome = "TPF_Consulta.PedidoVendaUltimoIDPedido",
     .Caption = "Ultimas Vendas",
     .Select = "select first :QTDE\r  Ped.ID, Ped.FK_EMPRESA, Ped.NRO_PEDIDO, Ped.DATA_EMISSAO, Ped.DATA_SAIDA_ENTRADA,\r  "
               "Cad.RAZAO_SOCIAL, Ped.TOTAL_PEDIDO\rfrom PEDIDO     Ped \rinner join TIPO_PEDIDO TpPed on (TpPed.ID = "
               "Ped.FK_TIPO_PEDIDO)\rinner join CADASTRO    Cad   on (Cad.ID   = Ped.FK_CADASTRO)",
     .Filtro = "(Ped.STATUS in (2,4)) and (TpPed.TIPO = 0)",
     .Ordem = LAST_ORDER,
     .Colunas = {LAST_SALES_COLS},
     .Filtros = {LAST_SALES_FILTERS}},
    {.Nome = "TPF_Consulta.ItensGarantiaVenda",
     .Caption = "Itens do Pedido",
     .Select = "Select DISTINCT\r Pr.ID,\r Pr.DESCRICAO,\r (Nro.ID)NRO_ID,\r Nro.NRO_SERIE\r from produto Pr \r inner "
               "join produto_nro_serie Nro on (Pr.ID = Nro.FK_PRODUTO)\r inner join pedido_item PedIt "
               "on(PedIt.FK_PRODUTO = Pr.ID) and (PedIt.FK_PEDIDO = :PEDIDO)",
     .Filtro = " Not(Exists(Select PV.ID from PEDIDO_ITEM Pi\rInner join PEDIDO Pv on (Pv.ID = Pi.FK_PEDIDO)\rInner join "
               "PEDIDO_ITEM_GARANTIA Gar on (Gar.FK_PEDIDO_ITEM = Pi.ID)\rinner join TIPO_PEDIDO TpPed on ((TpPed.ID = "
               "Pv.FK_TIPO_PEDIDO) and (TpPed.TIPO = 0))\rWhere(Pi.FK_PRODUTO = Pr.ID) and (PV.STATUS <> 3) and "
               "(Gar.FK_PRODUTO_NRO_SERIE = NRO.ID) ))",
     .Ordem = "Nro.NRO_SERIE",
     .Resultado = "NRO_ID",
     .Colunas = {{"Cod", "ID", 50}, {"Produto", "DESCRICAO", 300}, {"Nro Serie", "NRO_SERIE", 50}}},
    {.Nome = "TPF_Consulta.PedidoConvenio",
     .Caption = "Consulta de Pedidos de Convenio",
     .Select = "select distinct\r   Ped.ID,\r   Ped.NRO_PEDIDO,\r   Ped.DATA_EMISSAO,\r   (Emp.RAZAO_SOCIAL)Cliente,\r   "
               "(Cad.RAZAO_SOCIAL)Conveniado,\r   Ped.TOTAL_PEDIDO\r from PEDIDO Ped\r inner join CAIXA_ITEM         CxIt "
               "on (Ped.id         = CxIt.fk_pedido   and CxIt.fk_tipo_pagamento  = 7)\r inner join CADASTRO_CREDIARIO "
               "CC   on (CC.fk_cadastro = Ped .fk_cadastro and CC  .empresa_conveniada = 'S')\r inner join CADASTRO      "
               "     Cad  on (Cad.ID         = Ped .fk_cadastro)\r inner join CADASTRO           Emp  on (Emp.id         "
               "= CC  .fk_emprego)",
     .Filtro = "Ped.STATUS <> 4",
     .Ordem = "Ped.NRO_PEDIDO",
     .Colunas = {{"Cod. Pedido", "ID", 80}, {"Nro. Pedido", "NRO_PEDIDO", 80}, {"Data Emissao", "DATA_EMISSAO", 100},
                 {"Cliente", "CLIENTE", 250}, {"Conveniado", "CONVENIADO", 250}, {"Total Ped.", "TOTAL_PEDIDO", 100}},
     .Filtros = {{"Cod. Pedido", "I", "Ped.ID"}, {"Nro. Pedido", "I", "Ped.NRO_PEDIDO"},
                 {"Data Emissao", "D", "Ped.DATA_EMISSAO"}, {"Cliente", "T", "Emp.RAZAO_SOCIAL"},
                 {"Conveniado", "T", "Cad.RAZAO_SOCIAL"}}},
    // Sales returns: with a return credit, or any (the simple exchanges).
    {.Nome = "TPF_Consulta.PedidoDevolucaoVendaPdvID",
     .Caption = "Trocas e Devoluções",
     .Select = RETURNS_SELECT("inner join"),
     .Ordem = RETURNS_ORDER,
     .Colunas = {RETURNS_COLS},
     .Filtros = {RETURNS_FILTERS}},
    {.Nome = "TPF_Consulta.PedidoNumeroPedido",
     .Caption = "Trocas e Devoluções",
     .Select = RETURNS_SELECT("inner join"),
     .Ordem = RETURNS_ORDER,
     .Resultado = "NRO_PEDIDO",
     .Colunas = {RETURNS_COLS},
     .Filtros = {RETURNS_FILTERS}},
    {.Nome = "TPF_Consulta.PedidoDevolucaoSimplesVendaPdvID",
     .Caption = "Trocas e Devoluções Simples",
     .Select = RETURNS_SELECT("left  join"),
     .Ordem = RETURNS_ORDER,
     .Colunas = {RETURNS_COLS},
     .Filtros = {RETURNS_FILTERS}},
    {.Nome = "TPF_Consulta.PedidoEncomenda",
     .Caption = "Selecione uma Encomenda",
     .Select = "Select\r  PE.VALOR_ADIANTAMENTO,\r  PE.STATUS LKP_STATUS_ENCOMENDA,\r  CAD.RAZAO_SOCIAL,\r  PDE.*,\r  "
               "PDV.STATUS LKP_STATUS_VENDA,\r  PE.FK_PEDIDO_VENDA\rfrom PEDIDO_ENCOMENDA PE\rINNER JOIN PEDIDO   PDE ON "
               "(PDE.ID = PE.FK_PEDIDO_ENCOMENDA)\rLEFT  JOIN CADASTRO CAD ON (CAD.ID = PDE.FK_CADASTRO)\rLEFT  JOIN PEDIDO "
               "  PDV ON (PDV.ID = PE.FK_PEDIDO_VENDA)",
     .Ordem = "PDE.DATA_EMISSAO desc, PDE.NRO_Pedido Desc",
     .Colunas = {{"Nro Pedido", "NRO_PEDIDO", 60}, {"Razão Social", "RAZAO_SOCIAL", 180}, {"Data Emissão", "DATA_EMISSAO", 77},
                 {"Data Previsão", "DATA_PREVISAO", 77}, {"Vl. Total", "TOTAL_PEDIDO", 100},
                 {"Status", "LKP_STATUS_ENCOMENDA", 100}, {"Status Ped. Enc.", "STATUS", 100},
                 {"Status Ped. Vend.", "LKP_STATUS_VENDA", 100}, {"Observacao", "OBSERVACAO", 250}},
     .Filtros = {{"Código", "I", "PDE.ID"}, {"Nro Pedido", "T", "PDE.NRO_PEDIDO"}, {"Cliente", "T", "CAD.RAZAO_SOCIAL"},
                 {"Data Emissão", "D", "PDE.DATA_EMISSAO"}, {"Data Previsão", "D", "PDE.DATA_PREVISAO"},
                 {"Data Entrada/Saida", "D", "PDE.DATA_SAIDA_ENTRADA"}}},
    {.Nome = "TPF_Consulta.PedidoItem",
     .Caption = "Itens do Pedido",
     .Select = " Select \r        Ped.ID,\r        Ped.SEQUENCIA,\r        Pr.ID LKP_PRODUTO_ID,\r        Pr.DESCRICAO,\r  "
               "      Ped.QUANTIDADE,\r        Max(CB.CODIGO_BARRA) CODIGO_BARRAS,\r        Pr.Referencia REFERENCIA\r "
               "from Pedido_Item Ped\r inner join produto pr on (ped.FK_PRODUTO = pr.ID)\r inner join "
               "PRODUTO_CODIGO_BARRA CB on (CB.FK_PRODUTO = pr.ID)",
     .Filtro = "(CB.COD_BAR_CAIXA <> 'S') and (Ped.FK_PEDIDO = :PEDIDO)",
     .Agrupamento = "1,2,3,4,5,7",
     .Ordem = "Ped.SEQUENCIA",
     .Colunas = {{"Sequência", "SEQUENCIA", 60}, {"Cód. Prod.", "LKP_PRODUTO_ID", 60}, {"Cód Barras", "CODIGO_BARRAS", 100},
                 {"Referência", "REFERENCIA", 90}, {"Produto", "DESCRICAO", 300}, {"Quantidade", "QUANTIDADE", 110}},
     .Filtros = {{"Sequência", "I", "Ped.SEQUENCIA"}, {"Cód. Prod.", "I", "Pr.ID"}, {"Descricao", "T", "Pr.DESCRICAO"}}},
    {.Nome = "TPF_Consulta.PedidoPgto",
     .Caption = "Consulta de Pedidos",
     .Select = ORDER_FIELDS ",\r  Ter.COD_TERMINAL" PAYMENT_LIST PAYMENT_JOINS
               "\rleft  join Terminal       Ter   on (Ter  .ID = Ped.FK_TERMINAL)\rleft  join CAIXA_ITEM     CI    on "
               "(Ped  .ID = CI .FK_PEDIDO)\rleft  join TIPO_PAGAMENTO TP    on (TP   .ID = CI .FK_TIPO_PAGAMENTO)",
     .Agrupamento = "1,2,3,4,5,6,7,8,9,10",
     .Ordem = "Ped.DATA_EMISSAO desc, " ORDER_NUMBER " desc, Ped.NRO_Pedido desc",
     .Colunas = {PAYMENT_COLS},
     .Filtros = {PAYMENT_FILTERS}},
    {.Nome = "TPF_Consulta.PedidoPgtoVendedor",
     .Caption = "Consulta de Pedidos",
     .Select = ORDER_FIELDS SELLER_FIELDS ",\r  Ter.COD_TERMINAL,\r  PedSt.DESCRICAO LKP_PEDIDO_SITUACAO" PAYMENT_LIST
         PAYMENT_JOINS SELLER_JOINS
               "\rleft  join Terminal       Ter   on (Ter  .ID = Ped.FK_TERMINAL)\rleft  join CAIXA_ITEM     CI    on "
               "(Ped  .ID = CI .FK_PEDIDO)\rleft  join TIPO_PAGAMENTO TP    on (TP   .ID = CI .FK_TIPO_PAGAMENTO)\rleft  "
               "join PEDIDO_SITUACAO  PedSt on (PedSt.ID     = Ped.FK_PEDIDO_SITUACAO)",
     .Agrupamento = "1,2,3,4,5,6,7,8,9,10,11,12,13",
     .Ordem = "Ped.DATA_EMISSAO desc, " ORDER_NUMBER " desc, Ped.NRO_Pedido desc",
     .Colunas = {PAYMENT_COLS, {"Situação", "LKP_PEDIDO_SITUACAO", 150}},
     .Filtros = {PAYMENT_FILTERS,
                 {"Nro. Nota", "I",
                  "(Select first 1 NT.NRO_NOTA from NOTA_FISCAL NT  Where (NT.FK_PEDIDO = Ped.ID) and (Nt.STATUS <>2) )",
                  "NRO_NOTA"}}},
    {.Nome = "TPF_Consulta.PedidoProduto",
     .Caption = "Consulta de Itens do Pedido",
     .Select = "select\rPI.ID,PI.SEQUENCIA, Pr.ID prid, Pr.DESCRICAO, (PI.QUANTIDADE - "
               "coalesce(Ent.TOTAL_ENTREGUE,0))DISPONIVEL\rfrom PRODUTO Pr\rinner join PEDIDO_ITEM PI on  (PI.FK_PRODUTO = "
               "Pr.ID)\rleft join (SELECT E.FK_PEDIDO_ITEM, SUM(coalesce(E.QUANTIDADE,0))TOTAL_ENTREGUE from  "
               "PEDIDO_ENTREGA E group by 1)Ent on (Ent.FK_PEDIDO_ITEM = PI.ID) ",
     .Filtro = "Pr.STATUS = 0 and ((PI.QUANTIDADE - coalesce(Ent.TOTAL_ENTREGUE,0)) > 0)",
     .Ordem = "Pr.DESCRICAO",
     .Colunas = {{"ID", "ID", 70}, {"Sequência", "SEQUENCIA", 70}, {"Cód. Produto", "PRID", 70},
                 {"Descrição", "DESCRICAO", 410}, {"Quantidade Disponível", "DISPONIVEL", 70}},
     .Filtros = {{"Descrição", "T", "Pr.DESCRICAO"}, {"Cód. Produto", "I", "PR.ID"}, {"ID", "I", "PI.ID"}}},
};

const bool registrado = TCatalogo::Registrar(kLinhas, "Pedidos");

} // namespace
