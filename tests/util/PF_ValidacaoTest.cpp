#include "util/PF_Validacao.h"

#include "common/Exceptions.h"
#include "util/EConvertError.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

std::string s(const QString &q) { return q.toStdString(); }

template <typename E, typename F>
QString mensagemDe(F &&f)
{
    try {
        f();
    } catch (const E &e) {
        return e.message();
    }
    return QStringLiteral("<nada lançado>");
}

// Replaces the digit at a 0-based position with every other digit.
std::vector<QString> trocasDoDigito(const QString &valor, int posicao)
{
    std::vector<QString> r;
    for (char d = '0'; d <= '9'; ++d) {
        if (valor.at(posicao) == QLatin1Char(d))
            continue;
        QString v = valor;
        v[posicao] = QLatin1Char(d);
        r.push_back(v);
    }
    return r;
}

} // namespace

TEST(PF_Validacao, CPF)
{
    EXPECT_TRUE(TPF_Validacao::CPFValido(QStringLiteral("123.456.789-09")));
    EXPECT_TRUE(TPF_Validacao::CPFValido(QStringLiteral("52998224725")));
    EXPECT_FALSE(TPF_Validacao::CPFValido(QStringLiteral("111.111.111-11")));
    EXPECT_FALSE(TPF_Validacao::CPFValido(QStringLiteral("000.000.000-00")));
    EXPECT_FALSE(TPF_Validacao::CPFValido(QStringLiteral("1234567890")));
    EXPECT_FALSE(TPF_Validacao::CPFValido(QString()));
    for (int pos : {9, 10})
        for (const QString &v : trocasDoDigito(QStringLiteral("52998224725"), pos))
            EXPECT_FALSE(TPF_Validacao::CPFValido(v)) << s(v);
}

