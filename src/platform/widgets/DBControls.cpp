#include "platform/widgets/DBControls.h"

#include "platform/widgets/Control.h"

#include <QFocusEvent>
#include <QPixmap>

namespace nx::widgets {



// ---- DBEdit

DBEdit::DBEdit(QWidget *parent) : MaskEdit(parent), m_link(new FieldLink(this))
{
    m_link->OnDataChange = [this] { showField(); };
    m_link->OnUpdateData = [this] { writeField(); };
    m_link->OnActiveChange = [this] { updateReadOnly(); };
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (m_link->edit())
            m_link->setModified();
        else
            showField();
    });
    updateReadOnly();
}

void DBEdit::showField()
{
    updateReadOnly();
    nx::db::Field *f = m_link->field();
    if (!f || !m_link->active()) {
        showStored(QString());
        return;
    }
    if (!m_ownMask)
        setEditMask(f->EditMask());
    if (f->DataType() == nx::db::ftString)
        setMaxLength(f->Size() > 0 ? f->Size() : 32767);
    const bool editingText = hasFocus() || !editMask().isEmpty();
    showStored(editingText ? f->Text() : f->DisplayText());
}

void DBEdit::writeField()
{
    if (nx::db::Field *f = m_link->field())
        f->setText(storedText());
}

void DBEdit::setReadOnly(bool pReadOnly)
{
    m_readOnly = pReadOnly;
    updateReadOnly();
}

void DBEdit::updateReadOnly()
{
    MaskEdit::setReadOnly(m_readOnly || !m_link->canModify());
}

void DBEdit::focusInEvent(QFocusEvent *event)
{
    MaskEdit::focusInEvent(event);
    updateReadOnly();
    if (!m_link->modified() && m_link->field())
        showField();
}

void DBEdit::focusOutEvent(QFocusEvent *event)
{
    MaskEdit::focusOutEvent(event);
    if (m_link->modified())
        m_link->tryUpdateRecord();
    else if (m_link->field())
        showField();
}

DBButtonEdit::DBButtonEdit(QWidget *parent) : DBEdit(parent), m_button(new LookupButton(this)) {}

// ---- DBLabel

DBLabel::DBLabel(QWidget *parent) : Label(parent), m_link(new FieldLink(this))
{
    m_link->OnDataChange = [this] {
        nx::db::Field *f = m_link->field();
        setText(f && m_link->active() ? f->DisplayText() : QString());
    };
}

// ---- DBMemo

DBMemo::DBMemo(QWidget *parent) : QPlainTextEdit(parent), m_link(new FieldLink(this))
{
    m_link->OnDataChange = [this] {
        nx::db::Field *f = m_link->field();
        m_loading = true;
        setPlainText(f && m_link->active() ? f->AsString() : QString());
        m_loading = false;
    };
    m_link->OnUpdateData = [this] {
        if (nx::db::Field *f = m_link->field())
            f->setAsString(toPlainText());
    };
    m_link->OnActiveChange = [this] { setReadOnly(!m_link->canModify()); };
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (m_loading)
            return;
        if (m_link->edit()) {
            m_link->setModified();
        } else {
            m_link->reset();
        }
    });
    setReadOnly(true);
}

void DBMemo::focusOutEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusOutEvent(event);
    if (m_link->modified())
        m_link->tryUpdateRecord();
}

// ---- ComboBox

ComboBox::ComboBox(QWidget *parent) : QComboBox(parent) {}

QStringList ComboBox::Items() const
{
    QStringList items;
    for (int i = 0; i < count(); ++i)
        items << itemText(i);
    return items;
}

void ComboBox::setItems(const QStringList &items)
{
    const QSignalBlocker block(this);
    clear();
    addItems(items);
    setCurrentIndex(-1);
}

QString ComboBox::Value() const
{
    const int i = currentIndex();
    if (i < 0)
        return QString();
    return i < m_values.size() ? m_values[i] : itemText(i);
}

