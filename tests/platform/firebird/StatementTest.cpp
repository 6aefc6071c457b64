#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/rtl/Win1252.h"
#include "support/QtPrinters.h"
#include "support/TempDatabase.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <ibase.h>
#include <limits>

using namespace nx::fb;
using nx::test::TempDatabase;

namespace {

class StatementTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        exec("create table ITEM (ID integer not null primary key, NAME varchar(20), PRICE numeric(15,2))");
        exec("create table V (ID integer not null primary key, SI smallint, I integer, BI bigint, "
             "N184 numeric(18,4), N152 numeric(15,2), N42 numeric(4,2), F float, D double precision, "
             "DT date, TM time, TS timestamp, B boolean, CH char(5), VC varchar(10), "
             "TB blob sub_type text, BB blob sub_type binary, U varchar(10) character set UTF8, "
             "OC char(4) character set octets)");
        exec("create procedure DOUBLE_IT (A integer) returns (B integer) as begin B = A * 2; end");
        exec("create generator G_ITEM");
        tx = std::make_unique<Transaction>(db.attachment());
        tx->start();
    }

    void exec(const QString &sql)
    {
        Transaction t(db.attachment());
        t.start();
        Statement(t, sql).execute(t);
        t.commit();
    }

    int countOf(const QString &table)
    {
        Statement st(*tx, "select count(*) from " + table);
        st.openCursor(*tx);
        st.fetch();
        return st.value(0).toInt();
    }

    TempDatabase db;
    std::unique_ptr<Transaction> tx;
};

QByteArray randomBytes(qsizetype size)
{
    QByteArray out(size, Qt::Uninitialized);
    QRandomGenerator gen(42);
    for (qsizetype i = 0; i < size; ++i)
        out[i] = char(gen.bounded(256));
    return out;
}

QString longText(qsizetype size)
{
    const QString unit = QStringLiteral("Ação, pão e café por R$ 1,99 € — linha\n");
    QString s;
    while (s.size() < size)
        s += unit;
    s.truncate(size);
    return s;
}

} // namespace

TEST_F(StatementTest, NamedParametersRepeatedAndInsideLiterals)
{
    Statement insert(*tx, "insert into ITEM (ID, NAME) values (:ID, :NAME)");
    for (int id = 1; id <= 3; ++id) {
        insert.setParam("id", id);
        insert.setParam("NAME", QStringLiteral("n%1").arg(id));
        insert.execute(*tx);
    }

    Statement repeated(*tx, "select count(*) from ITEM where ID = :X or ID = :X + 1 -- :NOT_A_PARAM\n");
    EXPECT_EQ(repeated.paramCount(), 2);
    EXPECT_EQ(repeated.paramNames(), QStringList{"X"});
    repeated.setParam("X", 2);
    repeated.openCursor(*tx);
    ASSERT_TRUE(repeated.fetch());
    EXPECT_EQ(repeated.value(0).toInt(), 2);

    Statement literals(*tx, "select 'it''s :X' as L, /* :Y */ \"ID\" from ITEM where NAME = :NAME");
    EXPECT_EQ(literals.paramNames(), QStringList{"NAME"});
    literals.setParam("NAME", "n3");
    literals.openCursor(*tx);
    ASSERT_TRUE(literals.fetch());
    EXPECT_EQ(literals.value("L").toString(), "it's :X");
    EXPECT_EQ(literals.value("ID").toInt(), 3);
    EXPECT_FALSE(literals.fetch());

    Statement positional(*tx, "select count(*) from ITEM where ID between ? and :TOP");
    positional.setParam(0, 2);
    positional.setParam("TOP", 3);
    positional.openCursor(*tx);
    ASSERT_TRUE(positional.fetch());
    EXPECT_EQ(positional.value(0).toInt(), 2);
}

