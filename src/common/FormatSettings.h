#pragma once
// The process-wide format settings (pt-BR), in the notation of the
// formatting routines: "dd/mm/yyyy" for dates, "hh:nn" for times. The
// start-up fixes the short date format; everything else keeps the Brazilian
// defaults. Read from any thread; written only at start-up.

#include <QChar>
#include <QString>

struct TFormatSettings {
    QChar DecimalSeparator = QLatin1Char(',');
    QChar ThousandSeparator = QLatin1Char('.');
    QChar DateSeparator = QLatin1Char('/');
    QChar TimeSeparator = QLatin1Char(':');
    QString ShortDateFormat = QStringLiteral("dd/mm/yyyy");
    QString LongDateFormat = QStringLiteral("dddd, d' de 'mmmm' de 'yyyy");
    QString ShortTimeFormat = QStringLiteral("hh:nn");
    QString LongTimeFormat = QStringLiteral("hh:nn:ss");
    QString CurrencyString = QStringLiteral("R$");
    int CurrencyDecimals = 2;
};

class TFormatSettingsGlobal {
public:
    static TFormatSettings Get();
    static void Set(const TFormatSettings &pSettings);
    static void SetShortDateFormat(const QString &pFormat);
};