void ComboBox::setValue(const QString &value)
{
    int index = m_values.isEmpty() ? findText(value) : int(m_values.indexOf(value));
    if (index >= count())
        index = -1;
    setCurrentIndex(index);
}

// ---- DBComboBox

DBComboBox::DBComboBox(QWidget *parent) : ComboBox(parent), m_link(new FieldLink(this))
{
    m_link->OnDataChange = [this] {
        nx::db::Field *f = m_link->field();
        m_loading = true;
        // The field's text, as it is written back: a coded column shows the
        // caption its text handler gives.
        setValue(f && m_link->active() && !f->IsNull() ? f->Text() : QString());
        if (!f || f->IsNull())
            setCurrentIndex(-1);
        m_loading = false;
    };
    m_link->OnUpdateData = [this] {
        if (nx::db::Field *f = m_link->field()) {
            const QString v = Value();
            if (v.isEmpty())
                f->Clear();
            else
                f->setText(v);
        }
    };
    m_link->OnActiveChange = [this] { setEnabled(m_link->active()); };
    connect(this, &QComboBox::activated, this, [this] {
        if (m_loading)
            return;
        if (m_link->edit()) {
            m_link->setModified();
            m_link->tryUpdateRecord();
        } else {
            m_link->reset();
        }
    });
}

// ---- DBCheckBox

DBCheckBox::DBCheckBox(QWidget *parent) : QCheckBox(parent), m_link(new FieldLink(this))
{
    m_link->OnDataChange = [this] {
        nx::db::Field *f = m_link->field();
        m_loading = true;
        bool on = false;
        if (f && m_link->active() && !f->IsNull())
            on = f->DataType() == nx::db::ftBoolean ? f->AsBoolean()
                                                    : f->AsString().compare(m_checked, Qt::CaseInsensitive) == 0;
        setChecked(on);
        m_loading = false;
    };
    m_link->OnUpdateData = [this] {
        nx::db::Field *f = m_link->field();
        if (!f)
            return;
        if (f->DataType() == nx::db::ftBoolean)
            f->setAsBoolean(isChecked());
        else
            f->setAsString(isChecked() ? m_checked : m_unchecked);
    };
    connect(this, &QCheckBox::clicked, this, [this] {
        if (m_loading)
            return;
        if (m_link->edit()) {
            m_link->setModified();
            m_link->tryUpdateRecord();
        } else {
            m_link->reset();
        }
    });
}

// ---- DBDateEdit

DBDateEdit::DBDateEdit(QWidget *parent) : QDateEdit(parent), m_link(new FieldLink(this))
{
    setCalendarPopup(true);
    setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    setMinimumDate(QDate(1752, 9, 14));
    setSpecialValueText(QStringLiteral(" "));
    m_link->OnDataChange = [this] {
        nx::db::Field *f = m_link->field();
        m_loading = true;
        setDate(f && m_link->active() && !f->IsNull() ? f->AsDate() : minimumDate());
        m_loading = false;
    };
    m_link->OnUpdateData = [this] {
        if (nx::db::Field *f = m_link->field()) {
            if (isNull())
                f->Clear();
            else
                f->setAsDate(date());
        }
    };
    m_link->OnActiveChange = [this] { setReadOnly(!m_link->canModify()); };
    connect(this, &QDateEdit::dateChanged, this, [this] {
        if (m_loading)
            return;
        if (m_link->edit()) {
            m_link->setModified();
            m_link->tryUpdateRecord();
        } else {
            m_link->reset();
        }
    });
}

// ---- DBImage

DBImage::DBImage(QWidget *parent) : QLabel(parent), m_link(new FieldLink(this))
{
    setAlignment(Qt::AlignCenter);
    m_link->OnDataChange = [this] {
        nx::db::Field *f = m_link->field();
        QPixmap pixmap;
        if (f && m_link->active() && !f->IsNull())
            pixmap.loadFromData(f->AsBytes());
        setPixmap(pixmap);
    };
}

} // namespace nx::widgets