TEST_F(StatementTest, ExecuteBlockWithReturnsAndInnerVariables)
{
    Statement block(*tx,
                    "execute block (N integer = :N, PREFIX varchar(10) = :PREFIX)\n"
                    "returns (I integer, LABEL varchar(20)) as\n"
                    "declare K integer = 0;\n"
                    "begin\n"
                    "  while (K < :N) do begin\n"
                    "    K = K + 1; I = :K; LABEL = :PREFIX || '-' || :K;\n"
                    "    suspend;\n"
                    "  end\n"
                    "end");
    EXPECT_EQ(block.type(), StatementType::Select);
    EXPECT_TRUE(block.returnsRows());
    EXPECT_EQ(block.paramNames(), (QStringList{"N", "PREFIX"}));
    ASSERT_EQ(block.columnCount(), 2);
    EXPECT_EQ(block.column(1).name, "LABEL");
    block.setParam("N", 3);
    block.setParam("PREFIX", "row");
    block.openCursor(*tx);
    QStringList labels;
    while (block.fetch())
        labels << block.value("LABEL").toString();
    EXPECT_EQ(labels, (QStringList{"row-1", "row-2", "row-3"}));
}

TEST_F(StatementTest, UnknownParameterNameNamesTheStatement)
{
    Statement st(*tx, "select * from ITEM where ID = :ID");
    try {
        st.setParam("CODIGO", 1);
        FAIL() << "unknown parameter accepted";
    } catch (const DatabaseError &e) {
        EXPECT_TRUE(e.message().startsWith("Parâmetro não encontrado: CODIGO")) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains("select * from ITEM where ID = :ID")) << e.message().toStdString();
    }
    EXPECT_TRUE(st.hasParam("id"));
    EXPECT_FALSE(st.hasParam("CODIGO"));
    EXPECT_THROW(st.setParam(1, 1), DatabaseError);
    st.setParam("ID", 1);
    st.openCursor(*tx);
    EXPECT_FALSE(st.fetch());
    EXPECT_THROW(st.value("NOPE"), DatabaseError);
}

