#include "platform/db/Field.h"

#include "platform/db/DataSet.h"
#include "platform/db/ValueText.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Win1252.h"

#include <cmath>
#include <limits>

namespace nx::db {

namespace {

const Cell kNullCell;

qint64 pow10(int n)
{
    qint64 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// Rounds a scaled value to a whole number, ties to even (the original's
// Round).
qint64 roundScaledHalfEven(qint64 raw, int scale)
{
    const qint64 p = pow10(scale);
    qint64 q = raw / p;
    const qint64 r = raw % p;
    const qint64 twice = 2 * (r < 0 ? -r : r);
    if (twice > p || (twice == p && (q % 2 != 0)))
        q += raw < 0 ? -1 : 1;
    return q;
}

bool fitsInt32(qint64 v) { return v >= std::numeric_limits<qint32>::min() && v <= std::numeric_limits<qint32>::max(); }

} // namespace

Field::Field(nx::db::DataSet *dataSet, const QString &name, FieldType type, int size, nx::db::FieldKind kind)
    : m_dataSet(dataSet), m_name(name), m_type(type), m_kind(kind), m_size(size)
{
    m_alignment = isNumericType(type) ? Qt::AlignRight : Qt::AlignLeft;
}

// ---- metadata

nx::db::DataSet *Field::LookupDataSet() const { return m_lookupDataSet.data(); }

void Field::setLookupDataSet(nx::db::DataSet *ds) { m_lookupDataSet = ds; }

void Field::setDisplayLabel(const QString &label)
{
    m_displayLabel = label;
    m_dataSet->notify(DataEvent::LayoutChange);
}

void Field::setVisible(bool v)
{
    if (m_visible == v)
        return;
    m_visible = v;
    m_dataSet->notify(DataEvent::LayoutChange);
}

void Field::setDisplayFormat(const QString &mask)
{
    m_displayFormat = mask;
    m_dataSet->notify(DataEvent::LayoutChange);
}

void Field::setAlignment(Qt::Alignment a)
{
    m_alignment = a;
    m_dataSet->notify(DataEvent::LayoutChange);
}

QString Field::DisplayValues() const { return m_trueText + u';' + m_falseText; }

void Field::setDisplayValues(const QString &values)
{
    const int sep = values.indexOf(u';');
    m_trueText = sep < 0 ? values : values.left(sep);
    m_falseText = sep < 0 ? QString() : values.mid(sep + 1);
    m_dataSet->notify(DataEvent::LayoutChange);
}

int Field::DisplayWidth() const
{
    if (m_displayWidth > 0)
        return m_displayWidth;
    switch (m_type) {
    case ftString: return m_size > 0 ? m_size : 20;
    case ftMemo: return 30;
    case ftBoolean: return 5;
    case ftTime: return 8;
    case ftDateTime: return 19;
    default: return 10;
    }
}

int Field::Scale() const
{
    if (m_type == ftCurrency)
        return 4;
    if (m_type == ftBCD)
        return m_size;
    return 0;
}

// ---- errors

void Field::accessError(const char *typeName) const
{
    throw EDatabaseError(msgText(msg::FieldAccess).arg(DisplayName(), QLatin1String(typeName)));
}

void Field::convertError(const char *message, const QString &text) const
{
    throw EConvertError(msgText(message).arg(text));
}

// ---- reading

const Cell &Field::cell() const
{
    if (m_validating)
        return *m_validating;
    return m_dataSet->readCell(m_index);
}

bool Field::IsNull() const { return isNull(cell()); }

QString Field::cellToString(const Cell &c) const
{
    if (isNull(c))
        return QString();
    switch (storageOf(m_type)) {
    case Storage::Real:
        return text::floatToStr(std::get<double>(c));
    case Storage::Text:
        return std::get<QString>(c);
    case Storage::Bytes:
        return nx::rtl::Win1252::decode(std::get<QByteArray>(c));
    case Storage::Int:
        break;
    }
    const qint64 v = std::get<qint64>(c);
    switch (m_type) {
    case ftBoolean: return v ? m_trueText : m_falseText;
    case ftCurrency:
    case ftBCD: return text::scaledToStr(v, Scale());
    case ftDate: return text::dateToStr(text::stampDate(v));
    case ftTime: return text::timeToStr(text::stampTime(v));
    case ftDateTime: return text::dateTimeToStr(v);
    default: return QString::number(v);
    }
}

QString Field::AsString() const { return cellToString(cell()); }

qint64 Field::AsLargeInt() const
{
    const Cell &c = cell();
    switch (m_type) {
    case ftString:
    case ftMemo:
        return nx::rtl::StrToInt64(AsString());
    case ftInteger:
    case ftLargeint:
        return isNull(c) ? 0 : std::get<qint64>(c);
    case ftFloat:
        return isNull(c) ? 0 : qint64(std::nearbyint(std::get<double>(c)));
    case ftCurrency:
    case ftBCD:
        return isNull(c) ? 0 : roundScaledHalfEven(std::get<qint64>(c), Scale());
    default:
        accessError("Integer");
    }
}

int Field::AsInteger() const
{
    const qint64 v = AsLargeInt();
    if (!fitsInt32(v))
        throw EConvertError(msgText(msg::FieldRange).arg(v).arg(DisplayName()));
    return int(v);
}

double Field::AsFloat() const
{
    const Cell &c = cell();
    switch (m_type) {
    case ftString:
    case ftMemo:
        return nx::rtl::StrToFloat(AsString());
    case ftBoolean:
    case ftBlob:
        accessError("Float");
    default:
        break;
    }
    if (isNull(c))
        return 0;
    if (m_type == ftFloat)
        return std::get<double>(c);
    const qint64 v = std::get<qint64>(c);
    if (m_type == ftCurrency || m_type == ftBCD)
        return text::scaledToDouble(v, Scale());
    if (isDateTimeType(m_type))
        return text::stampToDays(v);
    return double(v);
}

nx::rtl::Currency Field::AsCurrency() const
{
    const Cell &c = cell();
    qint64 out = 0;
    switch (m_type) {
    case ftString:
    case ftMemo: {
        const QString s = AsString();
        if (!text::tryStrToScaled(s, 4, out))
            convertError(msg::InvalidFloat, s);
        return nx::rtl::Currency::fromRaw(out);
    }
    case ftInteger:
    case ftLargeint:
    case ftFloat:
    case ftCurrency:
    case ftBCD:
        break;
    default:
        accessError("Currency");
    }
    if (isNull(c))
        return nx::rtl::Currency();
    bool ok = true;
    if (m_type == ftFloat)
        ok = text::tryDoubleToScaled(std::get<double>(c), 4, out);
    else
        ok = text::tryRescale(std::get<qint64>(c), Scale(), 4, out);
    if (!ok)
        throw EConvertError(msgText(msg::FieldRange).arg(AsString(), DisplayName()));
    return nx::rtl::Currency::fromRaw(out);
}

bool Field::AsBoolean() const
{
    const Cell &c = cell();
    switch (m_type) {
    case ftBoolean:
        return !isNull(c) && std::get<qint64>(c) != 0;
    case ftString:
    case ftMemo: {
        const QString s = AsString();
        return !s.isEmpty() && QStringLiteral("TtYy").contains(s[0]);
    }
    default:
        accessError("Boolean");
    }
}

QDateTime Field::AsDateTime() const
{
    const Cell &c = cell();
    if (isDateTimeType(m_type)) {
        if (isNull(c))
            return QDateTime();
        const qint64 v = std::get<qint64>(c);
        return QDateTime(text::stampDate(v), text::stampTime(v));
    }
    if (m_type == ftString || m_type == ftMemo)
        return nx::rtl::StrToDateTime(AsString());
    accessError("DateTime");
}

QDate Field::AsDate() const
{
    if (isDateTimeType(m_type)) {
        const Cell &c = cell();
        return isNull(c) ? QDate() : text::stampDate(std::get<qint64>(c));
    }
    return AsDateTime().date();
}

QTime Field::AsTime() const
{
    if (isDateTimeType(m_type)) {
        const Cell &c = cell();
        return isNull(c) ? QTime() : text::stampTime(std::get<qint64>(c));
    }
    return AsDateTime().time();
}

QByteArray Field::AsBytes() const
{
    const Cell &c = cell();
    if (isNull(c))
        return QByteArray();
    if (m_type == ftBlob)
        return std::get<QByteArray>(c);
    if (m_type == ftString || m_type == ftMemo)
        return nx::rtl::Win1252::encode(std::get<QString>(c));
    accessError("Bytes");
}

QVariant Field::toVariant(const Cell &c) const
{
    if (isNull(c))
        return QVariant();
    switch (storageOf(m_type)) {
    case Storage::Real: return std::get<double>(c);
    case Storage::Text: return std::get<QString>(c);
    case Storage::Bytes: return std::get<QByteArray>(c);
    case Storage::Int: break;
    }
    const qint64 v = std::get<qint64>(c);
    switch (m_type) {
    case ftInteger: return int(v);
    case ftBoolean: return v != 0;
    case ftCurrency:
    case ftBCD: return text::scaledToDouble(v, Scale());
    case ftDate: return text::stampDate(v);
    case ftTime: return text::stampTime(v);
    case ftDateTime: return QDateTime(text::stampDate(v), text::stampTime(v));
    default: return v;
    }
}

QVariant Field::AsVariant() const { return toVariant(cell()); }

QVariant Field::OldValue() const
{
    if (const std::vector<Cell> *old = m_dataSet->committedCells())
        return toVariant((*old)[m_index]);
    return QVariant();
}

// ---- conversions into a cell of this field's type

Cell Field::intCell(qint64 v) const
{
    switch (m_type) {
    case ftInteger:
        if (!fitsInt32(v))
            throw EDatabaseError(msgText(msg::FieldRange).arg(v).arg(DisplayName()));
        return v;
    case ftLargeint:
        return v;
    case ftFloat:
        return double(v);
    case ftCurrency:
    case ftBCD:
        return scaledCell(v, 0);
    case ftString:
    case ftMemo:
        return stringCell(QString::number(v));
    default:
        accessError("Integer");
    }
}

Cell Field::scaledCell(qint64 scaled, int scale) const
{
    switch (m_type) {
    case ftInteger:
    case ftLargeint:
        return intCell(roundScaledHalfEven(scaled, scale));
    case ftFloat:
        return text::scaledToDouble(scaled, scale);
    case ftCurrency:
    case ftBCD: {
        qint64 out = 0;
        if (!text::tryRescale(scaled, scale, Scale(), out))
            throw EDatabaseError(msgText(msg::FieldRange).arg(text::scaledToStr(scaled, scale), DisplayName()));
        return out;
    }
    case ftString:
    case ftMemo:
        return stringCell(text::scaledToStr(scaled, scale));
    default:
        accessError("Currency");
    }
}

Cell Field::stringCell(const QString &v) const
{
    switch (m_type) {
    case ftString:
        if (m_size > 0 && v.size() > m_size)
            throw EDatabaseError(msgText(msg::FieldTooLong).arg(v.size()).arg(DisplayName()).arg(m_size));
        return v;
    case ftMemo:
        return v;
    case ftBlob:
        return nx::rtl::Win1252::encode(v);
    default:
        break;
    }
    if (v.isEmpty())
        return Cell{};
    switch (m_type) {
    case ftInteger:
    case ftLargeint: {
        qint64 i = 0;
        if (!text::tryStrToInt(v, i))
            throw EDatabaseError(msgText(msg::InvalidIntegerValue).arg(v, DisplayName()));
        return intCell(i);
    }
    case ftFloat: {
        double d = 0;
        if (!text::tryStrToFloat(v, d))
            throw EDatabaseError(msgText(msg::InvalidFloatValue).arg(v, DisplayName()));
        return d;
    }
    case ftCurrency:
    case ftBCD: {
        qint64 s = 0;
        if (!text::tryStrToScaled(v, Scale(), s))
            throw EDatabaseError(msgText(msg::InvalidFloatValue).arg(v, DisplayName()));
        return s;
    }
    case ftBoolean:
        if (m_falseText.startsWith(v, Qt::CaseInsensitive))
            return qint64(0);
        if (m_trueText.startsWith(v, Qt::CaseInsensitive))
            return qint64(1);
        throw EDatabaseError(msgText(msg::InvalidBoolValue).arg(v, DisplayName()));
    case ftDate:
        return text::stampOf(nx::rtl::StrToDate(v));
    case ftTime: {
        QTime t;
        if (!text::tryStrToTime(v, t))
            convertError(msg::InvalidTime, v);
        return text::stampOf(text::zeroDate(), t);
    }
    case ftDateTime: {
        qint64 s = 0;
        if (!text::tryStrToDateTime(v, s))
            nx::rtl::StrToDateTime(v); // raises the run-time's error
        return s;
    }
    default:
        accessError("String");
    }
}

Cell Field::toCell(const QVariant &v) const
{
    if (!v.isValid() || v.isNull())
        return Cell{};
    if (v.metaType() == QMetaType::fromType<nx::rtl::Currency>())
        return scaledCell(v.value<nx::rtl::Currency>().raw(), 4);
    switch (v.typeId()) {
    case QMetaType::Bool:
        if (m_type == ftBoolean)
            return qint64(v.toBool() ? 1 : 0);
        if (m_type == ftString || m_type == ftMemo)
            return stringCell(v.toBool() ? m_trueText : m_falseText);
        return intCell(v.toBool() ? 1 : 0);
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::ULong:
    case QMetaType::ULongLong: {
        if (v.typeId() == QMetaType::ULongLong && v.toULongLong() > quint64(std::numeric_limits<qint64>::max()))
            throw EDatabaseError(msgText(msg::FieldRange).arg(v.toString(), DisplayName()));
        if (m_type == ftBoolean)
            return qint64(v.toLongLong() != 0);
        if (isDateTimeType(m_type))
            accessError("Integer");
        return intCell(v.toLongLong());
    }
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = v.toDouble();
        switch (m_type) {
        case ftInteger:
        case ftLargeint:
            return intCell(qint64(std::nearbyint(d)));
        case ftFloat:
            return d;
        case ftCurrency:
        case ftBCD: {
            qint64 s = 0;
            if (!text::tryDoubleToScaled(d, Scale(), s))
                throw EDatabaseError(msgText(msg::FieldRange).arg(text::floatToStr(d), DisplayName()));
            return s;
        }
        case ftDate:
            return text::stampOf(text::stampDate(text::daysToStamp(d)));
        case ftTime:
            return text::stampOf(text::zeroDate(), text::stampTime(text::daysToStamp(d)));
        case ftDateTime:
            return text::daysToStamp(d);
        case ftString:
        case ftMemo:
            return stringCell(text::floatToStr(d));
        default:
            accessError("Float");
        }
    }
    case QMetaType::QDate:
    case QMetaType::QTime:
    case QMetaType::QDateTime: {
        QDate date;
        QTime time(0, 0);
        if (v.typeId() == QMetaType::QDate)
            date = v.toDate();
        else if (v.typeId() == QMetaType::QTime)
            date = text::zeroDate(), time = v.toTime();
        else
            date = v.toDateTime().date(), time = v.toDateTime().time();
        return dateTimeCell(date, time, QMetaType::Type(v.typeId()));
    }
    case QMetaType::QByteArray:
        if (m_type == ftBlob)
            return v.toByteArray();
        return stringCell(nx::rtl::Win1252::decode(v.toByteArray()));
    default:
        return stringCell(v.toString());
    }
}

Cell Field::dateTimeCell(const QDate &date, const QTime &time, QMetaType::Type given) const
{
    if (!date.isValid() || !time.isValid())
        return Cell{};
    switch (m_type) {
    case ftDate: return text::stampOf(date);
    case ftTime: return text::stampOf(text::zeroDate(), time);
    case ftDateTime: return text::stampOf(date, time);
    case ftString:
    case ftMemo:
        return stringCell(given == QMetaType::QDate   ? text::dateToStr(date)
                          : given == QMetaType::QTime ? text::timeToStr(time)
                                                      : text::dateTimeToStr(text::stampOf(date, time)));
    default:
        accessError("DateTime");
    }
}

// ---- writing

void Field::store(Cell &&value) { m_dataSet->writeCell(this, std::move(value)); }

void Field::Clear() { store(Cell{}); }
void Field::setAsString(const QString &v) { store(stringCell(v)); }
void Field::setAsLargeInt(qint64 v) { store(intCell(v)); }
void Field::setAsFloat(double v) { store(toCell(QVariant(v))); }
void Field::setAsCurrency(nx::rtl::Currency v) { store(scaledCell(v.raw(), 4)); }

void Field::setAsBoolean(bool v)
{
    if (m_type == ftBoolean)
        store(qint64(v ? 1 : 0));
    else if (m_type == ftString || m_type == ftMemo)
        store(stringCell(v ? QStringLiteral("T") : QStringLiteral("F")));
    else
        accessError("Boolean");
}

void Field::setAsDateTime(const QDateTime &v) { store(toCell(v.isValid() ? QVariant(v) : QVariant())); }
void Field::setAsDateAndTime(const QDate &date, const QTime &time)
{
    store(dateTimeCell(date, time, QMetaType::QDateTime));
}

void Field::setAsDate(const QDate &v) { store(toCell(v.isValid() ? QVariant(v) : QVariant())); }

void Field::setAsTime(const QTime &v) { store(toCell(v.isValid() ? QVariant(v) : QVariant())); }

void Field::setAsBytes(const QByteArray &v)
{
    if (m_type != ftBlob && m_type != ftString && m_type != ftMemo)
        accessError("Bytes");
    store(toCell(QVariant(v)));
}

void Field::setAsVariant(const QVariant &v) { store(toCell(v)); }

// ---- text

QString Field::formatText(bool display) const
{
    const Cell &c = cell();
    if (isNull(c))
        return QString();
    const QString &mask = (display || m_editFormat.isEmpty()) ? m_displayFormat : m_editFormat;
    switch (m_type) {
    case ftInteger:
    case ftLargeint:
        return mask.isEmpty() ? AsString() : text::formatScaled(mask, std::get<qint64>(c), 0);
    case ftFloat:
        return text::formatFloat(mask, std::get<double>(c));
    case ftCurrency:
    case ftBCD:
        return text::formatScaled(mask, std::get<qint64>(c), Scale());
    case ftDate:
    case ftTime:
    case ftDateTime:
        return (display && !m_displayFormat.isEmpty()) ? text::formatDateTime(m_displayFormat, std::get<qint64>(c))
                                                       : AsString();
    case ftBlob:
        return QStringLiteral("(BLOB)");
    default:
        return AsString();
    }
}

QString Field::DisplayText() const
{
    if (OnGetText) {
        QString text;
        OnGetText(const_cast<Field *>(this), text, true);
        return text;
    }
    return formatText(true);
}

QString Field::Text() const
{
    if (OnGetText) {
        QString text;
        OnGetText(const_cast<Field *>(this), text, false);
        return text;
    }
    return formatText(false);
}

void Field::setText(const QString &text)
{
    if (OnSetText)
        OnSetText(this, text);
    else
        setAsString(text);
}

void Field::FocusControl() { m_dataSet->notify(DataEvent::FocusControl, this); }

} // namespace nx::db
