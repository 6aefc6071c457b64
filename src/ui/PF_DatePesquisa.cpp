#include "ui/PF_DatePesquisa.h"

#include "config/SysCfg.h"
#include "config/SysCfgGlobals.h"
#include "util/PF_Date.h"

void TPF_DatePesquisa::GetPesquisaPadrao(QLineEdit *pDataInicial, QLineEdit *pDataFinal)
{
    TPF_Date::GetPesquisaPadrao(pDataInicial, pDataFinal, GSysCfg()->Geral()->CfgDefault()->PesquisaDataPadrao);
}
