#include "platform/firebird/SqlScript.h"

#include <QRegularExpression>

namespace nx::fb {

namespace {

bool isIdentStart(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
        || c == QLatin1Char('_');
}

bool isIdentChar(QChar c)
{
    return isIdentStart(c) || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('$');
}

QChar closingOf(QChar open)
{
    switch (open.unicode()) {
    case '(': return QLatin1Char(')');
    case '[': return QLatin1Char(']');
    case '{': return QLatin1Char('}');
    case '<': return QLatin1Char('>');
    default: return open;
    }
}

// When a literal, a quoted identifier or a comment starts at `i`, the index
// just past it (the end of the text when it is not closed); otherwise `i`.
qsizetype skipNonCode(const QString &s, qsizetype i)
{
    const qsizetype n = s.size();
    const QChar c = s[i];
    if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
        for (qsizetype j = i + 1; j < n; ++j) {
            if (s[j] == c) {
                if (j + 1 < n && s[j + 1] == c) {
                    ++j; // doubled quote inside the literal
                    continue;
                }
                return j + 1;
            }
        }
        return n;
    }
    if ((c == QLatin1Char('q') || c == QLatin1Char('Q')) && i + 2 < n && s[i + 1] == QLatin1Char('\'')
        && (i == 0 || !isIdentChar(s[i - 1]))) {
        const QChar close = closingOf(s[i + 2]);
        for (qsizetype j = i + 3; j + 1 < n; ++j)
            if (s[j] == close && s[j + 1] == QLatin1Char('\''))
                return j + 2;
        return n;
    }
    if (c == QLatin1Char('-') && i + 1 < n && s[i + 1] == QLatin1Char('-')) {
        const qsizetype eol = s.indexOf(QLatin1Char('\n'), i);
        return eol < 0 ? n : eol + 1;
    }
    if (c == QLatin1Char('/') && i + 1 < n && s[i + 1] == QLatin1Char('*')) {
        const qsizetype end = s.indexOf(QLatin1String("*/"), i + 2);
        return end < 0 ? n : end + 2;
    }
    return i;
}

// The leading words of a statement, upper-cased, skipping comments.
QStringList leadingWords(const QString &s, int count)
{
    QStringList words;
    qsizetype i = 0;
    const qsizetype n = s.size();
    while (i < n && words.size() < count) {
        const qsizetype skipped = skipNonCode(s, i);
        if (skipped != i) {
            i = skipped;
            continue;
        }
        if (s[i].isSpace()) {
            ++i;
            continue;
        }
        if (!isIdentStart(s[i]))
            break;
        const qsizetype start = i;
        while (i < n && isIdentChar(s[i]))
            ++i;
        words << s.mid(start, i - start).toUpper();
    }
    return words;
}

enum class ParamScope { Everywhere, Nowhere, BlockHeader };

ParamScope scopeOf(const QString &sql)
{
    const QStringList words = leadingWords(sql, 2);
    if (words.isEmpty())
        return ParamScope::Everywhere;
    const QString &first = words.first();
    if (first == QLatin1String("CREATE") || first == QLatin1String("ALTER") || first == QLatin1String("RECREATE")
        || first == QLatin1String("DECLARE"))
        return ParamScope::Nowhere;
    if (first == QLatin1String("EXECUTE") && words.size() > 1 && words[1] == QLatin1String("BLOCK"))
        return ParamScope::BlockHeader;
    return ParamScope::Everywhere;
}

} // namespace

QStringList ParsedSql::names() const
{
    QStringList out;
    for (const QString &name : positions)
        if (!name.isEmpty() && !out.contains(name))
            out << name;
    return out;
}

ParsedSql parseParameters(const QString &sql)
{
    ParsedSql parsed;
    const ParamScope scope = scopeOf(sql);
    if (scope == ParamScope::Nowhere) {
        parsed.sql = sql;
        return parsed;
    }
    const qsizetype n = sql.size();
    QString &out = parsed.sql;
    out.reserve(n);
    int depth = 0;
    qsizetype i = 0;
    while (i < n) {
        const qsizetype skipped = skipNonCode(sql, i);
        if (skipped != i) {
            out += QStringView(sql).mid(i, skipped - i);
            i = skipped;
            continue;
        }
        const QChar c = sql[i];
        if (isIdentStart(c)) {
            const qsizetype start = i;
            while (i < n && isIdentChar(sql[i]))
                ++i;
            const QStringView word = QStringView(sql).mid(start, i - start);
            out += word;
            if (scope == ParamScope::BlockHeader && depth == 0
                && word.compare(QLatin1String("AS"), Qt::CaseInsensitive) == 0) {
                out += QStringView(sql).mid(i);
                break;
            }
            continue;
        }
        if (c == QLatin1Char(':') && i + 1 < n && isIdentStart(sql[i + 1])) {
            const qsizetype start = ++i;
            while (i < n && isIdentChar(sql[i]))
                ++i;
            parsed.positions << sql.mid(start, i - start).toUpper();
            out += QLatin1Char('?');
            continue;
        }
        if (c == QLatin1Char('?'))
            parsed.positions << QString();
        else if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')'))
            --depth;
        out += c;
        ++i;
    }
    return parsed;
}

QStringList parameterNames(const QString &sql)
{
    return parseParameters(sql).names();
}

std::vector<ScriptStatement> splitScript(const QString &script)
{
    std::vector<ScriptStatement> statements;
    QString terminator = QStringLiteral(";");
    const qsizetype n = script.size();
    qsizetype i = 0;
    int line = 1;
    auto advance = [&](qsizetype to) {
        for (; i < to; ++i)
            if (script[i] == QLatin1Char('\n'))
                ++line;
    };

    while (i < n) {
        // Find the statement's first character of code.
        qsizetype start = -1;
        while (i < n) {
            const qsizetype skipped = skipNonCode(script, i);
            if (skipped != i) {
                advance(skipped);
                continue;
            }
            if (script[i].isSpace()) {
                advance(i + 1);
                continue;
            }
            start = i;
            break;
        }
        if (start < 0)
            break;
        const int startLine = line;

        // Find its terminator.
        qsizetype end = n;
        while (i < n) {
            const qsizetype skipped = skipNonCode(script, i);
            if (skipped != i) {
                advance(skipped);
                continue;
            }
            if (QStringView(script).mid(i).startsWith(terminator, Qt::CaseInsensitive)) {
                end = i;
                break;
            }
            advance(i + 1);
        }
        const QString text = script.mid(start, end - start).trimmed();
        if (end < n)
            advance(end + terminator.size());

        const QStringList words = leadingWords(text, 2);
        if (words.size() == 2 && words[0] == QLatin1String("SET") && words[1] == QLatin1String("TERM")) {
            // "SET TERM ^" ended by the current terminator.
            static const QRegularExpression setTerm(QStringLiteral("^\\s*SET\\s+TERM\\s+(\\S+)"),
                                                    QRegularExpression::CaseInsensitiveOption);
            const QRegularExpressionMatch m = setTerm.match(text);
            if (m.hasMatch())
                terminator = m.captured(1);
            continue;
        }
        if (!text.isEmpty())
            statements.push_back({text, startLine});
    }
    return statements;
}

} // namespace nx::fb