TEST_F(StatementTest, EveryValueTypeRoundTrips)
{
    using L = std::numeric_limits<qint64>;
    struct Row {
        const char *name;
        std::vector<Value> values; // SI .. OC, in column order
    };
    const QByteArray megabyte = randomBytes(1 << 20);
    const QString bigText = longText(1 << 20);
    const std::vector<Row> rows = {
        {"nulls", std::vector<Value>(18)},
        {"maxima",
         {qint16(32767), std::numeric_limits<int>::max(), qint64(L::max()), Decimal{L::max(), 4},
          Decimal{999999999999999LL, 2}, Decimal{32767, 2}, 3.5f, 1.7976931348623157e308, QDate(9999, 12, 31),
          QTime(23, 59, 59, 999), QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999)), true,
          QStringLiteral("çãõé€"), QStringLiteral("Açúcar €1!"), bigText, megabyte, QStringLiteral("ção € Œ"),
          QByteArray("\x00\x01\xFF\x80", 4)}},
        {"minima and negatives",
         {qint16(-32768), std::numeric_limits<int>::min(), qint64(L::min()), Decimal{L::min(), 4},
          Decimal{-999999999999999LL, 2}, Decimal{-32768, 2}, -0.25f, -1.25e-300, QDate(1, 1, 1), QTime(0, 0),
          QDateTime(QDate(1, 1, 1), QTime(0, 0)), false, QStringLiteral("ab"), QString(""),
          QStringLiteral("Ünïcödé"), QByteArray(1, '\0'), QString(""), QByteArray("a\0b", 3)}},
        {"before 1900 and fractions",
         {qint16(-1), -123456, qint64(-1234567890123LL), Decimal{-12345, 4}, Decimal{-1, 2}, Decimal{-5, 2},
          1e-10f, 0.1, QDate(1850, 2, 28), QTime(12, 34, 56, 789), QDateTime(QDate(1899, 12, 31), QTime(23, 59, 59, 1)),
          true, QStringLiteral("Ÿ"), QStringLiteral("“aspas”"), QStringLiteral("x"), megabyte.left(70000),
          QStringLiteral("ñ"), QByteArray("abcd")}},
    };

    Statement insert(*tx, "insert into V values (:ID, :SI, :I, :BI, :N184, :N152, :N42, :F, :D, :DT, :TM, :TS, :B, "
                          ":CH, :VC, :TB, :BB, :U, :OC)");
    ASSERT_EQ(insert.paramCount(), 19);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        insert.setParam(0, int(r));
        for (std::size_t c = 0; c < rows[r].values.size(); ++c)
            insert.setParam(int(c + 1), rows[r].values[c]);
        EXPECT_EQ(insert.execute(*tx), 1u);
    }
    tx->commitRetaining();

    Statement select(*tx, "select * from V order by ID");
    select.openCursor(*tx);
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(select.fetch());
        for (std::size_t c = 0; c < row.values.size(); ++c) {
            const Value expected = row.values[c];
            const Value got = select.value(int(c + 1));
            const QString column = select.column(int(c + 1)).name;
            SCOPED_TRACE(column.toStdString());
            if (expected.isNull()) {
                EXPECT_TRUE(got.isNull());
                EXPECT_TRUE(select.isNull(int(c + 1)));
                continue;
            }
            EXPECT_FALSE(select.isNull(int(c + 1)));
            if (column == "CH") // CHAR comes back padded to its length
                EXPECT_EQ(got.toString(), expected.toString().leftJustified(5, ' '));
            else if (column == "OC") // and CHAR of octets with zero bytes
                EXPECT_EQ(got.toBytes(), expected.toBytes().leftJustified(4, '\0'));
            else if (column == "TB" || column == "BB") {
                EXPECT_EQ(got.type(), expected.type());
                EXPECT_TRUE(got == expected) << "blob differs, sizes " << got.toBytes().size() << " and "
                                             << expected.toBytes().size();
            } else {
                EXPECT_EQ(got.type(), expected.type()) << Value::typeName(got.type()).toStdString();
                EXPECT_EQ(got.toString(), expected.toString());
            }
        }
    }
    EXPECT_FALSE(select.fetch());
    EXPECT_FALSE(select.isCursorOpen());
}

TEST_F(StatementTest, ValuesOfAnotherTypeAreConverted)
{
    struct Case {
        const char *column;
        Value given;
        QString stored; // as text, read back
    };
    const Case cases[] = {
        {"I", QStringLiteral(" 12 "), "12"},
        {"I", Decimal{125, 1}, "13"},         // rounded half away from zero
        {"I", -2.5, "-3"},
        {"N152", 7, "7.00"},
        {"N152", 1.005, "1.01"},              // the decimal the caller wrote, not its binary neighbour
        {"N152", QStringLiteral("1234,5"), "1234.50"},
        {"N152", Decimal{-12345, 4}, "-1.23"},
        {"N184", QStringLiteral("-0.00005"), "-0.0001"},
        {"D", QStringLiteral("2,5"), "2.5"},
        {"DT", QStringLiteral("2024-01-31"), "2024-01-31"},
        {"DT", QStringLiteral("31/01/1899"), "1899-01-31"},
        {"DT", QDateTime(QDate(2024, 2, 29), QTime(10, 0)), "2024-02-29"},
        {"TS", QDate(2024, 2, 29), "2024-02-29 00:00:00.000"},
        {"TS", QStringLiteral("2024-02-29 13:14:15.167"), "2024-02-29 13:14:15.167"},
        {"TM", QStringLiteral("08:30"), "08:30:00.000"},
        {"VC", 42, "42"},
        {"VC", Decimal{-150, 2}, "-1.50"},
        {"B", QStringLiteral("true"), "TRUE"},
        {"TB", 12, "12"},
    };
    int id = 100;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.column) + " <- " + c.given.toString().toStdString());
        Statement insert(*tx, QStringLiteral("insert into V (ID, %1) values (:ID, :VALUE)").arg(c.column));
        insert.setParam("ID", ++id);
        insert.setParam("VALUE", c.given);
        insert.execute(*tx);
        Statement select(*tx, QStringLiteral("select %1 from V where ID = :ID").arg(c.column));
        select.setParam("ID", id);
        select.openCursor(*tx);
        ASSERT_TRUE(select.fetch());
        EXPECT_EQ(select.value(0).toString(), c.stored);
    }
}

