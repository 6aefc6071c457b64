#include "util/PF_Criptografia.h"

#include "common/Exceptions.h"
#include "util/EFOpenError.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

std::string s(const QString &q) { return q.toStdString(); }

const QString kChave32 = QStringLiteral("0123456789abcdef0123456789abcdef");

QString todosOsBytes()
{
    QByteArray b;
    for (int i = 0; i < 256; ++i)
        b.append(char(i));
    return TPF_Criptografia::DeAnsi(b);
}

class PF_CriptografiaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_anterior = TPF_Criptografia::Config();
        auto &cfg = TPF_Criptografia::Config();
        cfg.ConstanteSubstituicao = [] { return quint8(0xA7); };
        cfg.TabelaDigitos = [] { return QStringLiteral("QWERTYUIOP"); };
        cfg.SenhaPadraoBanco = [] { return QStringLiteral("senha-padrao"); };
    }
    void TearDown() override { TPF_Criptografia::Config() = m_anterior; }
    TPF_CriptografiaConfig m_anterior;
};

} // namespace

TEST_F(PF_CriptografiaTest, SubstitutionIsItsOwnInverse)
{
    const QString todos = todosOsBytes();
    for (const QString &texto : {QString(), QStringLiteral("Senha@123"), QStringLiteral("Ação ç€"), todos}) {
        const QString cifrado = TPF_Criptografia::Criptografar(texto);
        EXPECT_EQ(cifrado.size(), texto.size());
        EXPECT_EQ(TPF_Criptografia::DesCriptografar(cifrado), texto);
    }
    // Each byte b becomes (constant - b) mod 256.
    EXPECT_EQ(TPF_Criptografia::ParaAnsi(TPF_Criptografia::Criptografar(QStringLiteral("A\xE7"))),
              QByteArray("\x66\xC0"));
    EXPECT_NE(TPF_Criptografia::Criptografar(QStringLiteral("abc")), QStringLiteral("abc"));
}

TEST_F(PF_CriptografiaTest, UnconnectedSettingsAreReported)
{
    TPF_Criptografia::Config().ConstanteSubstituicao = nullptr;
    EXPECT_THROW(TPF_Criptografia::Criptografar(QStringLiteral("x")), TExceptionRecursoNaoDisponivel);
    TPF_Criptografia::Config().TabelaDigitos = [] { return QStringLiteral("QWERTYUIOQ"); };  // repeated entry
    EXPECT_THROW(TPF_Criptografia::CriptografarNumeroSimples(QStringLiteral("1")), TExceptionErroInterno);
}

TEST_F(PF_CriptografiaTest, NumeroSimples)
{
    EXPECT_EQ(s(TPF_Criptografia::CriptografarNumeroSimples(QStringLiteral("(0)12-39"))), "QWERP");
    EXPECT_EQ(s(TPF_Criptografia::DesCriptografarNumeroSimples(QStringLiteral("QWERP"))), "01239");
    EXPECT_EQ(s(TPF_Criptografia::DesCriptografarNumeroSimples(QStringLiteral("QxW"))), "0-11");
}

// Known answers computed with the openssl command line: key SHA-256 of the
// phrase, vector the encryption of a zero block, CBC, and a final partial
// block XORed with the encryption of the previous cipher block.
TEST(PF_Criptografia, AesWithPassPhraseKnownAnswers)
{
    struct Caso { const char *chave; const char *texto; const char *cifrado; };
    const Caso casos[] = {
        {"chave", "Texto de 20 bytes!!!", "e9XPZzxzd07OIBY/8Jcr9aOgd8w="},
        {"chave", "curto", "VsIKBnY="},
        {"Chave Secreta", "0123456789ABCDEF0123456789ABCDEF", "GbP2bDWhEOO+mN3YAa6dR3OWCQD8/9Pp5CaPXfkq8WA="},
    };
    for (const Caso &c : casos) {
        const QString chave = QString::fromLatin1(c.chave);
        EXPECT_EQ(s(TPF_Criptografia::CriptografarAES(QString::fromLatin1(c.texto), chave)), c.cifrado) << c.texto;
        EXPECT_EQ(s(TPF_Criptografia::DesCriptografarAES(QString::fromLatin1(c.cifrado), chave)), c.texto);
    }
}