TEST(PF_Validacao, CNPJNumericoEAlfanumerico)
{
    struct Caso { const char *cnpj; bool valido; };
    const Caso casos[] = {
        {"11.222.333/0001-81", true},
        {"11222333000181", true},
        {"11.111.111/1111-80", true},   // fixed test number
        {"11111111111180", true},       // the same by its check digits
        {"99.999.999/9999-62", true},
        {"00000000000000", false},      // all characters equal
        {"12.ABC.345/01DE-35", true},   // alphanumeric CNPJ
        {"12ABC34501DE35", true},
        {"12abc34501de35", false},      // letters must be upper case
        {"12.ABC.345/01DE-36", false},
        {"12ABC34501DE3", false},
        {"11222333000182", false},
        {"11222333000191", false},
        {"", false},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(TPF_Validacao::CNPJValido(QString::fromLatin1(c.cnpj)), c.valido) << c.cnpj;
}

TEST(PF_Validacao, CNPJ_CPF_ValidoPicksByLength)
{
    EXPECT_TRUE(TPF_Validacao::CNPJ_CPF_Valido(QStringLiteral("123.456.789-09")));
    EXPECT_FALSE(TPF_Validacao::CNPJ_CPF_Valido(QStringLiteral("111.111.111-11")));
    EXPECT_TRUE(TPF_Validacao::CNPJ_CPF_Valido(QStringLiteral("11.222.333/0001-81")));
    EXPECT_TRUE(TPF_Validacao::CNPJ_CPF_Valido(QStringLiteral("12.ABC.345/01DE-35")));
    EXPECT_FALSE(TPF_Validacao::CNPJ_CPF_Valido(QStringLiteral("1234567890123")));
    EXPECT_FALSE(TPF_Validacao::CNPJ_CPF_Valido(QString()));
}

TEST(PF_Validacao, MasksOfCNPJAndCPF)
{
    EXPECT_EQ(s(TPF_Validacao::CNPJSetMask(QStringLiteral("12ABC34501DE35"))), "12.ABC.345/01DE-35");
    EXPECT_EQ(s(TPF_Validacao::CNPJSetMask(QStringLiteral("11222333000181"))), "11.222.333/0001-81");
    EXPECT_EQ(s(mensagemDe<TExceptionValidacao>([] { TPF_Validacao::CNPJSetMask(QStringLiteral("123")); })),
              "CNPJ Invalido!");
    EXPECT_EQ(s(TPF_Validacao::CNPJSetMaskNoError(QStringLiteral("123"))), "");
    EXPECT_EQ(s(TPF_Validacao::CPFSetMask(QStringLiteral("12345678909"))), "123.456.789-09");
    EXPECT_EQ(s(mensagemDe<TExceptionValidacao>([] { TPF_Validacao::CPFSetMask(QStringLiteral("1234567890")); })),
              "CPF Invalido!");
    EXPECT_EQ(s(TPF_Validacao::CNPJ_CPFSetMask(QString())), "");
    EXPECT_EQ(s(TPF_Validacao::CNPJ_CPFSetMask(QStringLiteral("123.456.789-09"))), "123.456.789-09");
    EXPECT_EQ(s(TPF_Validacao::CNPJ_CPFSetMask(QStringLiteral("12abc34501de35"))), "12.abc.345/01de-35");
    EXPECT_EQ(s(mensagemDe<TExceptionValidacao>([] { TPF_Validacao::CNPJ_CPFSetMask(QStringLiteral("123456789012")); })),
              "CNPJ/CPF Invalido!");
}

TEST(PF_Validacao, OtherMasks)
{
    EXPECT_EQ(s(TPF_Validacao::CEPSetMask(QStringLiteral("01310-100"))), "01310-100");
    EXPECT_EQ(s(TPF_Validacao::CEPSetMask(QStringLiteral("01310100"))), "01310-100");
    EXPECT_EQ(s(mensagemDe<TExceptionValidacao>([] { TPF_Validacao::CEPSetMask(QStringLiteral("0131010")); })),
              "CEP Invalido!");
    EXPECT_EQ(s(TPF_Validacao::CNAESetMask(QStringLiteral("4711302"))), "4711-3/02");
    EXPECT_EQ(s(TPF_Validacao::CNAESetMask(QStringLiteral("471130"))), "");
    EXPECT_EQ(s(TPF_Validacao::IESetMask(QStringLiteral("isento"))), "ISENTO");
    EXPECT_EQ(s(TPF_Validacao::IESetMask(QStringLiteral("110042490114"))), "110.042.490.114");
    EXPECT_EQ(s(TPF_Validacao::IESetMask(QStringLiteral("24000004-8"))), "24000004-8");
    EXPECT_EQ(s(TPF_Validacao::InscrMunSPSetMask(QStringLiteral("12345678"))), "1.234.567-8");
    EXPECT_EQ(s(TPF_Validacao::PISSetMask(QStringLiteral("12056374384"))), "0120.56374.38/4");
    EXPECT_EQ(s(TPF_Validacao::PISSetMask(QStringLiteral("012056374384"))), "0120.56374.38/4");
    EXPECT_EQ(s(mensagemDe<TExceptionValidacao>([] { TPF_Validacao::PISSetMask(QStringLiteral("1205637438")); })),
              "PIS Invalido!");
}

TEST(PF_Validacao, Phones)
{
    EXPECT_EQ(s(TPF_Validacao::FoneSetMask(QStringLiteral("32345678"))), "(00) 3234-5678");
    EXPECT_EQ(s(TPF_Validacao::FoneSetMask(QStringLiteral("2345678"))), "(00) 0234-5678");
    EXPECT_EQ(s(TPF_Validacao::FoneSetMask(QStringLiteral("(11) 3234-5678"))), "(11) 3234-5678");
    EXPECT_EQ(s(TPF_Validacao::FoneSetMask(QStringLiteral("132345678"))), "(01) 3234-5678");
    EXPECT_EQ(s(TPF_Validacao::FoneSetMask(QStringLiteral("11987654321"))), "(11) 98765-4321");
    EXPECT_EQ(s(TPF_Validacao::FoneSetMask(QStringLiteral("551198765432"))), "");
    EXPECT_EQ(s(TPF_Validacao::setFoneMask(QStringLiteral("11987654321"), false)), "(11)98765-4321");
    EXPECT_EQ(s(TPF_Validacao::setFoneMask(QStringLiteral("1132345678"), false)), "(11) 3234-5678");
    EXPECT_EQ(s(TPF_Validacao::setFoneMask(QStringLiteral("113234"), false)), "(11) 3234-");
    EXPECT_EQ(s(TPF_Validacao::setFoneMask(QStringLiteral("32345678"), true)), "(00) 3234-5678");
}

TEST(PF_Validacao, CEIAndPIS)
{
    EXPECT_TRUE(TPF_Validacao::CEIValido(QStringLiteral("112233445563")));
    EXPECT_FALSE(TPF_Validacao::CEIValido(QStringLiteral("112233445564")));
    EXPECT_FALSE(TPF_Validacao::CEIValido(QStringLiteral("111111111111")));
    EXPECT_FALSE(TPF_Validacao::CEIValido(QStringLiteral("11223344556")));
    EXPECT_THROW(TPF_Validacao::CEIValido(QStringLiteral("11223344556X")), EConvertError);

    EXPECT_TRUE(TPF_Validacao::PISValido(QStringLiteral("120.5637.438-4")));
    EXPECT_TRUE(TPF_Validacao::PISValido(QStringLiteral("0120.56374.38/4")));  // the stored 12-digit form
    EXPECT_FALSE(TPF_Validacao::PISValido(QStringLiteral("120.5637.438-5")));
    EXPECT_FALSE(TPF_Validacao::PISValido(QStringLiteral("00000000000")));
    EXPECT_FALSE(TPF_Validacao::PISValido(QStringLiteral("1205637438")));
    EXPECT_FALSE(TPF_Validacao::PISValido(QStringLiteral("abc")));
}

// State registrations: the examples each state publishes with its rule,
// and the positions of their check digits. Every other digit in a check
// position must make the number invalid.
TEST(PF_Validacao, InscricaoEstadualPerState)
{
    struct Caso { const char *uf; const char *ie; std::vector<int> digitos; };
    const Caso validos[] = {
        {"AC", "01.004.823/001-12", {11, 12}},
        {"AL", "24000004-8", {8}},
        {"AP", "03.012.345-9", {8}},
        {"AP", "030170011", {8}},           // second number range: p = 9
        {"AP", "030190231", {8}},           // third range: p = 0
        {"AM", "04.145.871-0", {8}},
        {"AM", "000000019", {8}},           // weighted total below 11
        {"BA", "123456-63", {6, 7}},        // 8 digits, modulo 10
        {"BA", "612345-57", {6, 7}},        // 8 digits, modulo 11
        {"BA", "812345-34", {6, 7}},        // 8 digits beginning with 8: modulo 10
        {"BA", "1000003-06", {7, 8}},       // 9 digits, modulo 10
        {"BA", "0612345-57", {7, 8}},       // 9 digits, modulo 11 (second digit 6)
        {"CE", "06000001-5", {8}},
        {"DF", "07.300001.001-09", {11, 12}},
        {"ES", "082.560.67-6", {8}},
        {"GO", "10.987.654-7", {8}},
        {"GO", "101031051", {8}},           // remainder 1 inside the special range gives 1
        {"GO", "101200030", {8}},           // remainder 1 outside it gives 0
        {"MA", "12.000038-5", {8}},
        {"MT", "0013000001-9", {10}},
        {"MS", "28.312.345-1", {8}},
        {"MG", "062.307.904/0081", {11, 12}},
        {"PA", "15-999999-5", {8}},
        {"PB", "06000001-5", {8}},
        {"PR", "123.45678-50", {8, 9}},
        {"PE", "0321418-40", {7, 8}},
        {"PE", "18.1.001.0000004-9", {13}},
        {"PI", "19.301.656-7", {8}},
        {"RJ", "99.999.99-3", {7}},
        {"RN", "20.040.040-1", {8}},
        {"RN", "20.0.040.040-0", {9}},
        {"RS", "224/3658792", {9}},
        {"RO", "0000000062521-3", {13}},
        {"RR", "24006628-1", {8}},
        {"SC", "251.040.852", {8}},
        {"SP", "110.042.490.114", {8, 11}},
        {"SE", "27123456-3", {8}},
        {"TO", "29.01.022783-6", {10}},
        {"TO", "290000009", {8}},
    };
    for (const Caso &c : validos) {
        const QString uf = QString::fromLatin1(c.uf);
        const QString ie = QString::fromLatin1(c.ie);
        EXPECT_TRUE(TPF_Validacao::InscricaoValida(ie, uf)) << c.uf << " " << c.ie;
        const QString digitos = QString(ie).remove(QRegularExpression(QStringLiteral("\\D")));
        for (int pos : c.digitos)
            for (const QString &v : trocasDoDigito(digitos, pos))
                EXPECT_FALSE(TPF_Validacao::InscricaoValida(v, uf)) << c.uf << " " << s(v);
    }
}

TEST(PF_Validacao, InscricaoEstadualFormatRules)
{
    struct Caso { const char *uf; const char *ie; bool valido; };
    const Caso casos[] = {
        {"SP", "P-01100424.3/002", true},   // rural producer
        {"SP", "P-01100424.4/002", false},
        {"SP", "ISENTO", true},
        {"MG", " isento ", true},
        {"XX", "ISENTO", false},
        {"EX", "ISENTO", false},
        {"SP", "", false},
        {"SP", "11004249011", false},       // one digit short
        {"AL", "241000041", false},         // check digit right, company-type digit 1 not allowed
        {"AC", "0200482300112", false},     // must begin with 01
        {"GO", "110944020", true},          // the number with two accepted check digits
        {"GO", "110944021", true},
        {"GO", "120000000", false},         // prefix 12 is not of Goiás
        {"TO", "29040227836", false},       // type digits 04 do not exist
        {"CE", "06000001-5A", false},       // letters are not digits
        {"RJ", "99999993", true},
        {"sp", "110042490114", true},       // UF compared in upper case
        {"RJ", "110042490114", false},      // the number of another state
    };
    for (const Caso &c : casos)
        EXPECT_EQ(TPF_Validacao::InscricaoValida(QString::fromLatin1(c.ie), QString::fromLatin1(c.uf)), c.valido)
            << c.uf << " " << c.ie;
}

TEST(PF_Validacao, Barcodes)
{
    struct Caso { const char *codigo; bool ean8, ean12, ean13, ean14, ean18; };
    const Caso casos[] = {
        {"96385074", true, false, false, false, false},
        {"96385075", false, false, false, false, false},
        {"036000291452", false, true, false, false, false},
        {"036000291453", false, false, false, false, false},
        {"7891000315507", false, false, true, false, false},
        {"7891000315508", false, false, false, false, false},
        {"2891000315504", false, false, false, false, false},  // in-store code
        {"17891000315504", false, false, false, true, false},
        {"376104250021234569", false, false, false, false, true},
        {"376104250021234560", false, false, false, false, false},
    };
    for (const Caso &c : casos) {
        const QString codigo = QString::fromLatin1(c.codigo);
        EXPECT_EQ(TPF_Validacao::Ean8(codigo), c.ean8) << c.codigo;
        EXPECT_EQ(TPF_Validacao::Ean12(codigo), c.ean12) << c.codigo;
        EXPECT_EQ(TPF_Validacao::Ean13(codigo), c.ean13) << c.codigo;
        EXPECT_EQ(TPF_Validacao::Ean14(codigo), c.ean14) << c.codigo;
        EXPECT_EQ(TPF_Validacao::Ean18(codigo), c.ean18) << c.codigo;
        EXPECT_EQ(TPF_Validacao::Ean(codigo), c.ean8 || c.ean12 || c.ean13 || c.ean14 || c.ean18) << c.codigo;
    }
    // The single routines reduce to digits; Ean refuses any other character.
    EXPECT_TRUE(TPF_Validacao::Ean13(QStringLiteral("7891000315507 ")));
    EXPECT_FALSE(TPF_Validacao::Ean(QStringLiteral("7891000315507 ")));
    EXPECT_FALSE(TPF_Validacao::Ean(QString()));
}

TEST(PF_Validacao, GtinPrefixes)
{
    struct Caso { const char *codigo; bool valido; };
    const Caso casos[] = {
        {"000", true}, {"139", true}, {"140", false}, {"200", false}, {"201", true}, {"381", false},
        {"383", true}, {"384", false}, {"520", true}, {"521", true}, {"522", false}, {"789", true},
        {"790", true}, {"791", false}, {"977", true}, {"999", true}, {"12", false}, {"1a3", false},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(TPF_Validacao::PrefixoGtinValido(QString::fromLatin1(c.codigo)), c.valido) << c.codigo;
}

TEST(PF_Validacao, Modulo11)
{
    EXPECT_EQ(TPF_Validacao::GetModulo11(QStringLiteral("123")), 6);
    EXPECT_EQ(TPF_Validacao::GetModulo11(QStringLiteral("0")), 1);   // remainder 0
    EXPECT_EQ(TPF_Validacao::GetModulo11(QStringLiteral("6")), 1);   // remainder 1
    EXPECT_EQ(TPF_Validacao::GetModulo11(QStringLiteral("5")), 1);   // remainder 10
    // Weights go back to 2 after 9: ten 1s weigh 2..9,2,3 = 49, remainder 5.
    EXPECT_EQ(TPF_Validacao::GetModulo11(QStringLiteral("1111111111")), 6);
    EXPECT_EQ(s(TPF_Validacao::Modulo11Dig2(QStringLiteral("123"))), "60");
    // Weights keep growing past 9: ten 1s weigh 2..11 = 65, remainder 10 -> 1.
    EXPECT_EQ(s(TPF_Validacao::Modulo11Dig2(QStringLiteral("1111111111"))).substr(0, 1), "1");
}

TEST(PF_Validacao, UFIpAndTime)
{
    EXPECT_TRUE(TPF_Validacao::UFValido(QStringLiteral("EX")));
    EXPECT_TRUE(TPF_Validacao::UFValido(QStringLiteral("SP")));
    EXPECT_FALSE(TPF_Validacao::UFValido(QStringLiteral("sp")));
    EXPECT_FALSE(TPF_Validacao::UFValido(QStringLiteral("XX")));
    EXPECT_FALSE(TPF_Validacao::UFValido(QStringLiteral("SPX")));

    EXPECT_TRUE(TPF_Validacao::IPValido(QStringLiteral("192.168.0.1")));
    EXPECT_TRUE(TPF_Validacao::IPValido(QStringLiteral("10.0.0.255 ")));
    EXPECT_FALSE(TPF_Validacao::IPValido(QStringLiteral("10.0.0.256")));
    EXPECT_FALSE(TPF_Validacao::IPValido(QStringLiteral("10.0.0")));
    EXPECT_THROW(TPF_Validacao::IPValido(QStringLiteral("10.0.a.1")), EConvertError);

    EXPECT_TRUE(TPF_Validacao::HoraValida(QStringLiteral("12:32")));
    EXPECT_TRUE(TPF_Validacao::HoraValida(QStringLiteral("23:59:59")));
    EXPECT_FALSE(TPF_Validacao::HoraValida(QStringLiteral("  :  ")));
    for (const char *hora : {"25:99", "12:60", "abc", ""})
        EXPECT_EQ(s(mensagemDe<TExceptionValidacao>([hora] { TPF_Validacao::HoraValida(QString::fromLatin1(hora)); })),
                  "Digite a Hora corretamente, ex: 12:32")
            << hora;
}

class PF_ValidacaoSessaoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_anterior = TPF_Validacao::Sessao();
        auto &sessao = TPF_Validacao::Sessao();
        sessao.EmpresaIdPadrao = [] { return 7; };
        sessao.ClienteIdPadrao = [] { return 42; };
        sessao.UsuarioAtualId = [] { return 3; };
        sessao.UsuarioFuncionario = [] { return QStringLiteral("15"); };
        sessao.HomologacaoOnly = [] { return true; };
        sessao.Hoje = [] { return QDate(2024, 2, 27); };
    }
    void TearDown() override { TPF_Validacao::Sessao() = m_anterior; }
    TPF_ValidacaoSessao m_anterior;
};

