#include "platform/rtl/Win1252.h"
#include "platform/settings/IniFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using nx::IniEncoding;
using nx::IniFile;

namespace {

class IniFileTest : public ::testing::Test {
protected:
    QString path(const QString &name = QStringLiteral("t.ini")) const { return dir.filePath(name); }

    void write(const QByteArray &bytes, const QString &name = QStringLiteral("t.ini")) const
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QByteArray read(const QString &name = QStringLiteral("t.ini")) const
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(IniFileTest, ReadsWithWindowsProfileRules)
{
    write("; cabeçalho\n"
          "orphan=before any section\n"
          "[Geral]\n"
          "  Qtde_Base =  3  \n"
          "senha= \"com aspas\" ; nao e comentario \n"
          "url=http://x/?a=b=c\n"
          "vazio=\n"
          "dup=primeiro\n"
          "DUP=segundo\n"
          ";comentado=1\n"
          "sem igual\n"
          "[ BASE_01 ]\n"
          "DADOS_IP=10.0.0.1\n"
          "[geral]\n"
          "outra=ignorada\n");
    const IniFile ini(path());

    struct Case { const char *section; const char *key; QString expected; };
    const Case cases[] = {
        {"GERAL", "QTDE_BASE", QStringLiteral("3")},
        {"geral", "qtde_base", QStringLiteral("3")},
        {"Geral", "senha", QStringLiteral("\"com aspas\" ; nao e comentario")},
        {"Geral", "url", QStringLiteral("http://x/?a=b=c")},
        {"Geral", "vazio", QString()},
        {"Geral", "dup", QStringLiteral("primeiro")},
        {"base_01", "dados_ip", QStringLiteral("10.0.0.1")},
        // keys of a repeated section are not seen; neither is a commented key
        {"GERAL", "outra", QStringLiteral("<def>")},
        {"GERAL", ";comentado", QStringLiteral("<def>")},
        {"GERAL", "sem igual", QStringLiteral("<def>")},
        {"NENHUMA", "x", QStringLiteral("<def>")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ini.ReadString(QString::fromUtf8(c.section), QString::fromUtf8(c.key), QStringLiteral("<def>")),
                  c.expected)
            << c.section << "/" << c.key;

    EXPECT_TRUE(ini.ValueExists("geral", "VAZIO"));
    EXPECT_FALSE(ini.ValueExists("geral", "outra"));
    EXPECT_TRUE(ini.SectionExists("base_01"));
    EXPECT_FALSE(ini.SectionExists("BASE_02"));
    EXPECT_EQ(ini.ReadSections(), QStringList({"Geral", "BASE_01"}));
    EXPECT_EQ(ini.ReadSection("GERAL"), QStringList({"Qtde_Base", "senha", "url", "vazio", "dup"}));
    EXPECT_EQ(ini.ReadSectionValues("base_01"), QStringList({"DADOS_IP=10.0.0.1"}));
}

TEST_F(IniFileTest, IntegersAndBooleans)
{
    write("[S]\n"
          "dec=42\nneg=-7\nplus=+5\nhex1=$1F\nhex2=0x10\nhexneg=$FFFFFFFF\n"
          "texto=12a\nvazio=\nespaco=1 2\nfloat=1.5\ngrande=2147483648\nmin=-2147483648\n"
          "b1=1\nb0=0\nb2=2\nbS=S\n");
    const IniFile ini(path());
    struct Case { const char *key; int expected; };
    const Case ints[] = {
        {"dec", 42}, {"neg", -7}, {"plus", 5}, {"hex1", 31}, {"hex2", 16}, {"hexneg", -1},
        {"texto", 99}, {"vazio", 99}, {"espaco", 99}, {"float", 99}, {"grande", 99},
        {"min", -2147483647 - 1}, {"ausente", 99},
    };
    for (const Case &c : ints)
        EXPECT_EQ(ini.ReadInteger("s", QString::fromUtf8(c.key), 99), c.expected) << c.key;

    EXPECT_TRUE(ini.ReadBool("S", "b1", false));
    EXPECT_FALSE(ini.ReadBool("S", "b0", true));
    EXPECT_TRUE(ini.ReadBool("S", "b2", false));
    // "S" is not an integer: the default stands
    EXPECT_FALSE(ini.ReadBool("S", "bS", false));
    EXPECT_TRUE(ini.ReadBool("S", "bS", true));
}

TEST_F(IniFileTest, RewriteKeepsOrderCommentsCaseAndLineEndings)
{
    write("; topo\r\n"
          "[Geral]\r\n"
          "Chave=1\r\n"
          "; nota da chave\r\n"
          "Outra = velho valor \r\n"
          "\r\n"
          "[Segunda]\r\n"
          "x=1\r\n");
    IniFile ini(path());
    ini.WriteString("GERAL", "OUTRA", "novo");
    ini.WriteString("geral", "Nova", "n");
    ini.WriteInteger("TERCEIRA", "K", 5);
    ini.WriteString("Segunda", "y", "  com brancos  ");

    EXPECT_EQ(read(), QByteArray("; topo\r\n"
                                 "[Geral]\r\n"
                                 "Chave=1\r\n"
                                 "; nota da chave\r\n"
                                 "Outra=novo\r\n"
                                 "Nova=n\r\n"
                                 "\r\n"
                                 "[Segunda]\r\n"
                                 "x=1\r\n"
                                 "y=com brancos\r\n"
                                 "\r\n"
                                 "[TERCEIRA]\r\n"
                                 "K=5\r\n"));
    // a second object sees the written values
    const IniFile again(path());
    EXPECT_EQ(again.ReadString("geral", "outra"), "novo");
    EXPECT_EQ(again.ReadInteger("terceira", "k", 0), 5);
}

TEST_F(IniFileTest, WriteUpdatesTheFirstOfDuplicatesAndDeleteRemovesAll)
{
    write("[A]\nk=1\nK=2\n[B]\nz=9\n[a]\nk=3\n");
    IniFile ini(path());
    ini.WriteString("a", "k", "novo");
    EXPECT_EQ(read(), QByteArray("[A]\nk=novo\nK=2\n[B]\nz=9\n[a]\nk=3\n"));
    ini.DeleteKey("A", "K");
    EXPECT_FALSE(ini.ValueExists("A", "k")) << "a hidden duplicate must not come back";
    ini.EraseSection("A");
    EXPECT_FALSE(ini.SectionExists("a"));
    EXPECT_EQ(read(), QByteArray("[B]\nz=9\n"));
}

TEST_F(IniFileTest, Win1252AccentsRoundTripAndUtf8Option)
{
    const QString texto = QStringLiteral("Configuração – São Paulo €");
    {
        IniFile ini(path());
        ini.WriteString("Seção", "Descrição", texto);
    }
    EXPECT_EQ(read(), QByteArray("[Se\xE7\xE3o]\nDescri\xE7\xE3o=Configura\xE7\xE3o \x96 S\xE3o Paulo \x80\n"));
    EXPECT_EQ(IniFile(path()).ReadString("SEÇÃO", "DESCRIÇÃO"), texto) << "case folding covers accents";

    {
        IniFile ini(path("u.ini"), IniEncoding::Utf8);
        ini.WriteString("S", "k", texto);
    }
    EXPECT_EQ(read("u.ini"), QByteArray("[S]\nk=") + texto.toUtf8() + "\n");
    EXPECT_EQ(IniFile(path("u.ini"), IniEncoding::Utf8).ReadString("S", "k"), texto);

    // A byte-order mark selects UTF-8 and is kept on rewrite.
    write(QByteArray("\xEF\xBB\xBF[S]\nk=") + QStringLiteral("ação").toUtf8() + "\n", "bom.ini");
    IniFile bom(path("bom.ini"));
    EXPECT_EQ(bom.ReadString("S", "k"), QStringLiteral("ação"));
    bom.WriteString("S", "j", QStringLiteral("é"));
    EXPECT_TRUE(read("bom.ini").startsWith("\xEF\xBB\xBF[S]"));
    EXPECT_TRUE(read("bom.ini").contains(QStringLiteral("j=é").toUtf8()));
}

TEST_F(IniFileTest, RefusedWritesLeaveMemoryAndFileUnchanged)
{
    write("[S]\nk=1\n");
    IniFile ini(path());
    EXPECT_THROW(ini.WriteString("S", "k", QStringLiteral("✓")), nx::rtl::EncodingError);
    EXPECT_THROW(ini.WriteString("S", "k", "a\nb=c"), nx::IniFileError);
    EXPECT_THROW(ini.WriteString("S", "a=b", "x"), nx::IniFileError);
    EXPECT_THROW(ini.WriteString("", "k", "x"), nx::IniFileError);
    EXPECT_EQ(ini.ReadString("S", "k"), "1");
    EXPECT_EQ(read(), QByteArray("[S]\nk=1\n"));
}

TEST_F(IniFileTest, MissingFileReadsEmptyAndIsCreatedOnWrite)
{
    IniFile ini(path("novo.ini"));
    EXPECT_EQ(ini.ReadString("S", "k", "def"), "def");
    EXPECT_EQ(ini.ReadInteger("S", "k", 3), 3);
    EXPECT_TRUE(ini.ReadSections().isEmpty());
    EXPECT_FALSE(QFile::exists(path("novo.ini"))) << "reading never creates the file";
    ini.DeleteKey("S", "k");
    ini.EraseSection("S");
    EXPECT_FALSE(QFile::exists(path("novo.ini"))) << "nothing to delete, nothing written";
    ini.WriteString("S", "k", "v");
    EXPECT_EQ(read("novo.ini"), QByteArray("[S]\nk=v\n"));

    IniFile semPasta(dir.filePath("nao/existe/x.ini"));
    EXPECT_THROW(semPasta.WriteString("S", "k", "v"), nx::IniFileError);
}

TEST_F(IniFileTest, BufferedModeWritesOnlyOnUpdateFile)
{
    write("[S]\nk=1\n");
    IniFile ini(path(), IniEncoding::Win1252, IniFile::Mode::Buffered);
    ini.WriteString("S", "k", "2");
    ini.WriteString("S", "j", "3");
    EXPECT_EQ(read(), QByteArray("[S]\nk=1\n"));
    EXPECT_EQ(ini.ReadString("S", "k"), "2");
    ini.UpdateFile();
    EXPECT_EQ(read(), QByteArray("[S]\nk=2\nj=3\n"));
    ini.WriteString("S", "k", "9");
    ini.Reload();
    EXPECT_EQ(ini.ReadString("S", "k"), "2");
}

TEST_F(IniFileTest, RewriteKeepsTheFilePermissions)
{
    write("[S]\nk=1\n");
    ASSERT_TRUE(QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner));
    IniFile(path()).WriteString("S", "k", "2");
    const auto perms = QFile::permissions(path());
    EXPECT_TRUE(perms.testFlag(QFile::ReadOwner) && perms.testFlag(QFile::WriteOwner));
    EXPECT_FALSE(perms & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther));
}
