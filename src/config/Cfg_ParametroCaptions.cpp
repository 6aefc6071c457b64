#include "config/Cfg_ParametroCaptions.h"

#include "common/Constante.h"

const std::vector<TCfgParametroColuna> &TCfg_ParametroCaptions::Colunas()
{
    static const std::vector<TCfgParametroColuna> colunas = {
    {QStringLiteral("PERMITE_FECHAR_CAIXA_PED_ABERTO"), true, {}, QStringLiteral("S")},
    {QStringLiteral("UTILIZA_PAGTOS_VENDA"), true, {}, QStringLiteral("S")},
    {QStringLiteral("VERIFICA_PEDIDO_ABERTO_CLIENTE"), true, {}, QStringLiteral("S")},
    {QStringLiteral("NOTA_FISCAL_DUPLICATA_IMPRIMIR"), true, {}, QStringLiteral("S")},
    {QStringLiteral("CONTROLA_TERMINAL_EMPRESA"), true, {}, QStringLiteral("S")},
    {QStringLiteral("UTILIZA_CODIGO_MENU"), true, {}, QStringLiteral("S")},
    {QStringLiteral("MULTI_EMPRESA"), true, {}, QStringLiteral("N")},
    {QStringLiteral("CONTROLE_TROCA_OPERADOR"), true, {}, QStringLiteral("N")},
    {QStringLiteral("PDV_VENDEDOR_OBRIGATORIO"), true, {}, QStringLiteral("N")},
    {QStringLiteral("PDV_VENDEDOR_EXT_OBRIGATORIO"), true, {}, QStringLiteral("N")},
    {QStringLiteral("GERAR_DUPLICATA_TOTAL_PREBAIXA"), true, {}, QStringLiteral("N")},
    {QStringLiteral("FATURA_PRAZO_OBRIGATORIO"), true, {}, QStringLiteral("N")},
    {QStringLiteral("UTILIZA_CONTA_RECEBER_MULTIPLA"), true, {}, QStringLiteral("N")},
    {QStringLiteral("PDV_DIGITA_QUANTIDADE"), true, {}, QStringLiteral("N")},
    {QStringLiteral("PDV_DIGITA_VALOR"), true, {}, QStringLiteral("N")},
    {QStringLiteral("CODBARRAS_IGUAL_ID"), true, {}, QStringLiteral("N")},
    {QStringLiteral("VALIDA_VENDEDOR"), true, {}, QStringLiteral("N")},
    {QStringLiteral("ITEM_REPETIDO_COMPRA"), true, {}, QStringLiteral("N")},
    {QStringLiteral("AGRUPA_ITEM_COMPRA"), true, {}, QStringLiteral("N")},
    {QStringLiteral("GERA_CREDITO_DEVOLUCAO_VENDA"), true, {}, QStringLiteral("N")},
    {QStringLiteral("PDV_UTILIZA_PRE_BAIXA"), true, {}, QStringLiteral("N")},
    {QStringLiteral("TRAVA_ITEM_REPETIDO"), true, {}, QStringLiteral("N")},
    {QStringLiteral("CPF_CNPJ_NULO"), true, {}, QStringLiteral("N")},
    {QStringLiteral("PDV_SELECIONA_TABELA_PRECO"), true, {}, QStringLiteral("N")},
    {QStringLiteral("DOC_FISCAL_OUTROS"), true, {}, QStringLiteral("N")},
    {QStringLiteral("DOC_FISCAL_NF_MODELO1"), true, {}, QStringLiteral("N")},
    {QStringLiteral("DOC_FISCAL_NFE_MODELO55"), true, {}, QStringLiteral("N")},
    {QStringLiteral("DOC_FISCAL_NFCE_MODELO65"), true, {}, QStringLiteral("N")},
    {QStringLiteral("UTILIZA_MODULO_CHINES"), true, {}, QStringLiteral("N")},
    {QStringLiteral("UTILIZA_VENDEDOR_EXTERNO"), true, {}, QStringLiteral("N")},
    {QStringLiteral("UTILIZA_REFERENCIA"), true, {}, QStringLiteral("N")},
    {QStringLiteral("UTILIZA_CB_FORMATADO"), true, {}, QStringLiteral("N")},
    {QStringLiteral("UTILIZA_DEPARTAMENTO"), true, {}, QStringLiteral("N")},
    {QStringLiteral("UTILIZA_TRADUCAO"), true, {}, QStringLiteral("N")},
    {QStringLiteral("UTILIZA_FIDELIDADE"), true, {}, QStringLiteral("N")},
    {QStringLiteral("PERMITE_CPF_CNPJ_DUPLICADO"), true, {}, QStringLiteral("N")},
    {QStringLiteral("PARECELA_ARREDONDAR"), true, {}, QStringLiteral("N")},
    {QStringLiteral("UTILIZA_FARMACIA"), true, {}, QStringLiteral("N")},
    {QStringLiteral("VENDA_PEDIDO_ST_CALCULA"), true, {}, QStringLiteral("N")},
    {QStringLiteral("MOSTRAR_ESTOQUE_DIG_PED_VENDA"), true, {}, QStringLiteral("N")},
    {QStringLiteral("IMP_XML_PED_COMPRA_AUTO"), true, {}, QStringLiteral("N")},
    {QStringLiteral("IMPRIMIR_LOGOTIPO"), true, {}, QStringLiteral("N")},
    {QStringLiteral("PEDIDO_AGRUPAR_ITEMS"), true, {}, QStringLiteral("N")},
    {QStringLiteral("PEDIDO_VENDA_REPRESENTACAO"), true, {}, QStringLiteral("N")},
    {QStringLiteral("PEDIDO_VENDA_IMAGEM_EXIBIR"), true, {}, QStringLiteral("N")},
    {QStringLiteral("PEDIDO_VENDA_CALCULA_VOLUMES"), true, {}, QStringLiteral("N")},
    {QStringLiteral("UTILIZA_REFERENCIA_SEQUENCIAL"), true, {}, QStringLiteral("N")},
    {QStringLiteral("SITE_UTILIZA_LOJA_VIRTUAL"), true, {}, QStringLiteral("N")},
    {QStringLiteral("PDV_CONTROLA_ENTREGA"), true, {}, QStringLiteral("N")},
    {QStringLiteral("MESA_NA_COMANDA"), true, {}, QStringLiteral("N")},
    {QStringLiteral("HORARIO_VERAO"), true, {}, QStringLiteral("N")},
    {QStringLiteral("CTRL_PGTO_CADASTRO"), true, {}, QStringLiteral("N")},
    {QStringLiteral("PERMITE_MEIA_CAIXA"), true, {}, QStringLiteral("N")},
    {QStringLiteral("OBRIG_GERAR_CONTAS_RECEBER"), true, {}, QStringLiteral("N")},
    {QStringLiteral("CONTA_DATAPAGTO_AUTO"), true, {}, QStringLiteral("N")},
    {QStringLiteral("CONTA_RECALCULO_AUTO"), true, {}, QStringLiteral("N")},
    {QStringLiteral("PREENCHE_DADOS_CARTAO"), true, {}, QStringLiteral("N")},
    {QStringLiteral("COPIAAUTOMATICOENDNF"), true, {}, QStringLiteral("N")},
    {QStringLiteral("OS_CALCULA_ESTOQUE"), true, {}, QStringLiteral("N")},
    {QStringLiteral("UTILIZA_CODIGO_CAIXA"), true, {}, QStringLiteral("N")},
    {QStringLiteral("CONTROLA_VASILHAME"), true, {}, QStringLiteral("N")},
    {QStringLiteral("DIGITA_HISTORICO"), true, {}, QStringLiteral("N")},
    {QStringLiteral("OS_TEC_RESP_ITEM"), true, {}, QStringLiteral("N")},
    {QStringLiteral("CALCULA_PESO_AUTOMATICO"), true, {}, QStringLiteral("N")},
    {QStringLiteral("UTILIZA_TAXA_SERVICO_ENTREGA"), true, {}, {}},
    {QStringLiteral("REPRESENTACAO_GERA_CONTA_PAGAR"), true, {}, {}},
    {QStringLiteral("UTILIZA_THREAD_MANIFESTACOES"), true, {}, {}},
    {QStringLiteral("BALANCO_AJUSTE_AUTO"), true, {}, {}},
    {QStringLiteral("BALANCO_DIGITA_QUANT"), true, {}, {}},
    {QStringLiteral("DIGITA_CODIGO_DESCRICAO"), true, {}, {}},
    {QStringLiteral("UTILIZA_PRODUTO_SUBSTITUTO"), true, {}, {}},
    {QStringLiteral("EDITA_PED_COMPRA_QQR_STATUS"), true, {}, {}},
    {QStringLiteral("UTILIZA_PRODUTO_SIMILAR"), true, {}, {}},
    {QStringLiteral("CALCULA_IPI_PESSOA_FISICA"), true, {}, {}},
    {QStringLiteral("UTILIZA_PAUTA_FISCAL"), true, {}, {}},
    {QStringLiteral("ICMS_NC"), true, {}, {}},
    {QStringLiteral("CONTROLA_ESTOQUE_INGREDIENTE"), true, {}, {}},
    {QStringLiteral("UTILIZA_SISTEMA_FLEX"), true, {}, {}},
    {QStringLiteral("PERMITE_DESCONTO_NORMAL_FLEX"), true, {}, {}},
    {QStringLiteral("LANCAR_ITENS_KIT"), true, {}, {}},
    {QStringLiteral("DOMINIO_RUB_TP_TEMP_TRAB"), false, {QStringLiteral("Dias Trabalhados"), QStringLiteral("Horas Trabalhadas")}, {}},
    {QStringLiteral("UTILIZA_NRO_FICHA"), false, {QStringLiteral("Não"), QStringLiteral("Sim, Com comando específico para abrir ficha"), QStringLiteral("Sim, No leitor de código de barras (recomendado)")}, 0},
    {QStringLiteral("DOMINIO_DATA_COMP_TIPO"), false, {QStringLiteral("Data Inicial da Apuração"), QStringLiteral("Data final da Apuração")}, {}},
    {QStringLiteral("NFE_ANEXA_BOLETO_EMAIL"), false, {QStringLiteral("Não"), QStringLiteral("Sim")}, {}},
    {QStringLiteral("UTILIZA_APROVACAO_CLIENTE"), false, {QStringLiteral("Não"), QStringLiteral("Sim")}, 0},
    {QStringLiteral("LIMITE_DESCONTO_FLEX"), false, {QStringLiteral("Nenhum"), QStringLiteral("Vendedor"), QStringLiteral("Produto"), QStringLiteral("Pelo Menor")}, {}},
    {QStringLiteral("MODELO_CONFE_PEDIDO"), false, {QStringLiteral("Resumido"), QStringLiteral("Analítico")}, {}},
    {QStringLiteral("TIPO_DESCONTO_FLEX"), false, {QStringLiteral("Vendedor Interno"), QStringLiteral("Vendedor Externo"), QStringLiteral("Vendedor Interno / Externo"), QStringLiteral("Vendedor Externo / Interno"), QStringLiteral("Ambos (divide o valor)")}, {}},
    {QStringLiteral("APROVACAO_AUTOMATICA_PDV"), false, {QStringLiteral("Sim"), QStringLiteral("Não")}, 1},
    {QStringLiteral("DEV_VENDA_MULT_EMPRESA"), false, {QStringLiteral("Sim"), QStringLiteral("Não")}, {}},
    {QStringLiteral("OS_CHECKLIST_OBRIGATORIO"), false, {QStringLiteral("Sim"), QStringLiteral("Não")}, {}},
    {QStringLiteral("CTA_PAGAR_CC_OBRIGATORIO"), false, {QStringLiteral("Não"), QStringLiteral("Sim")}, {}},
    {QStringLiteral("CTA_PAGAR_UT_APROVACAO"), false, {QStringLiteral("Não"), QStringLiteral("Sim")}, {}},
    {QStringLiteral("CTA_RECEBER_CC_OBRIGATORIO"), false, {QStringLiteral("Não"), QStringLiteral("Sim")}, {}},
    {QStringLiteral("CONTA_PAGAR_VALORES_ST"), false, {QStringLiteral("Gerar conta a pagar com os valores da ST inclusos."), QStringLiteral("Gerar conta a pagar com os valores da ST destacados na primeira parcela."), QStringLiteral("Gerar conta a pagar com os valores da ST incluso na primeira parcela."), QStringLiteral("Gerar conta a pagar sem os valores da ST.")}, {}},
    {QStringLiteral("CONTROLA_ITENS"), false, {QStringLiteral("Nenhum"), QStringLiteral("Nro. Série/Lote - Manual"), QStringLiteral("Nro. Lote - Manual"), QStringLiteral("Nro. Série/Lote - Automático (FIFO)"), QStringLiteral("Nro. Lote - Automático (FIFO)")}, {}},
    {QStringLiteral("PERMITE_CONFIGURAR_GRID"), false, {QStringLiteral("Sim"), QStringLiteral("Não"), QStringLiteral("Configurar por usuário")}, {}},
    {QStringLiteral("PESQUISA_DATA_PADRAO"), false, {QStringLiteral("Últimos 60 dias."), QStringLiteral("Em Branco"), QStringLiteral("Últimos 30 dias."), QStringLiteral("Últimos 180 dias.")}, 0},
    {QStringLiteral("TEF_CARTAO_DOCUMENTO"), false, {QStringLiteral("NSU"), QStringLiteral("Nro Documento"), QStringLiteral("Nro Pedido")}, {}},
    {QStringLiteral("VENDEDOR_VISUALIZA_CLIENTE"), false, {QStringLiteral("Sem controle"), QStringLiteral("Vendedor"), QStringLiteral("Grupo de venda")}, 0},
    {QStringLiteral("VENDEDOR_VISUALIZA_VENDA"), false, {QStringLiteral("Sem controle"), QStringLiteral("Vendedor"), QStringLiteral("Clientes do vendedor"), QStringLiteral("Clientes do grupo de venda")}, 0},
    {QStringLiteral("VENDEDOR_MODULO_UTILIZA"), false, {QStringLiteral("Normal"), QStringLiteral("Por Item/ Usuário logado"), QStringLiteral("Por Item/ Selecionar ao editar"), QStringLiteral("Normal/ Usuário logado")}, 0},
    {QStringLiteral("OS_SISTEMA_ABRIR"), false, {QStringLiteral("Nolvex Server"), QStringLiteral("PDV")}, {}},
    {QStringLiteral("OP_CALCULO_PERDA"), false, {QStringLiteral("Somar percentual de perda no total"), QStringLiteral("Não somar percentual de perda")}, {}},
    {QStringLiteral("APURACAO_SUBS_TRIB"), false, {QStringLiteral("Nenhum"), QStringLiteral("Substituida"), QStringLiteral("Substituta")}, {}},
    {QStringLiteral("CONTA_RECEBER_VALORES_ST"), false, {QStringLiteral("Gerar conta a receber com os valores da ST inclusos."), QStringLiteral("Gerar conta a receber com os valores da ST destacados na primeira parcela."), QStringLiteral("Gerar conta a receber com os valores da ST incluso na primeira parcela."), QStringLiteral("Gerar conta a receber sem os valores da ST.")}, {}},
    {QStringLiteral("CONTA_RECEBER_VALOR_IPI"), false, {QStringLiteral("Gerar Conta a Receber com os valores do IPI inclusos."), QStringLiteral("Gerar Conta a Receber com os valores do IPI destacados na primeira parcela."), QStringLiteral("Gerar Conta a Receber com os valores do IPI incluso na primeira parcela."), QStringLiteral("Gerar Conta a Receber sem os valores do IPI.")}, {}},
    {QStringLiteral("CONTA_RECEBER_VALOR_RTC"), false, {QStringLiteral("Gerar Conta a Receber com os valores do CBS/IBS/IS inclusos. (A partir de 2027)"), QStringLiteral("Gerar Conta a Receber com os valores do CBS/IBS/IS destacados na primeira parcela. (A partir de 2027)"), QStringLiteral("Gerar Conta a Receber com os valores do CBS/IBS/IS incluso na primeira parcela. (A partir de 2027)"), QStringLiteral("Gerar Conta a Receber sem os valores do CBS/IBS/IS. (A partir de 2027)")}, {}},
    {QStringLiteral("CONTA_RECEBER_VALOR_FRETE"), false, {QStringLiteral("Gerar Conta a Receber com o valor do frete incluso na primeira parcela."), QStringLiteral("Gerar Conta a Receber com o valor do frete diluído nas parcelas")}, {}},
    {QStringLiteral("TIPO_LISTA"), false, {QStringLiteral("Lista escolar"), QStringLiteral("Lista de vendas"), QStringLiteral("Lista de casamento")}, {}},
    {QStringLiteral("ORDEM_LISTA"), false, {QStringLiteral("Alfabética"), QStringLiteral("Por Sequência")}, {}},
    {QStringLiteral("FORMULA_PERCENTUAL"), false, {QStringLiteral("Com Base no Valor de Custo, Lucro = ( ( (ValorVenda * 100) / ValorCusto ) - 100 ) "), QStringLiteral("Com Base no Valor de Venda, Lucro = ( ( ( (ValorCusto * 100) / ValorVenda) * -1) +100 )")}, 0},
    {QStringLiteral("PDV_RECEBIMENTO_CREDIARIO"), false, {QStringLiteral("Conta receber detalhado"), QStringLiteral("Conta receber simplificado")}, 1},
    {QStringLiteral("NFE_PRODUTO_CODIGO"), false, {QStringLiteral("Código de barra"), QStringLiteral("Referência")}, {}},
    {QStringLiteral("DATA_DUPLICATA_NF_COMPRA"), false, {QStringLiteral("Data atual"), QStringLiteral("Data emissão da NF")}, 0},
    {QStringLiteral("GRADE_TIPO"), false, {QStringLiteral("Completo"), QStringLiteral("Dinâmico")}, {}},
    {QStringLiteral("GRADE_IMAGEM"), false, {QStringLiteral("Cor"), QStringLiteral("Grade"), QStringLiteral("Produto")}, {}},
    {QStringLiteral("GRADE_ENOLVEX"), false, {QStringLiteral("Grade"), QStringLiteral("Produto")}, {}},
    {QStringLiteral("GRADE_PESO"), false, {QStringLiteral("Grade"), QStringLiteral("Produto"), QStringLiteral("Tamanho")}, {}},
    {QStringLiteral("GRADE_ESTOQUE"), false, {QStringLiteral("Sim"), QStringLiteral("Não")}, {}},
    {QStringLiteral("UTILIZA_SERVICO_NFE"), false, {QStringLiteral("Não utiliza "), QStringLiteral("Utiliza Ambito Nacional"), QStringLiteral("Utiliza Ambito Municipal")}, {}},
    {QStringLiteral("PREENCHER_XPED_NOTA"), false, {QStringLiteral("Não"), QStringLiteral("Nro. Pedido"), QStringLiteral("Seu Nro. Pedido")}, {}},
    {QStringLiteral("CONTROLE_ENTREGA"), false, {QStringLiteral("Nenhum"), QStringLiteral("Completo"), QStringLiteral("Simples")}, {}},
    {QStringLiteral("CONTROLE_ENTREGA_FILTRO"), false, {QStringLiteral("Todos os Pedidos"), QStringLiteral("Somente para clientes (Não consumidor)"), QStringLiteral("Somente para pedido com endereço de entrega")}, {}},
    {QStringLiteral("TIPO_JUNTAR_PEDIDO"), false, {QStringLiteral("Cancelar Pedido"), QStringLiteral("Excluir Pedido")}, {}},
    {QStringLiteral("TIPO_JUNTAR_PEDIDO_COMPRA"), false, {QStringLiteral("Cancelar pedido"), QStringLiteral("Excluir pedido")}, {}},
    {QStringLiteral("COMPRA_ALTERA_FORNEC"), false, {QStringLiteral("Atualiza fornecedor principal"), QStringLiteral("Mantém fornecedor principal")}, {}},
    {QStringLiteral("TIPO_NUMERO_DOCUMENTO"), false, {QStringLiteral("1 - Nro. Pedido / 2 - Nro. Nota"), QStringLiteral("1 - Seu Nro. Pedido / 2 - Nro. Pedido / 3 - Nro. Nota"), QStringLiteral("1 - Nro. Nota / 2 - Nro. Pedido"), QStringLiteral("1 - Nro. Nota / 2 - Seu Nro. Pedido / 3 - Nro. Pedido")}, {}},
    {QStringLiteral("ORDEM_SERVICO_CATEGORIA"), false, {QStringLiteral("Auto Center"), QStringLiteral("Eletro-Eletronicos")}, 0},
    {QStringLiteral("UTILIZA_LIMITE_VENDAS_CLIENTE"), false, {QStringLiteral("Nenhum"), QStringLiteral("Mensal"), QStringLiteral("Acumulativo")}, {}},
    {QStringLiteral("LIMITE_VENDAS_POR"), false, {QStringLiteral("Cliente"), QStringLiteral("Grupo de Empresas")}, {}},
    {QStringLiteral("PDV_TROCA_TIPO"), false, {QStringLiteral("Completa"), QStringLiteral("Simples")}, 0},
    {QStringLiteral("ATUALIZA_PRC_ULT_COMPRA"), false, {QStringLiteral("Todos"), QStringLiteral("Apenas quando o valor atual for maior que o valor antigo"), QStringLiteral("Não atualizar o último valor de compra, atualizar o preço final do fornecedor"), QStringLiteral("Não atualizar nenhum valor")}, 0},
    {QStringLiteral("CONTROLA_LIMITE_DESCONTO"), false, {QStringLiteral("Sim, Pelo Vendedor Logado no Sistema"), QStringLiteral("Sim, Pelo Produto"), QStringLiteral("Sim, Pelo Menor"), QStringLiteral("Não")}, 3},
    {QStringLiteral("CONTROLA_LIMITE_DESCONTO_CONTA"), false, {QStringLiteral("Sim, Pelo funcionário logado no Sistema"), QStringLiteral("Não")}, {}},
    {QStringLiteral("ATUALIZA_CUSTO"), false, {QStringLiteral("Atualizar margem de lucro"), QStringLiteral("Atualizar preço")}, {}},
    {QStringLiteral("TIPO_IMPRESSAO_SERVICO"), false, {QStringLiteral("Não Imprime"), QStringLiteral("Item no cupom"), QStringLiteral("Acréscimo")}, {}},
    {QStringLiteral("DIGITA_CODIGO"), false, {QStringLiteral("Código de Barras"), QStringLiteral("Referência"), QStringLiteral("ID"), QStringLiteral("Código de Barras/Referência"), QStringLiteral("Referência/Código de Barras")}, {}},
    {QStringLiteral("PDV_MODELO_ENCOMENDA"), false, {QStringLiteral("Simplificado"), QStringLiteral("Analítico")}, {}},
    {QStringLiteral("PDV_CAD_CLIENTE"), false, {QStringLiteral("Completo"), QStringLiteral("Simples")}, {}},
    {QStringLiteral("PIZZA_VALOR"), false, {QStringLiteral("Maior"), QStringLiteral("Divide Valor")}, {}},
    {QStringLiteral("TIPO_CONTROLE_USUARIO"), false, {QStringLiteral("Login/Senha"), QStringLiteral("Código")}, {}},
    {QStringLiteral("CONTROLE_EMPRESA_PADRAO"), false, {QStringLiteral("Parâmetros"), QStringLiteral("Usuário/Parâmetros")}, {}},
    {QStringLiteral("TIPO_VENDA_DESCONTO"), false, {QStringLiteral("Nenhum"), QStringLiteral("Por Cliente"), QStringLiteral("Por Cliente (caso não houver desconto)"), QStringLiteral("Por Desconto Automático")}, {}},
    {QStringLiteral("CONSULTA_MANIFESTACAO_SEFAZ"), false, {QStringLiteral("Todas as empresas"), QStringLiteral("Apenas empresa padrão")}, {}},
    {QStringLiteral("CONSIGNAR_AUTOMATICAMENTE"), false, {QStringLiteral("Não"), QStringLiteral("Sim"), QStringLiteral("Perguntar")}, {}},
    {QStringLiteral("CONSIGNACAO_GERAR_PED_ABERTO"), false, {QStringLiteral("Não"), QStringLiteral("Sim")}, {}},
    {QStringLiteral("CONSIGNACAO_EMISSAO_PADRAO"), false, {QStringLiteral("Completo"), QStringLiteral("Simples")}, {}},
    {QStringLiteral("CONSULTA_SALDO_ESTOQUE"), false, {QStringLiteral("Todos os Produtos - Exibe Saldo"), QStringLiteral("Todos os Produtos - Não Exibe Saldo"), QStringLiteral("Apenas com Estoque - Exibe Saldo"), QStringLiteral("Apenas com Estoque - Não Exibe Saldo"), QStringLiteral("Todos os Produtos - Exibe Saldo de Todas Empresas")}, 0},
    {QStringLiteral("CONSULTA_AUTOMATICA_CNPJ"), false, {QStringLiteral("Não consultar"), QStringLiteral("Consultar somente na Nfe"), QStringLiteral("Consultar somente Sintegra"), QStringLiteral("Consultar Nfe e Sintegra")}, 1},
    {QStringLiteral("GERACAO_SENHA"), false, {QStringLiteral("Não"), QStringLiteral("Sequencial"), QStringLiteral("Aleatório")}, 0},
    {QStringLiteral("CONTROLA_CREDITO_CHEQUE"), false, {QStringLiteral("Não Controla"), QStringLiteral("Todos os cheques sem fundo/devolvido"), QStringLiteral("Todos os cheques sem fundo/devolvido/Em Carteira")}, 0},
    {QStringLiteral("CONTROLA_CREDITO_TIPO"), false, {QStringLiteral("Venda"), QStringLiteral("Orçamento->Venda"), QStringLiteral("Venda / Orçamento->Venda")}, 0},
    {QStringLiteral("TIPO_TAXA_ENTREGA"), false, {QStringLiteral("Fixa"), QStringLiteral("Por Regiao"), QStringLiteral("Percentual"), QStringLiteral("Por Cliente")}, 0},
    {QStringLiteral("TIPO_DESCONTO_GRADE"), false, {QStringLiteral("Desconto por grade"), QStringLiteral("Desconto por item da grade")}, {}},
    {QStringLiteral("ORDEM_SERVICO_UTILIZA"), false, {QStringLiteral("Não"), QStringLiteral("Novo"), QStringLiteral("Legado")}, 0},
    {QStringLiteral("STATUS_PS_NOLVEXSERVER"), false, {QStringLiteral("Por produto"), QStringLiteral("Não controla"), QStringLiteral("Controla status")}, 1},
    {QStringLiteral("CONTROLA_COMANDA"), false, {QStringLiteral("Sim"), QStringLiteral("Não")}, {}},
    {QStringLiteral("REVISAO_CADASTRO"), false, {QStringLiteral("Não Revisa"), QStringLiteral("Revisa ao Adicionar Cliente"), QStringLiteral("Revisa ao Baixar Pedido")}, 0},
    {QStringLiteral("COPIA_PEDIDO_VENDA"), false, {QStringLiteral("Atualizar valores e impostos"), QStringLiteral("Copiar valores identicos ao original")}, 0},
    {QStringLiteral("TRAVA_VALOR_MINIMO_VENDA"), false, {QStringLiteral("Não"), QStringLiteral("Sim, pelo valor total"), QStringLiteral("Sim, pelo valor unitário")}, 0},
    {QStringLiteral("TRAVA_QTDE_MINIMA_VENDA"), false, {QStringLiteral("Não"), QStringLiteral("Sim")}, 0},
    {QStringLiteral("TRAVA_QTDE_MAXIMA_VENDA"), false, {QStringLiteral("Não"), QStringLiteral("Sim")}, 0},
    {QStringLiteral("MODULO_CONSULTA"), false, {QStringLiteral("Pesquisa simplificada"), QStringLiteral("Pesquisa avançada"), QStringLiteral("Automático")}, {}},
    {QStringLiteral("UTILIZA_TAXA_SERVICO"), false, {QStringLiteral("Nao"), QStringLiteral("Sim"), QStringLiteral("Somente Comanda"), QStringLiteral("Somente Mesa")}, {}},
    {QStringLiteral("UTILIZA_TAXA_SERVICO_COVER"), false, {QStringLiteral("Nao"), QStringLiteral("Sim"), QStringLiteral("Somente Comanda"), QStringLiteral("Somente Mesa")}, {}},
    {QStringLiteral("CAMPO_CHAVE_PDV"), false, {QStringLiteral("CPF"), QStringLiteral("Email"), QStringLiteral("Fone"), QStringLiteral("Celular")}, {}},
    {QStringLiteral("ENVIO_CONT_FECHAMENTO_PDV"), false, {QStringLiteral("Não"), QStringLiteral("Aviso"), QStringLiteral("Automático")}, {}},
    {QStringLiteral("CMDT_GERAR_PED_ABERTO"), false, {QStringLiteral("Não"), QStringLiteral("Sim")}, {}},
    {QStringLiteral("UTILIZA_IPI_EMBUTIDO_VALOR_NOVO"), false, {QStringLiteral("Não"), QStringLiteral("Sim, digitação manual"), QStringLiteral("Sim, valor da tabela de preço")}, 0},
    {QStringLiteral("CONTROLE_CAIXA"), false, {QStringLiteral("Não"), QStringLiteral("Sim"), QStringLiteral("Sim - Multi Dias")}, 0},
    {QStringLiteral("VALIDAR_GTIN"), false, {QStringLiteral("Somente Sefaz"), QStringLiteral("Somente Gs1"), QStringLiteral("Sefaz / GS1"), QStringLiteral("GS1 / Sefaz"), QStringLiteral("Não validar")}, {}},
    {QStringLiteral("INSERIR_CCG"), false, {QStringLiteral("Não Inserir"), QStringLiteral("Inserir e cadastrar infos complementares"), QStringLiteral("Inserir sem cadastrar infos complementares")}, {}},
    {QStringLiteral("EDITA_OBSERVACAO"), false, {QStringLiteral("Não"), QStringLiteral("Sim")}, 0},
    };
    return colunas;
}

