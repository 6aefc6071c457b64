// Lookups of parties, people, addresses and vehicles.

#include "lookup/catalog/Catalogo.h"
#include "lookup/catalog/CatalogoPartes.h"

namespace {

#define CUSTOMER_ADDRESS                                                                                                \
    "select distinct\r Cad.*,\r  (coalesce(CadEnd.TIPO, '')||' '||CadEnd.LOGRADOURO||\r  (case when ((CadEnd.NUMERO "   \
    "is null) or (CadEnd.NUMERO = 0))\r        then '' else (', '||CadEnd.NUMERO) end)||\r   ' - ' || "                \
    "CadEnd.CIDADE)LKP_CADENDERECO,\r CadEnd.FONE"
#define CUSTOMER_FROM                                                                                                   \
    "\rfrom CADASTRO Cad\rleft join CADASTRO_ENDERECO CadEnd on ( (CadEnd.FK_CADASTRO = Cad.ID) and "                   \
    "(CADEND.TIPO_ENDERECO = 0))" RELEASED_JOIN
#define VEHICLE_COLS {"Descrição", "", 300}, {"Código", "ID", 53}, {"Placa", "PLACA", 160}, {"Modelo", "MODELO", 260}
#define VEHICLE_FILTERS {"Placa", "T", "PLACA"}, {"Código", "I", "ID"}

const TLinhaCatalogo kLinhas[] = {
    {.Nome = "TPF_Consulta.Transportadora2",
     .Caption = "Consulta de Transportadora",
     .Select = "select distinct\r Cad.*\rfrom CADASTRO Cad\rleft join CADASTRO_ENDERECO CadEnd on (CadEnd.FK_CADASTRO = "
               "Cad.ID)",
     .Filtro = "(Cad.STATUS = 1) and (Cad.CHK_TRANSPORTADORA = 'S')",
     .Ordem = "Cad.RAZAO_SOCIAL",
     .Colunas = {PARTY_COLS},
     .Filtros = {PARTY_FILTERS, {"Fone", "M", "CadEnd.FONE", "", kMascaraFone}}},
    {.Nome = "TPF_Consulta.Transportadora3",
     .Caption = "Consulta de Transportadora",
     .Select = "select distinct\r Cad.*,\r CadEnd.FONE,\r  ( \r  coalesce(CadEnd.TIPO,'')||\r  (case when ( "
               "(CadEnd.LOGRADOURO is Null)or(CadEnd.LOGRADOURO ='') )\r  then '' Else (' '||CadEnd.LOGRADOURO)End "
               ")||\r  (case when ( (CadEnd.NUMERO is Null)or(CadEnd.NUMERO = 0 ) )\r  then '' Else (', "
               "'||CadEnd.NUMERO) End)||\r  (case when ( (CadEnd.COMPLEMENTO is Null)or(CadEnd.COMPLEMENTO ='' ) )\r  "
               "then '' Else (', '||CadEnd.COMPLEMENTO)End)||\r  (case when ( (CadEnd.BAIRRO is Null)or(CadEnd.BAIRRO "
               "='' ) )\r  then '' Else (', '||CadEnd.BAIRRO)End)||\r  (case when ( (CadEnd.CIDADE is "
               "Null)or(CadEnd.CIDADE ='' ) )\r  then '' Else (' - '||CadEnd.CIDADE)End)\r  )LKP_CADENDERECO\rfrom "
               "CADASTRO Cad\rleft join CADASTRO_ENDERECO CadEnd on ( (CadEnd.FK_CADASTRO = Cad.ID) and "
               "(CADEND.TIPO_ENDERECO = 0))",
     .Filtro = "(Cad.STATUS = 1) and (Cad.CHK_TRANSPORTADORA = 'S')",
     .Ordem = "Cad.RAZAO_SOCIAL",
     .Colunas = {{"Código", "ID", 60},
                 {"CNPJ/CPF", "CNPJ_CPF", 110},
                 {"Razão Social", "", 250},
                 {"Fantasia", "", 250},
                 {"Telefone", "FONE", 100},
                 {"Endereço", "LKP_CADENDERECO", 390}},
     .Filtros = {PARTY_FILTERS}},
    {.Nome = "TPF_Consulta.FornecedorExterno",
     .Caption = "EXPORTADORES - Selecione um Exportador e clique [ENTER], ou clique [ESC] para cadastrar um novo.",
     .Select = "select Cad.*, CEnd.PAIS from CADASTRO Cad\rinner join CADASTRO_ENDERECO CEnd on ( (Cad.ID = "
               "CEnd.FK_CADASTRO) and (CEnd.TIPO_ENDERECO = 0) )",
     .Filtro = "(Cad.STATUS = 1) and (CEnd.UF LIKE 'EX')",
     .Ordem = "Cad.RAZAO_SOCIAL",
     .Colunas = {{"Razão Social", "", 260}, {"Fantasia", "", 260}, {"Pais", "PAIS", 260}},
     .Automatica = true},
    {.Nome = "TPF_Consulta.VendedorComLogin",
     .Caption = "Consulta de Garçom",
     .Select = "select Cad.*, Usu.NOME from CADASTRO Cad\rinner join SYS_USUARIO USU on (CAD.ID = USU.FK_FUNCIONARIO)",
     .Filtro = "(Cad.CHK_VENDEDOR = 'S') and (Cad.STATUS = 1)",
     .Ordem = "Cad.RAZAO_SOCIAL",
     .Colunas = {PARTY_COLS},
     .Filtros = {PARTY_FILTERS},
     .Tipo = TResultadoConsulta::VarianteZero},
    {.Nome = "TPF_Consulta.ClienteFornecedor",
     .Caption = "Consulta de Cliente/Fornecedor",
     .Select = "select Cad.* from CADASTRO Cad" RELEASED_JOIN,
     .Filtro = "(Cad.CHK_FORNECEDOR = 'S' or Cad.CHK_CLIENTE = 'S') and (Cad.STATUS = 1)",
     .Ordem = "Cad.RAZAO_SOCIAL",
     .Colunas = {PARTY_COLS},
     .Filtros = {RELEASED_FILTERS}},
    {.Nome = "TPF_Consulta.ClientePorEndereco",
     .Caption = "Consulta de Clientes",
     .Select = CUSTOMER_ADDRESS CUSTOMER_FROM,
     .Filtro = "(Cad.STATUS = 1) and (Cad.CHK_CLIENTE = 'S')",
     .Ordem = "Cad.RAZAO_SOCIAL",
     .Colunas = {{"Código", "ID", 60},
                 {"Nome", "RAZAO_SOCIAL", 260},
                 {"Telefone", "FONE", 100},
                 {"Endereço", "LKP_CADENDERECO", 290}},
     .Filtros = {RELEASED_FILTERS}},
    {.Nome = "TPF_Consulta.ClientePorEnderecoMod2",
     .Caption = "Consulta de Clientes",
     .Select = CUSTOMER_ADDRESS ",\r CadEnd.CELULAR" CUSTOMER_FROM,
     .Filtro = "(Cad.STATUS = 1) and (Cad.CHK_CLIENTE = 'S')",
     .Ordem = "Cad.RAZAO_SOCIAL",
     .Colunas = {{"Endereço", "LKP_CADENDERECO", 290}, {"Telefone", "FONE", 100}, {"Nome", "RAZAO_SOCIAL", 260}},
     .Filtros = {RELEASED_FILTERS}},
    {.Nome = "TPF_Consulta.EmpresaConveniada",
     .Caption = "Consulta de Empresas Conveniadas",
     .Select = "select distinct Cad.ID,\rCad.RAZAO_SOCIAL, \rCad.FANTASIA \rfrom CADASTRO Cad\r inner join "
               "CADASTRO_CREDIARIO CC on (CC.FK_EMPREGO = Cad.ID and CC.EMPRESA_CONVENIADA = 'S')",
     .Ordem = "RAZAO_SOCIAL",
     .Colunas = {{"Código", "ID", 53}, {"Razao Social", "RAZAO_SOCIAL", 260}, {"Fantasia", "", 260}},
     .Filtros = {{"Razao social", "T", "Cad.RAZAO_SOCIAL"}, {"Fantasia", "T", "Cad.FANTASIA"}, {"Código", "I", "Cad.ID"}}},
    {.Nome = "TPF_Consulta.CNPJLiberado",
     .Caption = "CNPJs liberados para esse cliente",
     .Select =
         "select\r  CL.CNPJ\rFROM CADASTRO_CNPJ_LIBERADO CL\rINNER JOIN CADASTRO C ON (C.ID = CL.FK_CADASTRO)\rWHERE "
         "C.ID = :CADASTRO\runion\rselect\r  (Cad.CNPJ_CPF)CNPJ\rFROM  CADASTRO CAD\rWHERE CAD.ID = "
         ":CADASTRO\runion\rselect\r  CL.CNPJ\rFROM CADASTRO_CNPJ_LIBERADO CL\rINNER JOIN CADASTRO C ON (C.ID = "
         "CL.FK_CADASTRO AND C.ID <> :CADASTRO AND C.STATUS =1)\rWHERE C.ID IN (SELECT CA.ID\r               FROM "
         "CADASTRO CA\r               INNER JOIN REPLICADOR_SATELITE RS ON (RS.FK_CADASTRO = CA.ID)\r              "
         " INNER JOIN REPLICADOR_CENTRAL  RC ON (RC.ID          = RS.FK_REPLICADOR_CENTRAL)\r               WHERE "
         "RC.FK_GRUPO = (SELECT FK_CADASTRO_GRUPO FROM CADASTRO WHERE ID = :CADASTRO)\r)\runion\rselect\r  "
         "CL.CNPJ\rFROM CADASTRO_CNPJ_LIBERADO CL\rINNER JOIN CADASTRO C ON (C.ID = CL.FK_CADASTRO AND C.ID <> "
         ":CADASTRO AND C.STATUS =1)\rWHERE C.ID IN (SELECT CA.ID\r               FROM CADASTRO CA\r               "
         "INNER JOIN REPLICADOR_SATELITE_ESP RS ON (RS.FK_CADASTRO = CA.ID)\r               INNER JOIN "
         "REPLICADOR_CENTRAL_ESP  RC ON (RC.ID          = RS.FK_REPLICADOR_CENTRAL)\r               WHERE "
         "RC.FK_GRUPO = (SELECT FK_CADASTRO_GRUPO FROM CADASTRO WHERE ID = :CADASTRO)\r)\runion\rselect\r  "
         "(Cad.CNPJ_CPF)CNPJ\rFROM  CADASTRO CAD\rWHERE CAD.FK_CADASTRO_GRUPO  = (SELECT FK_CADASTRO_GRUPO FROM "
         "CADASTRO WHERE ID = :CADASTRO) and CAD.ID <> :CADASTRO AND CAD.STATUS =1",
     .Resultado = "CNPJ",
     .Colunas = {{"CNPJ", "CNPJ", 200}},
     .Tipo = TResultadoConsulta::Texto,
     .Automatica = true},
    {.Nome = "TPF_Consulta.EnderecoCompleto",
     .Caption = "Consulta de Cadastro de Endereço.",
     .Select = "select (case when ( (CEND.LOGRADOURO is Null)or(CEND.LOGRADOURO ='') ) then '' Else (' "
               "'||CEND.LOGRADOURO)End )||\r  (case when ( (CEND.NUMERO is Null)or(CEND.NUMERO = 0 ) )then '' Else "
               "(', '||CEND.NUMERO) End)||\r  (case when ( (CEND.BAIRRO is Null)or(CEND.BAIRRO = '' ) ) then '' Else "
               "(', '||CEND.BAIRRO) End)||\r  (case when ( (CEND.COMPLEMENTO is Null)or(CEND.COMPLEMENTO ='' ) )  "
               "then '' Else (', '||CEND.COMPLEMENTO)End)||\r  (case when ( (CEND.CIDADE is Null)or(CEND.CIDADE ='' "
               ") )  then '' Else (', '||CEND.CIDADE)End)||\r  (case when ( (CEND.UF is Null)or(CEND.UF ='' ) )  then "
               "'' Else (', '||CEND.UF)End)||\r  (case when ( (CEND.CEP is Null)or(CEND.CEP ='' ) )  then '' Else (', "
               "'||CEND.CEP)End) LKP_ENDERECO,CEND.ID, CEND.DESCRICAO from CADASTRO_ENDERECO CEND inner join "
               "CADASTRO CAD on (CAD.ID = CEND.FK_CADASTRO) and (CEND.TIPO_ENDERECO =:TIPO_ENDERECO) and "
               "(CEND.FK_CADASTRO = :CADASTRO)",
     .Ordem = "CEND.ID",
     .Colunas = {{"Código", "ID", 50}, {"Descricao", "DESCRICAO", 150}, {"Descricao", "LKP_ENDERECO", 300}}},
    {.Nome = "TPF_Consulta.EnderecoEntrega",
     .Caption = "Consulta de Cadastro de Endereço de Entrega.",
     .Select = "select CEND.ID, CEND.DESCRICAO from CADASTRO_ENDERECO CEND inner join CADASTRO CAD on (CAD.ID = "
               "CEND.FK_CADASTRO) and (CEND.TIPO_ENDERECO = 2) and (CEND.FK_CADASTRO = :CADASTRO)",
     .Ordem = "CEND.ID",
     .Colunas = {{"Código", "ID", 50}, {"Descricao", "DESCRICAO", 260}}},
    {.Nome = "TPF_Consulta.Veiculo",
     .Caption = "Consulta de Veículos",
     .Select = "select * from CADASTRO_VEICULO",
     .Filtro = "STATUS = 0",
     .Ordem = "PLACA",
     .Colunas = {VEHICLE_COLS},
     .Filtros = {VEHICLE_FILTERS}},
    {.Nome = "TPF_Consulta.VeiculoReboque",
     .Caption = "Consulta de Reboque",
     .Select = "select * from CADASTRO_VEICULO",
     .Filtro = "TIPO_VEICULO = 1 and STATUS = 0",
     .Ordem = "PLACA",
     .Colunas = {VEHICLE_COLS},
     .Filtros = {VEHICLE_FILTERS}},
    {.Nome = "TPF_Consulta.VeiculoTracao",
     .Caption = "Consulta de Veículos",
     .Select = "select * from CADASTRO_VEICULO",
     .Filtro = "TIPO_VEICULO = 0 and STATUS = 0",
     .Ordem = "PLACA",
     .Colunas = {VEHICLE_COLS},
     .Filtros = {VEHICLE_FILTERS}},
    {.Nome = "TPF_Consulta.Funcao",
     .Caption = "Consulta de Funções",
     .Select = "select * from CADASTRO_FUNCAO",
     .Ordem = "DESCRICAO",
     .Colunas = {{"Código", "ID", 53}, {"Descrição", "", 260}},
     .Filtros = {{"Descrição", "T", "DESCRICAO"}, {"Código", "I", "ID"}}},
    {.Nome = "TPF_Consulta.StatusCliente",
     .Caption = "Consulta de Status de Cliente",
     .Select = "select SC.ID,SC.DESCRICAO from STATUS_CLIENTE SC",
     .Ordem = "SC.DESCRICAO",
     .Colunas = {{"Código", "ID", 53}, {"Descrição", "", 260}},
     .Filtros = {{"Descrição", "T", "SC.DESCRICAO"}, {"Código", "I", "SC.ID"}}},
    {.Nome = "TPF_Consulta.GrupoEstoque",
     .Caption = "Consulta Grupo de Estoque",
     .Select = "Select cgei.*, cge.DESCRICAO LKP_GRUPO, cad.RAZAO_SOCIAL LKP_EMPRESA\rfrom CADASTRO_GRUPO_ESTOQUE_ITEM "
               "cgei\rinner join CADASTRO_GRUPO_ESTOQUE cge on cge.ID = cgei.FK_CADASTRO_GRUPO_ESTOQUE\rinner join "
               "CADASTRO cad on cad.ID = cgei.FK_EMPRESA",
     .Ordem = "ID desc",
     .Resultado = "FK_CADASTRO_GRUPO_ESTOQUE",
     .Colunas = {{"Código", "FK_CADASTRO_GRUPO_ESTOQUE", 60},
                 {"Descrição", "LKP_GRUPO", 300},
                 {"Empresa", "LKP_EMPRESA", 300}},
     .Filtros = {{"Código", "I", "cgei .FK_CADASTRO_GRUPO_ESTOQUE", "ID"},
                 {"Descrição", "T", "cge  .DESCRICAO", "LKP_GRUPO"},
                 {"Empresa", "T", "Cad  .RAZAO_SOCIAL", "LKP_EMPRESA"}}},
    // The common catalogue's party variants.
    {.Nome = "TPF_ConsultaComum.FuncionarioContabilidade",
     .Caption = "",
     .Select = "select Cad.* from CADASTRO Cad",
     .Filtro = "Cad.STATUS = 1",
     .Ordem = "Cad.RAZAO_SOCIAL",
     .Colunas = {PARTY_COLS, {"Contabilidade", "CHK_CONTABILIDADE", 70}, {"Funcionário", "CHK_FUNCIONARIO", 70}},
     .Filtros = {PARTY_FILTERS}},
    {.Nome = "TPF_ConsultaComum.FuncionarioBancoHoras",
     .Caption = "Consulta de Funcionários",
     .Select = "select distinct Cad.* from CADASTRO Cad\rinner join CADASTRO_FUNCIONARIO CadFun on (CadFun.FK_CADASTRO = "
               "Cad.ID)\rinner join REPN_HORARIO Hor on (Hor.ID = CadFun.FK_REPN_HORARIO)",
     .Filtro = "(Cad.STATUS = 1) and (Cad.CHK_FUNCIONARIO = 'S')",
     .Ordem = "Cad.RAZAO_SOCIAL",
     .Colunas = {PARTY_COLS},
     .Filtros = {PARTY_FILTERS},
     .Automatica = true},
    {.Nome = "TPF_ConsultaComum.CadastroEMail",
     .Caption = "Consulta",
     .Select = "select Cad.* from CADASTRO Cad" RELEASED_JOIN,
     .Filtro = "Cad.STATUS = 1",
     .Ordem = "Cad.RAZAO_SOCIAL",
     .Resultado = "E_MAIL",
     .Colunas = {{"Código", "ID", 60}, {"CNPJ/CPF", "CNPJ_CPF", 110}, {"Razão Social", "", 260}, {"E-Mail", "E_MAIL", 260}},
     .Filtros = {{"Razão Social", "T", "Cad.RAZAO_SOCIAL"},
                 {"E-Mail", "T", "Cad.E_MAIL"},
                 {"Código", "I", "Cad.ID"},
                 {"CPF", "MC", "cad.CNPJ_CPF = '@cnpj_cpf' or liberado.CNPJ_LIBERADO like '%@cnpj_cpf%'", "CNPJ_CPF",
                  kMascaraCPF},
                 {"CNPJ", "MC", "cad.CNPJ_CPF = '@cnpj_cpf' or liberado.CNPJ_LIBERADO like '%@cnpj_cpf%'", "CNPJ_CPF",
                  kMascaraCNPJ}},
     .Tipo = TResultadoConsulta::Texto},
    {.Nome = "TPF_ConsultaComum.ClienteCredito",
     .Caption = "CREDITO DE CLIENTES",
     .Select = "select\r  CAD.ID,\r  CAD.RAZAO_SOCIAL,\r  (Coalesce(Tr.VALOR,0) + Coalesce(Cr.VALOR,0))LKP_VALOR\rfrom "
               "CADASTRO Cad\rleft join \r (select (Ped.FK_CADASTRO)LKP_CLIENTE,\r sum(case when Cx.ENTRADA_SAIDA = "
               "1\r   then Cx.VALOR\r   else (Cx.Valor*-1)\r end)Valor\r from CAIXA_ITEM CX\r inner join PEDIDO Ped on "
               "(Ped.ID = CX.FK_PEDIDO)\r inner join TIPO_PAGAMENTO Tp on(Tp.ID = CX.FK_TIPO_PAGAMENTO)\r Where Tp.TIPO "
               "= 8\r and Ped.STATUS in ( 2,4)\r Group By 1) Tr on (Tr.LKP_CLIENTE = Cad.ID)\rleft join\r (select "
               "(Cad2.ID)LKP_CLIENTE2,\r sum(case when ct.tipo = 0\r   then (Ct.VALOR)\r   else (Ct.VALOR*(-1))\r "
               "end)Valor\r from CADASTRO Cad2\r inner join CONTA_CREDITO Ct on (Ct.FK_CADASTRO = Cad2.ID and Ct.ORIGEM "
               "= 0)\r Group By 1\r having SUM (case when Ct.TIPO = 0\r               then (Ct.VALOR)\r              "
               " else (Ct.VALOR*(-1)) end)>0\r ) Cr on (Cr.LKP_CLIENTE2 = Cad.ID)\rWhere ( (Coalesce(Tr.VALOR,0) + "
               "Coalesce(Cr.VALOR,0))>0) Order by CAD.RAZAO_SOCIAL",
     .Colunas = {{"Cod.", "ID", 60}, {"Nome", "RAZAO_SOCIAL", 300}, {"Saldo Credito", "LKP_VALOR", 150}},
     .Automatica = true},
};

const bool registrado = TCatalogo::Registrar(kLinhas, "Cadastros");

} // namespace
