#include "util/PF_AnsiString.h"
#include "util/PF_String.h"

#include "platform/rtl/ConvertError.h"

#include <gtest/gtest.h>

// Readable failure messages for texts.
static void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

namespace {

QString S(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

} // namespace

TEST(PF_String, SqlListsSkipLeadingEmptiesAndNeverGiveEmptyParentheses)
{
    EXPECT_EQ(TPF_String::RetornaSeqNumero(QList<int>{}), QString());
    EXPECT_EQ(TPF_String::RetornaSeqNumero(QList<int>{5}), S("(5)"));
    EXPECT_EQ(TPF_String::RetornaSeqNumero(QList<int>{1, 2, 3}), S("(1,2,3)"));
    EXPECT_EQ(TPF_String::RetornaSeqNumero(QList<int>{-1, 0}), S("(-1,0)"));

    EXPECT_EQ(TPF_String::RetornaSeqNumero({1, 2, 3}, 1, 2), S("(2,3)"));
    EXPECT_EQ(TPF_String::RetornaSeqNumero({1, 2, 3}, 2, 1), QString());
    EXPECT_EQ(TPF_String::RetornaSeqNumero({1, 2, 3}, 0, 0), S("(1)"));
    // An index range beyond the list takes what is there.
    EXPECT_EQ(TPF_String::RetornaSeqNumero({1, 2, 3}, 1, 9), S("(2,3)"));
    EXPECT_EQ(TPF_String::RetornaSeqNumero({1, 2, 3}, 5, 9), QString());

    EXPECT_EQ(TPF_String::RetornaSeqNumero(QStringList{S("'A'"), S("'B'")}), S("('A','B')"));
    EXPECT_EQ(TPF_String::RetornaSeq({S(""), S(""), S("a"), S(""), S("b")}), S("(a,,b)"));
    EXPECT_EQ(TPF_String::RetornaSeq({S(""), S("")}), QString());

    EXPECT_EQ(TPF_String::GetArrayOfIntegerToString({1, 2}, false), S("1, 2"));
    EXPECT_EQ(TPF_String::GetArrayOfIntegerToString({1, 2}, true), S("(1,2)"));
    EXPECT_EQ(TPF_String::GetArrayOfIntegerToString({}, false), QString());
    EXPECT_EQ(TPF_String::GetArrayOfIntegerToString({}, true), QString());
}

TEST(PF_String, CharacterRoutines)
{
    EXPECT_EQ(TPF_String::DropCharacter({u'.', u'-', u'/'}, S("12.345.678/0001-90")), S("12345678000190"));
    EXPECT_EQ(TPF_String::DropCharacter({}, S("a.b")), S("a.b"));
    EXPECT_EQ(TPF_String::ChangeCharacter(u',', u'.', S("1,5;2,5")), S("1.5;2.5"));
    // The inserted text is not searched again.
    EXPECT_EQ(TPF_String::ChangeCharStr(u'a', S("aa"), S("banana")), S("baanaanaa"));
    EXPECT_EQ(TPF_String::DecimalCharacterToDot(S("1.234,56")), S("1.234.56"));
    EXPECT_EQ(TPF_String::DecimalCharacterToDot(12.5), S("12.5"));
    EXPECT_EQ(TPF_String::DecimalCharacterToDot(-0.1 - 0.2), S("-0.3"));
    EXPECT_EQ(TPF_String::DecimalCharacterToDot(7.0), S("7"));
    EXPECT_EQ(TPF_String::TrataStringToJason(S("a\r\nb[\"c\"]<d>")), S("a  b  c   d "));
    for (int i = 0; i < 200; ++i) {
        const QChar c = TPF_String::RandomLetter();
        ASSERT_TRUE(c >= u'A' && c <= u'Z') << int(c.unicode());
    }
}

TEST(PF_String, AddCharacterCutsOrPads)
{
    struct Case { char pad; const char *text; int size; TLeftRight side; const char *expected; };
    const Case cases[] = {
        {'0', "123", 5, taLeftJustify, "00123"},
        {'0', "123456", 5, taLeftJustify, "12345"},
        {' ', "ab", 4, taRightJustify, "ab  "},
        {' ', "abcdef", 4, taRightJustify, "abcd"},
        {'*', "", 3, taLeftJustify, "***"},
        {'*', "abc", 3, taRightJustify, "abc"},
        {'*', "abc", 0, taRightJustify, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TPF_String::AddCharacter(QChar::fromLatin1(c.pad), S(c.text), c.size, c.side), S(c.expected))
            << c.text;
}

TEST(PF_String, AlinharFixedWidthFields)
{
    struct Case { int size; char pad; const char *text; TAlinhamento align; const char *expected; };
    const Case cases[] = {
        {6, '*', "ab", alnCentralizado, "***ab*"},
        {10, '.', "abcd", alnCentralizado, "....abcd.."},
        {7, '.', "abcd", alnCentralizado, "..abcd."},
        {4, '.', "abcd", alnCentralizado, ".abcd"},     // as long as the field: one longer
        {4, '.', "abcdef", alnCentralizado, "abcdef"},  // longer: unchanged
        {6, ' ', "abc", alnDireita, "   abc"},
        {6, ' ', "abc", alnEsquerda, "abc   "},
        {2, ' ', "abc", alnDireita, "ab"},
        {2, ' ', "abc", alnEsquerda, "ab"},
        {0, ' ', "abc", alnDireita, ""},
        {-1, ' ', "abc", alnEsquerda, ""},
        {5, ' ', "abc", TAlinhamento(7), ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TPF_String::Alinhar(c.size, QChar::fromLatin1(c.pad), S(c.text), c.align), S(c.expected))
            << c.text << " in " << c.size;

    EXPECT_EQ(TPF_String::Alinhar(S("abc"), 5, alnDireita), S("  abc"));
    EXPECT_EQ(TPF_String::Alinhar(S("abc"), 5, TAlinhamento(255)), S("abc"));
    EXPECT_EQ(TPF_String::Alinhar(S("abcdef"), 2, TAlinhamento(255)), S("abcdef"));
}

TEST(PF_String, DigitsLettersAndAccents)
{
    EXPECT_EQ(TPF_String::GetNumber(S("(11) 98765-4321")), S("11987654321"));
    EXPECT_EQ(TPF_String::GetNumber(S("１２3")), S("3"));
    EXPECT_EQ(TPF_String::GetNumbersAndLetters(S("Ação 12")), S("Ao12"));
    EXPECT_EQ(TPF_String::GetNumbersAndLetters(S("AB-12/cd")), S("AB12cd"));

    EXPECT_EQ(TPF_String::SemAcento(S("áàãâäÁÀÃÂÄéèêëÉÈÊËíìîïÍÌÎÏóòõôöÓÒÕÔÖúùûüÚÙÛÜçÇ")),
              S("aaaaaAAAAAeeeeEEEEiiiiIIIIoooooOOOOOuuuuUUUUcC"));
    EXPECT_EQ(TPF_String::SemAcento(S("São Paulo - ñ ý º")), S("Sao Paulo - ñ ý º"));

    EXPECT_EQ(TPF_String::SemCaracteresEspeciais(S("Pão-de-Açúcar!")), S("Pao de Acucar"));
    EXPECT_EQ(TPF_String::SemCaracteresEspeciais(S("  R$ 10,00\t")), S("R  10 00"));
    EXPECT_EQ(TPF_String::SemCaracteresEspeciais(S("a\bb")), S("a\bb"));
    EXPECT_EQ(TPF_String::SubstituiCaracteresEspeciais(S("Pão-de-Açúcar!"), u'_'), S("P_o_de_A__car_"));
    EXPECT_EQ(TPF_String::SubstituiCaracteresEspeciais(S("!a!"), u' '), S("a"));
}

TEST(PF_String, LastPosCountsOverlapsAndIgnoresCase)
{
    EXPECT_EQ(TPF_String::LastPos(S("bc"), S("ABCabc")), 5);
    EXPECT_EQ(TPF_String::LastPos(S("aa"), S("aaaa")), 3);
    EXPECT_EQ(TPF_String::LastPos(S("x"), S("abc")), 0);
    EXPECT_EQ(TPF_String::LastPos(S(""), S("abc")), 0);
    EXPECT_EQ(TPF_String::LastPos(S("ÇÃ"), S("açãoçã")), 5);
}

TEST(PF_String, StrInLiteralListIsExactStringListIgnoresCase)
{
    EXPECT_TRUE(TPF_String::StrIn(S("a"), {S("A"), S("a")}, false));
    EXPECT_FALSE(TPF_String::StrIn(S("a"), {S("A"), S("a")}, true));
    EXPECT_TRUE(TPF_String::StrIn(S("a"), {S("a"), S("a")}, true));
    EXPECT_FALSE(TPF_String::StrIn(S("a"), {S("b"), S("c")}, false));
    EXPECT_FALSE(TPF_String::StrIn(S(""), std::initializer_list<QString>{}, false));
    EXPECT_FALSE(TPF_String::StrIn(S(""), std::initializer_list<QString>{}, true));

    const QStringList list{S("A"), S("a")};
    EXPECT_TRUE(TPF_String::StrIn(S("a"), list, true));
    EXPECT_TRUE(TPF_String::StrIn(S("ação"), QStringList{S("AÇÃO")}, false));
    EXPECT_FALSE(TPF_String::StrIn(S("a"), QStringList{S("a"), S("b")}, true));
    EXPECT_FALSE(TPF_String::StrIn(S("a"), QStringList{}, false));

    EXPECT_EQ(TPF_String::StrLin(S("x"), {S("a"), S("b")}), -1);
    EXPECT_EQ(TPF_String::StrLin(S("b"), {S("a"), S("b"), S("b")}), 1);
    EXPECT_EQ(TPF_String::StrLin(S("B"), {S("a"), S("b")}), -1);
}

TEST(PF_String, StrInStrStopsAtABlankRest)
{
    struct Case { const char *in; const char *text; bool expected; };
    const Case cases[] = {
        {"bc", "abcd", true}, {"ab", "abcd", true}, {"cd", "abcd", true}, {"x", "abcd", false},
        {"B", "abc", false}, {"", "abc", true}, {"", "   ", false}, {"a", "", false},
        {" ", "a b", true},
        {"  ", "ab  ", false},   // only blanks at the end: the search stops first
        {"abcde", "abcd", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TPF_String::StrInStr(S(c.in), S(c.text)), c.expected) << '"' << c.in << "\" in \"" << c.text << '"';
}

TEST(PF_String, SplittingRoutines)
{
    EXPECT_EQ(TPF_String::StrToStrlist(S("a;;b;"), u';'), (QStringList{S("a"), S(""), S("b")}));
    EXPECT_EQ(TPF_String::StrToStrlist(S(""), u';'), QStringList());
    EXPECT_EQ(TPF_String::StrToStrlist(S(";"), u';'), QStringList{S("")});

    EXPECT_EQ(TPF_String::GetArrayOfStr(S("a b;c;"), u';'), (QStringList{S("ab"), S("c"), S("")}));
    EXPECT_EQ(TPF_String::GetArrayOfStr(S(""), u';'), QStringList());
    EXPECT_EQ(TPF_String::GetArrayOfStr(S(" "), u';'), QStringList{S("")});

    EXPECT_EQ(TPF_String::ArrayOfStrToStr({S(""), S("a"), S(""), S("b")}, u';'), S("a;;b"));
    EXPECT_EQ(TPF_String::ArrayOfStrToStr({S("a"), S("")}, u';'), S("a;"));
    EXPECT_EQ(TPF_String::ArrayOfStrToStr({S(""), S("")}, u';'), QString());
}

TEST(PF_String, DelimitedTextStrictAndLoose)
{
    struct Case { const char *text; QStringList expected; };
    const Case strict[] = {
        {"a;b c;d", {S("a"), S("b c"), S("d")}},
        {"  a;b  ", {S("a"), S("b")}},
        {"a;", {S("a"), S("")}},
        {";a", {S(""), S("a")}},
        {"\"x;y\";z", {S("x;y"), S("z")}},
        {"\"say \"\"hi\"\"\";z", {S("say \"hi\""), S("z")}},
        {"", {}},
    };
    for (const auto &c : strict)
        EXPECT_EQ(TPF_String::StrToArrayStr(S(c.text), u';'), c.expected) << c.text;

    EXPECT_EQ(TPF_String::StrToArray(S(" 1, 2 3 ,\"4\" "), u','), (QList<int>{1, 2, 3, 4}));
    EXPECT_EQ(TPF_String::StrToArray(S(""), u','), QList<int>());
    EXPECT_EQ(TPF_String::StrToArray(S("-5;+6"), u';'), (QList<int>{-5, 6}));
    EXPECT_THROW(TPF_String::StrToArray(S("1,x"), u','), nx::rtl::EConvertError);
    EXPECT_THROW(TPF_String::StrToArray(S("1,2,"), u','), nx::rtl::EConvertError);  // the empty last item
}

TEST(PF_String, VariantToStr)
{
    EXPECT_EQ(TPF_String::VariantToStr(QVariant(QMetaType::fromType<QString>()), S("def")), S("def"));
    EXPECT_EQ(TPF_String::VariantToStr(QVariant::fromValue(nullptr), S("def")), S("def"));
    EXPECT_EQ(TPF_String::VariantToStr(QVariant(), S("def")), QString());
    EXPECT_EQ(TPF_String::VariantToStr(S("abc"), S("def")), S("abc"));
    EXPECT_EQ(TPF_String::VariantToStr(42, S("def")), S("42"));
    EXPECT_EQ(TPF_String::VariantToStr(12.5, S("def")), S("12,5"));
    EXPECT_EQ(TPF_String::VariantToStr(true, S("def")), S("True"));
    EXPECT_EQ(TPF_String::VariantToStr(QDate(2025, 6, 15), S("def")), S("15/06/2025"));
    EXPECT_EQ(TPF_String::VariantToStr(QDateTime(QDate(2025, 6, 15), QTime(8, 5, 3)), S("def")),
              S("15/06/2025 08:05:03"));
    EXPECT_EQ(TPF_String::VariantToStr(QDateTime(QDate(2025, 6, 15), QTime(0, 0)), S("def")), S("15/06/2025"));
    EXPECT_EQ(TPF_String::VariantToStr(QTime(8, 5, 3), S("def")), S("08:05:03"));
    EXPECT_EQ(TPF_String::VariantToStr(QVariant::fromValue(QList<int>{1}), S("def")), S("def"));
}

TEST(PF_String, PathComDelimitadorEndsWithTheFolderSeparator)
{
    EXPECT_EQ(TPF_String::PathComDelimitador(S("  /dados  ")), S("/dados/"));
    EXPECT_EQ(TPF_String::PathComDelimitador(S("/dados/")), S("/dados/"));
    EXPECT_EQ(TPF_String::PathComDelimitador(S("   ")), QString());
    EXPECT_EQ(TPF_String::PathComDelimitador(S("")), QString());
}

TEST(PF_String, SaveToFileWritesThenAppendsLinesKeepingTheEncoding)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    // A new file, in folders that do not exist yet, is written in WIN1252.
    const QString novo = dir.filePath(S("a/b/log.txt"));
    ASSERT_TRUE(TPF_String::SaveToFile(novo, S("Ação")));
    EXPECT_EQ(readAll(novo), QByteArray("A\xE7\xE3o\r\n"));
    ASSERT_TRUE(TPF_String::SaveToFile(novo, S("linha 2\nlinha 3")));
    EXPECT_EQ(readAll(novo), QByteArray("A\xE7\xE3o\r\nlinha 2\nlinha 3\r\n"));

    // An existing file with LF breaks and no final break comes back with CR LF.
    const QString lf = dir.filePath(S("lf.txt"));
    {
        QFile f(lf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x\ny\r\nz");
    }
    ASSERT_TRUE(TPF_String::SaveToFile(lf, S("w")));
    EXPECT_EQ(readAll(lf), QByteArray("x\r\ny\r\nz\r\nw\r\n"));

    // A UTF-8 file keeps its mark and its encoding.
    const QString utf8 = dir.filePath(S("utf8.txt"));
    {
        QFile f(utf8);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("\xEF\xBB\xBF" "€\r\n");
    }
    ASSERT_TRUE(TPF_String::SaveToFile(utf8, S("✓")));
    EXPECT_EQ(readAll(utf8), QByteArray("\xEF\xBB\xBF" "€\r\n✓\r\n"));

    // Failures answer false: a character WIN1252 cannot hold, a folder in
    // the file's place.
    EXPECT_FALSE(TPF_String::SaveToFile(dir.filePath(S("ansi.txt")), S("✓")));
    EXPECT_FALSE(QFile::exists(dir.filePath(S("ansi.txt"))));
    EXPECT_FALSE(TPF_String::SaveToFile(dir.filePath(S("a")), S("x")));
}

TEST(PF_AnsiString, SameContractsOnWin1252Bytes)
{
    EXPECT_EQ(TPF_AnsiString::SemAcento(QByteArray("A\xE7\xE3o \xC9")), QByteArray("Acao E"));
    EXPECT_EQ(TPF_AnsiString::GetNumber(QByteArray("12.345-6\xB2")), QByteArray("123456"));
    EXPECT_EQ(TPF_AnsiString::AddCharacter('0', "123", 5, taLeftJustify), QByteArray("00123"));
    EXPECT_EQ(TPF_AnsiString::Alinhar(6, '*', "ab", alnCentralizado), QByteArray("***ab*"));
    EXPECT_EQ(TPF_AnsiString::Alinhar(5, ' ', "\xE7\xE3", alnDireita), QByteArray("   \xE7\xE3"));
    EXPECT_EQ(TPF_AnsiString::DropCharacter(".-", "1.2-3"), QByteArray("123"));
    EXPECT_EQ(TPF_AnsiString::ChangeCharacter('\xE7', 'c', "\xE7\xE7"), QByteArray("cc"));
    EXPECT_EQ(TPF_AnsiString::RetornaSeqNumero(QList<int>{1, 2, 3}, 1, 2), QByteArray("(2,3)"));
    EXPECT_EQ(TPF_AnsiString::RetornaSeqNumero(QList<int>{}), QByteArray());
    EXPECT_EQ(TPF_AnsiString::DecimalCharacterToDot(2.5), QByteArray("2.5"));
    EXPECT_TRUE(TPF_AnsiString::StrIn("a", {"A", "a"}, false));
    EXPECT_FALSE(TPF_AnsiString::StrIn("a", {"A", "a"}, true));
    EXPECT_EQ(TPF_AnsiString::StrLin("x", {"a", "b"}), -1);
    EXPECT_EQ(TPF_AnsiString::ArrayOfStrToStr({"", "a", "", "b"}, ';'), QByteArray("a;;b"));
    EXPECT_TRUE(TPF_AnsiString::StrInStr("\xE3o", "a\xE7\xE3o"));
    EXPECT_EQ(TPF_AnsiString::PathComDelimitador("  /dados  "), QByteArray("/dados/"));
}
