#pragma once
// The invoice lists: the general invoice search (TCns_NotaFiscal), the
// search of the cancel/substitute screen (TCns_NotaFiscalCancelarSubs) and
// the last NF-e or NFC-e a company issued (TCns_NotaFiscalUltimaImpressa).

#include "common/TipoComumFiscal.h"
#include "common/TipoComumPedidoNota.h"
#include "lookup/queries/BasePesquisaConsulta.h"

// Which date a date range of an invoice search compares.
enum TNotaDataTipo : int { NtDtTp_Emissao = 0, NtDtTp_EntradaSaida = 1, NtDtTp_Competencia = 2 };
// Order of the invoice lists.
enum TOrdemNota : int { NtOr_DataEmissao = 0, NtOr_NroNota = 1, NtOr_NroNotaAsc = 2, NtOr_DataEntradaSaida = 3 };
// Order of the general invoice search when a screen picks it by column.
enum TCnsOrdem : int { CnsOrd_DataEnt = 0, CnsOrd_DataEmissao = 1, CnsOrd_ID = 2, CnsOrd_NroNota = 3, CnsOrd_Status = 4 };
// Groups of document models.
enum TModeloNota : int {
    ModNt_NF = 0,
    ModNt_NFCe = 1,
    ModNt_CupomFiscalEletronico = 2,
    ModNt_Cupom = 3,
    ModNt_Outros = 4,
    ModNt_Todos = 5,
    ModNt_NotaFiscalConsumidor = 6,
};
// Invoices of order types that print or not.
enum TTpNotaImprime : int { TpNt_Imprime = 0, TpNt_NaoImprime = 1 };

// The states of the state criterion of the customer; 28 means none.
extern const QStringList EstadosUfCliente;
inline constexpr int kUfClienteTodos = 28;

// Shared by the invoice searches.
class TCns_NotaFiscalAbstrata : public TBasePesquisaConsulta {
    Q_OBJECT
public:
    using TBasePesquisaConsulta::TBasePesquisaConsulta;

protected:
    static void FiltroModelo(TSQLFiltro &pFiltro, int pModeloNota);
    static void FiltroNotaImprime(TSQLFiltro &pFiltro, int pNotaImprime);
    static void FiltroDatas(TSQLFiltro &pFiltro, int pTipoData, const QDate &pIni, const QDate &pFim);
    static QString OrdemPor(int pOrdem);
    // The status captions with the two states worked out from the row.
    void ExibirStatus(const QString &pNaoConfirmado, const QString &pContingencia);
};

class TCns_NotaFiscal : public TCns_NotaFiscalAbstrata {
    Q_OBJECT
    NX_CRITERIO(int, ID)
    NX_CRITERIO(int, Empresa)
    NX_CRITERIO(int, NroNota)
    NX_CRITERIO(int, TipoPedido)
    NX_CRITERIO(int, Cadastro)
    NX_CRITERIO(int, CodMunicipio)
    NX_CRITERIO(int, Produto)
    NX_CRITERIO(int, TipoPedidoTipo)
    NX_CRITERIO(QString, Cfop)
    NX_CRITERIO(QString, NroPedido)
    NX_CRITERIO(QString, SeuNroPedido)
    NX_CRITERIO(QString, EstoqueEntradaSaida)
    NX_CRITERIO(QString, Serie)
    NX_CRITERIO(QString, NroDI)
    NX_CRITERIO(int, TipoData)
    NX_CRITERIO(QDate, DataIni)
    NX_CRITERIO(QDate, DataFim)
    NX_CRITERIO(TOrdemNota, Ordem)
    NX_CRITERIO(int, OrdemCons)
    NX_CRITERIO(TModeloNota, ModeloNota)
    NX_CRITERIO(int, StatusNota)
    NX_CRITERIO(int, NotaImprime)
    NX_CRITERIO(int, PossuiRetorno)
    NX_CRITERIO(int, UfCliente)
    NX_CRITERIO(int, EntradaSaida)
    NX_CRITERIO(bool, ComNFE)
public:
    TCns_NotaFiscal(QObject *AOwner, TAbsDataBase *pBase = nullptr);
    QString RetornaSQL() override;
    void LimpaFiltro() override;

protected:
    void MontaFiltro(TSQLFiltro &pFiltro) override;
};

class TCns_NotaFiscalCancelarSubs : public TCns_NotaFiscalAbstrata {
    Q_OBJECT
    NX_CRITERIO(int, Empresa)
    NX_CRITERIO(int, NotaID)
    NX_CRITERIO(int, NroNota)
    NX_CRITERIO(int, TipoPedido)
    NX_CRITERIO(QString, NroPedido)
    NX_CRITERIO(int, TipoData)
    NX_CRITERIO(QDate, DataIni)
    NX_CRITERIO(QDate, DataFim)
    NX_CRITERIO(TOrdemNota, Ordem)
    NX_CRITERIO(TModeloNota, ModeloNota)
    NX_CRITERIO(int, StatusNota)
    NX_CRITERIO(int, NotaImprime)
    NX_CRITERIO(int, Modelo)
    NX_CRITERIO(int, FormaEmissaoStatus)
    NX_CRITERIO(bool, NroNotaPreenchido)
public:
    TCns_NotaFiscalCancelarSubs(QObject *AOwner, TAbsDataBase *pBase = nullptr);
    QString RetornaSQL() override;
    void LimpaFiltro() override;
    void AfterOpenDtSet() override;

protected:
    void MontaFiltro(TSQLFiltro &pFiltro) override;
};

class TCns_NotaFiscalUltimaImpressa : public TBasePesquisaConsulta {
    Q_OBJECT
    NX_CRITERIO(int, Empresa)
    NX_CRITERIO(int, Modelo)
public:
    using TBasePesquisaConsulta::TBasePesquisaConsulta;
    QString RetornaSQL() override;
    void LimpaFiltro() override;

protected:
    void MontaFiltro(TSQLFiltro &pFiltro) override;
};
