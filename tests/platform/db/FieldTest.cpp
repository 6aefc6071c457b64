#include "DbTestUtil.h"

#include "platform/db/DataSet.h"

#include <gtest/gtest.h>

#include <functional>

using namespace nx::db;

namespace {

struct FieldFixture : ::testing::Test {
    DataSet ds;
    void SetUp() override
    {
        ds.FieldDefs().Add("I", ftInteger);
        ds.FieldDefs().Add("L", ftLargeint);
        ds.FieldDefs().Add("F", ftFloat);
        ds.FieldDefs().Add("C", ftCurrency);
        ds.FieldDefs().Add("N", ftBCD, 2);
        ds.FieldDefs().Add("S", ftString, 5);
        ds.FieldDefs().Add("D", ftDate);
        ds.FieldDefs().Add("T", ftTime);
        ds.FieldDefs().Add("DT", ftDateTime);
        ds.FieldDefs().Add("B", ftBoolean);
        ds.FieldDefs().Add("M", ftMemo);
        ds.FieldDefs().Add("BL", ftBlob);
        ds.CreateDataSet();
        ds.Append();
    }
    Field *f(const char *name) { return ds.FieldByName(name); }
};

std::string messageOf(const std::function<void()> &fn)
{
    try {
        fn();
    } catch (const nx::Exception &e) {
        return e.className() + std::string(": ") + e.message().toStdString();
    }
    return "no error";
}

} // namespace

TEST_F(FieldFixture, WritesReadBackAsTextThePtBrWay)
{
    struct Case {
        const char *field;
        std::function<void(Field *)> write;
        const char *asString;
    };
    const Case cases[] = {
        {"F", [](Field *x) { x->setAsFloat(1.5); }, "1,5"},
        {"F", [](Field *x) { x->setAsFloat(0.1 + 0.2); }, "0,3"},
        {"F", [](Field *x) { x->setAsFloat(1e20); }, "1E20"},
        {"F", [](Field *x) { x->setAsString("-2,25"); }, "-2,25"},
        {"C", [](Field *x) { x->setAsString("1234,5678"); }, "1234,5678"},
        {"C", [](Field *x) { x->setAsString("1,00005"); }, "1,0001"},
        {"C", [](Field *x) { x->setAsFloat(0.1 + 0.2); }, "0,3"},
        {"C", [](Field *x) { x->setAsInteger(7); }, "7"},
        {"N", [](Field *x) { x->setAsFloat(1.005); }, "1,01"},
        {"N", [](Field *x) { x->setAsCurrency(nx::rtl::Currency::fromRaw(12345)); }, "1,23"},
        {"N", [](Field *x) { x->setAsString("-0,5"); }, "-0,5"},
        {"I", [](Field *x) { x->setAsFloat(2.5); }, "2"},   // ties to even, as the original rounds
        {"I", [](Field *x) { x->setAsFloat(3.5); }, "4"},
        {"I", [](Field *x) { x->setAsString(" 42"); }, "42"},
        {"L", [](Field *x) { x->setAsLargeInt(9007199254740993LL); }, "9007199254740993"},
        {"S", [](Field *x) { x->setAsInteger(123); }, "123"},
        {"S", [](Field *x) { x->setAsBoolean(true); }, "T"},
        {"D", [](Field *x) { x->setAsString("31/12/2024"); }, "31/12/2024"},
        {"D", [](Field *x) { x->setAsDateTime(QDateTime(QDate(2024, 2, 29), QTime(10, 0))); }, "29/02/2024"},
        {"T", [](Field *x) { x->setAsString("13:45"); }, "13:45:00"},
        {"DT", [](Field *x) { x->setAsDateTime(QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5))); }, "02/01/2024 03:04:05"},
        {"DT", [](Field *x) { x->setAsDate(QDate(2024, 1, 2)); }, "02/01/2024"},
        {"B", [](Field *x) { x->setAsString("t"); }, "True"},
        {"B", [](Field *x) { x->setAsString("FALSE"); }, "False"},
        {"M", [](Field *x) { x->setAsString(QString(500, u'x')); }, nullptr},
        {"BL", [](Field *x) { x->setAsBytes(QByteArray("A\xE7\xE3o")); }, "Ação"},
    };
    for (const Case &c : cases) {
        c.write(f(c.field));
        if (c.asString)
            EXPECT_EQ(f(c.field)->AsString(), QString::fromUtf8(c.asString)) << c.field << " " << c.asString;
        else
            EXPECT_EQ(f(c.field)->AsString().size(), 500);
    }
}

