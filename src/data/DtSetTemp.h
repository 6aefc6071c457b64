#pragma once
// A memory dataset that logs its own changes in the column "RegSt" and knows
// whether its rows are being browsed, loaded, sent or handled by code.
//
// Row states: 0 unchanged, 1 new, 2 changed, 3 deleted. While the rows are
// browsed or handled a deletion only marks the row (3) and the filter hides
// it until it is sent; while loading or sending rows are really removed and
// nothing is logged. The status switches the filter: browsing and handling
// hide deleted rows, loading shows every row, sending only changed ones.
//
// While browsing (not while handling) the dataset reports the rows' old
// values before a change and the new ones after it (OnCalcReg), so a master
// object can keep running totals of its details, and the posted row with its
// identifier (OnPostReg).

#include "data/AbsMemDataSet.h"

#include <QVariantList>

enum TDtSetStatus : int { DtSetSt_Browsing = 0, DtSetSt_Loading = 1, DtSetSt_Sending = 2, DtSetSt_Handling = 3 };
enum TRegStatus : int { RegSt_Browsing = 0, RegSt_Inserting = 1, RegSt_Editing = 2, RegSt_Deleting = 3 };
enum TPostEventTipo : int { TPostEvent_Atualizacao = 0, TPostEvent_Delete = 1 };
enum TOperadorMatematico : int { Soma = 0, Subtrai = 1 };
enum TOperadorLista : int { TOpAdd = 0, TOpRmv = 1 };

using TRegEvent = std::function<void(nx::db::DataSet *pDataSet)>;
using TCalcRegEvent = std::function<void(TOperadorMatematico pOperador)>;
using TPostRegEvent = std::function<void(nx::db::DataSet *pDataSet, const QString &pUUID, TPostEventTipo pRegStatus)>;

class TDtSetTemp : public TAbsMemDataSet {
    Q_OBJECT
public:
    static inline const QString CampoRegSt = QStringLiteral("RegSt");
    static inline const QString CampoRegStUUID = QStringLiteral("RegSt_UUID");

    explicit TDtSetTemp(QObject *AOwner = nullptr);

    TDtSetStatus Status() const { return FStatus; }
    void setStatus(TDtSetStatus pStatus);
    // The sending status and back to browsing, for a send: the changed rows
    // are taken from the rows changed since the last load, emptying or
    // successful send (MarkUnchanged), without testing every row against
    // the filters; the view of before comes back with only those rows placed
    // again. Falls back to setStatus when the dataset is not browsing under
    // its own filter.
    void IniciarEnvio();
    void TerminarEnvio();

    TCalcRegEvent OnCalcReg;
    TPostRegEvent OnPostReg;
    TRegEvent OnEmptyDataSet;
    TRegEvent OnLoadDataSet;

    // The state of the current row (RegSt_Browsing when there is none).
    TRegStatus RegStatus() const;

    void EmptyDataSet() override;
    void Delete() override;
    virtual int GetCasasDecimais(const QString &pFieldName);
    virtual void LoadOfDB(const QVariantList &pKeyValue);
    void LoadFromStreamEspecial(QIODevice &) {}

    void AddAfterScrollListener(TNotifyEvent pAfterScroll);
    void ExecuteAfterScroll() { DoAfterScroll(); }

protected:
    // Values of a new row that come before its state; runs first in every
    // new row.
    virtual void ValoresPadraoNovoRegistro() {}
    // The field definitions of the change log, when missing.
    void DefinirCamposDoLog();

    void DoOnNewRecord() override;
    void DoBeforeEdit() override;
    void DoAfterEdit() override;
    void DoBeforePost() override;
    void DoAfterPost() override;
    void DoBeforeCancel() override;
    void DoAfterCancel() override;
    void DoBeforeDelete() override;
    void DoAfterScroll() override;
    void DoAfterOpen() override;

private:
    bool logando() const { return FStatus == DtSetSt_Browsing || FStatus == DtSetSt_Handling; }
    // The field "RegSt" of the open dataset, looked up once per opening.
    nx::db::Field *campoRegSt() const;
    void calcular(TOperadorMatematico pOperador);
    void formatarCampos();

    TDtSetStatus FStatus = DtSetSt_Browsing;
    mutable nx::db::Field *FCampoRegSt = nullptr;
    std::vector<TNotifyEvent> FAfterScrollListener;
    nx::db::DataSetState vDtSetStatusBeforeCancel = nx::db::dsInactive;
    bool FCalcDesligado = false;
    // The row being posted, read before the post may move it out of view.
    TRegStatus FRegStPostando = RegSt_Browsing;
    QString FUUIDPostando;
};
