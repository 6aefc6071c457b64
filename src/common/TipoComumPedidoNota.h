#pragma once
// Stored states of orders, invoices and deliveries that the order and
// invoice lists filter on and show. Stored as ordinals: a value keeps its
// number for ever and new values are only appended.

#include <QStringList>

// PEDIDO.STATUS
enum TPedidoStatus : int {
    PedSt_Digitacao = 0,
    PedSt_Aberto = 1,
    PedSt_Baixado = 2,
    PedSt_Cancelado = 3,
    PedSt_Faturado = 4,
};
extern const QStringList CaptionPedidoStatus;

// PEDIDO.ENTREGA_STATUS
enum TPedidoEntregaStatus : int {
    PedEntSt_SemEntrega = 0,
    PedEntSt_ParcialEntregue = 1,
    PedEntSt_Entregue = 2,
    PedEntSt_Enviado = 3,
    PedEntSt_ParcialEnviado = 4,
    PedEntSt_AguardandoColeta = 5,
};
extern const QStringList CaptionPedidoEntregaStatus;

// NOTA_FISCAL.STATUS; the last two are worked out from other columns and
// never stored.
enum TNotaFiscalStatus : int {
    NtSt_Aguardando = 0,
    NtSt_Impresso = 1,
    NtSt_Cancelada = 2,
    NtSt_Inutilizada = 3,
    NtSt_Denegado = 4,
    NtSt_NaoConfirmado = 5,
    NtSt_ContingenciaNaoEnviada = 6,
};
extern const QStringList CaptionNotaFiscalStatus;

// Kind of address an invoice carries besides the parties' own
// (NOTA_FISCAL_ENDERECO.TIPO_ENDERECO).
enum TEnderecoFiscalTipo : int { EndFiscTp_Retirada = 0, EndFiscTp_LocalEntrega = 1 };

// Captions of PEDIDO.PRIORIDADE_ENTREGA (TPrioridadeEntrega).
extern const QStringList CaptionPrioridadeEntrega;
