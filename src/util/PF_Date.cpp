#include "util/PF_Date.h"

#include "platform/rtl/Format.h"

#include <QLineEdit>
#include <QTime>

#include <cmath>
#include <limits>

namespace {

constexpr qint64 kMsPorDia = 86400000;
const QString kFormatoData = QStringLiteral("dd/mm/yyyy");

// Milliseconds from the zero date on the calendar, ignoring time zones and
// daylight saving: the stored date-times carry none.
qint64 msDesdeZero(const QDateTime &dt)
{
    return TPF_Date::DataZero().daysTo(dt.date()) * kMsPorDia + dt.time().msecsSinceStartOfDay();
}

bool isSabadoOuDomingo(const QDate &d)
{
    return d.dayOfWeek() == Qt::Saturday || d.dayOfWeek() == Qt::Sunday;
}

} // namespace

bool TPF_Date::AnoBissexto(int pAno)
{
    return pAno % 4 == 0 && (pAno % 100 != 0 || pAno % 400 == 0);
}

QDateTime TPF_Date::FirstDayOfMonth(const QDateTime &pData, bool pSoDiasUteis)
{
    QDateTime result = pData;
    QDate dia(pData.date().year(), pData.date().month(), 1);
    if (pSoDiasUteis) {
        if (dia.dayOfWeek() == Qt::Sunday)
            dia = dia.addDays(1);
        else if (dia.dayOfWeek() == Qt::Saturday)
            dia = dia.addDays(2);
    }
    result.setDate(dia);
    return result;
}

QDateTime TPF_Date::LastDayOfMonth(const QDateTime &pData, bool pSoDiasUteis)
{
    const QDate data = pData.date();
    QDate dia(data.year(), data.month(), data.daysInMonth());
    if (pSoDiasUteis) {
        if (dia.dayOfWeek() == Qt::Sunday)
            dia = dia.addDays(-2);
        else if (dia.dayOfWeek() == Qt::Saturday)
            dia = dia.addDays(-1);
    }
    QDateTime result = pData;
    result.setDate(dia);
    result.setTime(QTime(23, 59, 59, 999));
    return result;
}

int TPF_Date::MesQtdeDias(const QDate &pData)
{
    return pData.daysInMonth();
}

int TPF_Date::PeriodoQtdeDias(const QDateTime &pDtIni, const QDateTime &pDtFinal)
{
    return int((msDesdeZero(pDtFinal) - msDesdeZero(pDtIni)) / kMsPorDia);
}

QString TPF_Date::RetornoData(const QDate &pDtIni, int pQtdeDias)
{
    return nx::rtl::FormatDateTime(QStringLiteral("ddddd"), pDtIni.addDays(pQtdeDias));
}

bool TPF_Date::PeriodoValido(const QDate &pDtIni, const QDate &pDtFim)
{
    const auto definida = [](const QDate &d) { return d.isValid() && d != DataZero(); };
    return definida(pDtIni) && definida(pDtFim) && pDtIni <= pDtFim;
}

bool TPF_Date::FinalDeSemana(const QDate &pData)
{
    return isSabadoOuDomingo(pData);
}

TDiaSemana TPF_Date::GetDiaDaSemana(const QDate &pData)
{
    return TDiaSemana(pData.dayOfWeek() % 7);
}

int TPF_Date::DiasUteis(const QDateTime &pDtIni, const QDateTime &pDtFim, bool pSabadoUtil)
{
    if (msDesdeZero(pDtIni) >= msDesdeZero(pDtFim))
        return 0;
    const qint64 fim = msDesdeZero(pDtFim);
    int dias = 0;
    QDateTime dia = pDtIni;
    while (msDesdeZero(dia) <= fim) {
        const int semana = dia.date().dayOfWeek();
        if (semana != Qt::Sunday && (pSabadoUtil || semana != Qt::Saturday))
            ++dias;
        dia.setDate(dia.date().addDays(1));
    }
    return dias;
}

QString TPF_Date::FormatarTime(double pValor)
{
    const double dias = std::trunc(pValor);
    qint64 ms = std::llround(std::fabs(pValor - dias) * kMsPorDia);
    qint64 horas = qint64(dias) * 24;
    if (ms >= kMsPorDia) {
        ms -= kMsPorDia;
        horas += 24;
    }
    horas += ms / 3600000;
    return QStringLiteral("%1:%2:%3")
        .arg(horas)
        .arg(ms / 60000 % 60, 2, 10, QChar(u'0'))
        .arg(ms / 1000 % 60, 2, 10, QChar(u'0'));
}

QDateTime TPF_Date::BigIntToDateTime(qint64 pValor)
{
    const qint64 ms = pValor == std::numeric_limits<qint64>::min() ? std::numeric_limits<qint64>::max()
                                                                    : qAbs(pValor);
    return QDateTime(DataZero().addDays(ms / kMsPorDia), QTime::fromMSecsSinceStartOfDay(int(ms % kMsPorDia)));
}

qint64 TPF_Date::DateTimeToBigInt(const QDateTime &pDateTime)
{
    return qAbs(msDesdeZero(pDateTime));
}

void TPF_Date::GetPesquisaPadrao(QLineEdit *pDataInicial, QLineEdit *pDataFinal, TDataPadrao pPadrao,
                                 const QDate &pHoje)
{
    for (QLineEdit *edit : {pDataInicial, pDataFinal}) {
        edit->setProperty("Tag", -998);
        edit->clear();
    }
    int dias = 0;
    switch (pPadrao) {
    case TEmBranco:
        return;
    case TSessenta:
        dias = 60;
        break;
    case TTrintaDias:
        dias = 30;
        break;
    case TCentOitenta:
        dias = 180;
        break;
    }
    pDataInicial->setText(nx::rtl::FormatDateTime(kFormatoData, pHoje.addDays(-dias)));
    pDataFinal->setText(nx::rtl::FormatDateTime(kFormatoData, pHoje));
}
