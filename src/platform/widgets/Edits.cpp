#include "platform/widgets/Edits.h"

#include "platform/widgets/IconFont.h"

#include <QAction>
#include <QKeyEvent>

namespace nx::widgets {

Edit::Edit(QWidget *parent) : QLineEdit(parent)
{
    // Connected first, so controls that store the text see it converted.
    connect(this, &QLineEdit::textEdited, this, [this](const QString &typed) {
        if (m_charCase == ecNormal)
            return;
        const QString converted = m_charCase == ecUpperCase ? typed.toUpper() : typed.toLower();
        if (converted == typed)
            return;
        const int pos = cursorPosition();
        QLineEdit::setText(converted);
        setCursorPosition(pos);
    });
}

MaskEdit::MaskEdit(QWidget *parent) : Edit(parent) {}

void MaskEdit::setEditMask(const QString &mask)
{
    if (mask == m_mask.mask())
        return;
    m_mask = nx::widgets::EditMask(mask);
    setInputMask(m_mask.qtInputMask());
}

QString MaskEdit::Text() const
{
    if (m_mask.isEmpty())
        return text();
    QString shown = displayText();
    shown.replace(m_mask.blank(), QLatin1Char(' '));
    return shown;
}

void MaskEdit::showStored(const QString &stored)
{
    QLineEdit::setText(m_mask.isEmpty() ? stored : m_mask.textToShow(stored));
}

QString MaskEdit::storedText() const
{
    return m_mask.isEmpty() ? text() : m_mask.textToStore(displayText());
}

LookupButton::LookupButton(QLineEdit *edit) : QObject(edit), m_edit(edit)
{
    m_action = edit->addAction(IconFont::icon(0xF002, edit->palette().color(QPalette::Text)),
                               QLineEdit::TrailingPosition);
    m_action->setObjectName(QStringLiteral("BtnPesquisa"));
    m_action->setToolTip(QStringLiteral("Pesquisar [F5]"));
    connect(m_action, &QAction::triggered, this, &LookupButton::click);
    edit->installEventFilter(this);
}

void LookupButton::click()
{
    if (OnButtonClick && m_edit->isEnabled())
        OnButtonClick(m_edit);
}

bool LookupButton::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edit && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F5 && OnButtonClick) {
        click();
        return true;
    }
    return false;
}

ButtonEdit::ButtonEdit(QWidget *parent) : MaskEdit(parent), m_button(new LookupButton(this)) {}

} // namespace nx::widgets
