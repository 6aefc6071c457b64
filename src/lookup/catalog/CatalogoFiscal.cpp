// Lookups of fiscal codes and invoices.

#include "lookup/catalog/Catalogo.h"

namespace {

#define CFOP_COLS {"Código", "ID", 60}, {"C.F.O.P", "CFOP", 60}, {"Descrição", "NATUREZA_OPERACAO", 605}
#define CFOP_FILTERS {"C.F.O.P", "T", "Cf.CFOP"}, {"Descrição", "T", "Cf.NATUREZA_OPERACAO"}, {"Código", "I", "Cf.ID"}
#define RTC_VALID "(r.DATA_INI < :HOJE) and ((r.DATA_FIM > :HOJE) or (r.DATA_FIM is null))"
#define FISCAL_CLASS_SELECT                                                                                             \
    "select ClsFsc.*, \r  Cast(SUBSTRING(DESCRICAO FROM 1 FOR 80)as varchar(80))Descricao_String\rfrom "               \
    "CLASSIFICACAO_FISCAL ClsFsc"
#define INVOICE_FIELDS                                                                                                  \
    "select\r  NT.ID,\r  NT.NRO_NOTA      NRO_NOTA,\r  NT.DATA_EMISSAO  DATA_EMISSAO,\r  NT.TOTAL_NOTA    "            \
    "TOTAL_NOTA,\r  Emp.ID           LKP_EMPRESA_ID,\r  Emp.FANTASIA     LKP_EMPRESA,\r  Cad.ID           "            \
    "LKP_CADASTRO_ID,\r  Cad.RAZAO_SOCIAL LKP_CADASTRO_NOME,\r"
#define INVOICE_FIELDS_END                                                                                              \
    "  Cfop.CFOP        LKP_CFOP,\r  TP.ID            LKP_TP_ID,\r  TP.DESCRICAO     LKP_TP_DESCRICAO,\r  "              \
    "Ped.NRO_PEDIDO   NRO_PEDIDO,\r  NT.MODELO_DOC_FISCAL   LKP_MODELO,\r  NT.SERIE  LKP_SERIE"
#define INVOICE_FROM                                                                                                    \
    "\rfrom NOTA_FISCAL NT\rinner join TIPO_PEDIDO Tp on (NT.FK_TIPO_PEDIDO  = TP.ID)\rinner join CFOP      Cfop on "   \
    "(NT.FK_CFOP         = Cfop.ID)\rinner join CADASTRO   Emp on (NT.FK_EMPRESA      = Emp.ID)\rinner join CADASTRO   " \
    "Cad on (NT.FK_CADASTRO     = Cad.ID)\rleft  join Pedido     Ped on (NT.FK_PEDIDO       = Ped.ID)"
#define INVOICE_COLS                                                                                                    \
    {"Nro Nota", "NRO_NOTA", 53}, {"Modelo Doc", "LKP_MODELO", 80}, {"Serie", "LKP_SERIE", 53},                        \
        {"Tipo", "LKP_TP_DESCRICAO", 80}, {"Pedido", "NRO_PEDIDO", 53}, {"Empresa", "LKP_EMPRESA", 100},                 \
        {"Forn./Cliente", "LKP_CADASTRO_NOME", 180}, {"Emissão", "DATA_EMISSAO", 80}, {"Total", "TOTAL_NOTA", 60}
#define INVOICE_FILTERS {"Forn./Cliente", "T", "CAD.RAZAO_SOCIAL"}, {"Nro Nota", "I", "NT.NRO_NOTA"}

const TLinhaCatalogo kLinhas[] = {
    {.Nome = "TPF_Consulta.CFOP",
     .Caption = "Consulta de CFOP",
     .Select = "select Cf.* from CFOP Cf",
     .Ordem = "Cf.NATUREZA_OPERACAO",
     .Colunas = {CFOP_COLS},
     .Filtros = {CFOP_FILTERS}},
    {.Nome = "TPF_Consulta.OperacaoBaseLegal",
     .Caption = "Consulta de Operação",
     .Select = "Select Distinct\r       OP.ID,\r       OP.DESCRICAO\rfrom OPERACAO_ST OP\rinner join BASE_LEGAL  Bl  on (Bl.FK_OPERACAO = OP.ID)",
     .Ordem = "DESCRICAO",
     .Colunas = {{"Código", "ID", 53}, {"Descrição", "DESCRICAO", 350}},
     .Filtros = {{"Descrição", "T", "OP.DESCRICAO"}, {"Código", "I", "OP.ID"}}},
    {.Nome = "TPF_Consulta.BaseLegalDescricao",
     .Caption = "Consulta de Base Legal Descrição",
     .Select = "Select BLD.ID,\r       CAST(SUBSTRING(BLD.DESCRICAO from 1 for 200) as varchar(200))DESCRICAO,\r       BLD.DATA_EFEITO,\r       BLD.REVOGADO\rfrom BASE_LEGAL_DESCRICAO BLD",
     .Ordem = "DESCRICAO",
     .Colunas = {{"Código", "ID", 80}, {"Descrição", "DESCRICAO", 300}, {"Data Efeito", "DATA_EFEITO", 80}, {"Revogado", "REVOGADO", 80}},
     .Filtros = {{"Descrição", "T", "BLD.DESCRICAO"}, {"Código", "I", "BLD.ID"}}},
    {.Nome = "TPF_Consulta.SituacaoTributaria",
     .Caption = "Consulta de situação tributária",
     .Select = "select st.* from SITUACAO_TRIB st",
     .Ordem = "st.CODIGO",
     .Colunas = {{"Código", "CODIGO", 53}, {"Descrição", "DESCRICAO", 520}},
     .Filtros = {{"Descrição", "T", "st.DESCRICAO"}, {"Código", "T", "st.CODIGO"}}},
    {.Nome = "TPF_Consulta.SPED_0500",
     .Caption = "Consulta de Planos de contas contábeis",
     .Select = "select COD_CTA, NOME_CTA from SPED_0500",
     .Ordem = "COD_CTA",
     .Resultado = "COD_CTA",
     .Colunas = {{"Código Conta", "COD_CTA", 300}, {"Nome Conta", "NOME_CTA", 100}},
     .Filtros = {{"Código Conta", "T", "COD_CTA"}, {"Nome Conta", "T", "NOME_CTA"}},
     .Tipo = TResultadoConsulta::Texto},
    {.Nome = "TPF_Consulta.ICMS",
     .Caption = "Consulta de ICMS",
     .Select = "select * from ICMS",
     .Ordem = "DESCRICAO",
     .Colunas = {{"Código", "ID", 53}, {"Descrição", "DESCRICAO", 260}},
     .Filtros = {{"Descrição", "T", "DESCRICAO"}, {"Código", "I", "ID"}}},
    {.Nome = "TPF_Consulta.ProdutoFiscalReducaoST",
     .Caption = "Consulta de Redução ST",
     .Select = "select\r  RedSt.*\rfrom ICMS_RED_ST RedSt",
     .Ordem = "RedSt.ID",
     .Colunas = {{"Código", "ID", 70}, {"Nome", "NOME", 300}}},
    {.Nome = "TPF_Consulta.Estado",
     .Caption = "Consulta de Estados",
     .Select = "select distinct uf from uf_municipio_ibge",
     .Ordem = "UF desc",
     .Resultado = "UF",
     .Colunas = {{"UF", "UF", 300}},
     .Filtros = {{"Estado", "T", "UF"}},
     .Tipo = TResultadoConsulta::Texto},
    {.Nome = "TPF_Consulta.ListaServicoMunicipal",
     .Caption = "Consulta de Lista Municipal de Serviço",
     .Select = "select LSM.ID, LSM.CODIGO, Cast(SUBSTRING(LSM.DESCRICAO FROM 1 FOR 80)as varchar(80))Descricao from LISTA_SERVICO_MUNICIPAL LSM",
     .Ordem = "LSM.CODIGO",
     .Colunas = {{"ID", "ID", 60}, {"Código", "CODIGO", 60}, {"Descrição", "DESCRICAO", 605}},
     .Filtros = {{"ID", "I", "LSM.ID"}, {"Código", "T", "LSM.CODIGO"}, {"Descrição", "T", "LSM.DESCRICAO"}}},
    {.Nome = "TPF_Consulta.ListaServicoNacional",
     .Caption = "Consulta de Lista NBS de Serviço",
     .Select = "select LSN.ID, LSN.CODIGO, Cast(SUBSTRING(LSN.DESCRICAO FROM 1 FOR 80)as varchar(80))Descricao from LISTA_SERVICO_NACIONAL LSN",
     .Filtro = "LSN.status = 0",
     .Ordem = "LSN.CODIGO",
     .Colunas = {{"ID", "ID", 60}, {"Código", "CODIGO", 60}, {"Descrição", "DESCRICAO", 605}},
     .Filtros = {{"ID", "I", "LSN.ID"}, {"Código", "T", "LSN.CODIGO"}, {"Descrição", "T", "LSN.DESCRICAO"}}},
    {.Nome = "TPF_Consulta.Operacao_ST",
     .Caption = "Consulta de Operação",
     .Select = "Select * from OPERACAO_ST OP",
     .Filtro = "Op.ID > 0",
     .Ordem = "DESCRICAO",
     .Colunas = {{"Código", "ID", 53}, {"Descrição", "DESCRICAO", 350}},
     .Filtros = {{"Descrição", "T", "OP.DESCRICAO"}, {"Código", "I", "OP.ID"}}},
    {.Nome = "TPF_Consulta.NotaFiscalItem",
     .Caption = "Consulta de Itens da Nota",
     .Select = "select\r  NFI.ID,\r  NFI.SEQUENCIA,\r  Pro.DESCRICAO\rfrom NOTA_FISCAL NF\rinner join NOTA_FISCAL_ITEM NFI on (NF .ID = NFI.FK_NOTA_FISCAL)\rinner join PRODUTO          Pro on (Pro.ID = NFI.FK_PRODUTO)",
     .Filtro = "NF.ID = :NOTA",
     .Ordem = "SEQUENCIA",
     .Colunas = {{"Código", "ID", 100}, {"Sequência", "SEQUENCIA", 70}, {"Produto", "DESCRICAO", 300}},
     .Filtros = {{"Sequência", "I", "NFI.SEQUENCIA"}, {"Produto", "T", "Pro.DESCRICAO"}}},
    {.Nome = "TPF_Consulta.FilaDocFiscalConfig",
     .Caption = "Configuração de Impressão de Documento Fiscal",
     .Select = "select FCFG.* from FILA_DOC_FISCAL_CONFIG FCFG",
     .Ordem = "FCFG.DESCRICAO",
     .Colunas = {{"Código", "ID", 53}, {"Descrição", "DESCRICAO", 260}},
     .Filtros = {{"Descrição", "T", "FCFG.DESCRICAO"}, {"Código", "I", "FCFG.ID"}}},
    {.Nome = "TPF_Consulta.CFOP_Codigo",
     .Caption = "Consulta de CFOP",
     .Select = "select Cf.* from CFOP Cf",
     .Ordem = "Cf.NATUREZA_OPERACAO",
     .Resultado = "CFOP",
     .Colunas = {CFOP_COLS},
     .Filtros = {CFOP_FILTERS},
     .Tipo = TResultadoConsulta::Texto},
    {.Nome = "TPF_Consulta.BaseLegal",
     .Caption = "Consulta de Base Legal",
     .Select = "Select Bl.ID,\r       Bl.DESCRICAO,\r       (Op.DESCRICAO)OPERACAO,\r       (Case when DESTINO = 0\r     "
               "   Then 'INTERNO' \r        Else 'INTERESTADUAL' End)Destino\rfrom BASE_LEGAL BL\rinner join OPERACAO_ST Op "
               "on (Op.ID = Bl.FK_OPERACAO)",
     .Ordem = "DESCRICAO",
     .Colunas = {{"Código", "ID", 53}, {"Descrição", "DESCRICAO", 300}, {"Destino", "DESTINO", 80},
                 {"Operação", "OPERACAO", 300}},
     .Filtros = {{"Descrição", "T", "Bl.DESCRICAO"}, {"Código", "I", "Bl.ID"}}},
    // The classification argument, when given, is bound by the function.
    {.Nome = "TPF_Consulta.CEST",
     .Caption = "Consulta de CEST",
     .Select = "select Cest.CODIGO,\rcast(substring(descricao from 1 for 200) as varchar(200))LKP_DESCRICAO\r from CEST",
     .Filtro = "Cest.STATUS = 0",
     .Ordem = "CODIGO",
     .Resultado = "CODIGO",
     .Colunas = {{"Código", "CODIGO", 90}, {"Descrição", "LKP_DESCRICAO", 1000}},
     .Filtros = {{"Descrição", "T", "DESCRICAO", "Cest.DESCRICAO"}, {"Código", "T", "CODIGO"}},
     .Tipo = TResultadoConsulta::Texto},
    {.Nome = "TPF_Consulta.Cidade",
     .Caption = "Consulta de Cidade",
     .Select = "select * from UF_MUNICIPIO_IBGE",
     .Ordem = "UF, MUNICIPIO ASC",
     .Resultado = "CODIGO_MUNICIPIO",
     .Colunas = {{"Código", "CODIGO_MUNICIPIO", 53}, {"Cidade", "MUNICIPIO", 260}, {"UF", "UF", 50}},
     .Filtros = {{"Cidade", "T", "MUNICIPIO"}, {"Código Municipio", "I", "CODIGO_MUNICIPIO"}}},
    {.Nome = "TPF_Consulta.ClassificacaoFiscalIpi",
     .Caption = "Consulta de IPIs da Classificação Fiscal",
     .Select = "select\r  ID,\r  Cast(SUBSTRING(DESCRICAO FROM 1 FOR 500)as varchar(500))DESCRICAO,\r  CST_IPI_ENTRADA ,\r  "
               "CST_IPI_SAIDA,\r  PERCENTUAL_IPI \rfrom CLASSIFICACAO_FISCAL_IPI",
     .Filtro = "(FK_CLASSIFICACAO_FISCAL = :CLASSIFICACAO)",
     .Colunas = {{"Descrição", "DESCRICAO", 260}, {"IPI Entrada", "CST_IPI_ENTRADA", 150},
                 {"IPI Saída", "CST_IPI_SAIDA", 150}, {"Percentual IPI", "PERCENTUAL_IPI", 200}}},
    {.Nome = "TPF_Consulta.EnquadramentoIPI",
     .Caption = "Consulta de Enquadramento Legal do IPI",
     .Select = "select CODIGO, (case TIPO when 0 then 'Imunidade' when 1 then 'Suspensão' when 2 then 'Isenção' when 3 "
               "then 'Redução' when 4 then 'Outros' else '' end)GRUPO_CST,cast(substring(descricao from 1 for 200) as "
               "varchar(200))DESCRICAO from CODIGO_ENQUADRAMENTO_IPI",
     .Ordem = "CODIGO",
     .Resultado = "CODIGO",
     .Colunas = {{"Código", "CODIGO", 50}, {"Grupo CST", "GRUPO_CST", 75}, {"Descrição", "DESCRICAO", 500}},
     .Filtros = {{"Descrição", "T", "DESCRICAO"}, {"Código", "I", "CODIGO"}}},
    {.Nome = "TPF_Consulta.NotaItemCreditoSimples",
     .Caption = "Consulta de itens com Crédito Simples Nacional",
     .Select = "SELECT NF.ID, NF.NRO_NOTA, NF.DATA_EMISSAO, CAD.RAZAO_SOCIAL, NFI.ID LKP_NFI, "
               "NFI.ICMS_SIMPLES_NACIONAL_VALOR\rFROM NOTA_FISCAL_ITEM NFI\rINNER JOIN NOTA_FISCAL NF ON (NF.ID = "
               "NFI.FK_NOTA_FISCAL)\rinner join cadastro cad on (CAD.id = nf.FK_CADASTRO)\rINNER join NOTA_FISCAL_NFE NFE "
               "on ( (NFE.FK_NOTA_FISCAL =  Nf.ID)and ( NFE.XML_TIPO in (3)))\rINNER join CFOP Cfop on ((CFOP.ID = "
               "Nf.FK_CFOP) and ((CFOP.CFOP = '5605') or  (SUBSTRING(CFOP.CFOP from 1 for 1) in ('1','2','3'))))",
     .Ordem = "LKP_NFI",
     .Resultado = "LKP_NFI",
     .Colunas = {{"Cod NF. Item", "LKP_NFI", 90}, {"Nro Nota", "NRO_NOTA", 100}, {"Fornecedor", "RAZAO_SOCIAL", 600},
                 {"Data Emissão", "DATA_EMISSAO", 200}},
     .Filtros = {{"Cod NF. Item", "I", "NFI.ID"}, {"Nro Nota", "I", "NF.NRO_NOTA"}}},
    {.Nome = "TPF_Consulta.RegistroC112Itens",
     .Caption = "Consulta de Itens Registro C112",
     .Select = "SELECT\rC112.ID,\rC112.FK_SPED_C112,\rC112.FK_NOTA_FISCAL,\rC112.UF,\rC112.VL_DA "
               "VALOR,\rC112.DT_VCTO,\rC112.DT_PGTO,\rNT.NRO_NOTA LKP_NRO_NOTA\rFROM SPED_C112_ITEM C112\rLEFT JOIN "
               "NOTA_FISCAL NT ON (NT.ID = C112.FK_NOTA_FISCAL)",
     .Ordem = "NT.NRO_NOTA DESC",
     .Colunas = {{"Nro Nota", "LKP_NRO_NOTA", 60}, {"UF", "UF", 23}, {"Data Vencto", "DT_VCTO", 80},
                 {"Data Pagto", "DT_PGTO", 80}, {"Valor Docto", "VALOR", 80}},
     .Filtros = {{"Nro Nota", "I", "NT.NRO_NOTA"}, {"UF", "T", "C112.UF"}, {"Valor Documento", "N", "C112.VL_DA"},
                 {"Data Vencimento", "D", "C112.DT_VCTO"}, {"Data Pagamento", "D", "C112.DT_PGTO"}}},
    // Tax-reform classifications valid today (the function binds the day
    // and the optional code).
    {.Nome = "TPF_Consulta.RTC_CST",
     .Caption = "Consulta de CST de IBS/CBS",
     .Select = "SELECT  r.CST, r.CST_DESCRICAO,  cast( SUBSTRING(list(r.CCLASSTRIB,' ,') FROM 1 FOR 100)as varchar(100) "
               ")CCLASSTRIB FROM RTC_CLASSTRIB r",
     .Filtro = RTC_VALID,
     .Agrupamento = "1,2",
     .Ordem = "CST",
     .Resultado = "CST",
     .Colunas = {{"CST", "CST", 60}, {"Descrição", "CST_DESCRICAO", 300}, {"CCLASSTRIB", "CCLASSTRIB", 200}},
     .Filtros = {{"Descrição", "T", "r.CST_DESCRICAO", "DESCRICAO"}, {"cClassTrib", "T", "r.cClassTrib", "cClassTrib"},
                 {"CST", "T", "r.CST"}},
     .Tipo = TResultadoConsulta::Texto,
     .Automatica = true},
    {.Nome = "TPF_Consulta.RTC_cClassTrib",
     .Caption = "Consulta de cClassTrib de IBS/CBS",
     .Select = "SELECT  r.CCLASSTRIB, cast( SUBSTRING(CCLASSTRIB_DESCRICAO FROM 1 FOR 100)as varchar(100) ) Descricao, "
               "cast( SUBSTRING(list(r.CST,' ,') FROM 1 FOR 100)as varchar(100) )CST FROM RTC_CLASSTRIB r",
     .Filtro = RTC_VALID,
     .Agrupamento = "1,2",
     .Ordem = "CCLASSTRIB",
     .Resultado = "CCLASSTRIB",
     .Colunas = {{"cClassTrib", "CCLASSTRIB", 60}, {"Descrição", "Descricao", 300}, {"CST", "CST", 80}},
     .Filtros = {{"Descrição", "T", "r.CCLASSTRIB_DESCRICAO", "DESCRICAO"}, {"CST", "T", "r.CST"},
                 {"cClassTrib", "T", "r.cClassTrib", "cClassTrib"}},
     .Tipo = TResultadoConsulta::Texto,
     .Automatica = true},
    {.Nome = "TPF_ConsultaComum.ClassificacaoFiscal",
     .Caption = "Consulta de Classificação Fiscal",
     .Select = FISCAL_CLASS_SELECT,
     .Filtro = " (ClsFsc.status = 0)  and (char_length(classificacao) = 8)",
     .Ordem = "CODIGO",
     .Colunas = {{"Cód Int.", "ID", 100}, {"Cód C.F.", "CODIGO", 100}, {"Descrição", "Descricao_String", 400},
                 {"Clas. Fiscal", "CLASSIFICACAO", 200}},
     .Filtros = {{"Clas. Fiscal", "T", "ClsFsc.CLASSIFICACAO"}, {"Cód Int.", "I", "ClsFsc.ID"}, {"Cód C.F.", "T", "CODIGO"}}},
    // The function drops the status condition for a status above 1.
    {.Nome = "TPF_ConsultaComum.ClassificacaoFiscalResultClass",
     .Caption = "Consulta de Classificação Fiscal",
     .Select = FISCAL_CLASS_SELECT,
     .Filtro = "(char_length(ClsFsc.CLASSIFICACAO) = 8) and (ClsFsc.STATUS = :STATUS)",
     .Ordem = "ClsFsc.CLASSIFICACAO ",
     .Resultado = "CLASSIFICACAO",
     .Colunas = {{"Código", "CODIGO", 53}, {"Classificação", "CLASSIFICACAO", 260}, {"Descrição", "Descricao_String", 1000}},
     .Filtros = {{"Classificação", "T", "ClsFsc.CLASSIFICACAO"}, {"Código", "I", "ClsFsc.CODIGO"},
                 {"Descrição", "T", "ClsFsc.DESCRICAO"}},
     .Tipo = TResultadoConsulta::Texto,
     .Tabela = "CLASSIFICACAO_FISCAL"},
    // Invoices: the functions pick the result column and show the model.
    {.Nome = "TPF_ConsultaComum.NotaFiscal",
     .Caption = "Consulta de Nota Fiscal",
     .Select = INVOICE_FIELDS INVOICE_FIELDS_END INVOICE_FROM,
     .Ordem = "NRO_NOTA DESC",
     .Colunas = {INVOICE_COLS},
     .Filtros = {INVOICE_FILTERS}},
    {.Nome = "TPF_ConsultaComum.NotaFiscalCopia",
     .Caption = "Consulta de Nota Fiscal",
     .Select = INVOICE_FIELDS "  Cad.CNPJ_CPF     LKP_CADASTRO_CNPJ_CPF,\r" INVOICE_FIELDS_END INVOICE_FROM,
     .Ordem = "NRO_NOTA DESC",
     .Colunas = {{"Emissão", "DATA_EMISSAO", 77}, {"Nro Nota", "NRO_NOTA", 55}, {"C.F.O.P", "LKP_CFOP", 50},
                 {"Pedido", "NRO_PEDIDO", 55}, {"Empresa", "LKP_EMPRESA_ID", 55},
                 {"CNPJ do Forn./Cliente", "LKP_CADASTRO_CNPJ_CPF", 120}, {"Forn./Cliente", "LKP_CADASTRO_NOME", 200},
                 {"Total", "TOTAL_NOTA", 65}},
     .Filtros = {INVOICE_FILTERS}},
    {.Nome = "TPF_ConsultaComum.NotaFiscalVariant",
     .Caption = "Consulta de Nota Fiscal",
     .Select = INVOICE_FIELDS INVOICE_FIELDS_END ",\r  nfe.CHAVE_ACESSO  CHAVE_ACESSO" INVOICE_FROM
               "\r left  join NOTA_FISCAL_NFE nfe on (nfe.FK_NOTA_FISCAL = NT.ID \r          and nfe.XML_TIPO in "
               "(0,12,14,3)    )",
     .Ordem = "NRO_NOTA DESC",
     .Colunas = {{"Nro Nota", "NRO_NOTA", 53}, {"Modelo Doc", "LKP_MODELO", 80}, {"Série", "LKP_SERIE", 53},
                 {"Tipo", "LKP_TP_DESCRICAO", 80}, {"Pedido", "NRO_PEDIDO", 53}, {"Empresa", "LKP_EMPRESA", 100},
                 {"Forn./Cliente", "LKP_CADASTRO_NOME", 180}, {"Emissão", "DATA_EMISSAO", 80}, {"Total", "TOTAL_NOTA", 60}},
     .Filtros = {INVOICE_FILTERS},
     .Tipo = TResultadoConsulta::Variante},
    {.Nome = "TPF_ConsultaComum.NotaFiscalItem",
     .Caption = "Consulta de Nota Fiscal Item",
     .Select = "select\r  NtIt.*,\r  (cast((NtIt.VALOR_UNITARIO * NtIt.QUANTIDADE) as d_monetario)) TOTAL_ITEM,\r  "
               "(cast(((cast((NtIt.VALOR_UNITARIO * NtIt.QUANTIDADE) as D_MONETARIO) + NtIt.ACRESCIMO_VALOR) * "
               "NtIt.IPI_PERCENTUAL) as D_MONETARIO) / 100) IPI_VALOR,\r  coalesce(ItDesc.DESCRICAO, Pr.DESCRICAO) "
               "LKP_PRODUTO,\r  PrCb.CODIGO_BARRA            LKP_CODIGO_BARRA,\r  StTr.CODIGO                  "
               "LKP_SITUACAO_TRIB,\r  CFOP.CFOP                    LKP_CFOP,\r  Pr.FK_CLASSIFICACAO_FISCAL,\r  "
               "(CF.CLASSIFICACAO)           LKP_CLASSIFICACAO_FISCAL,\r  OBS.DESCRICAO                "
               "LKP_OBSERVACAO\rfrom NOTA_FISCAL_ITEM NtIt\rleft join PRODUTO              Pr    on ( NtIt.FK_PRODUTO    "
               "   = Pr.ID)\rleft join PRODUTO_CODIGO_BARRA PrCb  on ( NtIt.FK_CODIGO_BARRA  = PrCb.ID\r                  "
               "                   and  NtIt.FK_PRODUTO       = PrCb.FK_PRODUTO)\rleft join SITUACAO_TRIB        StTr  "
               "on ( NtIt.FK_SITUACAO_TRIB = StTr.ID)\rleft join CFOP                 CFOP  on ( NtIt.FK_CFOP          = "
               "CFOP.ID)\rleft join OBSERVACAO           OBS   on ( NtIt.FK_OBSERVACAO    = OBS.ID)\rleft join "
               "ITEM_DESCRICAO       ItDesc  on (ItDesc.ID  = NtIt.FK_ITEM_DESCRICAO)\rleft join CLASSIFICACAO_FISCAL CF "
               "     on (CF.ID = Pr.FK_CLASSIFICACAO_FISCAL)",
     .Ordem = "NtIt.SEQUENCIA, NtIt.ID",
     .Colunas = {{"Sequencia", "SEQUENCIA", 53}, {"Cod. Barra", "LKP_CODIGO_BARRA", 100}, {"Produto", "LKP_PRODUTO", 200},
                 {"Quant.", "QUANTIDADE", 70}, {"Valor Unit.", "VALOR_UNITARIO", 100}},
     .Filtros = {{"Cod. Barra", "T", "PrCb.CODIGO_BARRA"},
                 {"Produto", "T", "coalesce(ItDesc.DESCRICAO, Pr.DESCRICAO)", "LKP_PRODUTO"}},
     .Tabela = "NOTA_FISCAL_ITEM"},
};

const bool registrado = TCatalogo::Registrar(kLinhas, "Fiscal");

} // namespace
