#pragma once
// Calendar arithmetic: month bounds with an optional shift to working days,
// working-day counts, periods, durations, millisecond counts and the default
// search period of the filter screens. Texts are pt-BR ("dd/mm/yyyy").
//
// Two week numberings exist in the system and are not mixed here: the
// stored TDiaSemana (Sunday 0 .. Saturday 6) and the ISO one of QDate
// (Monday 1 .. Sunday 7).

#include "common/ConfiguracaoTipos.h"

#include <QDate>
#include <QDateTime>
#include <QString>

class QLineEdit;

enum TDiaSemana {
    TDsm_Domingo = 0,
    TDsm_Segunda = 1,
    TDsm_Terca = 2,
    TDsm_Quarta = 3,
    TDsm_Quinta = 4,
    TDsm_Sexta = 5,
    TDsm_Sábado = 6,
};

class TPF_Date {
public:
    TPF_Date() = delete;

    static bool AnoBissexto(int pAno);
    // Day set to 1, time kept; with pSoDiasUteis a Saturday or Sunday moves
    // on to the Monday.
    static QDateTime FirstDayOfMonth(const QDateTime &pData, bool pSoDiasUteis);
    // 23:59:59.999 of the month's last day; with pSoDiasUteis a Saturday or
    // Sunday moves back to the Friday.
    static QDateTime LastDayOfMonth(const QDateTime &pData, bool pSoDiasUteis);
    static int MesQtdeDias(const QDate &pData);
    // Whole days from pDtIni to pDtFinal, truncated toward zero.
    static int PeriodoQtdeDias(const QDateTime &pDtIni, const QDateTime &pDtFinal);
    static QString RetornoData(const QDate &pDtIni, int pQtdeDias);
    // Both dates set and pDtIni not after pDtFim. An invalid date and the
    // zero date 30/12/1899 count as not set.
    static bool PeriodoValido(const QDate &pDtIni, const QDate &pDtFim);
    static bool FinalDeSemana(const QDate &pData);
    static TDiaSemana GetDiaDaSemana(const QDate &pData);
    // Days from pDtIni to pDtFim, both included, that are not Sundays nor,
    // unless pSabadoUtil, Saturdays; 0 when pDtIni is not before pDtFim.
    // The walk steps whole days from pDtIni, so a later time of day in
    // pDtIni than in pDtFim leaves the last day out. Holidays count.
    static int DiasUteis(const QDateTime &pDtIni, const QDateTime &pDtFim, bool pSabadoUtil);
    // A duration in days (the fraction is the time of day) as "h:nn:ss",
    // hours counted past 24: 1.5 days is "36:00:00".
    static QString FormatarTime(double pValor);
    // 30/12/1899 00:00 plus |pValor| milliseconds, in local time.
    static QDateTime BigIntToDateTime(qint64 pValor);
    // Milliseconds between 30/12/1899 00:00 and pDateTime, never negative.
    static qint64 DateTimeToBigInt(const QDateTime &pDateTime);
    // Fills a filter screen's two date edits with the default period ending
    // on pHoje; TEmBranco leaves both empty.
    static void GetPesquisaPadrao(QLineEdit *pDataInicial, QLineEdit *pDataFinal, TDataPadrao pPadrao,
                                  const QDate &pHoje = QDate::currentDate());

    // The zero date of the stored date-times.
    static QDate DataZero() { return QDate(1899, 12, 30); }
};