TEST(PF_Criptografia, AesWithPassPhraseRoundTripKeepsLength)
{
    const QString todos = todosOsBytes();
    for (int n : {0, 1, 15, 16, 17, 31, 32, 33, 256}) {
        const QString texto = todos.left(n);
        const QString cifrado = TPF_Criptografia::CriptografarAES(texto, QStringLiteral("frase"));
        EXPECT_EQ(QByteArray::fromBase64(cifrado.toLatin1()).size(), n);
        EXPECT_EQ(TPF_Criptografia::DesCriptografarAES(cifrado, QStringLiteral("frase")), texto) << n;
    }
    EXPECT_NE(TPF_Criptografia::DesCriptografarAES(TPF_Criptografia::CriptografarAES(QStringLiteral("segredo"),
                                                                                      QStringLiteral("a")),
                                                   QStringLiteral("b")),
              QStringLiteral("segredo"));
    EXPECT_THROW(TPF_Criptografia::DesCriptografarAES(QStringLiteral("não é base64!"), QStringLiteral("a")),
                 TExceptionErroInterno);
}

// Known answers computed with `openssl enc -aes-256-cbc` (PKCS#7 padding)
// and wrapped as Base64(Base64(cipher) + "::" + vector).
TEST(PF_Criptografia, Aes256KnownAnswers)
{
    const QByteArray vetor("ABCDEFGHIJKLMNOP");
    struct Caso { QString texto; const char *cifrado; };
    const Caso casos[] = {
        {QStringLiteral("Senha@123"), "cFo4YUZEUyt6S3IxWlo4MWlmdlNSUT09OjpBQkNERUZHSElKS0xNTk9Q"},
        {QStringLiteral("Ação"), "QVd4UkxzRXZIMnFCN24wTWs5TTJKZz09OjpBQkNERUZHSElKS0xNTk9Q"},  // WIN1252 bytes
        // 16 bytes: a whole block of padding follows.
        {QStringLiteral("0123456789ABCDEF"),
         "N00wS0phSGsvRFd5NGh5cE11NEh1OXBXeEQ3eHFTVmg4QkEvSEIrMFlkYz06OkFCQ0RFRkdISUpLTE1OT1A="},
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(s(TPF_Criptografia::CriptografarAES256ComVetor(c.texto, kChave32, vetor)), c.cifrado);
        EXPECT_EQ(TPF_Criptografia::DescriptografarAES256(QString::fromLatin1(c.cifrado), kChave32), c.texto);
    }
    // Only the first 32 characters of the key count.
    EXPECT_EQ(s(TPF_Criptografia::DescriptografarAES256(QString::fromLatin1(casos[0].cifrado), kChave32 + "resto")),
              "Senha@123");
}

TEST(PF_Criptografia, Aes256UsesAFreshVectorEachTime)
{
    const QString texto = QStringLiteral("senha do banco");
    const QString a = TPF_Criptografia::CriptografarAES256(texto, kChave32);
    const QString b = TPF_Criptografia::CriptografarAES256(texto, kChave32);
    EXPECT_NE(a, b);
    EXPECT_EQ(TPF_Criptografia::DescriptografarAES256(a, kChave32), texto);
    EXPECT_EQ(TPF_Criptografia::DescriptografarAES256(b, kChave32), texto);

    const QByteArray interno = QByteArray::fromBase64(a.toLatin1());
    const QByteArray vetor = interno.mid(interno.indexOf("::") + 2);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-Za-z]{16}$")).match(QString::fromLatin1(vetor)).hasMatch());
    // The 14-byte text takes one block of cipher.
    EXPECT_EQ(QByteArray::fromBase64(interno.left(interno.indexOf("::"))).size(), 16);
}

