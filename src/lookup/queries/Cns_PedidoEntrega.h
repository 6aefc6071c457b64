#pragma once
// Delivery control: the posted or invoiced sales orders with their delivery
// status (TCns_PedidoEntrega), per item of an order the quantity sold,
// delivered and still to deliver (TCns_PedidoEntregaItens), and the
// delivery records of an order's items (TCns_PedidoEntregaCompletaItens).

#include "lookup/queries/Cns_ProcessoVenda.h"

// Orders whose receivables are paid, open, or all.
enum TPagamento : int { Tpagto_Todos = 0, Tpagto_Pago = 1, Tpagto_Aberto = 2 };

class TCns_PedidoEntrega : public TBasePesquisaConsulta {
    Q_OBJECT
    NX_CRITERIO(int, PedidoId)
    NX_CRITERIO(int, EmpresaId)
    NX_CRITERIO(int, CadastroId)
    NX_CRITERIO(int, FuncId)
    NX_CRITERIO(int, TranspId)
    NX_CRITERIO(int, TipoEntrega)
    NX_CRITERIO(QString, NroPedido)
    NX_CRITERIO(QString, NroEnvio)
    NX_CRITERIO(QDate, PeriodoInicial)
    NX_CRITERIO(QDate, PeriodoFinal)
    NX_CRITERIO(int, Status)
    NX_CRITERIO(int, PedidoOrigem)
    NX_CRITERIO(TPagamento, Pagamento)
    NX_CRITERIO(int, Prioridade)
    NX_CRITERIO(TOrdenacaoEntrega, Ordenacao)
public:
    TCns_PedidoEntrega(QObject *AOwner, TAbsDataBase *pBase = nullptr);
    QString RetornaSQL() override;
    void LimpaFiltro() override;

protected:
    void MontaFiltro(TSQLFiltro &pFiltro) override;
};

class TCns_PedidoEntregaItens : public TBasePesquisaConsulta {
    Q_OBJECT
    NX_CRITERIO(int, PedidoId)
    NX_CRITERIO(int, ProdutoId)
public:
    using TBasePesquisaConsulta::TBasePesquisaConsulta;
    QString RetornaSQL() override;
    void LimpaFiltro() override { FPedidoId = 0; }

protected:
    void MontaFiltro(TSQLFiltro &pFiltro) override;
};

class TCns_PedidoEntregaCompletaItens : public TBasePesquisaConsulta {
    Q_OBJECT
    NX_CRITERIO(int, PedidoId)
public:
    TCns_PedidoEntregaCompletaItens(QObject *AOwner, TAbsDataBase *pBase = nullptr);
    QString RetornaSQL() override;
    void LimpaFiltro() override { FPedidoId = 0; }

protected:
    void MontaFiltro(TSQLFiltro &pFiltro) override;
};
