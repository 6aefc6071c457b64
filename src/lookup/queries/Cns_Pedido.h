#pragma once
// The order lists: the general order search (TCns_Pedido), the sales-order
// search (TCns_VendaPedido), purchases and imports (TCns_CompraPedido), an
// order's status history (TCns_PedidoLog), its cash entries
// (TCns_CaixaItem) and its items with their net values
// (TCns_PedidoItemLiberacao).

#include "common/ConfiguracaoTipos.h"
#include "common/TipoComumFinanceiro.h"
#include "common/TipoComumPedidoNota.h"
#include "common/TipoComumVendas.h"
#include "lookup/queries/BasePesquisaConsulta.h"

#include <optional>

// Which date an order period compares.
enum TPedidoPeriodo : int {
    PedPer_Emissao = 0,
    PedPer_Previsao = 1,
    PedPer_EntradaSaida = 2,
    PedPer_UltimaDataEnvio = 3,
    PedPer_UltimaDataEntrega = 4,
};
// Order of the sales-order lists.
enum TFiltroPesq : int {
    FiltroPesq_Emissao = 0,
    FiltroPesq_Saida = 1,
    FiltroPesq_ID = 2,
    FiltroPesq_Pedido = 3,
    FiltroPesq_Razao = 4,
    FiltroPesq_Cliente = 5,
    FiltroPesq_Situacao = 6,
    FiltroPesq_Prioridade = 7,
};
// Orders with or without receivables.
enum TFiltroDuplicata : int { FiltroDupl_Gerada = 0, FiltroDupl_NaoGerada = 1, FiltroDupl_Todos = 2 };

// Texts of the order lists' coded columns.
extern const QStringList CaptionSituacaoConferencia; // PEDIDO.SITUACAO
extern const QStringList CaptionPedidoLogTipo;       // PEDIDO_STATUS_LOG.TIPO
extern const QStringList CaptionStatusProcessoVenda; // TStatusControleProcessoVenda

// The order status and channel texts every order list shows.
void ExibirStatusOrigem(TBasePesquisaConsulta &pConsulta);

class TCns_Pedido : public TBasePesquisaConsulta {
    Q_OBJECT
    NX_CRITERIO(int, Id)
    NX_CRITERIO(int, EmpresaId)
    NX_CRITERIO(int, TipoPedidoId)
    NX_CRITERIO(int, CadastroId)
    NX_CRITERIO(int, VendedorId)
    NX_CRITERIO(int, VendedorExtId)
    NX_CRITERIO(int, NroNota)
    NX_CRITERIO(int, SituPedido)
    NX_CRITERIO(QString, NroPedido)
    NX_CRITERIO(QString, SeuNroPedido)
    NX_CRITERIO(QString, TotalPedido)
    NX_CRITERIO(QString, NroLote)
    NX_CRITERIO(QString, NroSerie)
    NX_CRITERIO(QString, CadastroNome)
    NX_CRITERIO(int, Periodo)
    NX_CRITERIO(QDate, PeriodoInicial)
    NX_CRITERIO(QDate, PeriodoFinal)
    NX_CRITERIO(bool, StatusFiltrar)
    NX_CRITERIO(TPedidoStatus, Status)
    NX_CRITERIO(bool, StatusNaoCancelado)
    NX_CRITERIO(bool, StatusTrocaDevolucao)
    NX_CRITERIO(TTipoPedidoTipos, TipoPedidoTipos)
public:
    TCns_Pedido(QObject *AOwner, TAbsDataBase *pBase = nullptr);
    QString RetornaSQL() override;
    void LimpaFiltro() override;

    // The period condition of the order lists (three or five dates); other
    // values raise the internal error.
    static void FiltroPeriodo(TSQLFiltro &pFiltro, int pPeriodo, const QDate &pIni, const QDate &pFim,
                              bool pSomenteTres = false);

protected:
    void MontaFiltro(TSQLFiltro &pFiltro) override;
};

class TCns_VendaPedido : public TCns_Pedido {
    Q_OBJECT
    NX_CRITERIO(int, Leitura)
    NX_CRITERIO(int, Cliente)
    NX_CRITERIO(int, GrupoEmp)
    NX_CRITERIO(int, Empresa)
    NX_CRITERIO(int, Fornecedor)
    NX_CRITERIO(int, TipoTipoPed)
    NX_CRITERIO(int, RecorrenciaLote)
    NX_CRITERIO(int, ListaCasamento)
    NX_CRITERIO(int, TipoEntrega)
    NX_CRITERIO(int, TipoPedTipo)
    NX_CRITERIO(QString, NroPed)
    NX_CRITERIO(QString, Ficha)
    NX_CRITERIO(QString, Mesa)
    NX_CRITERIO(QString, ObsFiscal)
    NX_CRITERIO(QString, UF)
    NX_CRITERIO(int, PedidoOrigem)
    NX_CRITERIO(int, PedidoEcmIntegracao)
    NX_CRITERIO(int, PedidoEcmMarketplace)
    NX_CRITERIO(int, TipoDuplicata)
    NX_CRITERIO(int, StatusConta)
    NX_CRITERIO(int, PrioridadeEntrega)
    NX_CRITERIO(bool, FiltraClienteVenda)
    NX_CRITERIO(TFiltroPesq, Ordem)
public:
    TCns_VendaPedido(QObject *AOwner, TAbsDataBase *pBase = nullptr);
    QString RetornaSQL() override;
    void LimpaFiltro() override;

    // The customers the logged-in seller may see, by the sales settings;
    // empty when the settings do not restrict them.
    static std::optional<TArrayOfInteger> ClientesDoVendedor();

protected:
    void MontaFiltro(TSQLFiltro &pFiltro) override;
    static const QString &SelectVendaPedido();
};

class TCns_CompraPedido : public TCns_Pedido {
    Q_OBJECT
public:
    using TCns_Pedido::TCns_Pedido;
    void SetFiltroPadrao() override;
};

class TCns_PedidoLog : public TBasePesquisaConsulta {
    Q_OBJECT
    NX_CRITERIO(int, Id)
    NX_CRITERIO(bool, ExibirProcessos)
    NX_CRITERIO(bool, SomenteProcessos)
public:
    TCns_PedidoLog(QObject *AOwner, TAbsDataBase *pBase = nullptr);
    QString RetornaSQL() override;
    void LimpaFiltro() override;

protected:
    void MontaFiltro(TSQLFiltro &pFiltro) override;
};

class TCns_CaixaItem : public TBasePesquisaConsulta {
    Q_OBJECT
public:
    using TBasePesquisaConsulta::TBasePesquisaConsulta;
    void setID(int pValor) { FID = pValor; }
    void setPedidoID(int pValor) { FPedidoID = pValor; }
    QString RetornaSQL() override;
    void LimpaFiltro() override { FID = FPedidoID = 0; }

protected:
    void MontaFiltro(TSQLFiltro &pFiltro) override;

private:
    int FID = 0;
    int FPedidoID = 0;
};

class TCns_PedidoItemLiberacao : public TBasePesquisaConsulta {
    Q_OBJECT
    NX_CRITERIO(int, FK_Pedido)
public:
    using TBasePesquisaConsulta::TBasePesquisaConsulta;
    QString RetornaSQL() override;
    void LimpaFiltro() override { FFK_Pedido = 0; }

protected:
    void MontaFiltro(TSQLFiltro &pFiltro) override;
};
