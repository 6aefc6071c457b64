#pragma once
// Line edits of the form layer: a plain edit, an edit with an edit mask of
// the original syntax, and an edit with a lookup button (F5 or a click runs
// OnButtonClick).

#include "platform/widgets/EditMask.h"

#include <QLineEdit>

#include <functional>

class QAction;

namespace nx::widgets {

enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };

class Edit : public QLineEdit {
    Q_OBJECT
public:
    explicit Edit(QWidget *parent = nullptr);
    // Typed text is converted as it is typed.
    TEditCharCase CharCase() const { return m_charCase; }
    void setCharCase(TEditCharCase charCase) { m_charCase = charCase; }
    // The text as the original's edits give it: with an edit mask, the
    // literals and a blank for every empty position ("  /  /    ").
    virtual QString Text() const { return text(); }
    void setText(const QString &text) { QLineEdit::setText(text); }

private:
    TEditCharCase m_charCase = ecNormal;
};

class MaskEdit : public Edit {
    Q_OBJECT
public:
    explicit MaskEdit(QWidget *parent = nullptr);
    const QString &EditMaskText() const { return m_mask.mask(); }
    const nx::widgets::EditMask &editMask() const { return m_mask; }
    void setEditMask(const QString &mask);
    QString Text() const override;
    // Shows a value stored by this mask (literals spread back in when the
    // mask does not save them).
    void showStored(const QString &stored);
    // The value to store for the text shown.
    QString storedText() const;

private:
    nx::widgets::EditMask m_mask;
};

// Adds the search button of a lookup edit and its F5 key to a line edit.
class LookupButton : public QObject {
    Q_OBJECT
public:
    explicit LookupButton(QLineEdit *edit);
    QAction *action() const { return m_action; }
    std::function<void(QObject *sender)> OnButtonClick;
    void click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *m_edit;
    QAction *m_action;
};

class ButtonEdit : public MaskEdit {
    Q_OBJECT
public:
    explicit ButtonEdit(QWidget *parent = nullptr);
    LookupButton *Button() const { return m_button; }

private:
    LookupButton *m_button;
};

} // namespace nx::widgets