const TCfgParametroColuna *TCfg_ParametroCaptions::Coluna(const QString &pColuna)
{
    for (const TCfgParametroColuna &c : Colunas())
        if (c.Coluna.compare(pColuna, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

QString TCfg_ParametroCaptions::GetText(const QString &pColuna, const QVariant &pValor)
{
    const TCfgParametroColuna *coluna = Coluna(pColuna);
    if (!coluna || pValor.isNull())
        return {};
    if (coluna->SimNao) {
        const QString letra = pValor.toString();
        if (letra.startsWith(QLatin1Char('N')))
            return CaptionSimNao.at(1);
        if (letra.startsWith(QLatin1Char('S')))
            return CaptionSimNao.at(0);
        return {};
    }
    bool ok = false;
    const int indice = pValor.toInt(&ok);
    return ok ? CaptionEnumerado(coluna->Captions, indice) : QString();
}

QVariant TCfg_ParametroCaptions::SetText(const QString &pColuna, const QString &pTexto, const QVariant &pAtual)
{
    const TCfgParametroColuna *coluna = Coluna(pColuna);
    if (!coluna || pTexto.isEmpty())
        return pAtual;
    if (coluna->SimNao) {
        for (int i = 0; i < CaptionSimNao.size(); ++i)
            if (pTexto == CaptionSimNao.at(i))
                return LetraSimNao.at(i);
        return pAtual;
    }
    const int indice = coluna->Captions.indexOf(pTexto);
    return indice >= 0 ? QVariant(indice) : pAtual;
}

std::vector<std::pair<QString, QVariant>> TCfg_ParametroCaptions::ValoresNovoRegistro()
{
    std::vector<std::pair<QString, QVariant>> valores;
    for (const TCfgParametroColuna &c : Colunas())
        if (!c.PadraoNovo.isNull())
            valores.emplace_back(c.Coluna, c.PadraoNovo);
    const std::pair<const char *, QVariant> outros[] = {
        {"PEDIDO_VENDA_CALCULA_SUBST_TRIB", QStringLiteral("N")},
        {"REPRESENTACAO_GERA_CONTA_RECEBER", QStringLiteral("N")},
        {"CB_VALORTOTAL", 0},
        {"CB_PESOTOTAL", 0},
        {"CB_CODIGOPRODUTO", 0},
        {"STATUS_PS_ECOMMERCE", 1},
        {"STATUS_PS_MOBILE", 1},
        {"PS_PREFIX_ANTIGO", QStringLiteral("[Q]")},
        {"PS_PREFIX_NOVO", QStringLiteral("[A]")},
        {"REVISAO_DIAS", 0},
    };
    for (const auto &[coluna, valor] : outros)
        valores.emplace_back(QString::fromLatin1(coluna), valor);
    return valores;
}
