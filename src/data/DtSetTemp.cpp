#include "data/DtSetTemp.h"

#include "common/DadosGerais.h"
#include "data/AbsDataBase.h"
#include "platform/db/Field.h"

#include <QUuid>

namespace {

// Switches the running totals off for a scope.
class CalcDesligado {
public:
    explicit CalcDesligado(bool &pFlag) : FFlag(pFlag), FAntes(pFlag) { FFlag = true; }
    ~CalcDesligado() { FFlag = FAntes; }

private:
    bool &FFlag;
    bool FAntes;
};

QString zeros(int n) { return QString(qMax(n, 0), QLatin1Char('0')); }

} // namespace

TDtSetTemp::TDtSetTemp(QObject *AOwner) : TAbsMemDataSet(AOwner)
{
    DefinirCamposDoLog();
    setFilter(QStringLiteral("(RegSt <> 3)"));
    setFiltered(true);
}

void TDtSetTemp::DefinirCamposDoLog()
{
    if (FieldDefs().IndexOf(CampoRegSt) < 0)
        FieldDefs().Add(CampoRegSt, nx::db::ftInteger);
    if (FieldDefs().IndexOf(CampoRegStUUID) < 0)
        FieldDefs().Add(CampoRegStUUID, nx::db::ftString, 50);
}

void TDtSetTemp::setStatus(TDtSetStatus pStatus)
{
    const auto navegando = [](TDtSetStatus s) { return s == DtSetSt_Browsing || s == DtSetSt_Handling; };
    if (pStatus == FStatus && Filtered())
        return;
    if (navegando(FStatus) && navegando(pStatus) && Filtered()) {
        FStatus = pStatus;
        return;
    }
    FStatus = pStatus;
    QString filtro;
    if (navegando(pStatus))
        filtro = QStringLiteral("(RegSt <> 3)");
    else if (pStatus == DtSetSt_Sending)
        filtro = QStringLiteral("(RegSt <> 0)");
    // One pass over the rows: the filter goes off before its text is
    // dropped, and a new text is applied before the filter goes on.
    if (filtro.isEmpty()) {
        setFiltered(false);
        setFilter(filtro);
    } else {
        setFilter(filtro);
        setFiltered(true);
    }
}

void TDtSetTemp::IniciarEnvio()
{
    static const QString filtroNavegacao = QStringLiteral("(RegSt <> 3)");
    const bool navegando = FStatus == DtSetSt_Browsing || FStatus == DtSetSt_Handling;
    if (!Active() || !navegando || !Filtered() || Filter() != filtroNavegacao || OnFilterRecord) {
        setStatus(DtSetSt_Sending);
        return;
    }
    FStatus = DtSetSt_Sending;
    PushFilter(QStringLiteral("(RegSt <> 0)"), ChangedSinceMark());
}

void TDtSetTemp::TerminarEnvio()
{
    if (!FilterPushed()) {
        setStatus(DtSetSt_Browsing);
        return;
    }
    FStatus = DtSetSt_Browsing;
    PopFilter();
}

TRegStatus TDtSetTemp::RegStatus() const
{
    const nx::db::Field *f = Active() ? FindField(CampoRegSt) : nullptr;
    return f && !f->IsNull() ? TRegStatus(f->AsInteger()) : RegSt_Browsing;
}

void TDtSetTemp::calcular(TOperadorMatematico pOperador)
{
    if (FStatus == DtSetSt_Browsing && !FCalcDesligado && OnCalcReg)
        OnCalcReg(pOperador);
}

void TDtSetTemp::EmptyDataSet()
{
    TAbsMemDataSet::EmptyDataSet();
    MarkUnchanged();
    if (OnEmptyDataSet)
        OnEmptyDataSet(this);
}

void TDtSetTemp::Delete()
{
    if (!logando() || !Active() || State() == nx::db::dsInsert || IsEmpty() || !CanModify()) {
        // Loading and sending remove the row; the engine also reports the
        // errors of a closed, empty or read-only dataset.
        TAbsMemDataSet::Delete();
        return;
    }
    if (State() == nx::db::dsEdit)
        Cancel();
    DoBeforeDelete();
    {
        CalcDesligado semTotais(FCalcDesligado);
        Edit();
        campoRegSt()->setAsInteger(RegSt_Deleting);
        Post();
    }
    if (AfterDelete)
        AfterDelete(this);
}

