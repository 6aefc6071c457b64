#pragma once
// The kinds of alert of the alert centre. The ordinal is stored in the
// TIPO columns of ALRT_REGISTRO_TOPICO and ALERTA, so the order is part of
// the data. Each kind has one row of the type table: its texts, the Firebird
// event it fires (also the CHAVE_ALERTA text), the products it exists for,
// the module whose permission it needs and whether the centre shows its icon.

#include <QList>
#include <QString>

enum TAlertTipo : int {
    TAlrTp_MostraAtualizacoes,
    TAlrTp_ReplicacaoParada,
    TAlrTp_BaseFiscalDesatualizada,
    TAlrTp_NovoPedidoENolvex,
    TAlrTp_NovoPedidoTablet,
    TAlrTp_ABCFarmaUmMesParado,
    TAlrTp_SNGPCCincoDiasParado,
    TAlrTp_REPSemColeteTresDias,
    TAlrTp_FarmaciaPopularConta,
    TAlrTp_ComissaoPendente,
    TAlrTp_BoletoPendente,
    TAlrTp_InstrucaoPendente,
    TAlrTp_BoletoPendenteNaoConfirmado,
    TAlrTp_BoletoAbertoSistema,
    TAlrTp_BoletoAbertoBanco,
    TAlrTp_UltimaVerificacaoSERASA,
    TAlrTp_Acompanhamento,
    TAlrTp_NotasContingencia,
    TAlrTp_NotasNaoConfirmadas,
    TAlrTp_FaturaNolvexVencida,
    TAlrTp_FaturaNolvexAberta,
    TAlrTp_Interacao,
    TAlrTp_NovaTarefa,
    TAlrTp_NovoTeste,
    TAlrTp_ErroRequisicao,
    TAlrTp_NovoSuporte,
    TAlrTp_NovaTarefaSuporte,
    TAlrTp_TarefaLiberada,
    TAlrTp_RelatorioDinamico,
    TAlrTp_Generico,
    TAlrTp_RelatorioGerado,
    TAlrTp_NovoLayout,
    TAlrTp_ContaLiquidadaOrcamento,
    TAlrTp_NolvexCliente,
    TAlrTp_RepnEventoMobile,
    TAlrTp_FechamentoCaixa,
    TAlrTp_NovaSugestao,
    TAlrTp_SucessoContaMatera,
    TAlrTp_ErroContaMatera,
    TAlrTp_SucessoPixInclusaoManualMatera,
    TAlrTp_ErroPixInclusaoManualMatera,
    TAlrTp_SucessoPixExclusaoManualMatera,
    TAlrTp_ErroPixExclusaoManualMatera,
    TAlrTp_PagamentoPixCobrancaLiquidado,
    TAlrTp_NovaContaMatera,
    TAlrtTp_CnsManifestacaoDestinatario,
    TAlrTp_MDFeContingenciaErro,
    TAlrTp_NFeContingenciaErro,
    TAlrTp_Agenda,
    TAlrTp_NovoAgendamento,
    TAlrTp_NotificacoesPendentes,
    TAlrTp_PagamentoBoletoLiquidado,
    TAlrTp_AvisoFinalizadoTarefa,
};

inline constexpr int QuantidadeAlertTipos = int(TAlrTp_AvisoFinalizadoTarefa) + 1;

struct TAlertTipoInfo {
    TAlertTipo Tipo;
    QString Chave;     // Firebird event name and CHAVE_ALERTA
    QString Caption;   // configuration list
    QString Titulo;    // shown when an alert comes without a subject
    QString Mensagem;  // default message
    QString Modulo;    // form class whose permission the type needs; empty: none
    bool Icone = false;
    QList<int> Sistemas; // product codes the type exists for
};

class TAlertTipos {
public:
    TAlertTipos() = delete;

    // pTipo must be in 0 .. QuantidadeAlertTipos - 1.
    static const TAlertTipoInfo &Info(int pTipo);
    static bool Valido(int pTipo) { return pTipo >= 0 && pTipo < QuantidadeAlertTipos; }
    // The type whose event key is pChave; -1 for none.
    static int TipoDaChave(const QString &pChave);
    // The invoices of the system's supplier: delivered even to a switched
    // off centre, and never silenced.
    static bool Obrigatorio(int pTipo) { return pTipo == TAlrTp_FaturaNolvexVencida || pTipo == TAlrTp_FaturaNolvexAberta; }
    // The support telephone lines that close the messages of types 1 and 2.
    static QString &TelefonesSuporte();
};
