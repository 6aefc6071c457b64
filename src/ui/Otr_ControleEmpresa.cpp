#include "ui/Otr_ControleEmpresa.h"

#include "config/SysCfgGlobals.h"
#include "data/AbsDataBase.h"
#include "data/BaseDadosPadrao.h"
#include "ui/PF_Interface.h"

#include <QLabel>
#include <QLineEdit>

namespace {

int empresaPadrao()
{
    return GSysCfg()->Geral()->CfgDefault()->EmpresaId;
}

bool multiEmpresa()
{
    return GSysCfg()->Geral()->MultiEmpresa;
}

} // namespace

TOtr_ControleEmpresa::TOtr_ControleEmpresa(QLineEdit *pBtnEd_Empresa, QWidget *pNextFocus, QLabel *pLbl_Empresa)
    : QObject(pBtnEd_Empresa), FBtnEd_Empresa(pBtnEd_Empresa), FNextFocus(pNextFocus), FLbl_Empresa(pLbl_Empresa)
{
}

int TOtr_ControleEmpresa::GetEmpresa()
{
    const int id = empresaPadrao();
    if (!FBtnEd_Empresa)
        return id;
    FBtnEd_Empresa->setText(QString::number(id));
    if (!FLbl_Empresa)
        return id;
    const QVariant fantasia = TBaseDadosPadrao::BD()->GetLookup(
        FBtnEd_Empresa->text(), QStringLiteral("ID"), QStringLiteral("CADASTRO"), QStringLiteral("FANTASIA"),
        TLookupCondicao(QStringLiteral("CHK_EMPRESA = 'S'")), nullptr, true);
    if (!fantasia.isNull() && !fantasia.toString().isEmpty())
        FLbl_Empresa->setText(fantasia.toString());
    return id;
}

bool TOtr_ControleEmpresa::GetEnabled()
{
    const bool habilitado = empresaPadrao() == 0 || multiEmpresa();
    if (FBtnEd_Empresa)
        FBtnEd_Empresa->setEnabled(habilitado);
    return habilitado;
}

void TOtr_ControleEmpresa::SetClear()
{
    if (!multiEmpresa())
        return;
    if (empresaPadrao() != 0) {
        GetEmpresa();
        return;
    }
    if (FBtnEd_Empresa)
        FBtnEd_Empresa->clear();
    if (FLbl_Empresa)
        FLbl_Empresa->clear();
}

void TOtr_ControleEmpresa::SetFocus()
{
    QWidget *alvo = FBtnEd_Empresa;
    if (empresaPadrao() != 0 && !multiEmpresa())
        alvo = FNextFocus;
    TPF_Interface::SetFocus(alvo);
}
