#include "common/TipoComumCadastro.h"

const QStringList CaptionEnderecoTipo = {
    QStringLiteral("Fatura"),  QStringLiteral("Cobrança"),             QStringLiteral("Entrega"),
    QStringLiteral("Emprego"), QStringLiteral("Prestação de Serviço"),
};

const QStringList CaptionVendedorTipo = {QStringLiteral("Interno"), QStringLiteral("Externo")};

const QStringList CaptionFuncaoTipo = {QStringLiteral("Geral"), QStringLiteral("Departamento")};

const QStringList CaptionImpClienteDuplicado = {QStringLiteral("Atualizar registro"), QStringLiteral("Ignorar registro")};

const QStringList CaptionProdutoTipo = {
    QStringLiteral("00 - Mercadoria para Revenda"),
    QStringLiteral("09 - Serviço"),
    QStringLiteral("07 - Material de Uso e Consumo"),
    QStringLiteral("01 - Matéria Prima"),
    QStringLiteral("02 - Embalagem"),
    QStringLiteral("03 - Produto em Processo"),
    QStringLiteral("04 - Produto Acabado"),
    QStringLiteral("05 - Sub Produto"),
    QStringLiteral("06 - Produto Intermediário"),
    QStringLiteral("08 - Ativo Imobilizado"),
    QStringLiteral("10 - Outros Insumos"),
    QStringLiteral("99 - Documento Regular"),
    QStringLiteral("00 - Mercadoria para Revenda - Medicamentos"),
    QStringLiteral("00 - Mercadoria para Revenda - Refeição"),
    QStringLiteral("00 - Mercadoria para Revenda - Grade"),
    QStringLiteral("01 - Materia Prima - Ingredientes"),
    QStringLiteral("04 - Produto Acabado - Grade"),
    QStringLiteral("00 - Mercadoria para Revenda - Vale Presente"),
};

const QStringList CaptionProdutoStatus = {QStringLiteral("Ativo"), QStringLiteral("Inativo")};

const QStringList CaptionProdutoExcluir = {QStringLiteral("Todos"), QStringLiteral("Somente este produto")};

const QStringList CaptionProdUnidCadTipo = {QStringLiteral("Unidade de Conversão"), QStringLiteral("Unidade Semelhante")};

const QStringList CaptionCentroCustoStatus = {QStringLiteral("Ativo"), QStringLiteral("Inativo")};

const QStringList CaptionTurnoTipo = {QStringLiteral("Dia Útil"), QStringLiteral("Feriado"), QStringLiteral("Folga em Dia Útil")};

const QStringList CaptionFinalizacaoSuporte = {
    QStringLiteral("Finalizar como Concluido"),
    QStringLiteral("Repassar para o próximo Grau"),
    QStringLiteral("Repassar para outro Departamento"),
    QStringLiteral("Repassar para outro Técnico"),
    QStringLiteral("Pausar Atendimento"),
    QStringLiteral("Finalizar sem Solução"),
    QStringLiteral("Sem Contato com cliente - Pausar"),
    QStringLiteral("Sem Contato com cliente - Lista de Espera"),
};

const QStringList CaptionFinalizacaoTarefaInterna = {
    QStringLiteral("Finalizar como Concluido"),
    QStringLiteral("Pausar Atendimento"),
    QStringLiteral("Repassar para outro Técnico"),
};

const QStringList CaptionSuporteDeptoGrau = {
    QStringLiteral("Administrador"), QStringLiteral("Grau 1"), QStringLiteral("Grau 2"), QStringLiteral("Grau 3"),
    QStringLiteral("Grau 4"),        QStringLiteral("Grau 5"), QStringLiteral("Grau 6"),
};

const QStringList CaptionChamadoConclusao = {
    QStringLiteral("Outros"),
    QStringLiteral("Dúvida"),
    QStringLiteral("Erro"),
    QStringLiteral("Configuração"),
    QStringLiteral("Erro - Somente em ambiente de produção"),
    QStringLiteral("Tarefa em desenvolvimento"),
    QStringLiteral("Sugestão Aprovada"),
    QStringLiteral("Sugestão Reprovada"),
};

const QStringList CaptionTarefaTipo = {
    QStringLiteral("Erro"),          QStringLiteral("Nova Função"),      QStringLiteral("Importação"),
    QStringLiteral("Erro Crítico"),  QStringLiteral("Configuração"),     QStringLiteral("Análise Problema"),
    QStringLiteral("Check List"),    QStringLiteral("Teste Automatizado"), QStringLiteral("Dinâmico"),
};

const QStringList CaptionCargoTipo = {
    QStringLiteral("Administrativo"), QStringLiteral("Suporte"),         QStringLiteral("Programador"),
    QStringLiteral("Fiscal"),         QStringLiteral("Representante"),   QStringLiteral("Setor de Testes"),
    QStringLiteral("Suporte SP"),     QStringLiteral("Suporte Nível 2"), QStringLiteral("Suporte Nível 3"),
    QStringLiteral("Requisitos"),
};

const QStringList CaptionRequisicaoTesteErro = {
    QStringLiteral("Sem Erro"),
    QStringLiteral("Erro nos Dados da Requisição - Dados Erro"),
    QStringLiteral("Erro na Função Desenvolvida -  Func Erro"),
    QStringLiteral("Erro novo não especificado nos requisitos - Novo Erro"),
    QStringLiteral("Erro de verificação de checklist - Check List"),
    QStringLiteral("Desenvolvimento não satisfaz requisitos - Req. Insatis."),
    QStringLiteral("Alteração nos requisitos."),
    QStringLiteral("Descrição Insuficiente"),
};
