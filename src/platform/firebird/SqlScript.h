#pragma once
// Reading SQL text without a server: named parameters and scripts.
//
// Both scanners skip what is not code: string literals ('it''s' and the
// q'{...}' form), double-quoted identifiers, "--" and "/* */" comments.

#include <QString>
#include <QStringList>
#include <vector>

namespace nx::fb {

// A statement with its ":NAME" parameters turned into positional "?" ones.
//
// Statements that define stored code (CREATE / ALTER / RECREATE / DECLARE)
// take no parameters, so their ":VAR" references stay as they are. In an
// EXECUTE BLOCK only the block's own parameter list is scanned:
//   EXECUTE BLOCK (X INTEGER = :X) RETURNS (Y INTEGER) AS ... :Y ... END
// has the single parameter X; everything from AS on belongs to the block.
struct ParsedSql {
    QString sql;
    // The name of each "?" of `sql`, in order, upper-cased; empty for a "?"
    // that was already positional in the original text. A name used twice
    // appears twice.
    QStringList positions;

    // Distinct names in the order of their first use.
    QStringList names() const;
};

ParsedSql parseParameters(const QString &sql);

// Shortcut for parseParameters(sql).names().
QStringList parameterNames(const QString &sql);

struct ScriptStatement {
    QString sql;  // without its terminator, trimmed
    int line = 0; // 1-based line of the statement's first character in the script
};

// Splits a script into statements at the terminator, ";" at first. A
// "SET TERM <new> <current>" line changes the terminator and is not returned
// itself. Terminators inside literals and comments do not count; statements
// made only of comments are dropped, and a last statement without a
// terminator is kept.
std::vector<ScriptStatement> splitScript(const QString &script);

} // namespace nx::fb