TEST_F(StatementTest, ValuesThatDoNotFitRaiseAndLoseNothing)
{
    struct Case {
        const char *column;
        Value given;
        const char *messagePart;
    };
    const Case cases[] = {
        {"SI", 32768, "fora do intervalo"},
        {"I", qint64(1) << 31, "fora do intervalo"},
        {"N42", 400, "fora do intervalo"},                     // NUMERIC(4,2) is stored in 16 bits
        {"N184", Decimal{std::numeric_limits<qint64>::max(), 0}, "NUMERIC com 4 decimais"},
        {"N152", 1e30, "NUMERIC com 2 decimais"},
        {"VC", QStringLiteral("onze chars!"), "11 caracteres e não cabe em VARCHAR(10)"},
        {"CH", QStringLiteral("123456"), "6 caracteres e não cabe em CHAR(5)"},
        {"U", QStringLiteral("çãçãçãçãçãç"), "11 caracteres e não cabe em VARCHAR(10)"},
        {"I", QStringLiteral("doze"), "Não é possível converter"},
        {"DT", QStringLiteral("31/02/2024"), "Não é possível converter"},
        {"B", QStringLiteral("talvez"), "Não é possível converter"},
        {"OC", QByteArray("12345"), "não cabe em CHAR(4)"},
    };
    Statement insert(*tx, "insert into V (ID, SI, I, N42, N184, N152, VC, CH, U, DT, B, OC) "
                          "values (:ID, :SI, :I, :N42, :N184, :N152, :VC, :CH, :U, :DT, :B, :OC)");
    insert.setParam("ID", 1);
    insert.setParam("VC", "kept");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.column);
        try {
            insert.setParam(QString::fromLatin1(c.column), c.given);
            FAIL() << "value accepted";
        } catch (const DatabaseError &e) {
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("Parâmetro %1:").arg(c.column))) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.messagePart))) << e.message().toStdString();
        }
    }
    // A refused value leaves its parameter null; the others are intact.
    insert.setParam("VC", "ok");
    insert.execute(*tx);
    Statement select(*tx, "select VC, SI, N184 from V where ID = 1");
    select.openCursor(*tx);
    ASSERT_TRUE(select.fetch());
    EXPECT_EQ(select.value(0).toString(), "ok");
    EXPECT_TRUE(select.value(1).isNull());
    EXPECT_TRUE(select.value(2).isNull());
}

TEST_F(StatementTest, CharactersOutsideTheCodePageAreRefusedNamingTheParameter)
{
    Statement insert(*tx, "insert into V (ID, VC, TB) values (:ID, :VC, :TB)");
    insert.setParam("ID", 1);
    try {
        insert.setParam("VC", QStringLiteral("ok 😀"));
        FAIL() << "emoji accepted in a WIN1252 column";
    } catch (const nx::rtl::EncodingError &e) {
        EXPECT_TRUE(e.message().startsWith("Parâmetro VC:")) << e.message().toStdString();
        EXPECT_EQ(e.codePoint(), U'😀');
    }
    insert.setParam("VC", "ok");
    insert.setParam("TB", QStringLiteral("texto longo ✓"));
    try {
        insert.execute(*tx); // BLOBs are written at execution
        FAIL() << "check mark accepted in a WIN1252 text blob";
    } catch (const nx::rtl::EncodingError &e) {
        EXPECT_TRUE(e.message().startsWith("Parâmetro TB:")) << e.message().toStdString();
    }
    EXPECT_EQ(countOf("V"), 0);
    EXPECT_THROW(Statement(*tx, "select 'ψ' from RDB$DATABASE"), nx::rtl::EncodingError);
}

