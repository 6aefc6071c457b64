#include "platform/firebird/SqlScript.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using nx::fb::parseParameters;
using nx::fb::splitScript;

namespace {

struct ParamCase {
    const char *name;
    QString sql;
    QString positional;
    QStringList positions;
};

} // namespace

TEST(SqlParameters, NamedParametersBecomePositional)
{
    const ParamCase cases[] = {
        {"plain", "select * from T where A = :A and B = :b", "select * from T where A = ? and B = ?", {"A", "B"}},
        {"repeated name", "update T set X = :V where Y = :V or Z = :w", "update T set X = ? where Y = ? or Z = ?",
         {"V", "V", "W"}},
        {"underscore, digits, dollar", "select :P_1, :x$2 from RDB$DATABASE", "select ?, ? from RDB$DATABASE",
         {"P_1", "X$2"}},
        {"string literal", "select 'a :X it''s :Y' from T where A = :A", "select 'a :X it''s :Y' from T where A = ?",
         {"A"}},
        {"alternative literal", "select q'{it's :X}' from T where A = :A", "select q'{it's :X}' from T where A = ?",
         {"A"}},
        {"line comment", "select A -- :X here\nfrom T where B = :B", "select A -- :X here\nfrom T where B = ?", {"B"}},
        {"block comment", "select /* :X\n :Y */ A from T where B = :B", "select /* :X\n :Y */ A from T where B = ?",
         {"B"}},
        {"quoted identifier", "select \"a:X\" from T where B = :B", "select \"a:X\" from T where B = ?", {"B"}},
        {"positional kept", "insert into T values (?, :N, ?)", "insert into T values (?, ?, ?)", {"", "N", ""}},
        {"no space before name", "select * from T where A=:A", "select * from T where A=?", {"A"}},
        {"unclosed literal", "select 'abc :X", "select 'abc :X", {}},
        {"execute block",
         "EXECUTE BLOCK (X INTEGER = :X, Y VARCHAR(10) = :Name) RETURNS (R INTEGER) AS\n"
         "DECLARE V INTEGER;\nBEGIN\n  V = :X + 1;\n  R = :V;\n  SUSPEND;\nEND",
         "EXECUTE BLOCK (X INTEGER = ?, Y VARCHAR(10) = ?) RETURNS (R INTEGER) AS\n"
         "DECLARE V INTEGER;\nBEGIN\n  V = :X + 1;\n  R = :V;\n  SUSPEND;\nEND",
         {"X", "NAME"}},
        {"execute block after a comment, lower case",
         "/* :C */ execute block returns (r int) as begin select max(x) from t into :r; suspend; end",
         "/* :C */ execute block returns (r int) as begin select max(x) from t into :r; suspend; end", {}},
        {"stored procedure body", "CREATE OR ALTER PROCEDURE P (A INT) AS BEGIN INSERT INTO T VALUES (:A); END",
         "CREATE OR ALTER PROCEDURE P (A INT) AS BEGIN INSERT INTO T VALUES (:A); END", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto parsed = parseParameters(c.sql);
        EXPECT_EQ(parsed.sql, c.positional);
        EXPECT_EQ(parsed.positions, c.positions);
    }
}

TEST(SqlParameters, NamesAreDistinctInOrderOfFirstUse)
{
    EXPECT_EQ(nx::fb::parameterNames("select :B, :a, :b, ?, :C from T"), (QStringList{"B", "A", "C"}));
}

TEST(SqlScript, SplitsAtTerminatorsHonouringSetTermLiteralsAndComments)
{
    const QString script =
        "-- header comment; not a statement\n"
        "CREATE TABLE T (A VARCHAR(10) DEFAULT ';');\n"
        "/* block; comment */\n"
        "INSERT INTO T VALUES ('x;y'); INSERT INTO \"T;\" VALUES (1);\n"
        "SET TERM ^ ;\n"
        "CREATE PROCEDURE P AS\n"
        "BEGIN\n"
        "  INSERT INTO T VALUES ('a');\n"
        "END^\n"
        "SET TERM ; ^\n"
        "COMMIT;\n"
        "  ;  \n"
        "select 1 from rdb$database";
    const auto statements = splitScript(script);
    struct Expected {
        QString sql;
        int line;
    };
    const Expected expected[] = {
        {"CREATE TABLE T (A VARCHAR(10) DEFAULT ';')", 2},
        {"INSERT INTO T VALUES ('x;y')", 4},
        {"INSERT INTO \"T;\" VALUES (1)", 4},
        {"CREATE PROCEDURE P AS\nBEGIN\n  INSERT INTO T VALUES ('a');\nEND", 6},
        {"COMMIT", 11},
        {"select 1 from rdb$database", 13},
    };
    ASSERT_EQ(statements.size(), std::size(expected));
    for (std::size_t i = 0; i < statements.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(statements[i].sql, expected[i].sql);
        EXPECT_EQ(statements[i].line, expected[i].line);
    }
}

TEST(SqlScript, TerminatorWrittenAgainstTheNewOneAndCommentOnlyScripts)
{
    const auto statements = splitScript("set term !! ;\nexecute block as begin end!!\nset term ;!!\nselect 1 from x;");
    ASSERT_EQ(statements.size(), 2u);
    EXPECT_EQ(statements[0].sql, "execute block as begin end");
    EXPECT_EQ(statements[1].sql, "select 1 from x");

    EXPECT_TRUE(splitScript("-- only a comment\n/* and another; */\n").empty());
    EXPECT_TRUE(splitScript("").empty());
}
