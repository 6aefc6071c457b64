#include "common/TipoComumCadastro.h"

#include "common/Captions.h"

constexpr TCaption<TEnderecoTipo> kCaptionEnderecoTipo[] = {
    {EndTp_Fatura, u"Fatura"},
    {EndTp_Cobranca, u"Cobrança"},
    {EndTp_Entrega, u"Entrega"},
    {EndTp_Emprego, u"Emprego"},
    {EndTp_PrestacaoServico, u"Prestação de Serviço"},
};
static_assert(CaptionsCobrem(kCaptionEnderecoTipo, EndTp_PrestacaoServico));
const QStringList CaptionEnderecoTipo = CaptionsDe(kCaptionEnderecoTipo);

constexpr TCaption<TVendedorTipo> kCaptionVendedorTipo[] = {
    {VendTp_Interno, u"Interno"},
    {VendTp_Externo, u"Externo"},
};
static_assert(CaptionsCobrem(kCaptionVendedorTipo, VendTp_Externo));
const QStringList CaptionVendedorTipo = CaptionsDe(kCaptionVendedorTipo);

constexpr TCaption<TFuncaoTipo> kCaptionFuncaoTipo[] = {
    {TFuncaoTipo(0), u"Geral"},
    {TFuncaoTipo(1), u"Departamento"},
};
static_assert(CaptionsEmOrdem(kCaptionFuncaoTipo));
const QStringList CaptionFuncaoTipo = CaptionsDe(kCaptionFuncaoTipo);

constexpr TCaption<TImpClienteDuplicado> kCaptionImpClienteDuplicado[] = {
    {TImpClienteDuplicado(0), u"Atualizar registro"},
    {TImpClienteDuplicado(1), u"Ignorar registro"},
};
static_assert(CaptionsEmOrdem(kCaptionImpClienteDuplicado));
const QStringList CaptionImpClienteDuplicado = CaptionsDe(kCaptionImpClienteDuplicado);

constexpr TCaption<TProdutoTipo> kCaptionProdutoTipo[] = {
    {PrTp_Revenda, u"00 - Mercadoria para Revenda"},
    {PrTp_Servico, u"09 - Serviço"},
    {PrTp_Consumo, u"07 - Material de Uso e Consumo"},
    {PrTp_MateriaPrima, u"01 - Matéria Prima"},
    {PrTp_Embalagem, u"02 - Embalagem"},
    {PrTp_EmProcesso, u"03 - Produto em Processo"},
    {PrTp_Acabado, u"04 - Produto Acabado"},
    {PrTp_SubProduto, u"05 - Sub Produto"},
    {PrTp_Intermediario, u"06 - Produto Intermediário"},
    {PrTp_AtivoImobilizado, u"08 - Ativo Imobilizado"},
    {PrTp_OutrosInsumos, u"10 - Outros Insumos"},
    {PrTp_DocumentoRegular, u"99 - Documento Regular"},
    {PrTp_RevendaMedicamento, u"00 - Mercadoria para Revenda - Medicamentos"},
    {PrTp_RevendaRefeicao, u"00 - Mercadoria para Revenda - Refeição"},
    {PrTp_RevendaGrade, u"00 - Mercadoria para Revenda - Grade"},
    {PrTp_RefeicaoIngredientes, u"01 - Materia Prima - Ingredientes"},
    {PrTp_AcabadoGrade, u"04 - Produto Acabado - Grade"},
    {PrTp_RevendaValePresente, u"00 - Mercadoria para Revenda - Vale Presente"},
};
static_assert(CaptionsCobrem(kCaptionProdutoTipo, PrTp_RevendaValePresente));
const QStringList CaptionProdutoTipo = CaptionsDe(kCaptionProdutoTipo);

constexpr TCaption<TProdutoStatus> kCaptionProdutoStatus[] = {
    {PrSt_Ativo, u"Ativo"},
    {PrSt_Inativo, u"Inativo"},
};
static_assert(CaptionsCobrem(kCaptionProdutoStatus, PrSt_Inativo));
const QStringList CaptionProdutoStatus = CaptionsDe(kCaptionProdutoStatus);

constexpr TCaption<TProdutoExcluir> kCaptionProdutoExcluir[] = {
    {TProdutoExcluir(0), u"Todos"},
    {TProdutoExcluir(1), u"Somente este produto"},
};
static_assert(CaptionsEmOrdem(kCaptionProdutoExcluir));
const QStringList CaptionProdutoExcluir = CaptionsDe(kCaptionProdutoExcluir);

constexpr TCaption<TProdUnidCadTipo> kCaptionProdUnidCadTipo[] = {
    {TProdUnidCadTipo(0), u"Unidade de Conversão"},
    {TProdUnidCadTipo(1), u"Unidade Semelhante"},
};
static_assert(CaptionsEmOrdem(kCaptionProdUnidCadTipo));
const QStringList CaptionProdUnidCadTipo = CaptionsDe(kCaptionProdUnidCadTipo);

constexpr TCaption<TCentroCustoStatus> kCaptionCentroCustoStatus[] = {
    {TCentroCustoStatus(0), u"Ativo"},
    {TCentroCustoStatus(1), u"Inativo"},
};
static_assert(CaptionsEmOrdem(kCaptionCentroCustoStatus));
const QStringList CaptionCentroCustoStatus = CaptionsDe(kCaptionCentroCustoStatus);