TEST_F(StatementTest, ServerSideTruncationIsAStringTruncation)
{
    Statement st(*tx, "insert into V (ID, VC) values (1, :A || :B)");
    st.setParam("A", "123456");
    st.setParam("B", "7890X");
    try {
        st.execute(*tx);
        FAIL() << "11 characters stored in VARCHAR(10)";
    } catch (const DatabaseError &e) {
        EXPECT_TRUE(e.hasCode(isc_string_truncation)) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains("truncation")) << e.message().toStdString();
    }
    EXPECT_EQ(countOf("V"), 0);
}

TEST_F(StatementTest, PrepareOnceExecuteMany)
{
    Statement insert(*tx, "insert into ITEM (ID, NAME, PRICE) values (:ID, :NAME, :PRICE)");
    const auto *handle = insert.handle();
    for (int id = 1; id <= 500; ++id) {
        insert.setParam("ID", id);
        insert.setParam("NAME", QStringLiteral("item %1").arg(id));
        if (id % 2)
            insert.setParam("PRICE", Decimal{id * 101, 2});
        else
            insert.setParamNull("PRICE");
        ASSERT_EQ(insert.execute(*tx), 1u);
    }
    EXPECT_EQ(insert.handle(), handle);

    Statement select(*tx, "select sum(PRICE), count(PRICE), max(NAME) from ITEM where ID <= :TOP");
    for (int top : {10, 500}) {
        select.setParam("TOP", top);
        select.openCursor(*tx);
        ASSERT_TRUE(select.fetch());
        qint64 expected = 0;
        for (int id = 1; id <= top; id += 2)
            expected += id * 101;
        EXPECT_EQ(select.value(0).toDecimal(2).value, expected);
        EXPECT_EQ(select.value(1).toInt(), (top + 1) / 2);
    }
    Statement update(*tx, "update ITEM set PRICE = coalesce(PRICE, 0) + 1 where ID > :FROM_ID");
    update.setParam("FROM_ID", 450);
    EXPECT_EQ(update.execute(*tx), 50u);
    Statement remove(*tx, "delete from ITEM where ID > :FROM_ID");
    remove.setParam("FROM_ID", 495);
    EXPECT_EQ(remove.execute(*tx), 5u);
}

TEST_F(StatementTest, StatementTypes)
{
    struct Case {
        const char *sql;
        StatementType type;
        bool rows;
    };
    const Case cases[] = {
        {"select * from ITEM", StatementType::Select, true},
        {"select * from ITEM for update", StatementType::SelectForUpdate, true},
        {"insert into ITEM (ID) values (1)", StatementType::Insert, false},
        {"update ITEM set NAME = 'x'", StatementType::Update, false},
        {"delete from ITEM", StatementType::Delete, false},
        {"create table OTHER (A integer)", StatementType::Ddl, false},
        {"execute procedure DOUBLE_IT(1)", StatementType::ExecProcedure, false},
        {"execute block as begin end", StatementType::ExecProcedure, false},
        {"execute block returns (A integer) as begin A = 1; suspend; end", StatementType::Select, true},
        {"set generator G_ITEM to 10", StatementType::SetGenerator, false},
        {"savepoint S1", StatementType::Savepoint, false},
        {"commit", StatementType::Commit, false},
        {"rollback", StatementType::Rollback, false},
        {"set transaction", StatementType::StartTransaction, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sql);
        Statement st(*tx, c.sql);
        EXPECT_EQ(st.type(), c.type);
        EXPECT_EQ(st.returnsRows(), c.rows);
    }
    Statement commit(*tx, "commit");
    EXPECT_THROW(commit.execute(*tx), DatabaseError);
    EXPECT_TRUE(tx->isActive());
    Statement select(*tx, "select * from ITEM");
    EXPECT_THROW(select.execute(*tx), DatabaseError);
    Statement insert(*tx, "insert into ITEM (ID) values (1)");
    EXPECT_THROW(insert.openCursor(*tx), DatabaseError);
}

