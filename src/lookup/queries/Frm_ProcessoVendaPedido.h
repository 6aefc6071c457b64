#pragma once
// The steps of an order's staged sales process as a row of slots: each slot
// shows the step's picture in its state (not started, started, finished, in
// error), its name, the date of its last log entry and the order situation
// recorded with it, the log's note as hint. The frame also works out, per
// step, whether the user may run it now, and tells its owner about clicks
// (ProcessoVendaLocaliza) and double clicks (ProcessoVendaExecute).

#include "common/TipoComumVendas.h"

#include <QDateTime>
#include <QFrame>
#include <QMap>

#include <array>
#include <functional>

class QLabel;
class QScrollArea;

class TFrm_ProcessoVendaPedido : public QFrame {
    Q_OBJECT
public:
    using TProcessoVendaLocaliza = std::function<void(TTipoControleProcessoVenda pTipoProcesso)>;
    using TProcessoVendaExecute = std::function<void(TTipoControleProcessoVenda pTipoProcesso, bool pPermiteOperacao)>;

    // The state a step's picture shows.
    enum TEstadoEtapa { EstNaoIniciado, EstIniciado, EstFinalizado, EstErro };

    explicit TFrm_ProcessoVendaPedido(QWidget *pParent = nullptr);

    // Lays the company's configured steps out and, for an order (not 0),
    // shows each step's state and works out whether it may run.
    void SetInformacao(int pPedidoID, int pEmpresaID);

    TProcessoVendaLocaliza ProcessoVendaLocaliza;
    TProcessoVendaExecute ProcessoVendaExecute;
    bool OrdemSeparacao() const { return FOrdemSeparacao; }

    // What a step shows now (for the owner and for checks).
    bool TemSlot(TTipoControleProcessoVenda pEtapa) const { return FDic.contains(pEtapa); }
    int Slot(TTipoControleProcessoVenda pEtapa) const;
    TEstadoEtapa Estado(TTipoControleProcessoVenda pEtapa) const { return FEstado.value(pEtapa, EstNaoIniciado); }
    bool PermiteOperacao(TTipoControleProcessoVenda pEtapa) const { return FDicPermiteOper.value(pEtapa, false); }
    QString TextoData(TTipoControleProcessoVenda pEtapa) const;
    QString TextoSituacao(TTipoControleProcessoVenda pEtapa) const;
    QString Dica(TTipoControleProcessoVenda pEtapa) const;

    static const QStringList &NomesEtapas();

protected:
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    struct TSlot {
        QFrame *Painel = nullptr;
        QFrame *Separador = nullptr; // none for slot 1
        QLabel *Imagem = nullptr;
        QLabel *Data = nullptr;
        QLabel *Nome = nullptr;
        QLabel *SitPed = nullptr;
    };

    void AdicionaEtapa(TTipoControleProcessoVenda pEtapa, int pSlot);
    void SetEtapa(TTipoControleProcessoVenda pEtapa, TEstadoEtapa pEstado, const QString &pObs, const QString &pSituacao,
                  const QDateTime &pDataHora);
    void LimpaEtapas();
    bool PermitidaSemLog(TTipoControleProcessoVenda pEtapa, int pPedidoID, int pEmpresaID);
    void MostraImagem(TTipoControleProcessoVenda pEtapa, TEstadoEtapa pEstado);
    // The step of the slot a clicked widget belongs to; -1 when none.
    int EtapaDe(QObject *pObjeto) const;

    QScrollArea *ScrlBx_Processo = nullptr;
    std::array<TSlot, 9> FSlots;
    QMap<TTipoControleProcessoVenda, QFrame *> FDic;
    QMap<TTipoControleProcessoVenda, QLabel *> FDicData;
    QMap<TTipoControleProcessoVenda, QLabel *> FDicProc;
    QMap<TTipoControleProcessoVenda, QLabel *> FDicSitPed;
    QMap<TTipoControleProcessoVenda, bool> FDicPermiteOper;
    QMap<TTipoControleProcessoVenda, TEstadoEtapa> FEstado;
    int FOrdemCanc = 0;
    bool FOrdemSeparacao = false;
};