TEST_F(FieldFixture, ReadsConvertBetweenKinds)
{
    f("F")->setAsFloat(2.5);
    EXPECT_EQ(f("F")->AsInteger(), 2);
    EXPECT_EQ(f("F")->AsCurrency().raw(), 25000);
    f("C")->setAsString("10,5");
    EXPECT_DOUBLE_EQ(f("C")->AsFloat(), 10.5);
    EXPECT_EQ(f("C")->AsInteger(), 10);
    EXPECT_EQ(f("C")->AsVariant(), QVariant(10.5));
    f("S")->setAsString("12");
    EXPECT_EQ(f("S")->AsInteger(), 12);
    f("S")->setAsString("1,25");
    EXPECT_DOUBLE_EQ(f("S")->AsFloat(), 1.25);
    EXPECT_EQ(f("S")->AsCurrency().raw(), 12500);
    f("S")->setAsString("Y");
    EXPECT_TRUE(f("S")->AsBoolean());
    f("S")->setAsString("S"); // "S" of Sim is not true for a string field, as in the original
    EXPECT_FALSE(f("S")->AsBoolean());
    f("D")->setAsDate(QDate(2024, 12, 31));
    EXPECT_DOUBLE_EQ(f("D")->AsFloat(), 45657.0);
    EXPECT_EQ(f("D")->AsVariant(), QVariant(QDate(2024, 12, 31)));
    f("T")->setAsTime(QTime(6, 0));
    EXPECT_EQ(f("T")->AsDateTime(), QDateTime(QDate(1899, 12, 30), QTime(6, 0)));
    f("DT")->setAsFloat(45657.25);
    EXPECT_EQ(f("DT")->AsString(), "31/12/2024 06:00:00");
    f("B")->setDisplayValues(QStringLiteral("Sim;Não"));
    f("B")->setAsString("n");
    EXPECT_EQ(f("B")->AsString(), QStringLiteral("Não"));
    EXPECT_FALSE(f("B")->AsBoolean());
    f("BL")->setAsString(QStringLiteral("Ação"));
    EXPECT_EQ(f("BL")->AsBytes(), QByteArray("A\xE7\xE3o"));
}

TEST_F(FieldFixture, BadValuesRaiseTheOriginalMessages)
{
    const std::pair<std::function<void()>, const char *> cases[] = {
        {[&] { f("S")->setAsString("abc"); f("S")->AsInteger(); }, "EConvertError: 'abc' is not a valid integer value"},
        {[&] { f("S")->setAsString("1.5"); f("S")->AsFloat(); }, "EConvertError: '1.5' is not a valid floating point value"},
        {[&] { f("I")->setAsString("abc"); }, "EDatabaseError: 'abc' is not a valid integer value for field 'I'"},
        {[&] { f("F")->setAsString("1x"); }, "EDatabaseError: '1x' is not a valid floating point value for field 'F'"},
        {[&] { f("C")->setAsString("1.234,5"); }, "EDatabaseError: '1.234,5' is not a valid floating point value for field 'C'"},
        {[&] { f("I")->setAsLargeInt(1LL << 40); }, "EDatabaseError: 1099511627776 is not a valid value for field 'I'"},
        {[&] { f("D")->setAsString("32/12/2024"); }, "EConvertError: '32/12/2024' is not a valid date"},
        {[&] { f("B")->setAsString("x"); }, "EDatabaseError: 'x' is not a valid boolean value for field 'B'"},
        {[&] { f("S")->setAsString("abcdef"); }, "EDatabaseError: Trying to store a string of length 6 into the field 'S' of size 5"},
        {[&] { f("I")->setAsBoolean(true); }, "EDatabaseError: Não é possível acessar o campo 'I' como tipo Boolean"},
        {[&] { f("B")->AsInteger(); }, "EDatabaseError: Não é possível acessar o campo 'B' como tipo Integer"},
        {[&] { ds.FieldByName("NADA"); }, "EDatabaseError: Campo 'NADA' não encontrado"},
    };
    for (const auto &[fn, expected] : cases)
        EXPECT_EQ(messageOf(fn), expected);
    // a value that was refused leaves the field as it was
    f("S")->setAsString("ok");
    EXPECT_THROW(f("S")->setAsString("toolong"), EDatabaseError);
    EXPECT_EQ(f("S")->AsString(), "ok");
}

