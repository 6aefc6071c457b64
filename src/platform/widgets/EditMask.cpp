#include "platform/widgets/EditMask.h"

namespace nx::widgets {

namespace {

// Qt input-mask codes for the original codes. Digits swap meaning: the
// original's 0 is required and 9 optional, Qt's the other way round.
QString qtCode(QChar code)
{
    switch (code.unicode()) {
    case '0': return QStringLiteral("9");
    case '9': return QStringLiteral("0");
    case '#': return QStringLiteral("#");
    case 'L': return QStringLiteral("A");
    case 'l': return QStringLiteral("a");
    case 'A': return QStringLiteral("N");
    case 'a': return QStringLiteral("n");
    case 'C': return QStringLiteral("X");
    case 'c': return QStringLiteral("x");
    default: return {};
    }
}

bool needsEscape(QChar c)
{
    static const QString special = QStringLiteral("AaNnXx90DdHhBb#><![]{}\\");
    return special.contains(c);
}

} // namespace

bool EditMask::isMaskCode(QChar c)
{
    return QStringLiteral("09#LlAaCc").contains(c);
}

bool EditMask::isRequired(QChar code)
{
    return code == QLatin1Char('0') || code == QLatin1Char('L') || code == QLatin1Char('A')
        || code == QLatin1Char('C');
}

EditMask::EditMask(const QString &mask) : m_mask(mask)
{
    // The two trailing fields are split from the right, so ';' may appear
    // escaped inside the pattern.
    QString rest = mask;
    int last = rest.lastIndexOf(QLatin1Char(';'));
    if (last >= 0 && last == rest.size() - 2 && last > 0 && rest[last - 1] != QLatin1Char('\\')) {
        m_blank = rest[last + 1];
        rest.truncate(last);
        last = rest.lastIndexOf(QLatin1Char(';'));
        if (last >= 0 && last == rest.size() - 2) {
            m_saveLiterals = rest[last + 1] != QLatin1Char('0');
            rest.truncate(last);
        }
    } else if (last >= 0 && last == rest.size() - 2) {
        m_saveLiterals = rest[last + 1] != QLatin1Char('0');
        rest.truncate(last);
    }
    m_pattern = rest;

    QString caseMode;
    for (int i = 0; i < m_pattern.size(); ++i) {
        const QChar c = m_pattern[i];
        if (c == QLatin1Char('!'))
            continue;
        if (c == QLatin1Char('<') && i + 1 < m_pattern.size() && m_pattern[i + 1] == QLatin1Char('>')) {
            m_qt += QLatin1Char('!');
            ++i;
            continue;
        }
        if (c == QLatin1Char('>') || c == QLatin1Char('<')) {
            m_qt += c;
            continue;
        }
        if (c == QLatin1Char('\\') && i + 1 < m_pattern.size()) {
            const QChar lit = m_pattern[++i];
            m_slots.push_back({true, lit});
            m_qt += needsEscape(lit) ? QStringLiteral("\\") + lit : QString(lit);
            continue;
        }
        if (isMaskCode(c)) {
            m_slots.push_back({false, c});
            m_qt += qtCode(c);
            continue;
        }
        // ':' and '/' stand for the locale's separators; pt-BR uses them as is.
        const QChar lit = c == QLatin1Char('_') ? QLatin1Char(' ') : c;
        m_slots.push_back({true, lit});
        m_qt += needsEscape(lit) ? QStringLiteral("\\") + lit : QString(lit);
    }
}

QString EditMask::qtInputMask() const
{
    if (m_qt.isEmpty())
        return {};
    return m_qt + QLatin1Char(';') + m_blank;
}

QString EditMask::textToStore(const QString &shown) const
{
    if (m_slots.empty())
        return shown;
    QString out;
    bool any = false;
    for (size_t i = 0; i < m_slots.size(); ++i) {
        const QChar c = int(i) < shown.size() ? shown[int(i)] : m_blank;
        if (!m_slots[i].literal && c != m_blank && c != QLatin1Char(' '))
            any = true;
        if (m_slots[i].literal) {
            if (m_saveLiterals)
                out += m_slots[i].ch;
        } else {
            out += c == m_blank ? QLatin1Char(' ') : c;
        }
    }
    // Nothing typed is no value at all, not a text of literals.
    if (!any)
        return {};
    return m_saveLiterals ? out : out.trimmed();
}

QString EditMask::textToShow(const QString &stored) const
{
    if (m_slots.empty() || m_saveLiterals)
        return stored;
    QString out;
    int src = 0;
    for (const Slot &slot : m_slots) {
        if (slot.literal)
            out += slot.ch;
        else
            out += src < stored.size() ? stored[src++] : QLatin1Char(' ');
    }
    return out;
}

bool EditMask::isComplete(const QString &shown) const
{
    for (size_t i = 0; i < m_slots.size(); ++i) {
        if (m_slots[i].literal || !isRequired(m_slots[i].ch))
            continue;
        if (int(i) >= shown.size() || shown[int(i)] == m_blank || shown[int(i)] == QLatin1Char(' '))
            return false;
    }
    return true;
}

} // namespace nx::widgets