TEST(PF_Criptografia, Aes256TrimsBlanksAndControlsAtTheEnds)
{
    const QString c = TPF_Criptografia::CriptografarAES256(QStringLiteral("  texto \t\r\n  "), kChave32);
    EXPECT_EQ(s(TPF_Criptografia::DescriptografarAES256(c, kChave32)), "texto");
}

TEST(PF_Criptografia, Aes256Errors)
{
    const QString c = TPF_Criptografia::CriptografarAES256(QStringLiteral("x"), kChave32);
    EXPECT_THROW(TPF_Criptografia::CriptografarAES256(QStringLiteral("x"), QStringLiteral("curta")),
                 TExceptionErroInterno);
    EXPECT_THROW(TPF_Criptografia::DescriptografarAES256(c, QStringLiteral("curta")), TExceptionErroInterno);
    EXPECT_THROW(TPF_Criptografia::DescriptografarAES256(QStringLiteral("@@@"), kChave32), TExceptionErroInterno);
    const QString semVetor = QString::fromLatin1(QByteArray("AAAAAAAAAAAAAAAAAAAAAA==").toBase64());
    EXPECT_THROW(TPF_Criptografia::DescriptografarAES256(semVetor, kChave32), TExceptionErroInterno);
    const QString vetorCurto = QString::fromLatin1(QByteArray("AAAAAAAAAAAAAAAAAAAAAA==::ABC").toBase64());
    EXPECT_THROW(TPF_Criptografia::DescriptografarAES256(vetorCurto, kChave32), TExceptionErroInterno);
}

TEST_F(PF_CriptografiaTest, SilentFormFallsBackToTheDefaultPassword)
{
    const QString c = TPF_Criptografia::CriptografarAES256(QStringLiteral("masterkey"), kChave32);
    EXPECT_EQ(s(TPF_Criptografia::DescriptografarAES256Silencioso(c, kChave32)), "masterkey");
    QElapsedTimer t;
    t.start();
    EXPECT_EQ(s(TPF_Criptografia::DescriptografarAES256Silencioso(QStringLiteral("@@@"), kChave32)), "senha-padrao");
    EXPECT_GE(t.elapsed(), 90);

    TPF_Criptografia::Config().SenhaPadraoBanco = [] () -> QString { throw TExceptionErroInterno(QStringLiteral("x")); };
    EXPECT_EQ(s(TPF_Criptografia::DescriptografarAES256Silencioso(QStringLiteral("@@@"), kChave32)), "");
}