TEST_F(PF_ValidacaoSessaoTest, ConverteValorInicial)
{
    struct Caso { const char *valor; const char *resultado; };
    const Caso casos[] = {
        {"ABC", "ABC"},
        {"[EMPRESA]", "7"},
        {"[USUARIO]", "3"},
        {"[VENDEDOR]", "15"},
        {"[CLIENTE]", "42"},
        {"[DATA]", "27/02/2024"},
        {"[DATA]+5", "03/03/2024"},   // across the end of a leap February
        {"[DATA] - 27", "31/01/2024"},
        {"[EMPRESA][CLIENTE]", "42"}, // the later placeholder wins
        {"[empresa]", "[empresa]"},   // placeholders are case-sensitive
    };
    for (const Caso &c : casos)
        EXPECT_EQ(s(TPF_Validacao::ConverteValorInicial(QString::fromLatin1(c.valor))), c.resultado) << c.valor;
    EXPECT_THROW(TPF_Validacao::ConverteValorInicial(QStringLiteral("[DATA]+x")), EConvertError);
    EXPECT_TRUE(TPF_Validacao::HomologacaoOnly());
}

TEST_F(PF_ValidacaoSessaoTest, UnconnectedSessionValueIsReported)
{
    TPF_Validacao::Sessao().ClienteIdPadrao = nullptr;
    EXPECT_THROW(TPF_Validacao::ConverteValorInicial(QStringLiteral("[CLIENTE]")), TExceptionRecursoNaoDisponivel);
    EXPECT_EQ(s(TPF_Validacao::ConverteValorInicial(QStringLiteral("[EMPRESA]"))), "7");
}