TEST_F(FieldFixture, NullsAndEmptyValues)
{
    EXPECT_TRUE(f("I")->IsNull());
    EXPECT_EQ(f("I")->AsInteger(), 0);
    EXPECT_EQ(f("F")->AsString(), "");
    EXPECT_FALSE(f("D")->AsDateTime().isValid());
    EXPECT_FALSE(f("I")->AsVariant().isValid());
    f("S")->setAsVariant(QVariant(QString()));
    EXPECT_FALSE(f("S")->IsNull()); // an empty text is a value
    f("I")->setAsString("");
    EXPECT_TRUE(f("I")->IsNull()); // an empty text clears a number
    f("I")->setAsInteger(5);
    f("I")->Clear();
    EXPECT_TRUE(f("I")->IsNull());
    f("C")->setAsVariant(QVariant::fromValue(nx::rtl::Currency::fromRaw(5)));
    EXPECT_EQ(f("C")->AsCurrency().raw(), 5);
}

TEST_F(FieldFixture, DisplayAndEditTexts)
{
    f("C")->setDisplayFormat(",0.00");
    f("C")->setEditFormat("0.00");
    f("C")->setAsString("1234,5");
    EXPECT_EQ(f("C")->DisplayText(), "1.234,50");
    EXPECT_EQ(f("C")->Text(), "1234,50");
    f("F")->setDisplayFormat("#,##0.000");
    f("F")->setAsFloat(-1234567.8915);
    EXPECT_EQ(f("F")->DisplayText(), "-1.234.567,892");
    f("N")->setDisplayFormat("0.0");
    f("N")->setAsString("2,25");
    EXPECT_EQ(f("N")->DisplayText(), "2,3");
    f("D")->setDisplayFormat("dd/mm/yy");
    f("D")->setAsDate(QDate(2024, 3, 9));
    EXPECT_EQ(f("D")->DisplayText(), "09/03/24");
    EXPECT_EQ(f("D")->Text(), "09/03/2024");
    f("I")->OnGetText = [](Field *sender, QString &text, bool display) {
        text = (display ? QStringLiteral("Tipo ") : QString()) + QString::number(sender->AsInteger());
    };
    f("I")->OnSetText = [](Field *sender, const QString &text) { sender->setAsInteger(text.mid(1).toInt()); };
    f("I")->setText("#7");
    EXPECT_EQ(f("I")->AsInteger(), 7);
    EXPECT_EQ(f("I")->DisplayText(), "Tipo 7");
    EXPECT_EQ(f("I")->Text(), "7");
}

TEST_F(FieldFixture, HandlersSeeTheNewValueAndCanRefuseIt)
{
    ds.FieldByName("I")->setAsInteger(1);
    QList<int> seen;
    f("I")->OnValidate = [&](Field *sender) {
        seen << sender->AsInteger();
        if (sender->AsInteger() < 0)
            throw EDatabaseError(QStringLiteral("negativo"));
    };
    int changes = 0;
    f("I")->OnChange = [&](Field *) { ++changes; };
    f("I")->setAsInteger(5);
    EXPECT_THROW(f("I")->setAsInteger(-1), EDatabaseError);
    EXPECT_EQ(f("I")->AsInteger(), 5);
    EXPECT_EQ(seen, (QList<int>{5, -1}));
    EXPECT_EQ(changes, 1);
}

TEST(FieldRules, ReadOnlyRequiredAndStateChecks)
{
    auto ds = nx::db::test::makeItems();
    Field *nome = ds->FieldByName("nome"); // names ignore case
    nome->setDisplayLabel(QStringLiteral("Nome do item"));
    nome->setRequired(true);
    EXPECT_THROW(nome->setAsString("x"), EDatabaseError); // browsing: not editing

    ds->Append();
    ds->FieldByName("ID")->setAsInteger(1);
    try {
        ds->Post();
        FAIL() << "post without a required value";
    } catch (const EDatabaseError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Campo 'Nome do item' deve ter um valor"));
    }
    EXPECT_EQ(ds->State(), dsInsert);
    ds->BeforePost = [](DataSet *d) {
        if (d->FieldByName("NOME")->IsNull())
            d->FieldByName("NOME")->setAsString("padrão");
    };
    ds->Post();
    EXPECT_EQ(ds->FieldByName("NOME")->AsString(), QStringLiteral("padrão"));

    ds->FieldByName("ID")->setReadOnly(true);
    ds->Edit();
    EXPECT_THROW(ds->FieldByName("ID")->setAsInteger(2), EDatabaseError);
    ds->setObjectName("Itens");
    try {
        ds->FieldByName("X");
    } catch (const EDatabaseError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Itens: Campo 'X' não encontrado"));
    }
    EXPECT_EQ(ds->FindField("X"), nullptr);
}
