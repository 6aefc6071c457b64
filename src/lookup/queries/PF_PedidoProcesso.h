#pragma once
// Questions the order, invoice and sales-process screens ask of a company's
// staged sales process (its configured steps and the four switches that
// put order channels under it): is an order under control, which step
// comes before or after another, which earlier steps an order may be in
// when a step starts, and the SQL conditions that keep an order list to
// the controlled or uncontrolled channels. No state of its own: it reads
// the calling thread's configuration tree and, for an order, PEDIDO.

#include "common/TipoComumVendas.h"

#include <QString>

#include <vector>

using TArrayProcessos = std::vector<TTipoControleProcessoVenda>;
using TArrayProcessosInt = std::vector<int>;

class TPF_PedidoProcesso {
public:
    TPF_PedidoProcesso() = delete;

    // A negative origin or company is read from the order (origin -1 when
    // the order has none or does not exist). False for an origin of no
    // channel group.
    static bool SistemaControlaProcesso(int pPedidoID, int pEmpresa, int pOrigem);
    // Condition on the origin column (a column name of the program) that
    // holds for orders of the groups not under control...
    static QString FiltraPedidoProcessoOrigem(int pEmpresa, const QString &pCampoPedOrig);
    // ... and for those under control.
    static QString FiltraPedidoProcessoOrigemReverso(int pEmpresa, const QString &pCampoPedOrig);

    // The configured step of that kind (pSenaoEncontrar when none). Raise
    // TExceptionValidacao when the company has no steps configured.
    static TProcessosVendaOrdem PedidoProcessoAtualInfo(int EmpresaID, TTipoControleProcessoVenda ProcessoAtual,
                                                        const TProcessosVendaOrdem &pSenaoEncontrar = {});
    static TProcessosVendaOrdem PedidoProcessoAnterior(int EmpresaID, TTipoControleProcessoVenda ProcessoAtual,
                                                       const TProcessosVendaOrdem &pSenaoEncontrar = {});
    // The last step is its own next one.
    static TProcessosVendaOrdem PedidoProcessoProximo(int EmpresaID, TTipoControleProcessoVenda ProcessoAtual,
                                                      const TProcessosVendaOrdem &pSenaoEncontrar = {});
    // The step itself, then the used steps before it back to the nearest
    // mandatory one (included), or to the start, which adds the initial
    // step when pRetornaProcInicial is set.
    static TArrayProcessos PedidoProcessosAnterioresValidos(int EmpresaID, TTipoControleProcessoVenda ProcessoAtual,
                                                            bool pRetornaProcInicial);
    static TArrayProcessosInt PedidoProcessosAnterioresValidos(int EmpresaID, TTipoControleProcessoVenda ProcessoAtual);

    static const QString &MensagemSemProcessos();

private:
    static QString FiltroOrigem(int pEmpresa, const QString &pCampoPedOrig, bool pReverso);
    static const std::vector<TProcessosVendaOrdem> &Processos(int EmpresaID);
    static int GetPedidoOrigem(int pPedidoID);
    static int GetPedidoEmpresa(int pPedidoID);
};