constexpr TCaption<TTurnoTipo> kCaptionTurnoTipo[] = {
    {TTurnoTipo(0), u"Dia Útil"},
    {TTurnoTipo(1), u"Feriado"},
    {TTurnoTipo(2), u"Folga em Dia Útil"},
};
static_assert(CaptionsEmOrdem(kCaptionTurnoTipo));
const QStringList CaptionTurnoTipo = CaptionsDe(kCaptionTurnoTipo);

constexpr TCaption<TFinalizacaoSuporte> kCaptionFinalizacaoSuporte[] = {
    {TFinalizacaoSuporte(0), u"Finalizar como Concluido"},
    {TFinalizacaoSuporte(1), u"Repassar para o próximo Grau"},
    {TFinalizacaoSuporte(2), u"Repassar para outro Departamento"},
    {TFinalizacaoSuporte(3), u"Repassar para outro Técnico"},
    {TFinalizacaoSuporte(4), u"Pausar Atendimento"},
    {TFinalizacaoSuporte(5), u"Finalizar sem Solução"},
    {TFinalizacaoSuporte(6), u"Sem Contato com cliente - Pausar"},
    {TFinalizacaoSuporte(7), u"Sem Contato com cliente - Lista de Espera"},
};
static_assert(CaptionsEmOrdem(kCaptionFinalizacaoSuporte));
const QStringList CaptionFinalizacaoSuporte = CaptionsDe(kCaptionFinalizacaoSuporte);

constexpr TCaption<TFinalizacaoTarefaInterna> kCaptionFinalizacaoTarefaInterna[] = {
    {TFinalizacaoTarefaInterna(0), u"Finalizar como Concluido"},
    {TFinalizacaoTarefaInterna(1), u"Pausar Atendimento"},
    {TFinalizacaoTarefaInterna(2), u"Repassar para outro Técnico"},
};
static_assert(CaptionsEmOrdem(kCaptionFinalizacaoTarefaInterna));
const QStringList CaptionFinalizacaoTarefaInterna = CaptionsDe(kCaptionFinalizacaoTarefaInterna);

constexpr TCaption<TSuporteDeptoGrau> kCaptionSuporteDeptoGrau[] = {
    {TSprtDeptoGrau_Adm, u"Administrador"},
    {TSprtDeptoGrau_Grau1, u"Grau 1"},
    {TSprtDeptoGrau_Grau2, u"Grau 2"},
    {TSprtDeptoGrau_Grau3, u"Grau 3"},
    {TSprtDeptoGrau_Grau4, u"Grau 4"},
    {TSprtDeptoGrau_Grau5, u"Grau 5"},
    {TSprtDeptoGrau_Grau6, u"Grau 6"},
};
static_assert(CaptionsCobrem(kCaptionSuporteDeptoGrau, TSprtDeptoGrau_Grau6));
const QStringList CaptionSuporteDeptoGrau = CaptionsDe(kCaptionSuporteDeptoGrau);

constexpr TCaption<TChamadoConclusao> kCaptionChamadoConclusao[] = {
    {TChamadoConclusao(0), u"Outros"},
    {TChamadoConclusao(1), u"Dúvida"},
    {TChamadoConclusao(2), u"Erro"},
    {TChamadoConclusao(3), u"Configuração"},
    {TChamadoConclusao(4), u"Erro - Somente em ambiente de produção"},
    {TChamadoConclusao(5), u"Tarefa em desenvolvimento"},
    {TChamadoConclusao(6), u"Sugestão Aprovada"},
    {TChamadoConclusao(7), u"Sugestão Reprovada"},
};
static_assert(CaptionsEmOrdem(kCaptionChamadoConclusao));
const QStringList CaptionChamadoConclusao = CaptionsDe(kCaptionChamadoConclusao);

constexpr TCaption<TTarefaTipo> kCaptionTarefaTipo[] = {
    {TTarefaTipo(0), u"Erro"},
    {TTarefaTipo(1), u"Nova Função"},
    {TTarefaTipo(2), u"Importação"},
    {TTarefaTipo(3), u"Erro Crítico"},
    {TTarefaTipo(4), u"Configuração"},
    {TTarefaTipo(5), u"Análise Problema"},
    {TTarefaTipo(6), u"Check List"},
    {TTarefaTipo(7), u"Teste Automatizado"},
    {TTarefaTipo(8), u"Dinâmico"},
};
static_assert(CaptionsEmOrdem(kCaptionTarefaTipo));
const QStringList CaptionTarefaTipo = CaptionsDe(kCaptionTarefaTipo);

constexpr TCaption<TCargoTipo> kCaptionCargoTipo[] = {
    {CarTp_Administrativo, u"Administrativo"},
    {CarTp_Suporte, u"Suporte"},
    {CarTp_Programador, u"Programador"},
    {CarTp_Fiscal, u"Fiscal"},
    {CarTp_Representante, u"Representante"},
    {CarTp_Teste, u"Setor de Testes"},
    {CarTp_SuporteSP, u"Suporte SP"},
    {CarTp_Suporte2, u"Suporte Nível 2"},
    {CarTp_Suporte3, u"Suporte Nível 3"},
    {CarTp_Requisitos, u"Requisitos"},
};
static_assert(CaptionsCobrem(kCaptionCargoTipo, CarTp_Requisitos));
const QStringList CaptionCargoTipo = CaptionsDe(kCaptionCargoTipo);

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
