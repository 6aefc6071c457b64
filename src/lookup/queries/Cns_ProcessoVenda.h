#pragma once
// The lists of the staged sales process: the sales orders ready for each
// stage (financial release, picking, picking orders, conference, delivery
// conference, invoicing) and the sales-process entries of an order's log.
//
// With the company's process control on, a stage lists the orders whose
// earlier step finished, those already at the stage and those the stage
// already touched, limited to the channels under control; a stage the
// company does not use raises its validation message.

#include "lookup/queries/Cns_Pedido.h"

// Order of the picking and delivery lists, and of the invoicing list.
enum TOrdenacaoEntrega : int { TOrdEnt_DataEmissao = 0, TOrdEnt_Prioridade = 1 };
enum TOrdenacaoFaturamento : int { TOrdFat_DataEmissao = 0, TOrdFat_Prioridade = 1 };

// Texts of the conference state (value + 1: -1 not started).
extern const QStringList CaptionStatusConferencia;

class TCns_ProcessoVendaEtapa : public TBasePesquisaConsulta {
    Q_OBJECT
    NX_CRITERIO(int, Id)
    NX_CRITERIO(int, EmpresaId)
    NX_CRITERIO(int, CadastroId)
    NX_CRITERIO(QString, NroPedido)
    NX_CRITERIO(int, Periodo)
    NX_CRITERIO(QDate, PeriodoInicial)
    NX_CRITERIO(QDate, PeriodoFinal)
public:
    TCns_ProcessoVendaEtapa(QObject *AOwner, TAbsDataBase *pBase = nullptr);
    void LimpaFiltro() override;

    // The condition of a stage for a company (nothing when its process
    // control is off); raises the stage's message when it is not used.
    static void BlocoEtapa(TSQLFiltro &pFiltro, int pEmpresa, TTipoControleProcessoVenda pEtapa);
    // The stage block alone, without the channel condition ("" when the
    // control is off).
    static QString TextoEtapa(int pEmpresa, TTipoControleProcessoVenda pEtapa);
    static bool ControlaProcesso(int pEmpresa);
    // Raises the stage's message when the company's configuration does not
    // use it.
    static void VerificaEtapa(int pEmpresa, TTipoControleProcessoVenda pEtapa);

protected:
    // Id, company, customer, order number (by the order-number rule) and
    // the three-date period.
    void FiltroComum(TSQLFiltro &pFiltro);
};

class TCns_ProcessoVendaLiberacaoFinanceira : public TCns_ProcessoVendaEtapa {
    Q_OBJECT
    NX_CRITERIO(QString, SeuNroPedido)
    NX_CRITERIO(int, Status)
    NX_CRITERIO(TFiltroPesq, Ordem)
public:
    TCns_ProcessoVendaLiberacaoFinanceira(QObject *AOwner, TAbsDataBase *pBase = nullptr);
    QString RetornaSQL() override;
    void LimpaFiltro() override;

protected:
    void MontaFiltro(TSQLFiltro &pFiltro) override;
};

class TCns_VendaPedidoConferencia : public TCns_ProcessoVendaEtapa {
    Q_OBJECT
    NX_CRITERIO(QString, SeuNroPedido)
    NX_CRITERIO(int, TipoEntrega)
    NX_CRITERIO(bool, StatusConfB)
    NX_CRITERIO(int, Prioridade)
    NX_CRITERIO(TFiltroPesq, Ordem)
public:
    TCns_VendaPedidoConferencia(QObject *AOwner, TAbsDataBase *pBase = nullptr);
    QString RetornaSQL() override;
    void LimpaFiltro() override;

    // -1 not started, 0 started, 1 finished; set with StatusConfB.
    int FStatusConf = -1;

protected:
    void MontaFiltro(TSQLFiltro &pFiltro) override;
    // 0 for the conference, 1 for the delivery conference.
    virtual int TipoConferencia() const { return 0; }
};

class TCns_VendaPedidoConferenciaEntrega : public TCns_VendaPedidoConferencia {
    Q_OBJECT
public:
    using TCns_VendaPedidoConferencia::TCns_VendaPedidoConferencia;

protected:
    int TipoConferencia() const override { return 1; }
};

class TCns_VendaPedidoSeparacao : public TCns_ProcessoVendaEtapa {
    Q_OBJECT
    NX_CRITERIO(int, NroSeparacao)
    NX_CRITERIO(int, TipoEntrega)
    NX_CRITERIO(QString, CadastroNome)
    NX_CRITERIO(int, Prioridade)
    NX_CRITERIO(TOrdenacaoEntrega, Ordenacao)
public:
    TCns_VendaPedidoSeparacao(QObject *AOwner, TAbsDataBase *pBase = nullptr);
    QString RetornaSQL() override;
    void LimpaFiltro() override;

protected:
    void MontaFiltro(TSQLFiltro &pFiltro) override;
    // The criteria after the stage and picker conditions.
    void FiltroCriterios(TSQLFiltro &pFiltro);
    virtual QString Juncoes() const;
};

class TCns_VendaPedidoSeparacaoSimples : public TCns_VendaPedidoSeparacao {
    Q_OBJECT
public:
    using TCns_VendaPedidoSeparacao::TCns_VendaPedidoSeparacao;

protected:
    void MontaFiltro(TSQLFiltro &pFiltro) override;
    QString Juncoes() const override;
};

class TCns_VendaPedidoOrdemSeparacao : public TCns_VendaPedido {
    Q_OBJECT
    // Its own channel and delivery kind hide those of the sales search.
    NX_CRITERIO(int, PedidoOrigem)
    NX_CRITERIO(int, Prioridade)
    NX_CRITERIO(int, TipoEntrega)
    NX_CRITERIO(int, COO)
    NX_CRITERIO(int, CCF)
public:
    TCns_VendaPedidoOrdemSeparacao(QObject *AOwner, TAbsDataBase *pBase = nullptr);
    QString RetornaSQL() override;
    void LimpaFiltro() override;

protected:
    void MontaFiltro(TSQLFiltro &pFiltro) override;
};

class TCns_VendaPedidoFaturamento : public TCns_ProcessoVendaEtapa {
    Q_OBJECT
    NX_CRITERIO(QString, SeuNroPedido)
    NX_CRITERIO(int, TipoEntrega)
    NX_CRITERIO(int, Prioridade)
    NX_CRITERIO(TOrdenacaoFaturamento, Ordenacao)
public:
    TCns_VendaPedidoFaturamento(QObject *AOwner, TAbsDataBase *pBase = nullptr);
    QString RetornaSQL() override;
    void LimpaFiltro() override;

protected:
    void MontaFiltro(TSQLFiltro &pFiltro) override;
};

class TCns_PedidoLogProcessoVenda : public TCns_PedidoLog {
    Q_OBJECT
    NX_CRITERIO(int, Processo)
public:
    using TCns_PedidoLog::TCns_PedidoLog;
    void LimpaFiltro() override;

protected:
    void MontaFiltro(TSQLFiltro &pFiltro) override;
};