TEST_F(StatementTest, OutputRowOfProceduresAndReturning)
{
    Statement proc(*tx, "execute procedure DOUBLE_IT(:A)");
    ASSERT_EQ(proc.columnCount(), 1);
    EXPECT_FALSE(proc.hasRow());
    proc.setParam("A", 21);
    proc.execute(*tx);
    ASSERT_TRUE(proc.hasRow());
    EXPECT_EQ(proc.value("b").toInt(), 42);

    Statement insert(*tx, "insert into ITEM (ID, NAME) values (gen_id(G_ITEM, 1), :NAME) returning ID, NAME");
    EXPECT_FALSE(insert.returnsRows());
    for (int expected : {1, 2}) {
        insert.setParam("NAME", "x");
        EXPECT_EQ(insert.execute(*tx), 1u);
        EXPECT_EQ(insert.value("ID").toInt(), expected);
    }
}

TEST_F(StatementTest, MetadataAndLookupByAliasThenField)
{
    Statement insert(*tx, "insert into ITEM (ID, NAME, PRICE) values (:ID, :NAME, :PRICE)");
    ASSERT_EQ(insert.paramCount(), 3);
    const Column &name = insert.param(1);
    EXPECT_EQ(name.name, "NAME");
    EXPECT_EQ(name.type, SqlType::VarChar);
    EXPECT_EQ(name.charLength, 20u);
    EXPECT_TRUE(name.nullable);
    const Column &price = insert.param(2);
    EXPECT_EQ(price.type, SqlType::BigInt);
    EXPECT_EQ(price.scale, 2);
    EXPECT_FALSE(insert.param(0).nullable);
    insert.setParam("ID", 1);
    insert.setParam("NAME", "um");
    insert.setParam("PRICE", Decimal{150, 2});
    insert.execute(*tx);

    Statement select(*tx, "select i.ID as NAME, i.NAME as ID, i.PRICE, cast(null as date) as NOTHING "
                          "from ITEM i");
    ASSERT_EQ(select.columnCount(), 4);
    EXPECT_EQ(select.column(0).name, "ID");
    EXPECT_EQ(select.column(0).alias, "NAME");
    EXPECT_EQ(select.column(0).relation, "ITEM");
    EXPECT_EQ(select.column(1).type, SqlType::VarChar);
    EXPECT_EQ(select.column(2).scale, 2);
    EXPECT_EQ(select.column(3).type, SqlType::Date);
    EXPECT_EQ(select.columnIndex("name"), 0); // the alias wins over the other column's field name
    EXPECT_EQ(select.columnIndex("PRICE"), 2);
    EXPECT_EQ(select.columnIndex("missing"), -1);
    select.openCursor(*tx);
    ASSERT_TRUE(select.fetch());
    EXPECT_EQ(select.value("name").toInt(), 1);
    EXPECT_EQ(select.value("id").toString(), "um");
    EXPECT_EQ(select.value("price").toDecimal(), (Decimal{150, 2}));
    EXPECT_TRUE(select.value("NOTHING").isNull());
}

TEST(StatementCharSets, Utf8Attachment)
{
    TempDatabase::Options options;
    options.charSet = "UTF8";
    TempDatabase db(options);
    Transaction tx(db.attachment());
    tx.start();
    Statement(tx, "create table T (ID integer, U varchar(3) character set UTF8, W varchar(10) character set WIN1252)")
        .execute(tx);
    tx.commitRetaining();

    Statement insert(tx, "insert into T values (:ID, :U, :W)");
    insert.setParam("ID", 1);
    insert.setParam("U", QStringLiteral("😀çã"));
    insert.setParam("W", QStringLiteral("ação €"));
    insert.execute(tx);
    EXPECT_THROW(insert.setParam("U", QStringLiteral("çãoo")), DatabaseError);

    insert.setParam("ID", 2);
    insert.setParam("U", "ok");
    insert.setParam("W", QStringLiteral("😀"));
    try {
        insert.execute(tx);
        FAIL() << "emoji stored in a WIN1252 column";
    } catch (const DatabaseError &e) {
        EXPECT_TRUE(e.hasCode(isc_transliteration_failed)) << e.message().toStdString();
    }

    Statement select(tx, "select U, W from T where ID = 1");
    select.openCursor(tx);
    ASSERT_TRUE(select.fetch());
    EXPECT_EQ(select.value("U").toString(), QStringLiteral("😀çã"));
    EXPECT_EQ(select.value("W").toString(), QStringLiteral("ação €"));
}