int TDtSetTemp::GetCasasDecimais(const QString &) { return 2; }

void TDtSetTemp::LoadOfDB(const QVariantList &)
{
    if (OnLoadDataSet)
        OnLoadDataSet(this);
}

void TDtSetTemp::AddAfterScrollListener(TNotifyEvent pAfterScroll)
{
    if (pAfterScroll)
        FAfterScrollListener.push_back(std::move(pAfterScroll));
}

void TDtSetTemp::DoOnNewRecord()
{
    ValoresPadraoNovoRegistro();
    campoRegSt()->setAsInteger(FStatus == DtSetSt_Loading ? RegSt_Browsing : RegSt_Inserting);
    if (OnPostReg)
        FieldByName(CampoRegStUUID)->setAsString(QUuid::createUuid().toString(QUuid::WithoutBraces));
    TAbsMemDataSet::DoOnNewRecord();
}

void TDtSetTemp::DoBeforeEdit()
{
    TAbsMemDataSet::DoBeforeEdit();
    calcular(Subtrai);
}

void TDtSetTemp::DoAfterEdit()
{
    if (logando()) {
        nx::db::Field *regSt = campoRegSt();
        if (regSt->IsNull() || regSt->AsInteger() == RegSt_Browsing)
            regSt->setAsInteger(RegSt_Editing);
    }
    TAbsMemDataSet::DoAfterEdit();
}

void TDtSetTemp::DoBeforePost()
{
    TAbsMemDataSet::DoBeforePost();
    const nx::db::Field *regSt = campoRegSt();
    FRegStPostando = regSt->IsNull() ? RegSt_Browsing : TRegStatus(regSt->AsInteger());
    FUUIDPostando = OnPostReg ? FieldByName(CampoRegStUUID)->AsString() : QString();
}

void TDtSetTemp::DoAfterPost()
{
    if (FStatus == DtSetSt_Browsing) {
        calcular(Soma);
        if (OnPostReg)
            OnPostReg(this, FUUIDPostando,
                      FRegStPostando == RegSt_Deleting ? TPostEvent_Delete : TPostEvent_Atualizacao);
    }
    TAbsMemDataSet::DoAfterPost();
}

void TDtSetTemp::DoBeforeCancel()
{
    vDtSetStatusBeforeCancel = State();
    TAbsMemDataSet::DoBeforeCancel();
}

void TDtSetTemp::DoAfterCancel()
{
    if (vDtSetStatusBeforeCancel == nx::db::dsEdit)
        calcular(Soma);
    TAbsMemDataSet::DoAfterCancel();
}

void TDtSetTemp::DoBeforeDelete()
{
    TAbsMemDataSet::DoBeforeDelete();
    calcular(Subtrai);
}

void TDtSetTemp::DoAfterScroll()
{
    TAbsMemDataSet::DoAfterScroll();
    for (const TNotifyEvent &ouvinte : FAfterScrollListener)
        ouvinte(this);
}

nx::db::Field *TDtSetTemp::campoRegSt() const
{
    if (!FCampoRegSt)
        FCampoRegSt = FieldByName(CampoRegSt); // raises when the dataset has none
    return FCampoRegSt;
}

void TDtSetTemp::DoAfterOpen()
{
    FCampoRegSt = FindField(CampoRegSt);
    formatarCampos();
    TAbsMemDataSet::DoAfterOpen();
}

void TDtSetTemp::formatarCampos()
{
    if (nx::db::Field *regSt = FCampoRegSt)
        regSt->setVisible(false);
    const int casasSessao =
        TAbsDataBase::IsMainThread() && DadosGerais ? DadosGerais->CasasDecimaisControleInterno() : 0;
    for (int i = 0; i < FieldCount(); ++i) {
        nx::db::Field *f = Fields(i);
        const nx::db::FieldType tipo = f->DataType();
        if (nx::db::isNumericType(tipo) && tipo != nx::db::ftInteger && tipo != nx::db::ftLargeint) {
            const int casas = casasSessao > 0 ? casasSessao : GetCasasDecimais(f->FieldName());
            f->setDisplayFormat(QStringLiteral(",0.") + zeros(casas));
            f->setEditFormat(QStringLiteral("0.") + zeros(casas));
        } else if (tipo == nx::db::ftDate) {
            f->setEditMask(QStringLiteral("99/99/9999;1; "));
        }
    }
}
