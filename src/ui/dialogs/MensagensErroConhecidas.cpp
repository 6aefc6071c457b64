#include "ui/dialogs/MensagensErroConhecidas.h"

#include <QStringList>
#include <array>

using namespace Qt::StringLiterals;

namespace {

enum class Tipo { Texto, ChaveEstrangeira, ChaveUnica, IndiceUnico, Nulo, ValidacaoColuna };

struct Padrao {
    Tipo tipo;
    QString texto;
    QString tabela;
    QString coluna;
};

// The server's messages for the constraints of a row.
Padrao Fk(const QString &constraint, const QString &tabela)
{
    return {Tipo::ChaveEstrangeira,
            u"violation of FOREIGN KEY constraint \"%1\" on table \"%2\""_s.arg(constraint, tabela), tabela, {}};
}

Padrao Uq(const QString &constraint, const QString &tabela)
{
    return {Tipo::ChaveUnica,
            u"violation of PRIMARY or UNIQUE KEY constraint \"%1\" on table \"%2\""_s.arg(constraint, tabela),
            tabela, {}};
}

Padrao Ix(const QString &indice)
{
    return {Tipo::IndiceUnico,
            u"attempt to store duplicate value (visible to active transactions) in unique index \"%1\""_s.arg(indice),
            {}, {}};
}

Padrao NN(const QString &tabela, const QString &coluna)
{
    return {Tipo::Nulo, u"validation error for column \"%1\".\"%2\", value \"*** null ***\""_s.arg(tabela, coluna),
            tabela, coluna};
}

Padrao CV(const QString &tabela, const QString &coluna)
{
    return {Tipo::ValidacaoColuna, u"validation error for column \"%1\".\"%2\""_s.arg(tabela, coluna), tabela, coluna};
}

Padrao Txt(const QString &texto)
{
    return {Tipo::Texto, texto, {}, {}};
}

struct Linha {
    Padrao padrao;
    QString mensagem; // empty: the sentence of the row's kind
};

// "PRODUTO_GRADE_ITEM" as "Produto Grade Item".
QString NomeLegivel(const QString &identificador)
{
    QStringList partes = identificador.toLower().split(u'_', Qt::SkipEmptyParts);
    for (QString &p : partes)
        p[0] = p[0].toUpper();
    return partes.join(u' ');
}

// The sentence for a row whose message names only what its constraint
// protects.
QString MensagemDoTipo(const Padrao &p)
{
    switch (p.tipo) {
    case Tipo::ChaveEstrangeira:
        return u"Não foi possível concluir a operação, pois o registro está vinculado ao cadastro de %1!"_s.arg(
            NomeLegivel(p.tabela));
    case Tipo::ChaveUnica:
        return u"Registro já cadastrado em %1!"_s.arg(NomeLegivel(p.tabela));
    case Tipo::IndiceUnico:
        return u"Esse valor já está cadastrado no sistema!"_s;
    case Tipo::Nulo:
        return u"Por favor, preencha o campo %1!"_s.arg(NomeLegivel(p.coluna));
    case Tipo::ValidacaoColuna:
        return u"Valor inválido para o campo %1!"_s.arg(NomeLegivel(p.coluna));
    case Tipo::Texto:
        break;
    }
    return {};
}

const std::array<Linha, 223> &Tabela()
{
    static const std::array<Linha, 223> tabela = [] {
        std::array<Linha, 223> t{{
    /*   0 */ {Txt(u"is not a valid date"_s), u"Data Inválida!"_s},
    /*   1 */ {Txt(u"is not a valid time"_s), u"Hora Inválida!"_s},
    /*   2 */ {Txt(u"Use escape key to abandon changes"_s), u"Valor Inválido!\rTecle ESC para cancelar a alteração."_s},
    /*   3 */ {Fk(u"FK_VENDA_PRE_ITEM_3"_s, u"VENDA_PRE_ITEM"_s), u"Não foi possível excluir o Código de Barras pois o mesmo já foi utilizado em venda."_s},
    /*   4 */ {Fk(u"FK_CONF_ORDEM_PRODUCAO_GRADE_2"_s, u"CONF_ORDEM_PRODUCAO_GRADE"_s), QString()},
    /*   5 */ {Fk(u"FK_CONF_ORDEM_PRODUCAO_GRADE_3"_s, u"CONF_ORDEM_PRODUCAO_GRADE"_s), QString()},
    /*   6 */ {Fk(u"FK_CONF_ORDEM_PRODUCAO_GRADE_4"_s, u"CONF_ORDEM_PRODUCAO_GRADE"_s), QString()},
    /*   7 */ {Fk(u"FK_PRODUTO_GRADE_ITEM_3"_s, u"PRODUTO_GRADE_ITEM"_s), QString()},
    /*   8 */ {Fk(u"FK_PRODUTO_GRADE_ITEM_4"_s, u"PRODUTO_GRADE_ITEM"_s), QString()},
    /*   9 */ {Fk(u"FK_PRODUTO_GRADE_ITEM_5"_s, u"PRODUTO_GRADE_ITEM"_s), QString()},
    /*  10 */ {Fk(u"FK_PRODUTO_GRADE_3"_s, u"PRODUTO_GRADE"_s), u"Essa unidade não pode ser excluída, pois está vinculada à algum produto!"_s},
    /*  11 */ {Fk(u"FK_PRODUTO_GRADE_4"_s, u"PRODUTO_GRADE"_s), u"Essa unidade não pode ser excluída, pois está vinculada à algum produto!"_s},
    /*  12 */ {Fk(u"FK_PRODUTO_1"_s, u"PRODUTO"_s), u"Essa unidade não pode ser excluída, pois está vinculada à algum produto!"_s},
    /*  13 */ {Fk(u"FK_PRODUTO_9"_s, u"PRODUTO"_s), QString()},
    /*  14 */ {Fk(u"FK_PRODUTO_10"_s, u"PRODUTO"_s), QString()},
    /*  15 */ {Fk(u"FK_PRODUTO_11"_s, u"PRODUTO"_s), u"Essa unidade não pode ser excluída, pois está vinculada à algum produto!"_s},
    /*  16 */ {Fk(u"FK_PRODUTO_13"_s, u"PRODUTO"_s), QString()},
    /*  17 */ {Fk(u"FK_CONTA_6"_s, u"CONTA"_s), u"Essa nota não pode ser excluída, pois está vinculada à alguma conta!"_s},
    /*  18 */ {Fk(u"FK_NOTA_FISCAL_ITEM_9"_s, u"NOTA_FISCAL_ITEM"_s), QString()},
    /*  19 */ {Fk(u"FK_CONTA_MENSALIDADE_2"_s, u"CONTA_PARCELA_MENSALIDADE"_s), QString()},
    /*  20 */ {Fk(u"FK_PRODUTO_CONF_3"_s, u"PRODUTO_CONF"_s), u"Essa unidade não pode ser excluída, pois está vinculada à algum produto!"_s},
    /*  21 */ {Fk(u"FK_PARAMETROS_IMPRESSO_2"_s, u"PARAMETROS_IMPRESSO"_s), QString()},
    /*  22 */ {Txt(u"violation of PRIMARY or UNIQUE KEY   constraint \"IND_SYS_USUARIO_3\" on table \"SYS_USUARIO\""_s), u"Esse grupo de empresa já possui um usuário!"_s},
    /*  23 */ {Fk(u"FK_PEDIDO_ITEM_3"_s, u"PEDIDO_ITEM"_s), QString()},
    /*  24 */ {Uq(u"IND_SYS_USUARIO_3"_s, u"SYS_USUARIO"_s), u"Código de validação já cadastrado!"_s},
    /*  25 */ {Txt(u"The allowed range is -32768 to 32767"_s), u"O valor digitado está além do limite permitido!"_s},
    /*  26 */ {Txt(u"is not a valid integer value"_s), u"Campo Inteiro com valor inválido!"_s},
    /*  27 */ {Fk(u"FK_ENDERECO_ENTREGA_1"_s, u"PEDIDO_ENTREGA"_s), QString()},
    /*  28 */ {Txt(u"violation of FOREIGN KEY constraint \"FK_PARAMETROS_IMPRESSO"_s), u"Não foi possível excluir o Layout pois o mesmo está sendo utilizado!"_s},
    /*  29 */ {Ix(u"IND_VALOR_PRODUTO"_s), u"Valor do produto já cadastrado em outra configuração!"_s},
    /*  30 */ {CV(u"PRODUTO_INFO_ADICIONAIS"_s, u"ALTURA"_s), u"Altura inválida!"_s},
    /*  31 */ {CV(u"PRODUTO_INFO_ADICIONAIS"_s, u"COMPRIMENTO"_s), QString()},
    /*  32 */ {CV(u"PRODUTO_INFO_ADICIONAIS"_s, u"LARGURA"_s), QString()},
    /*  33 */ {CV(u"PRODUTO"_s, u"LARGURA"_s), QString()},
    /*  34 */ {CV(u"PRODUTO"_s, u"GRAMATURA"_s), QString()},
    /*  35 */ {CV(u"PRODUTO"_s, u"VALOR_TINGIMENTO"_s), QString()},
    /*  36 */ {CV(u"PRODUTO_GRADE"_s, u"CUSTO"_s), QString()},
    /*  37 */ {CV(u"PRODUTO_GRADE"_s, u"PESO_LIQUIDO"_s), QString()},
    /*  38 */ {CV(u"PRODUTO_GRADE"_s, u"PESO_BRUTO"_s), QString()},
    /*  39 */ {CV(u"PRODUTO_GRADE"_s, u"CUBAGEM"_s), QString()},
    /*  40 */ {CV(u"PRODUTO"_s, u"PESO_LIQUIDO"_s), QString()},
    /*  41 */ {CV(u"PRODUTO"_s, u"PESO_BRUTO"_s), QString()},
    /*  42 */ {CV(u"PRODUTO"_s, u"CUBAGEM"_s), QString()},
    /*  43 */ {CV(u"PRODUTO"_s, u"CUSTO"_s), QString()},
    /*  44 */ {CV(u"PRODUTO"_s, u"CUSTO_DOLAR"_s), QString()},
    /*  45 */ {CV(u"PEDIDO"_s, u"FK_EMPRESA"_s), u"Informe a empresa!"_s},
    /*  46 */ {Fk(u"FK_PRODUTO_2"_s, u"PRODUTO"_s), u"Não foi possível gravar, pois foi excluído um Subgrupo que está vinculado à um produto."_s},
    /*  47 */ {Ix(u"IND_INVENTARIO_SALDO_INICIAL"_s), QString()},
    /*  48 */ {Ix(u"IND_DIV_TAXA_SERV_CONTROLE_1"_s), QString()},
    /*  49 */ {Ix(u"UNQ_TERMINAL_EMPRESA"_s), QString()},
    /*  50 */ {NN(u"CARTAO"_s, u"COMISSAO_FINANCEIRA"_s), u"Campo Taxa não pode estar vazio!"_s},
    /*  51 */ {Ix(u"UNQ_PAR_FRANQUIA_EMP"_s), QString()},
    /*  52 */ {CV(u"CONF_ORDEM_PRODUCAO"_s, u"FK_EMPRESA"_s), QString()},
    /*  53 */ {Fk(u"FK_CONF_ORDEM_PRODUCAO_BENEF_2"_s, u"CONF_ORDEM_PRODUCAO_BENEF"_s), QString()},
    /*  54 */ {CV(u"PEDIDO"_s, u"FK_CADASTRO"_s), u"Cliente inativo, inexistente ou inválido."_s},
    /*  55 */ {Fk(u"FK_FINANCEIRO_CHEQUE_2"_s, u"FINANCEIRO_CHEQUE"_s), u"Não foi possível cancelar o repasse! Contacte a nolvex sistemas!."_s},
    /*  56 */ {Ix(u"IND_LISTA_SERVICO"_s), QString()},
    /*  57 */ {Ix(u"IND_PRODUTO_CTL_EST_1"_s), QString()},
    /*  58 */ {Ix(u"IND_PRODUTO_CTL_EST_ITEM_1"_s), QString()},
    /*  59 */ {Txt(u"numeric value is out of range"_s), u"Valor numérico maior que o permitido!"_s},
    /*  60 */ {Fk(u"FK_CONSIGNACAO_MOV_3"_s, u"CONSIGNACAO_MOVIMENTO"_s), u"Esta NF não pode ser excluída, pois está vinculada a um Movimento do NolvexConsignação!"_s},
    /*  61 */ {Fk(u"FK_NOTA_FISCAL_CORRECAO_1"_s, u"NOTA_FISCAL_CORRECAO"_s), QString()},
    /*  62 */ {Ix(u"IND_PRODUTO_1"_s), u"Referência já utilizada por outro produto, favor entrar em contato com a Nolvex Sistemas."_s},
    /*  63 */ {CV(u"CADASTRO"_s, u"LIMITE_VENDA_VALOR"_s), QString()},
    /*  64 */ {Fk(u"FK_PRODUTO_FISCAL_3"_s, u"PRODUTO_FISCAL"_s), QString()},
    /*  65 */ {Fk(u"FK_PRODUTO_GRADE_FISCAL_3"_s, u"PRODUTO_GRADE_FISCAL"_s), QString()},
    /*  66 */ {Txt(u"Insufficient memory for this operation"_s), u"O programa não conseguiu continuar porque atingiu o limite de memória que ele pode usar."_s},
    /*  67 */ {Txt(u"Trying to store a string of length"_s), u"Quantidade de caracteres maior que o permitido!"_s},
    /*  68 */ {Uq(u"UNQ_PRODUTO_1"_s, u"PRODUTO"_s), QString()},
    /*  69 */ {Txt(u"is not a valid value for field"_s), u"Valor inválido!\rPor favor, verifique."_s},
    /*  70 */ {Fk(u"FK_ORCAMENTO_5"_s, u"ORCAMENTO"_s), QString()},
    /*  71 */ {Fk(u"FK_COMISSAO_LOTE_ITEM_2"_s, u"COMISSAO_LOTE_ITEM"_s), QString()},
    /*  72 */ {Uq(u"UNQ_PRODUTO_COMBO_1"_s, u"PRODUTO_COMBO"_s), QString()},
    /*  73 */ {Txt(u"is not a valid floating point value for field"_s), u"Valor decimal inválido.\rPor favor, verifique."_s},
    /*  74 */ {Txt(u"Access violation at address 00000000 in module"_s), u"Ocorreu um erro não indentificado no sistema! \rErro: Access violation"_s},
    /*  75 */ {Txt(u"The file being read is not a valid \"Portable Network Graphics\" image because it contains an invalid header. This file may be corrupted, try obtaining it again"_s), u"Imagem inválida. Por favor, tente inserir outra imagem."_s},
    /*  76 */ {Ix(u"IND_PRODUTO_CODIGO_BARRA"_s), u"Já existe no sistema o Código de Barras a ser inserido."_s},
    /*  77 */ {Fk(u"FK_TAREFA_5"_s, u"TAREFA"_s), QString()},
    /*  78 */ {Ix(u"IND_SYS_USUARIO_5"_s), QString()},
    /*  79 */ {Txt(u"Gateway Time-out (504) - 'https://wssatsp.fazenda.sp.gov.br/CfeConsultarLotes/CfeConsultarLotes.asmx'"_s), u"Não foi possível conectar ao webservice! tente novamente em alguns segundos!"_s},
    /*  80 */ {Txt(u"URL:https://wssatsp.fazenda.sp.gov.br/CfeConsultarLotes/CfeConsultarLotes.asmx - SOAPAction:http://www.fazenda.sp.gov.br/sat/wsdl/"_s), u"Não foi possível conectar ao webservice! tente novamente em alguns segundos!"_s},
    /*  81 */ {CV(u"PRODUTO_INFO_ADICIONAIS"_s, u"COMP_PROGRESSIVA"_s), QString()},
    /*  82 */ {CV(u"PRODUTO_INFO_ADICIONAIS"_s, u"LARG_PROGRESSIVA"_s), QString()},
    /*  83 */ {CV(u"PRODUTO_INFO_ADICIONAIS"_s, u"ALT_PROGRESSIVA"_s), QString()},
    /*  84 */ {Fk(u"FK_PEDIDO_FILA_3"_s, u"PEDIDO_FILA"_s), QString()},
    /*  85 */ {Ix(u"IND_VALE_PRESENTE_ITEM_1"_s), QString()},
    /*  86 */ {Ix(u"IND_VALE_PRESENTE_1"_s), QString()},
    /*  87 */ {Uq(u"UNQ_SYS_USER_SERVICE"_s, u"SYS_USER_SERVICE"_s), QString()},
    /*  88 */ {Uq(u"UNQ_SYS_USER_SERVICE_2"_s, u"SYS_USER_SERVICE"_s), QString()},
    /*  89 */ {Txt(u"is not a valid floating point value"_s), u"Não é permitido letras ou caracteres especiais nesse campo, por favor digite um valor válido!"_s},
    /*  90 */ {Txt(u"conversion error from string"_s), u"Não é permitido letras ou caracteres especiais nesse campo, por favor digite um valor válido!"_s},
    /*  91 */ {Uq(u"UNQ_PROG_EQUIPE_USUARIO"_s, u"PROG_EQUIPE_USUARIO"_s), QString()},
    /*  92 */ {Fk(u"FK_OS_3"_s, u"OS"_s), QString()},
    /*  93 */ {Fk(u"FK_PROG_EQUIPE_USUARIO_1"_s, u"PROG_EQUIPE_USUARIO"_s), QString()},
    /*  94 */ {Fk(u"FK_PEDIDO_BALANCO_ITEM_3"_s, u"PEDIDO_BALANCO_ITEM"_s), QString()},
    /*  95 */ {Fk(u"FK_PRODUTO_HOSPEDAGEM_2"_s, u"PRODUTO_HOSPEDAGEM"_s), QString()},
    /*  96 */ {Fk(u"FK_TAREFA_6"_s, u"TAREFA"_s), QString()},
    /*  97 */ {Txt(u"At procedure 'SP_CALCULO_NOTA_GET_CONFIG' line: 159, col: 7"_s), u"Informe o regime tributário para a empresa."_s},
    /*  98 */ {Uq(u"UNQ_PROD_COD_CAIXA"_s, u"PRODUTO_CODIGO_CAIXA"_s), QString()},
    /*  99 */ {Fk(u"FK_PRODUTO_CODIGO_CAIXA_2"_s, u"PRODUTO_CODIGO_CAIXA"_s), QString()},
    /* 100 */ {Fk(u"FK_PRODUTO_CODIGO_CAIXA_3"_s, u"PRODUTO_CODIGO_CAIXA"_s), QString()},
    /* 101 */ {Fk(u"FK_PRODUTO_CODIGO_CAIXA_4"_s, u"PRODUTO_CODIGO_CAIXA"_s), QString()},
    /* 102 */ {Fk(u"FK_PEDIDO06"_s, u"PEDIDO"_s), QString()},
    /* 103 */ {Fk(u"FK_PRODUTO_PRECO_2"_s, u"PRODUTO_PRECO"_s), QString()},
    /* 104 */ {Fk(u"FK_PRODUTO_PRECO1"_s, u"PRODUTO_PRECO"_s), QString()},
    /* 105 */ {Fk(u"FK_MP_SALDO_1"_s, u"MP_SALDO"_s), QString()},
    /* 106 */ {Fk(u"FK_NOTA_FISCAL_NFE_1"_s, u"NOTA_FISCAL_NFE"_s), u"Já existe uma nota fiscal vinculada a este pedido, por favor é necessário excluir primeiro a nota!"_s},
    /* 107 */ {Fk(u"FK_CONTA_PARCELA_FINANCEIRO_2"_s, u"CONTA_PARCELA_FINANCEIRO"_s), u"Não foi possível excluir, o Lançamento de crédito encontra-se vinculado à um pagamento!\rEfetue o estorno do pagamento em: Contas à Receber > Estorno(Exclusão)."_s},
    /* 108 */ {Ix(u"IND_SPED_E210"_s), QString()},
    /* 109 */ {Fk(u"FK_TERMINAL_4"_s, u"TERMINAL"_s), QString()},
    /* 110 */ {Uq(u"UNQ_CADASTRO_FUNCIONARIO_1"_s, u"CADASTRO_FUNCIONARIO"_s), QString()},
    /* 111 */ {Txt(u"Erro 100901. Ocorreu um erro ao vincular o vendedor da conta flex"_s), u"Ocorreu um erro ao vincular o vendedor da conta flex."_s},
    /* 112 */ {Txt(u"Erro 100902. Tabela de preco de referencia não vinculada nos parametros."_s), u"Ocorreu um erro ao vincular a tabela de preco do Sistema Flex."_s},
    /* 113 */ {Txt(u"Erro 100903. Vendedor com saldo insuficiente para realizar a operacao"_s), u"Vendedor com saldo insuficiente para realizar a operação."_s},
    /* 114 */ {Txt(u"Erro 100904. Desconto maior do que o permitido"_s), u"Desconto maior do que o permitido!"_s},
    /* 115 */ {Txt(u"Erro 100905."_s), u"O valor do produto com acrescimo dever ser igual ao valor de referência para poder utilizar desconto normal"_s},
    /* 116 */ {Uq(u"IDX_PRODUTO_TRADUCAO"_s, u"PRODUTO_TRADUCAO"_s), QString()},
    /* 117 */ {Txt(u"attempt to store duplicate value (visible to active transactions) in unique index \"IND_URL_AMIGAVEL"_s), u"URL amigável já existente no sistema. Por favor, tente novamente!"_s},
    /* 118 */ {NN(u"PRODUTO_FISCAL"_s, u"BC_SUBS_TRIBUTARIA"_s), u"Por favor, preencha o valor da Base de Cálculo Substituição Tributária!"_s},
    /* 119 */ {NN(u"PRODUTO_FISCAL"_s, u"VALOR_SUBS_TRIBUTARIA"_s), QString()},
    /* 120 */ {NN(u"PRODUTO_FISCAL"_s, u"FCP_ST_BASE"_s), QString()},
    /* 121 */ {NN(u"PRODUTO_FISCAL"_s, u"FCP_ST"_s), QString()},
    /* 122 */ {NN(u"PRODUTO_FISCAL"_s, u"ALIQ_ICMS_FCP"_s), QString()},
    /* 123 */ {NN(u"PRODUTO_FISCAL"_s, u"VALOR_ICMS"_s), QString()},
    /* 124 */ {NN(u"PRODUTO_FISCAL"_s, u"PERC_RED_ICMS_ST"_s), QString()},
    /* 125 */ {NN(u"PRODUTO_FISCAL"_s, u"IPI_PERCENTUAL"_s), QString()},
    /* 126 */ {NN(u"PRODUTO_FISCAL"_s, u"PIS_PERCENTUAL"_s), QString()},
    /* 127 */ {NN(u"PRODUTO_FISCAL"_s, u"COFINS_PERCENTUAL"_s), QString()},
    /* 128 */ {Fk(u"FK_COMODATO_MOVIMENTO_7"_s, u"COMODATO_MOVIMENTO"_s), QString()},
    /* 129 */ {Fk(u"FK_COMODATO_MOVIMENTO_2"_s, u"COMODATO_MOVIMENTO"_s), QString()},
    /* 130 */ {Fk(u"FK_RECORRENCIA_LOTE_2"_s, u"RECORRENCIA_LOTE"_s), QString()},
    /* 131 */ {NN(u"NOTA_FISCAL_ITEM"_s, u"ACRESCIMO_PERCENTUAL"_s), u"Por favor, preencha o campo % Out. Deps!"_s},
    /* 132 */ {NN(u"NOTA_FISCAL_ITEM"_s, u"DESCONTO_PERCENTUAL"_s), QString()},
    /* 133 */ {NN(u"NOTA_FISCAL_ITEM"_s, u"IPI_VALOR_DEVOL"_s), QString()},
    /* 134 */ {NN(u"NOTA_FISCAL_ITEM"_s, u"ICMS_REDUCAO"_s), QString()},
    /* 135 */ {NN(u"NOTA_FISCAL_ITEM"_s, u"OUTRAS_VALOR"_s), QString()},
    /* 136 */ {NN(u"NOTA_FISCAL_ITEM"_s, u"SUBS_TRIB_VALOR"_s), QString()},
    /* 137 */ {NN(u"NOTA_FISCAL_ITEM"_s, u"SUBS_TRIB_BASE"_s), QString()},
    /* 138 */ {NN(u"NOTA_FISCAL_ITEM"_s, u"ICMS_PERCENTUAL"_s), QString()},
    /* 139 */ {NN(u"NOTA_FISCAL_ITEM"_s, u"IPI_PERCENTUAL"_s), QString()},
    /* 140 */ {NN(u"NOTA_FISCAL_ITEM"_s, u"PIS_ALIQUOTA"_s), QString()},
    /* 141 */ {NN(u"NOTA_FISCAL_ITEM"_s, u"COFINS_ALIQUOTA"_s), QString()},
    /* 142 */ {NN(u"NOTA_FISCAL_ITEM"_s, u"FCP_ALIQUOTA"_s), QString()},
    /* 143 */ {NN(u"NOTA_FISCAL_ITEM"_s, u"FCP_ST_BASE"_s), QString()},
    /* 144 */ {NN(u"NOTA_FISCAL_ITEM"_s, u"FCP_ST_ALIQUOTA"_s), QString()},
    /* 145 */ {NN(u"NOTA_FISCAL_ITEM"_s, u"FCP_ST_RET_BASE"_s), QString()},
    /* 146 */ {NN(u"NOTA_FISCAL_ITEM"_s, u"FCP_ST_RET_ALIQUOTA"_s), QString()},
    /* 147 */ {NN(u"NOTA_FISCAL_ITEM"_s, u"FCP_ST_RET_VALOR"_s), QString()},
    /* 148 */ {NN(u"NOTA_FISCAL_OUTRO_IMPOSTO"_s, u"PIS_PASEP"_s), QString()},
    /* 149 */ {NN(u"NOTA_FISCAL_OUTRO_IMPOSTO"_s, u"COFINS"_s), QString()},
    /* 150 */ {Fk(u"FK_PEDIDO_TRANSPORTE_2"_s, u"PEDIDO_TRANSPORTE"_s), QString()},
    /* 151 */ {CV(u"PRODUTO_GRADE_INFO_ADICIONAIS"_s, u"ALTURA"_s), QString()},
    /* 152 */ {CV(u"PRODUTO_GRADE_INFO_ADICIONAIS"_s, u"COMPRIMENTO"_s), QString()},
    /* 153 */ {CV(u"PRODUTO_GRADE_INFO_ADICIONAIS"_s, u"LARGURA"_s), QString()},
    /* 154 */ {CV(u"PRODUTO_GRADE_INFO_ADICIONAIS"_s, u"COMP_PROGRESSIVA"_s), QString()},
    /* 155 */ {CV(u"PRODUTO_GRADE_INFO_ADICIONAIS"_s, u"LARG_PROGRESSIVA"_s), QString()},
    /* 156 */ {CV(u"PRODUTO_GRADE_INFO_ADICIONAIS"_s, u"ALT_PROGRESSIVA"_s), QString()},
    /* 157 */ {NN(u"PRODUTO_GRADE_FISCAL"_s, u"BC_SUBS_TRIBUTARIA"_s), QString()},
    /* 158 */ {NN(u"PRODUTO_GRADE_FISCAL"_s, u"VALOR_SUBS_TRIBUTARIA"_s), QString()},
    /* 159 */ {NN(u"PRODUTO_GRADE_FISCAL"_s, u"FCP_ST_BASE"_s), QString()},
    /* 160 */ {NN(u"PRODUTO_GRADE_FISCAL"_s, u"FCP_ST"_s), QString()},
    /* 161 */ {NN(u"PRODUTO_GRADE_FISCAL"_s, u"ALIQ_ICMS_FCP"_s), QString()},
    /* 162 */ {NN(u"PRODUTO_GRADE_FISCAL"_s, u"VALOR_ICMS"_s), QString()},
    /* 163 */ {NN(u"PRODUTO_GRADE_FISCAL"_s, u"PERC_RED_ICMS_ST"_s), QString()},
    /* 164 */ {NN(u"PRODUTO_GRADE_FISCAL"_s, u"IPI_PERCENTUAL"_s), QString()},
    /* 165 */ {NN(u"PRODUTO_GRADE_FISCAL"_s, u"PIS_PERCENTUAL"_s), QString()},
    /* 166 */ {NN(u"PRODUTO_GRADE_FISCAL"_s, u"COFINS_PERCENTUAL"_s), QString()},
    /* 167 */ {NN(u"PRODUTO_DETALHAMENTO"_s, u"VEIC_PESO_LIQUIDO"_s), QString()},
    /* 168 */ {NN(u"PRODUTO_DETALHAMENTO"_s, u"VEIC_PESO_BRUTO"_s), QString()},
    /* 169 */ {NN(u"PRODUTO_DETALHAMENTO"_s, u"VEIC_CMT_VEICULO"_s), QString()},
    /* 170 */ {NN(u"PRODUTO_DETALHAMENTO"_s, u"VEIC_DISTANCIA_EIXOS"_s), QString()},
    /* 171 */ {NN(u"PRODUTO_DETALHAMENTO"_s, u"COMB_ALIQ_CIDE"_s), QString()},
    /* 172 */ {NN(u"PRODUTO_DETALHAMENTO"_s, u"GLP_PERCENTUAL"_s), QString()},
    /* 173 */ {NN(u"PRODUTO_DETALHAMENTO"_s, u"GNN_PERCENTUAL"_s), QString()},
    /* 174 */ {NN(u"PRODUTO_DETALHAMENTO"_s, u"GNI_PERCENTUAL"_s), QString()},
    /* 175 */ {NN(u"PRODUTO_DETALHAMENTO"_s, u"PARTIDA_VALOR"_s), QString()},
    /* 176 */ {NN(u"PEDIDO"_s, u"TOTAL_PESO_BRUTO"_s), u"Por favor preencha o Peso Bruto!"_s},
    /* 177 */ {NN(u"PEDIDO"_s, u"TOTAL_PESO_LIQUIDO"_s), QString()},
    /* 178 */ {NN(u"OS"_s, u"VALOR_MAXIMO_ORCAMENTO"_s), QString()},
    /* 179 */ {Fk(u"FK_CONTA_PARCELA_FINANCEIRO_1"_s, u"CONTA_PARCELA_FINANCEIRO"_s), u"Não é possível excluir a conta pois a mesma possui pagamentos!"_s},
    /* 180 */ {Fk(u"FK_NOTA_FISCAL_ITEM_5"_s, u"NOTA_FISCAL_ITEM"_s), QString()},
    /* 181 */ {Fk(u"FK_CNAB_LOTE_ITEM_2"_s, u"CNAB_LOTE_ITEM"_s), QString()},
    /* 182 */ {Fk(u"FK_CONTA_PARCELA_FINANCEIRO_1"_s, u"CONTA_PARCELA_FINANCEIRO"_s), QString()},
    /* 183 */ {Txt(u"At trigger 'PEDIDO_BUD0' line: 7, col: 7"_s), u"Não é possível excluir o registro !"_s},
    /* 184 */ {NN(u"PRODUTO_GRADE_FORNECEDOR"_s, u"FK_FORNECEDOR"_s), QString()},
    /* 185 */ {Fk(u"FK_CAIXA_ITEM_5"_s, u"CAIXA_ITEM"_s), QString()},
    /* 186 */ {Txt(u"Cannot focus a disabled or invisible window"_s), u"O Sistema tentou acessar um campo que não está mais visível na tela. Isso pode acontecer ao mudar de aba ou fechar uma janela antes do campo ser validado.\rO Sistema pode continuar a ser usado normalmente."_s},
    /* 187 */ {Fk(u"FK_FATURA_MENSAL_2"_s, u"FATURA_MENSAL"_s), QString()},
    /* 188 */ {Fk(u"FK_CONTA_MENSALIDADE_1"_s, u"CONTA_PARCELA_MENSALIDADE"_s), QString()},
    /* 189 */ {Fk(u"FK_SYS_CONTROLE_PROCESSO_5"_s, u"SYS_CONTROLE_PROCESSO"_s), QString()},
    /* 190 */ {Fk(u"FK_SYS_CONTROLE_PROCESSO_3"_s, u"SYS_CONTROLE_PROCESSO"_s), QString()},
    /* 191 */ {Fk(u"FK_NOTA_FISCAL_ITEM_11"_s, u"NOTA_FISCAL_ITEM"_s), QString()},
    /* 192 */ {Fk(u"FK_CADASTRO_HOSPEDAGEM_3"_s, u"CADASTRO_HOSPEDAGEM"_s), QString()},
    /* 193 */ {Fk(u"FK_CADASTRO_12"_s, u"CADASTRO"_s), QString()},
    /* 194 */ {Fk(u"FK_PRODUTO_LISTA_ITEM_3"_s, u"PRODUTO_LISTA_ITEM"_s), QString()},
    /* 195 */ {Fk(u"FK_NOTA_SERVICO_3"_s, u"NOTA_SERVICO"_s), QString()},
    /* 196 */ {Fk(u"FK_NOTA_SERVICO_4"_s, u"NOTA_SERVICO"_s), QString()},
    /* 197 */ {Txt(u"Não é posssível alterar o vencimento! Lote de alteração de vencimento já foi enviado!(Aguardando Retorno)"_s), u"Não foi posssível alterar o vencimento! Outro lote de alteração de vencimento já foi enviado anteriormente! (Aguardando Retorno)"_s},
    /* 198 */ {Fk(u"FK_CONFIGURACAO_MOBILE_4"_s, u"CONFIGURACAO_MOBILE"_s), u"Não foi possível gravar. Cliente não cadastrado na base de dados!"_s},
    /* 199 */ {Fk(u"FK_CONFIGURACAO_MOBILE_2"_s, u"CONFIGURACAO_MOBILE"_s), u"Não foi possível gravar. Tipo pedido não cadastrado na base de dados!"_s},
    /* 200 */ {Fk(u"FK_PEDIDO_3"_s, u"PEDIDO"_s), u"Não foi possível gravar. Cliente não cadastrado na base de dados!"_s},
    /* 201 */ {Fk(u"FK_PEDIDO_7"_s, u"PEDIDO"_s), u"Não foi possível gravar. Vendedor não cadastrado na base de dados!"_s},
    /* 202 */ {Fk(u"FK_PEDIDO_9"_s, u"PEDIDO"_s), u"Não foi possível gravar. Vendedor Externo não cadastrado na base de dados!"_s},
    /* 203 */ {Fk(u"FK_PEDIDO_8"_s, u"PEDIDO"_s), u"Não foi possível gravar. Transportadora não cadastrada na base de dados!"_s},
    /* 204 */ {Fk(u"FK_PEDIDO_2"_s, u"PEDIDO"_s), u"Não foi possível gravar. Tipo Pedido não cadastrado na base de dados!"_s},
    /* 205 */ {Fk(u"FK_PEDIDO_4"_s, u"PEDIDO"_s), u"Não foi possível gravar. Forma de Pagto não cadastrado na base de dados!"_s},
    /* 206 */ {Fk(u"FK_PEDIDO_15"_s, u"PEDIDO"_s), u"Não foi possível gravar. Tabela de Preço não cadastrada na base de dados!"_s},
    /* 207 */ {Fk(u"FK_PEDIDO_14"_s, u"PEDIDO"_s), u"Não foi possível gravar. Situação do Pedido não cadastrado na base de dados!"_s},
    /* 208 */ {Fk(u"FK_PEDIDO_ITEM_2"_s, u"PEDIDO_ITEM"_s), u"Não foi possível gravar. Produto não cadastrado na base de dados!"_s},
    /* 209 */ {Fk(u"FK_PEDIDO_13"_s, u"PEDIDO"_s), u"Não foi possível gravar. Endereço de Entrega não cadastrado na base de dados!"_s},
    /* 210 */ {Fk(u"FK_PEDIDO_19"_s, u"PEDIDO"_s), u"Não foi possível gravar. Tipo de Entrega não cadastrado na base de dados!"_s},
    /* 211 */ {Fk(u"FK_PRODUTO_ESTOQUE_CACHE_1"_s, u"PRODUTO_ESTOQUE_CACHE"_s), u"Não foi possível gravar. Produto não cadastrado na base de dados!"_s},
    /* 212 */ {Txt(u"validation error for variable ICMSALIQUOTA, value \"*** null ***\""_s), u"Por favor preencha o ICMS!"_s},
    /* 213 */ {Uq(u"IND_E_SYS_USUARIO_1"_s, u"SYS_USUARIO"_s), QString()},
    /* 214 */ {Txt(u"At trigger 'PEDIDO_ITEM_BUD0'"_s), u"Não é possível excluir este registro !"_s},
    /* 215 */ {Uq(u"UNQ_CADASTRO_FUNCIONARIO_2"_s, u"CADASTRO_FUNCIONARIO"_s), QString()},
    /* 216 */ {Txt(u"Invalid value for field"_s), u"Valor inválido para este campo. Por favor, verifique."_s},
    // Opening the database: what happened and what to do.
    /* 217 */ {Txt(u"No such file or directory"_s), u"O arquivo do banco de dados não existe. Verifique o caminho (DADOS_PATH) em Nolvex.ini ou crie o banco de dados com \"nolvex-db create\"."_s},
    /* 218 */ {Txt(u"Permission denied"_s), u"Sem permissão para ler e gravar o arquivo do banco de dados. Peça ao administrador do computador acesso ao arquivo e à sua pasta."_s},
    /* 219 */ {Txt(u"is not a valid database"_s), u"O arquivo não é um banco de dados válido ou está danificado. Verifique o caminho (DADOS_PATH) em Nolvex.ini ou restaure uma cópia de segurança."_s},
    /* 220 */ {Txt(u"database file appears corrupt"_s), u"O banco de dados está danificado. Restaure uma cópia de segurança e informe o suporte."_s},
    /* 221 */ {Txt(u"Unable to complete network request to host"_s), u"O servidor do banco de dados não respondeu. Verifique se ele está ligado, o endereço (DADOS_IP) e a porta em Nolvex.ini e a rede."_s},
    /* 222 */ {Txt(u"Database already opened with engine instance, incompatible with current"_s), u"O banco de dados está aberto por outro programa. Feche o outro programa, ou use um servidor de banco de dados para o acesso de vários programas, e tente novamente."_s},
        }};
        for (Linha &l : t)
            if (l.mensagem.isEmpty())
                l.mensagem = MensagemDoTipo(l.padrao);
        return t;
    }();
    return tabela;
}

} // namespace

int TMensagensErroConhecidas::Count()
{
    return int(Tabela().size());
}

QString TMensagensErroConhecidas::Padrao(int pLinha)
{
    return Tabela().at(std::size_t(pLinha)).padrao.texto;
}

QString TMensagensErroConhecidas::Mensagem(int pLinha)
{
    return Tabela().at(std::size_t(pLinha)).mensagem;
}

int TMensagensErroConhecidas::Localizar(const QString &pMensagem)
{
    const auto &t = Tabela();
    for (std::size_t i = 0; i < t.size(); ++i)
        if (pMensagem.contains(t[i].padrao.texto))
            return int(i);
    return -1;
}

QString TMensagensErroConhecidas::Traduzir(const QString &pMensagem, bool *pUsouTabela)
{
    const int linha = Localizar(pMensagem);
    if (pUsouTabela)
        *pUsouTabela = linha >= 0;
    return linha >= 0 ? Mensagem(linha) : pMensagem;
}