TEST(PF_Criptografia, DigestsKnownAnswers)
{
    EXPECT_EQ(s(TPF_Criptografia::CriptografarMD5(QString())), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(s(TPF_Criptografia::CriptografarMD5(QStringLiteral("The quick brown fox jumps over the lazy dog"))),
              "9e107d9d372bb6826bd81d3542a419d6");
    EXPECT_EQ(s(TPF_Criptografia::CriptografarMD5(QStringLiteral("Ação"))), "daf4aafc372034ac811a65ef08fb86e0");
    EXPECT_EQ(s(TPF_Criptografia::CriptografarSha1(QStringLiteral("abc"))), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(s(TPF_Criptografia::CriptografarSha1(QStringLiteral("Ação"))), "d621dc82376bdd29d32bd90b5765ed1fd983acbd");
    EXPECT_EQ(s(TPF_Criptografia::Sha256Hex("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(TPF_Criptografia::CRC32("123456789"), 0xCBF43926u);
    EXPECT_EQ(TPF_Criptografia::CRC32(QByteArray()), 0u);
    EXPECT_EQ(TPF_Criptografia::CRC32("TFCAD_USUARIO"), 0xA8FF385Du);
}

TEST(PF_Criptografia, Md5OfAFileIsUpperCase)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString caminho = dir.filePath(QStringLiteral("a.txt"));
    {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("The quick brown fox jumps over the lazy dog");
    }
    EXPECT_EQ(s(TPF_Criptografia::GetMD5Arquivo(caminho)), "9E107D9D372BB6826BD81D3542A419D6");
    EXPECT_THROW(TPF_Criptografia::GetMD5Arquivo(dir.filePath(QStringLiteral("falta.txt"))), EFOpenError);
}

TEST(PF_Criptografia, PasswordHashOfTheUserTable)
{
    EXPECT_EQ(s(TPF_Criptografia::CriptografarSenha(QStringLiteral("senha"), QStringLiteral("abc123"))),
              "8efce499e5b6ea999bbb823d678c278498e97dbb");
    EXPECT_NE(TPF_Criptografia::CriptografarSenha(QStringLiteral("senha"), QStringLiteral("abc124")),
              TPF_Criptografia::CriptografarSenha(QStringLiteral("senha"), QStringLiteral("abc123")));
}

TEST(PF_Criptografia, IdsAndSalts)
{
    const QRegularExpression hex(QStringLiteral("^[0-9A-F]{9}$"));
    const QRegularExpression hexMinusculo(QStringLiteral("^[0-9a-f]{9}$"));
    QSet<QString> salts;
    for (int i = 0; i < 50; ++i) {
        const QString id = TPF_Criptografia::GerarNovoID();
        EXPECT_TRUE(hex.match(id).hasMatch()) << s(id);
        // The year plus at most 99 takes three hex digits: 0x7E8 .. 0x84B for 2024..2100.
        EXPECT_GE(id.left(3).toInt(nullptr, 16), QDate::currentDate().year());
        EXPECT_LE(id.left(3).toInt(nullptr, 16), QDate::currentDate().year() + 99);
        const QString salt = TPF_Criptografia::GerarSalt();
        EXPECT_TRUE(hexMinusculo.match(salt).hasMatch()) << s(salt);
        salts << salt;
    }
    EXPECT_GT(salts.size(), 45);  // a clock-seeded generator gives repeats within one millisecond
}

TEST(PF_Criptografia, RandomPasswords)
{
    struct Caso { int tipo; const char *padrao; };
    const Caso casos[] = {
        {1, "^[0-9A-Za-z]{40}$"}, {2, "^[0-9A-Z]{40}$"}, {3, "^[0-9a-z]{40}$"}, {4, "^[A-Za-z]{40}$"},
        {5, "^[0-9]{40}$"},       {6, "^[A-Z]{40}$"},    {7, "^[a-z]{40}$"},
    };
    for (const Caso &c : casos) {
        const QString senha = TPF_Criptografia::GetRandomPassword(40, c.tipo);
        EXPECT_TRUE(QRegularExpression(QString::fromLatin1(c.padrao)).match(senha).hasMatch()) << c.tipo << s(senha);
    }
    EXPECT_EQ(TPF_Criptografia::GetRandomPassword(8, 5).size(), 8);
    EXPECT_EQ(s(TPF_Criptografia::GetRandomPassword(8, 9)), "");
    EXPECT_EQ(s(TPF_Criptografia::GetRandomPassword(8, 0)), "");
    EXPECT_NE(TPF_Criptografia::GetRandomPassword(32, 1), TPF_Criptografia::GetRandomPassword(32, 1));

    // Every symbol of the alphabet turns up, none far more often than the rest.
    QHash<QChar, int> contagem;
    const QString muitos = TPF_Criptografia::GetRandomPassword(36000, 2);
    for (QChar ch : muitos)
        ++contagem[ch];
    EXPECT_EQ(contagem.size(), 36);
    for (auto it = contagem.cbegin(); it != contagem.cend(); ++it) {
        EXPECT_GT(it.value(), 700) << QString(it.key()).toStdString();
        EXPECT_LT(it.value(), 1300) << QString(it.key()).toStdString();
    }
}

TEST(PF_Criptografia, TextOutsideWin1252BecomesQuestionMarks)
{
    EXPECT_EQ(TPF_Criptografia::ParaAnsi(QStringLiteral("a≥b€")), QByteArray("a?b\x80"));
    EXPECT_EQ(s(TPF_Criptografia::CriptografarMD5(QStringLiteral("≥"))), s(TPF_Criptografia::CriptografarMD5(QStringLiteral("?"))));
}
