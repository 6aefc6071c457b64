// Business days and holidays of a company.

#include "data/AbsTransaction.h"
#include "data/BaseDadosPadrao.h"
#include "data/PF_DataBase.h"

namespace {

bool fimDeSemana(const QDateTime &pData)
{
    const int dia = pData.date().dayOfWeek();
    return dia == Qt::Saturday || dia == Qt::Sunday;
}

bool naoUtil(const QDateTime &pData, int pEmpresa, TAbsTransaction *pTrans)
{
    return fimDeSemana(pData) || TPF_DataBase::Feriado(pData, pEmpresa, pTrans);
}

} // namespace

bool TPF_DataBase::Feriado(const QDateTime &pData, int pEmpresa, TAbsTransaction *pTrans)
{
    TAbsDataBase *db = pTrans && pTrans->AbsDataBase() ? pTrans->AbsDataBase() : TBaseDadosPadrao::BD();
    const QDate dia = pData.date();
    const TLookupCondicao condicao(
        QStringLiteral("(DIA = :DIA AND MES = :MES AND ANO = :ANO) AND (TIPO NOT IN (2, 6)) "
                       "AND (FK_EMPRESA = :EMPRESA OR FK_EMPRESA IS NULL) order by DATA_HORA_IMPORTADO desc"),
        {{QStringLiteral("DIA"), dia.day()},
         {QStringLiteral("MES"), dia.month()},
         {QStringLiteral("ANO"), dia.year()},
         {QStringLiteral("EMPRESA"), pEmpresa}});
    // The key condition 1 = 1 always holds; the lookup runs in the
    // connection's own read-only transaction and may be cached.
    return !db->GetLookup(1, QStringLiteral("1"), QStringLiteral("FERIADO"), QStringLiteral("FIRST 1 ID"), condicao,
                          nullptr, true)
                .isNull();
}

bool TPF_DataBase::DiaUtil(const QDateTime &pDate, int pEmpresa) { return !naoUtil(pDate, pEmpresa, nullptr); }

QDateTime TPF_DataBase::ProximoDiaUtil(int pDiasAContar, const QDateTime &pDataInicial, int pEmpresa,
                                       TAbsTransaction *pTrans)
{
    return ProximoDiaUtil(pDataInicial.addDays(pDiasAContar), pEmpresa, pTrans);
}

QDateTime TPF_DataBase::ProximoDiaUtil(const QDateTime &pDataInicial, int pEmpresa, TAbsTransaction *pTrans)
{
    QDateTime d = pDataInicial;
    while (naoUtil(d, pEmpresa, pTrans))
        d = d.addDays(1);
    return d;
}

QDateTime TPF_DataBase::AnteriorDiaUtil(int pDiasAContar, const QDateTime &pDataInicial, int pEmpresa,
                                        TAbsTransaction *pTrans)
{
    QDateTime d = pDataInicial.addDays(-pDiasAContar);
    while (naoUtil(d, pEmpresa, pTrans))
        d = d.addDays(-1);
    return d;
}

QDateTime TPF_DataBase::ProximoDiaUtilSequencial(int pDiaUtilDoMes, int pMes, int pAno, int pEmpresa,
                                                 TAbsTransaction *pTrans)
{
    const int vezes = pDiaUtilDoMes == 0 ? 1 : pDiaUtilDoMes;
    QDateTime d(QDate(pAno, pMes, 1).addDays(-1), QTime(0, 0));
    for (int i = 0; i < vezes; ++i) {
        d = d.addDays(1);
        while (naoUtil(d, pEmpresa, pTrans))
            d = d.addDays(1);
    }
    return d;
}
