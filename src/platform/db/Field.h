#pragma once
// A typed field of a dataset: its metadata, its value in the active row and
// the conversions between value kinds the business code relies on.
//
// Values are read from and written to the dataset's active row: the current
// row while browsing, the edit buffer while editing or inserting, the row
// being calculated or filtered inside OnCalcFields and OnFilterRecord, and
// the row a grid paints inside DataSet::ActiveRowScope.

#include "platform/db/DbTypes.h"
#include "platform/db/RowStore.h"
#include "platform/rtl/Currency.h"

#include <QDateTime>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>

namespace nx::db {

class DataSet;

class Field {
public:
    Field(nx::db::DataSet *dataSet, const QString &name, FieldType type, int size, nx::db::FieldKind kind);
    Field(const Field &) = delete;
    Field &operator=(const Field &) = delete;

    nx::db::DataSet *DataSet() const { return m_dataSet; }
    const QString &FieldName() const { return m_name; }
    FieldType DataType() const { return m_type; }
    nx::db::FieldKind FieldKind() const { return m_kind; }
    int Size() const { return m_size; }
    int Precision() const { return m_precision; }
    void setPrecision(int digits) { m_precision = digits; }
    int Index() const { return m_index; }
    int FieldNo() const { return m_index + 1; }
    bool IsCalculated() const { return m_kind == fkCalculated || m_kind == fkLookup; }

    QString DisplayLabel() const { return m_displayLabel.isEmpty() ? m_name : m_displayLabel; }
    void setDisplayLabel(const QString &label);
    QString DisplayName() const { return DisplayLabel(); }
    bool Required() const { return m_required; }
    void setRequired(bool v) { m_required = v; }
    bool ReadOnly() const { return m_readOnly; }
    void setReadOnly(bool v) { m_readOnly = v; }
    bool Visible() const { return m_visible; }
    void setVisible(bool v);
    const QString &DisplayFormat() const { return m_displayFormat; }
    void setDisplayFormat(const QString &mask);
    const QString &EditFormat() const { return m_editFormat; }
    void setEditFormat(const QString &mask) { m_editFormat = mask; }
    const QString &EditMask() const { return m_editMask; }
    void setEditMask(const QString &mask) { m_editMask = mask; }
    // Texts of true and false of a Boolean field, "Sim;Não" style.
    QString DisplayValues() const;
    void setDisplayValues(const QString &values);
    Qt::Alignment Alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment a);
    int DisplayWidth() const;
    void setDisplayWidth(int chars) { m_displayWidth = chars; }
    qintptr Tag() const { return m_tag; }
    void setTag(qintptr tag) { m_tag = tag; }

    // Lookup fields: the value of LookupResultField in the row of
    // LookupDataSet whose LookupKeyFields equal this dataset's KeyFields.
    const QString &KeyFields() const { return m_keyFields; }
    void setKeyFields(const QString &names) { m_keyFields = names; }
    nx::db::DataSet *LookupDataSet() const;
    void setLookupDataSet(nx::db::DataSet *ds);
    const QString &LookupKeyFields() const { return m_lookupKeyFields; }
    void setLookupKeyFields(const QString &names) { m_lookupKeyFields = names; }
    const QString &LookupResultField() const { return m_lookupResultField; }
    void setLookupResultField(const QString &name) { m_lookupResultField = name; }

    // Values of the active row.
    bool IsNull() const;
    void Clear();
    QString AsString() const;
    void setAsString(const QString &v);
    int AsInteger() const;
    void setAsInteger(int v) { setAsLargeInt(v); }
    qint64 AsLargeInt() const;
    void setAsLargeInt(qint64 v);
    double AsFloat() const;
    void setAsFloat(double v);
    nx::rtl::Currency AsCurrency() const;
    void setAsCurrency(nx::rtl::Currency v);
    bool AsBoolean() const;
    void setAsBoolean(bool v);
    // Date-times carry no time zone: the date and time stored are given back
    // as a local QDateTime, and only date() and time() of a value are stored.
    QDateTime AsDateTime() const;
    void setAsDateTime(const QDateTime &v);
    QDate AsDate() const;
    void setAsDate(const QDate &v);
    QTime AsTime() const;
    void setAsTime(const QTime &v);
    // Stores the date and the time as they are, with no conversion to or
    // from local time: a time that a daylight-saving change skips is kept.
    void setAsDateAndTime(const QDate &date, const QTime &time);
    QByteArray AsBytes() const;
    void setAsBytes(const QByteArray &v);
    // Currency and BCD values travel as double in a QVariant (exact code
    // uses AsCurrency); a QVariant holding a Currency is taken exactly.
    QVariant AsVariant() const;
    void setAsVariant(const QVariant &v);
    QVariant Value() const { return AsVariant(); }
    void setValue(const QVariant &v) { setAsVariant(v); }
    // While editing: the value the row had before the edit began.
    QVariant OldValue() const;

    // Text for display (DisplayFormat) and for editing (EditFormat), both
    // through OnGetText; setText goes through OnSetText.
    QString DisplayText() const;
    QString Text() const;
    void setText(const QString &text);
    // Asks the control bound to this field to take the focus.
    void FocusControl();

    std::function<void(Field *sender)> OnChange;
    std::function<void(Field *sender)> OnValidate;
    std::function<void(Field *sender, QString &text, bool displayText)> OnGetText;
    std::function<void(Field *sender, const QString &text)> OnSetText;

    // Conversions of the field's type without touching any row.
    Cell toCell(const QVariant &v) const;
    QVariant toVariant(const Cell &c) const;
    QString cellToString(const Cell &c) const;
    int Scale() const; // decimal places of currency (4) and BCD (Size)

private:
    friend class nx::db::DataSet;

    const Cell &cell() const;
    void store(Cell &&value);
    [[noreturn]] void accessError(const char *typeName) const;
    [[noreturn]] void convertError(const char *message, const QString &text) const;
    Cell stringCell(const QString &v) const;
    Cell scaledCell(qint64 scaled, int scale) const;
    Cell intCell(qint64 v) const;
    // `given` tells which part a text field shows: QDate, QTime or QDateTime.
    Cell dateTimeCell(const QDate &date, const QTime &time, QMetaType::Type given) const;
    QString formatText(bool display) const;

    nx::db::DataSet *m_dataSet;
    QString m_name;
    FieldType m_type;
    nx::db::FieldKind m_kind;
    int m_size;
    int m_precision = 0;
    int m_index = -1;
    bool m_persistent = false; // created by code, kept across reopening
    bool m_required = false;
    bool m_readOnly = false;
    bool m_visible = true;
    QString m_displayLabel;
    QString m_displayFormat;
    QString m_editFormat;
    QString m_editMask;
    QString m_trueText = QStringLiteral("True");
    QString m_falseText = QStringLiteral("False");
    Qt::Alignment m_alignment;
    int m_displayWidth = 0;
    qintptr m_tag = 0;
    QString m_keyFields;
    QPointer<nx::db::DataSet> m_lookupDataSet; // may be freed before this field
    QString m_lookupKeyFields;
    QString m_lookupResultField;
    const Cell *m_validating = nullptr; // the new value while OnValidate runs
};

} // namespace nx::db
