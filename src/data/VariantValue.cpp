#include "data/VariantValue.h"

nx::fb::Value VariantToValue(const QVariant &pValor)
{
    if (!pValor.isValid() || pValor.isNull())
        return {};
    switch (pValor.typeId()) {
    case QMetaType::Bool: return pValor.toBool();
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int: return pValor.toInt();
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong: return qint64(pValor.toLongLong());
    case QMetaType::ULong:
    case QMetaType::ULongLong: return qint64(pValor.toULongLong());
    case QMetaType::Float:
    case QMetaType::Double: return pValor.toDouble();
    case QMetaType::QDate: return pValor.toDate();
    case QMetaType::QTime: return pValor.toTime();
    case QMetaType::QDateTime: return pValor.toDateTime();
    case QMetaType::QByteArray: return pValor.toByteArray();
    default: return pValor.toString();
    }
}

QVariant ValueToVariant(const nx::fb::Value &pValor)
{
    using T = nx::fb::Value::Type;
    switch (pValor.type()) {
    case T::Null: return {};
    case T::Bool: return pValor.toBool();
    case T::Int16:
    case T::Int32: return pValor.toInt();
    case T::Int64: return qlonglong(pValor.toInt64());
    case T::Decimal: {
        const nx::fb::Decimal d = pValor.toDecimal();
        if (d.scale == 0)
            return qlonglong(d.value);
        return d.toDouble();
    }
    case T::Float:
    case T::Double: return pValor.toDouble();
    case T::Date: return pValor.toDate();
    case T::Time: return pValor.toTime();
    case T::DateTime: return pValor.toDateTime();
    case T::String: return pValor.toString();
    case T::Bytes: return pValor.toBytes();
    }
    return {};
}

namespace {

QString decimalText(const nx::fb::Decimal &d)
{
    QString s = d.toString();
    if (d.scale > 0) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    return s.replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace

QString ValueToDisplayText(const nx::fb::Value &pValor)
{
    using T = nx::fb::Value::Type;
    switch (pValor.type()) {
    case T::Bool: return pValor.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case T::Decimal: return decimalText(pValor.toDecimal());
    case T::Float:
    case T::Double:
        return QString::number(pValor.toDouble(), 'f', QLocale::FloatingPointShortest).replace(QLatin1Char('.'), QLatin1Char(','));
    case T::Date: return pValor.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case T::Time: return pValor.toTime().toString(QStringLiteral("HH:mm:ss"));
    case T::DateTime: {
        const nx::fb::Timestamp ts = pValor.toTimestamp();
        const QString data = ts.date.toString(QStringLiteral("dd/MM/yyyy"));
        if (ts.time == QTime(0, 0))
            return data;
        return data + ts.time.toString(QStringLiteral(" HH:mm:ss"));
    }
    default: return pValor.toString();
    }
}
