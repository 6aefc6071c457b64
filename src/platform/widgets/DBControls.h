#pragma once
// The data-aware controls. Each shows one field of a data source and
// writes the user's change back through the field (OnSetText, OnValidate
// and the dataset's states apply). They publish DataSource and DataField as
// properties, so binding code can set them without knowing the class.

#include "platform/db/DataSource.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/FieldLink.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPlainTextEdit>

namespace nx::widgets {

#define NX_DATA_AWARE                                                                        \
    Q_PROPERTY(nx::db::DataSource *DataSource READ DataSource WRITE setDataSource)           \
    Q_PROPERTY(QString DataField READ DataField WRITE setDataField)                          \
public:                                                                                      \
    nx::db::DataSource *DataSource() const { return m_link->DataSource(); }                  \
    void setDataSource(nx::db::DataSource *source) { m_link->setDataSource(source); }        \
    QString DataField() const { return m_link->FieldName(); }                                \
    void setDataField(const QString &name) { m_link->setFieldName(name); }                   \
    nx::db::Field *Field() const { return m_link->field(); }                                 \
    nx::widgets::FieldLink *dataLink() const { return m_link; }                              \
                                                                                             \
private:

// An edit of a field; the field's EditMask applies unless the edit has a
// mask of its own.
class DBEdit : public MaskEdit {
    Q_OBJECT
    NX_DATA_AWARE
public:
    explicit DBEdit(QWidget *parent = nullptr);

    // The control's own read-only flag: while set nothing can be typed,
    // whatever the field allows. Without it the control follows the field
    // and its dataset (read-only unless they can be modified).
    void setReadOnly(bool pReadOnly);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void showField();
    void writeField();
    void updateReadOnly();
    FieldLink *m_link;
    bool m_ownMask = false;
    bool m_readOnly = false;
};

class DBButtonEdit : public DBEdit {
    Q_OBJECT
public:
    explicit DBButtonEdit(QWidget *parent = nullptr);
    LookupButton *Button() const { return m_button; }

private:
    LookupButton *m_button;
};

class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget *parent = nullptr) : QLabel(parent) {}
    explicit Label(const QString &caption, QWidget *parent = nullptr) : QLabel(caption, parent) {}
    QString Caption() const { return text(); }
    void setCaption(const QString &caption) { setText(caption); }
};

class DBLabel : public Label {
    Q_OBJECT
    NX_DATA_AWARE
public:
    explicit DBLabel(QWidget *parent = nullptr);

private:
    FieldLink *m_link;
};

class DBMemo : public QPlainTextEdit {
    Q_OBJECT
    NX_DATA_AWARE
public:
    explicit DBMemo(QWidget *parent = nullptr);

protected:
    void focusOutEvent(QFocusEvent *event) override;

private:
    FieldLink *m_link;
    bool m_loading = false;
};

// A combo of fixed entries: Items are shown, Values (when given) stored.
class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(QWidget *parent = nullptr);
    QStringList Items() const;
    void setItems(const QStringList &items);
    const QStringList &Values() const { return m_values; }
    void setValues(const QStringList &values) { m_values = values; }
    // The stored value of the chosen entry (its text without Values).
    QString Value() const;
    void setValue(const QString &value);

private:
    QStringList m_values;
};

class DBComboBox : public ComboBox {
    Q_OBJECT
    NX_DATA_AWARE
public:
    explicit DBComboBox(QWidget *parent = nullptr);

private:
    FieldLink *m_link;
    bool m_loading = false;
};

// Boolean fields use their value; other fields store ValueChecked or
// ValueUnchecked ("S" and "N" by default, as the database's flag columns).
class DBCheckBox : public QCheckBox {
    Q_OBJECT
    NX_DATA_AWARE
public:
    explicit DBCheckBox(QWidget *parent = nullptr);
    QString ValueChecked() const { return m_checked; }
    void setValueChecked(const QString &v) { m_checked = v; }
    QString ValueUnchecked() const { return m_unchecked; }
    void setValueUnchecked(const QString &v) { m_unchecked = v; }

private:
    FieldLink *m_link;
    QString m_checked = QStringLiteral("S");
    QString m_unchecked = QStringLiteral("N");
    bool m_loading = false;
};

// A date edit with its calendar; a null date shows empty.
class DBDateEdit : public QDateEdit {
    Q_OBJECT
    NX_DATA_AWARE
public:
    explicit DBDateEdit(QWidget *parent = nullptr);
    bool isNull() const { return date() == minimumDate(); }

private:
    FieldLink *m_link;
    bool m_loading = false;
};

class DBImage : public QLabel {
    Q_OBJECT
    NX_DATA_AWARE
public:
    explicit DBImage(QWidget *parent = nullptr);

private:
    FieldLink *m_link;
};

} // namespace nx::widgets
