#include "lookup/engine/Cns_ConsultaGenerica.h"

#include "data/AbsDataBase.h"
#include "data/AbsQuery.h"
#include "data/AbsTransaction.h"

TCns_ConsultaGenerica::TCns_ConsultaGenerica(QObject *AOwner, TAbsDataBase *pBase) : TBasePesquisaPaginada(AOwner, pBase)
{
}

void TCns_ConsultaGenerica::AfterConstruction()
{
    TBasePesquisaPaginada::AfterConstruction();
    if (DonoDaTransacao())
        Transaction()->RemoveReadOnly();
}

void TCns_ConsultaGenerica::LimpaFiltro()
{
    FSQL.clear();
    FFiltro.clear();
    FValores.clear();
}

void TCns_ConsultaGenerica::Abrir()
{
    FValoresAbertos = FValores;
    TBasePesquisaPaginada::Abrir();
}

void TCns_ConsultaGenerica::AtribuirParametros(TAbsQuery &pQuery)
{
    for (int i = 0; i < pQuery.ParamCount(); ++i) {
        TAbsParam p = pQuery.Params(i);
        for (auto it = FValoresAbertos.cbegin(); it != FValoresAbertos.cend(); ++it)
            if (it.key().compare(p.Name(), Qt::CaseInsensitive) == 0)
                p.setValue(it.value());
    }
}

TCns_ConsultaGenericaPaginada::TCns_ConsultaGenericaPaginada(QObject *AOwner, TAbsDataBase *pBase)
    : TCns_ConsultaGenerica(AOwner, pBase)
{
}