// The same statement for several rows in one EXECUTE BLOCK: every type it
// declares takes the values a single statement would, in row order; what
// cannot be declared, or is not a plain insert, update or delete, does not
// go in one.
TEST_F(StatementTest, RepeatedInExecuteBlockRunsOneStatementPerRow)
{
    Statement insert(*tx, "insert into V (ID, SI, I, BI, N184, N152, N42, F, D, DT, TM, TS, B, CH, VC, U) values "
                          "(:ID, :SI, :I, :BI, :N184, :N152, :N42, :F, :D, :DT, :TM, :TS, :B, :CH, :VC, :U)");
    const QString text = repeatedInExecuteBlock(insert, 2);
    ASSERT_FALSE(text.isEmpty());
    Statement block(*tx, text);
    ASSERT_EQ(block.paramCount(), 2 * insert.paramCount());
    const QDateTime when(QDate(2024, 2, 29), QTime(23, 59, 58, 500));
    for (int row = 0; row < 2; ++row) {
        const Value values[] = {row + 1, qint16(-7), 100000, qint64(1) << 40, Decimal{123456789, 4}, Decimal{-150, 2},
                                Decimal{9999, 2}, 1.5f, 2.25, QDate(2024, 2, 29), QTime(8, 30), when, true,
                                QStringLiteral("ab"), QStringLiteral("ação"), QStringLiteral("€uro")};
        for (int i = 0; i < insert.paramCount(); ++i)
            block.setParam(row * insert.paramCount() + i, values[i]);
    }
    block.execute(*tx);
    Statement read(*tx, "select list(ID || ':' || SI || ':' || I || ':' || BI || ':' || N184 || ':' || N152 || ':' || "
                        "N42 || ':' || F || ':' || D || ':' || DT || ':' || TM || ':' || TS || ':' || B || ':' || "
                        "CH || ':' || VC || ':' || U, ' ') from (select * from V order by ID)");
    read.openCursor(*tx);
    ASSERT_TRUE(read.fetch());
    const QString one = QStringLiteral(":-7:100000:1099511627776:12345.6789:-1.50:99.99:1.5000000:2.250000000000000:2024-02-29:"
                                       "08:30:00.0000:2024-02-29 23:59:58.5000:TRUE:ab   :ação:€uro");
    EXPECT_EQ(read.value(0).toString(), QStringLiteral("1") + one + QStringLiteral(" 2") + one);

    const struct {
        const char *sql;
    } refused[] = {
        {"insert into V (ID, TB) values (:ID, :TB)"},          // a BLOB parameter
        {"update V set VC = 'x' where ID = :ID"},              // a literal in the text
        {"select ID from V where ID = :ID"},                   // not an insert, update or delete
        {"delete from V"},                                     // nothing to repeat
    };
    for (const auto &c : refused) {
        Statement st(*tx, QString::fromUtf8(c.sql));
        EXPECT_TRUE(repeatedInExecuteBlock(st, 2).isEmpty()) << c.sql;
    }
    EXPECT_EQ(rowsPerExecuteBlock(insert, 1000), rowsPerExecuteBlock(insert, 100000)) << "bounded by the message size";
    EXPECT_LT(rowsPerExecuteBlock(insert, 1000), 1000);
}
