#pragma once
// A field of the current record as text, in the Brazilian formats: numbers
// with a display mask (",0.00", "#,##0.00", "#,0.000"), dates and times with
// a date mask ("dd/mm/yyyy", "hh:nn"), or through a formatter callback.

#include "platform/report/TextItem.h"

#include <QVariant>

namespace nx::report {

class RecordSource;

class FieldItem : public TextItem {
public:
    FieldItem(const QRectF &geometry, const QString &field, const QString &displayFormat = {});

    QString field() const { return m_field; }
    void setField(const QString &f) { m_field = f; }
    QString displayFormat() const { return m_displayFormat; }
    void setDisplayFormat(const QString &mask) { m_displayFormat = mask; }
    // Reads this source instead of the innermost active one.
    void setSource(RecordSource *source) { m_source = source; }

    // Replaces the display format.
    std::function<QString(const QVariant &value)> Formatter;

    // A value as text with a display mask: numbers through FormatFloat,
    // dates and times through FormatDateTime; null gives an empty text.
    static QString formatValue(const QVariant &value, const QString &mask);

protected:
    QString content(PrintContext &ctx) const override;

private:
    QString m_field;
    QString m_displayFormat;
    RecordSource *m_source = nullptr;
};

} // namespace nx::report
