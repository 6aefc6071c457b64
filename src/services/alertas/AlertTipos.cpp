#include "services/alertas/AlertTipos.h"

#include <array>

namespace {

struct TLinha {
    TAlertTipo Tipo;
    const char *Chave;
    const char *Caption;
    const char *Titulo;
    const char *Mensagem;
    bool ComTelefones;
    const char *Modulo;
    bool Icone;
    std::initializer_list<int> Sistemas;
};

// clang-format off
const TLinha kLinhas[] = {
    {TAlrTp_MostraAtualizacoes, "MostraAtualizacoes", "Atualizações da Versão", "Atualizações da Versão", "Clique para ver as atualizações da versão!", false, "", true, {101,1201,3901,4101}},
    {TAlrTp_ReplicacaoParada, "ReplicacaoParada", "Replicação Parada", "Replicação Parada!", "Seu sistema Rorozi Zuzaz (replicação de dados) se encontra a 5 ou mais dias sem sincronização!\rPor favor contacte a Nolvex Sistemas!", true, "", true, {101,1201,3901,4101}},
    {TAlrTp_BaseFiscalDesatualizada, "BaseFiscalDesatualizada", "Base fiscal desatualizada", "Atenção!", "A base fiscal do sistema encontra-se desatualizada. Entre em contato com a Nolvex Sistemas e solicite a atualização.", true, "", true, {101,1201,3901,4101}},
    {TAlrTp_NovoPedidoENolvex, "NovoPedidoENolvex", "Novos pedidos do ENolvex", "Novos pedidos do ENolvex!", "Foi replicado uma nova remessa de pedidos do ENolvex!", false, "TfMov_VendaPedido", true, {101}},
    {TAlrTp_NovoPedidoTablet, "NovoPedidoTablet", "Novos pedidos do Tablet", "Novos pedidos do Tablet!", "Foi replicado uma nova remessa de pedidos do Tablet!", false, "TfMov_VendaPedido", true, {101}},
    {TAlrTp_ABCFarmaUmMesParado, "ABCFarmaUmMesParado", "ABC Farma não importado", "ABC Farma não Importado!", "Os registros do ABC Farma estão a mais de um mês sem importar!", false, "", true, {4601}},
    {TAlrTp_SNGPCCincoDiasParado, "SNGPCCincoDiasParado", "SNGPC não enviado", "SNGPC não enviado!", "O SNGPC está há cinco ou mais dias sem ser enviado!", false, "", true, {4601}},
    {TAlrTp_REPSemColeteTresDias, "REPSemColeteTresDias", "REP não coletado", "REP não coletado!", "REP não coletado a mais de três dias!", false, "TfMov_REPNApuracao", true, {1201}},
    {TAlrTp_FarmaciaPopularConta, "FarmaciaPopularConta", "Contas a Pagar Pendentes - Farmacia Popular", "Contas a Pagar Pendentes - Farmacia Popular", "Existem contas a pagar do Farmacia Popular ainda não geradas/pagas!", false, "", true, {4601}},
    {TAlrTp_ComissaoPendente, "ComissaoPendente", "Comissão pendente", "Comissão pendente!", "Existem comissões pendentes de geração!", false, "TfMov_CtaPagarComissao", true, {101}},
    {TAlrTp_BoletoPendente, "BoletoPendente", "Boleto pendente", "Geração de Boleto Pendente de Envio!", "Existem gerações de boletos pendentes de envio a mais de um dia!", false, "TfSel_ContaBoletoGerar", true, {101}},
    {TAlrTp_InstrucaoPendente, "InstrucaoPendente", "Instrução pendente", "Instrução de Boleto Pendente de Envio!", "Existem instruções de boletos pendentes de envio a mais de um dia!", false, "TfSel_ContaBoletoGerar", true, {101}},
    {TAlrTp_BoletoPendenteNaoConfirmado, "BoletoPendenteNaoConfirmado", "Boleto pendente Não Confirmado", "Boleto Pendente!", "Existem Boletos Gerados a mais de dois dias que não foram confirmados.\rPor favor verifique a importação dos dados no banco,e o retorno no site.", false, "TfSel_ContaBoletoInstrucao", true, {101}},
    {TAlrTp_BoletoAbertoSistema, "BoletoAbertoSistema", "Boleto Aberto no Sistema", "Boleto Liquidado no Banco \re Aberto no Sistema", "Existem Boletos que estão liquidados no banco e aberto no sistema!", false, "TfSel_ContaBoletoInstrucao", true, {101}},
    {TAlrTp_BoletoAbertoBanco, "BoletoAbertoBanco", "Boleto Aberto no Banco", "Boleto Liquidado no Sistema \re Aberto no Banco", "Existem Boletos que estão liquidados no sistema e aberto no banco!", false, "TfSel_ContaBoletoInstrucao", true, {101}},
    {TAlrTp_UltimaVerificacaoSERASA, "UltimaVerificacaoSerasa", "Última verificação no SERASA", "Verificação de Clientes no Serasa", "Existe(m) Cliente(s) com a Data de verificação no Serasa maior que o permitido!", false, "TfCad_Cliente", true, {101}},
    {TAlrTp_Acompanhamento, "Acompanhamento", "Acompanhamento Pendente", "Acompanhamento Pendente", "Existe um ou mais acompanhamentos agendados para hoje!\rPor favor, verifique com urgência!", false, "TfCad_Acompanhamento", false, {2001}},
    {TAlrTp_NotasContingencia, "NotasContingencia", "Notas Contingência", "Notas Contingência", "Existe uma ou mais Notas em Contingência para serem enviadas! Por favor, verifique com urgência!", false, "TfSel_NotaFiscalEletronicaContingencia", false, {101,3901}},
    {TAlrTp_NotasNaoConfirmadas, "NotasNaoConfirmadas", "Notas Não Confirmadas", "Notas Não Confirmadas", "Existe uma ou mais Notas Não Confirmadas!\rPor favor, verifique com urgência!", false, "TfMov_NotaFiscal", false, {101,3901}},
    {TAlrTp_FaturaNolvexVencida, "FaturaNolvexVencida", "Fatura Vencida - Nolvex", "Fatura Vencida - Nolvex", "Sua conta referente aos serviços prestados pela nolvex sistema está atrasada! Por favor quite seus débitos!", false, "", false, {101,1201,3901}},
    {TAlrTp_FaturaNolvexAberta, "FaturaNolvexAberta", "Nova Fatura Aberta - Nolvex", "Nova Fatura Aberta - Nolvex", "Sua conta referente aos serviços prestados pela nolvex sistemas já está disponível para impressão/pagamento", false, "", false, {101,1201,3901}},
    {TAlrTp_Interacao, "Interacao", "Nova Interação - Nolvex", "Nova Interação - Nolvex", "Uma nova interação foi executada em um chamado técnico!", false, "TfCad_MeuChamadoTecnico", false, {2001}},
    {TAlrTp_NovaTarefa, "NovaTarefa", "Nova Tarefa", "Nova Tarefa Disponivel", "Você possui uma nova tarefa", false, "TfCad_TarefaExecucao", false, {2001}},
    {TAlrTp_NovoTeste, "NovoTeste", "Novo Teste", "Novo Teste Disponivel", "Você possui um novo teste", false, "TfCad_RequisicaoTeste", false, {2001}},
    {TAlrTp_ErroRequisicao, "ErroRequisicao", "Erro na Requisição", "Erro na Requisição", "Ocorreu um erro em uma de suas requisições", false, "TfCad_Requisicao", false, {2001}},
    {TAlrTp_NovoSuporte, "NovoSuporte", "Novo Suporte", "Novo Suporte Disponível", "Você possui um novo suporte", false, "TfCad_NovoSuporte", false, {2001}},
    {TAlrTp_NovaTarefaSuporte, "NovaTarefaSuporte", "Nova Tarefa de Suporte", "Suporte - Nova Tarefa", "Você possui uma nova tarefa", false, "TfCad_TarefaExecucao", false, {2001}},
    {TAlrTp_TarefaLiberada, "TarefaLiberada", "Tarefa Liberada", "Tarefa Disponível", "Uma tarefa se encontra disponível para atualização no cliente", false, "TfCad_Tarefa", false, {2001}},
    {TAlrTp_RelatorioDinamico, "RelatorioDinamico", "Relatório/Layout Dinâmico", "Novo Relatório/Layout Dinâmico", "Um novo relatório/layout dinâmico foi inserido ou atualizado no sistema!", false, "", false, {101,1201,3901}},
    {TAlrTp_Generico, "AvisoGenerico", "Aviso", "Aviso Generico", "Aviso Generico", false, "", false, {101,1201,2001,3901,4101,2801}},
    {TAlrTp_RelatorioGerado, "RelatorioGerado", "Relatório Gerado", "Relatório Gerado", "O relatório já está disponível", false, "", false, {101,1201,2001,3901}},
    {TAlrTp_NovoLayout, "NovoLayout", "Dashboard 2.0", "Dashboard 2.0", "Novo Tema Dashboard 2.0 Disponível", false, "", false, {101,1201,3901,4101,2801}},
    {TAlrTp_ContaLiquidadaOrcamento, "ContaLiquidadaOrcamento", "Conta Liquidada - Orçamento", "Conta Liquidada - Orçamento", "O orçamento já se encontra disponível para geração de tarefa", false, "", false, {2001}},
    {TAlrTp_NolvexCliente, "NolvexCliente", "Aviso da Nolvex", "Aviso da Nolvex", "Aviso da Nolvex", false, "", false, {101,1201,3901,4101,2801}},
    {TAlrTp_RepnEventoMobile, "RepnEventoMobile", "Evento Ponto Mobile", "Evento Ponto Mobile", "O funcionário solicitou correção de ponto", false, "", false, {1201}},
    {TAlrTp_FechamentoCaixa, "FechamentoCaixa", "Fechamento de Caixa", "Fechamento de Caixa", "Fechamento de Caixa", false, "TfRel_VendaPDV", false, {101}},
    {TAlrTp_NovaSugestao, "NovaSugestao", "Nova Sugestão", "Nova Sugestão", "Nova Sugestão", false, "TfCad_MeuChamadoTecnicoSugestao", false, {2001}},
    {TAlrTp_SucessoContaMatera, "SucessoContaMatera", "Cliente Ativo na Matera", "Cliente Ativo na Matera", "A conta do cliente %s foi ativa na Matera e está pronta para uso", false, "TfCad_ContaMatera", false, {8301}},
    {TAlrTp_ErroContaMatera, "ErroContaMatera", "Erro na Conta Matera", "Erro Durante Alguma Etapa na Matera", "Ocorreu um erro durante alguma etapa da conta do cliente %s na Matera", false, "TfCad_ContaMatera", false, {8301}},
    {TAlrTp_SucessoPixInclusaoManualMatera, "SucessoPixInclusaoManualMatera", "Nova Chave Pix Aprovada", "Nova Chave Pix Aprovada na Matera", "A nova chave pix do cliente %s foi aprovada na Matera", false, "TfCad_ContaMatera", false, {8301}},
    {TAlrTp_ErroPixInclusaoManualMatera, "ErroPixInclusaoManualMatera", "Nova Chave Pix Rejeitada", "Nova Chave Pix Rejeitada na Matera", "A nova chave pix do cliente %s foi rejeitada na Matera", false, "TfCad_ContaMatera", false, {8301}},
    {TAlrTp_SucessoPixExclusaoManualMatera, "SucessoPixExclusaoManualMatera", "Chave Pix Excluída", "Chave Pix Excluída na Matera", "A chave pix do cliente %s foi excluída na Matera", false, "TfCad_ContaMatera", false, {8301}},
    {TAlrTp_ErroPixExclusaoManualMatera, "ErroPixExclusaoManualMatera", "Erro ao Excluir Chave Pix", "Erro ao Excluir Chave Pix na Matera", "Ocorreu um erro ao excluir a chave pix do cliente %s na Matera", false, "TfCad_ContaMatera", false, {8301}},
    {TAlrTp_PagamentoPixCobrancaLiquidado, "PagamentoPixCobrancaLiquidado", "Pix Cobrança Liquidado", "Parcela Pix Cobrança Liquidado", "A parcela %s foi liquidada via Callback", false, "TfMov_ContaReceber", false, {101}},
    {TAlrTp_NovaContaMatera, "NovaContaMatera", "Novo Cadastro Matera", "Novo Cadastro Matera", "O cliente %s se cadastrou na Matera. Conta aguardando revisão", false, "TfCad_ContaMatera", false, {8301}},
    {TAlrtTp_CnsManifestacaoDestinatario, "NovaManifestacaoDest", "Manifestação do Destinatário", "Uma nota fiscal foi emitida pra você", "Nova nota fiscal localizada. Clique aqui para visualizar os detalhes", false, "TfOtr_NfeManifestacaoDestinatario", false, {101}},
    {TAlrTp_MDFeContingenciaErro, "MdfeContErro", "Erro ao enviar MDF-e Contingência", "Erro ao enviar MDF-e Contingência", "Ocorreram alguns erros ao tentar enviar as MDF-e de Contingência.", false, "TfSel_MDFeContingencia", false, {101,2801}},
    {TAlrTp_NFeContingenciaErro, "NfeContErro", "Erro ao enviar NF-e Contingência", "Erro ao enviar NF-e Contingência", "Ocorreram alguns erros ao tentar enviar as NF-e de Contingência.", false, "TfSel_NotaFiscalEletronicaContingencia", false, {101,2801}},
    {TAlrTp_Agenda, "AgendaPendente", "Agendamentos Pendentes", "Agendamentos Pendentes", "Você possui agendamentos pendentes! Clique para ver", false, "", false, {101,2801,4101,2001}},
    {TAlrTp_NovoAgendamento, "NovoAgendamento", "Novo Agendamento", "Novo Agendamento", "Você possui um novo agendamento! Clique para ver", false, "", false, {101,2801,4101}},
    {TAlrTp_NotificacoesPendentes, "NotifiacaoPendente", "Notificações Pendentes", "Notificações Pendentes", "Você possuí mais notificações Pendentes. Clique aqui para ver", false, "", false, {101,2801,4101}},
    {TAlrTp_PagamentoBoletoLiquidado, "PagamentoBoletoLiquidado", "Boleto Liquidado", "Parcela em Boleto Liquidado", "A parcela %s foi liquidada via Callback", false, "TfMov_ContaReceber", false, {101}},
    {TAlrTp_AvisoFinalizadoTarefa, "AvisoFinalizadoTarefa", "Tarefa Finalizada", "Tarefa Finalizada no Atualizador Fiscal;   ", "A Tarefa que estava em andamento foi concluída", false, "", false, {101,2801}},
};
// clang-format on
static_assert(std::size(kLinhas) == QuantidadeAlertTipos);

std::array<TAlertTipoInfo, QuantidadeAlertTipos> montar()
{
    std::array<TAlertTipoInfo, QuantidadeAlertTipos> r;
    for (int i = 0; i < QuantidadeAlertTipos; ++i) {
        const TLinha &l = kLinhas[i];
        TAlertTipoInfo &t = r[i];
        // Each row names its value: a row out of order is caught by the
        // type table's test.
        t.Tipo = l.Tipo;
        t.Chave = QString::fromUtf8(l.Chave);
        t.Caption = QString::fromUtf8(l.Caption);
        t.Titulo = QString::fromUtf8(l.Titulo);
        t.Mensagem = QString::fromUtf8(l.Mensagem);
        if (l.ComTelefones)
            t.Mensagem += QStringLiteral("\r\r") + TAlertTipos::TelefonesSuporte();
        t.Modulo = QString::fromUtf8(l.Modulo);
        t.Icone = l.Icone;
        t.Sistemas = QList<int>(l.Sistemas.begin(), l.Sistemas.end());
    }
    return r;
}

} // namespace

QString &TAlertTipos::TelefonesSuporte()
{
    static QString s = QStringLiteral("Suporte Nolvex Sistemas: (44) 3000-0000 / (44) 3000-0001");
    return s;
}

const TAlertTipoInfo &TAlertTipos::Info(int pTipo)
{
    static const std::array<TAlertTipoInfo, QuantidadeAlertTipos> tabela = montar();
    return tabela.at(pTipo);
}

int TAlertTipos::TipoDaChave(const QString &pChave)
{
    for (int i = 0; i < QuantidadeAlertTipos; ++i)
        if (Info(i).Chave == pChave)
            return i;
    return -1;
}
