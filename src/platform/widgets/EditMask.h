#pragma once
// The edit masks of the original platform: "mask;save-literals;blank". Mask
// characters: 0 required digit, 9 optional digit, # optional digit or sign,
// L/l required/optional letter, A/a required/optional letter or digit,
// C/c required/optional any character, > upper case, < lower case, <> no
// case conversion, \ the next character is a literal, ! optional positions
// are filled from the left (kept for comparison, no effect on input);
// anything else is a literal. Save-literals "0" stores the text without the
// literals; the blank character defaults to '_'.

#include <QString>

namespace nx::widgets {

class EditMask {
public:
    EditMask() = default;
    explicit EditMask(const QString &mask);

    bool isEmpty() const { return m_pattern.isEmpty(); }
    const QString &mask() const { return m_mask; }
    bool saveLiterals() const { return m_saveLiterals; }
    QChar blank() const { return m_blank; }

    // The same mask in Qt's input-mask syntax (QLineEdit::setInputMask).
    QString qtInputMask() const;
    // The text to store from the text shown by the edit (literals removed
    // when they are not saved; blanks of optional positions dropped).
    QString textToStore(const QString &shown) const;
    // The text to show for a stored value: a value without its literals is
    // spread over the mask positions.
    QString textToShow(const QString &stored) const;
    // True when every required position holds a character.
    bool isComplete(const QString &shown) const;

private:
    struct Slot {
        bool literal = false;
        QChar ch;           // literal character or mask code
    };
    static bool isMaskCode(QChar c);
    static bool isRequired(QChar code);

    QString m_mask;
    QString m_pattern;
    bool m_saveLiterals = true;
    QChar m_blank = QLatin1Char('_');
    QString m_qt;
    std::vector<Slot> m_slots;
};

} // namespace nx::widgets
