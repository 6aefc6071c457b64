#include "common/TipoComumPedidoNota.h"

#include "common/Captions.h"
#include "common/TipoComumVendas.h"

constexpr TCaption<TPedidoStatus> kCaptionPedidoStatus[] = {
    {PedSt_Digitacao, u"Digitação"}, {PedSt_Aberto, u"Aberto"},     {PedSt_Baixado, u"Baixado"},
    {PedSt_Cancelado, u"Cancelado"}, {PedSt_Faturado, u"Faturado"},
};
static_assert(CaptionsCobrem(kCaptionPedidoStatus, PedSt_Faturado));
const QStringList CaptionPedidoStatus = CaptionsDe(kCaptionPedidoStatus);

constexpr TCaption<TPedidoEntregaStatus> kCaptionPedidoEntregaStatus[] = {
    {PedEntSt_SemEntrega, u"Sem Entrega"},   {PedEntSt_ParcialEntregue, u"Parcialmente Entregue"},
    {PedEntSt_Entregue, u"Entregue"},        {PedEntSt_Enviado, u"Enviado"},
    {PedEntSt_ParcialEnviado, u"Parcialmente Enviado"}, {PedEntSt_AguardandoColeta, u"Aguardando Coleta"},
};
static_assert(CaptionsCobrem(kCaptionPedidoEntregaStatus, PedEntSt_AguardandoColeta));
const QStringList CaptionPedidoEntregaStatus = CaptionsDe(kCaptionPedidoEntregaStatus);

constexpr TCaption<TNotaFiscalStatus> kCaptionNotaFiscalStatus[] = {
    {NtSt_Aguardando, u"Aguardando Impressão"},
    {NtSt_Impresso, u"Impresso"},
    {NtSt_Cancelada, u"Cancelada"},
    {NtSt_Inutilizada, u"Inutilizada"},
    {NtSt_Denegado, u"Denegado"},
    {NtSt_NaoConfirmado, u"Não Confirmado"},
    {NtSt_ContingenciaNaoEnviada, u"Contingência Não Transmitida"},
};
static_assert(CaptionsCobrem(kCaptionNotaFiscalStatus, NtSt_ContingenciaNaoEnviada));
const QStringList CaptionNotaFiscalStatus = CaptionsDe(kCaptionNotaFiscalStatus);

constexpr TCaption<TPrioridadeEntrega> kCaptionPrioridadeEntrega[] = {
    {TPrdEnt_Baixa, u"Baixa"}, {TPrdEnt_Media, u"Média"}, {TPrdEnt_Alta, u"Alta"}, {TPrdEnt_Urgente, u"Urgente"},
};
static_assert(CaptionsCobrem(kCaptionPrioridadeEntrega, TPrdEnt_Urgente));
const QStringList CaptionPrioridadeEntrega = CaptionsDe(kCaptionPrioridadeEntrega);
