#include "util/PF_Validacao.h"

#include "common/Exceptions.h"
#include "platform/rtl/StrUtils.h"
#include "util/EConvertError.h"
#include "util/PF_String.h"

#include <QRegularExpression>
#include <QStringList>
#include <initializer_list>
#include <vector>

namespace {

// Fills each 'X' of the mask with the next character of the value.
QString aplicaMascara(const QString &valor, const char *mascara)
{
    QString r;
    int i = 0;
    for (const char *m = mascara; *m; ++m) {
        if (*m == 'X')
            r.append(i < valor.size() ? valor.at(i++) : QChar());
        else
            r.append(QLatin1Char(*m));
    }
    return r;
}

int dig(const QString &s, int i) { return s.at(i).unicode() - '0'; }

bool todosIguais(const QString &s)
{
    for (QChar c : s)
        if (c != s.at(0))
            return false;
    return true;
}

// Weighted sum of the first weights.size() digits of s.
int soma(const QString &s, std::initializer_list<int> pesos)
{
    int total = 0, i = 0;
    for (int p : pesos)
        total += dig(s, i++) * p;
    return total;
}

// Weights n, n-1, ..., 2 over the first n-1 digits.
int somaDecrescente(const QString &s, int pesoInicial)
{
    int total = 0;
    for (int i = 0, p = pesoInicial; p >= 2; ++i, --p)
        total += dig(s, i) * p;
    return total;
}

// The most common state rule: remainder 0 or 1 gives 0, else 11 - remainder.
int mod11(int total)
{
    const int r = total % 11;
    return r <= 1 ? 0 : 11 - r;
}

bool digitoConfere(const QString &s, int posicao, int digito) { return dig(s, posicao) == digito; }

bool prefixoEm(const QString &s, std::initializer_list<const char *> prefixos)
{
    for (const char *p : prefixos)
        if (s.startsWith(QLatin1String(p)))
            return true;
    return false;
}

// ---- state registrations, one rule per UF --------------------------------

bool ieAC(const QString &s)
{
    if (s.size() != 13 || !s.startsWith(QLatin1String("01")))
        return false;
    auto dv = [](int total) { const int d = 11 - total % 11; return d >= 10 ? 0 : d; };
    const int d1 = dv(soma(s, {4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}));
    const int d2 = dv(soma(s, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}));
    return digitoConfere(s, 11, d1) && digitoConfere(s, 12, d2);
}

bool ieAL(const QString &s)
{
    if (s.size() != 9 || !s.startsWith(QLatin1String("24")) || !QStringLiteral("03578").contains(s.at(2)))
        return false;
    int d = somaDecrescente(s, 9) * 10 % 11;
    if (d == 10)
        d = 0;
    return digitoConfere(s, 8, d);
}

bool ieAP(const QString &s)
{
    if (s.size() != 9 || !s.startsWith(QLatin1String("03")))
        return false;
    const int numero = s.left(8).toInt();
    int p = 0, dEspecial = 0;
    if (numero >= 3000001 && numero <= 3017000) {
        p = 5;
        dEspecial = 0;
    } else if (numero >= 3017001 && numero <= 3019022) {
        p = 9;
        dEspecial = 1;
    }
    int d = 11 - (p + somaDecrescente(s, 9)) % 11;
    if (d == 10)
        d = 0;
    else if (d == 11)
        d = dEspecial;
    return digitoConfere(s, 8, d);
}

bool ieAM(const QString &s)
{
    if (s.size() != 9)
        return false;
    const int total = somaDecrescente(s, 9);
    const int d = total < 11 ? 11 - total : mod11(total);
    return digitoConfere(s, 8, d);
}

bool ieBA(const QString &s)
{
    if (s.size() != 8 && s.size() != 9)
        return false;
    const int base = s.size() - 2;
    const QChar seletor = s.size() == 8 ? s.at(0) : s.at(1);
    const bool modulo10 = QStringLiteral("0123458").contains(seletor);
    auto dv = [modulo10](int total) {
        if (modulo10) {
            const int r = total % 10;
            return r == 0 ? 0 : 10 - r;
        }
        return mod11(total);
    };
    // The second check digit comes first and takes part in the first.
    const int d2 = dv(somaDecrescente(s, base + 1));
    QString comD2 = s.left(base);
    comD2.append(QChar('0' + d2));
    const int d1 = dv(somaDecrescente(comD2, base + 2));
    return digitoConfere(s, base, d1) && digitoConfere(s, base + 1, d2);
}

// CE, PB, PI and SE: 11 - remainder, 10 and 11 giving 0.
bool ieModulo11Simples(const QString &s)
{
    if (s.size() != 9)
        return false;
    int d = 11 - somaDecrescente(s, 9) % 11;
    if (d >= 10)
        d = 0;
    return digitoConfere(s, 8, d);
}

// Nine digits, weights 9 to 2, remainder 0 or 1 giving 0 (ES, MA, MS, PA, SC).
bool ieNoveDigitos(const QString &s, std::initializer_list<const char *> prefixos)
{
    if (s.size() != 9 || (prefixos.size() > 0 && !prefixoEm(s, prefixos)))
        return false;
    return digitoConfere(s, 8, mod11(somaDecrescente(s, 9)));
}

bool ieDF(const QString &s)
{
    if (s.size() != 13 || !prefixoEm(s, {"07", "08"}))
        return false;
    auto dv = [](int total) { const int d = 11 - total % 11; return d >= 10 ? 0 : d; };
    const int d1 = dv(soma(s, {4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}));
    const int d2 = dv(soma(s, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}));
    return digitoConfere(s, 11, d1) && digitoConfere(s, 12, d2);
}

bool ieGO(const QString &s)
{
    if (s.size() != 9)
        return false;
    const int prefixo = s.left(2).toInt();
    if (prefixo != 10 && prefixo != 11 && prefixo != 15 && (prefixo < 20 || prefixo > 29))
        return false;
    const int numero = s.left(8).toInt();
    if (numero == 11094402)
        return s.at(8) == QLatin1Char('0') || s.at(8) == QLatin1Char('1');
    const int r = somaDecrescente(s, 9) % 11;
    int d;
    if (r == 0)
        d = 0;
    else if (r == 1)
        d = (numero >= 10103105 && numero <= 10119997) ? 1 : 0;
    else
        d = 11 - r;
    return digitoConfere(s, 8, d);
}

bool ieMT(const QString &s)
{
    if (s.size() != 11)
        return false;
    return digitoConfere(s, 10, mod11(soma(s, {3, 2, 9, 8, 7, 6, 5, 4, 3, 2})));
}

bool ieMG(const QString &s)
{
    if (s.size() != 13)
        return false;
    // First digit: a zero goes in after the municipality code, weights 1 and 2
    // alternate, and the digits of the products are added.
    const QString comZero = s.left(3) + QLatin1Char('0') + s.mid(3, 8);
    int total = 0;
    for (int i = 0; i < 12; ++i) {
        const int produto = dig(comZero, i) * (i % 2 == 0 ? 1 : 2);
        total += produto / 10 + produto % 10;
    }
    const int d1 = (10 - total % 10) % 10;
    if (!digitoConfere(s, 11, d1))
        return false;
    return digitoConfere(s, 12, mod11(soma(s, {3, 2, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2})));
}

bool iePR(const QString &s)
{
    if (s.size() != 10)
        return false;
    return digitoConfere(s, 8, mod11(soma(s, {3, 2, 7, 6, 5, 4, 3, 2})))
        && digitoConfere(s, 9, mod11(soma(s, {4, 3, 2, 7, 6, 5, 4, 3, 2})));
}

bool iePE(const QString &s)
{
    if (s.size() == 9)
        return digitoConfere(s, 7, mod11(somaDecrescente(s, 8))) && digitoConfere(s, 8, mod11(somaDecrescente(s, 9)));
    if (s.size() == 14) {
        int d = 11 - soma(s, {5, 4, 3, 2, 1, 9, 8, 7, 6, 5, 4, 3, 2}) % 11;
        if (d > 9)
            d -= 10;
        return digitoConfere(s, 13, d);
    }
    return false;
}

bool ieRJ(const QString &s)
{
    if (s.size() != 8)
        return false;
    return digitoConfere(s, 7, mod11(soma(s, {2, 7, 6, 5, 4, 3, 2})));
}

bool ieRN(const QString &s)
{
    if ((s.size() != 9 && s.size() != 10) || !s.startsWith(QLatin1String("20")))
        return false;
    int d = somaDecrescente(s, s.size()) * 10 % 11;
    if (d == 10)
        d = 0;
    return digitoConfere(s, s.size() - 1, d);
}

bool ieRS(const QString &s)
{
    if (s.size() != 10)
        return false;
    int d = 11 - soma(s, {2, 9, 8, 7, 6, 5, 4, 3, 2}) % 11;
    if (d >= 10)
        d = 0;
    return digitoConfere(s, 9, d);
}

bool ieRO(const QString &s)
{
    if (s.size() != 14)
        return false;
    int d = 11 - soma(s, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}) % 11;
    if (d >= 10)
        d -= 10;
    return digitoConfere(s, 13, d);
}

bool ieRR(const QString &s)
{
    if (s.size() != 9 || !s.startsWith(QLatin1String("24")))
        return false;
    return digitoConfere(s, 8, soma(s, {1, 2, 3, 4, 5, 6, 7, 8}) % 9);
}

bool ieSP(const QString &s)
{
    if (s.size() != 12)
        return false;
    return digitoConfere(s, 8, soma(s, {1, 3, 4, 5, 6, 7, 8, 10}) % 11 % 10)
        && digitoConfere(s, 11, soma(s, {3, 2, 10, 9, 8, 7, 6, 5, 4, 3, 2}) % 11 % 10);
}

// Rural producer of São Paulo: "P" followed by twelve digits, the ninth the check digit.
bool ieSPProdutorRural(const QString &s)
{
    if (s.size() != 12)
        return false;
    return digitoConfere(s, 8, soma(s, {1, 3, 4, 5, 6, 7, 8, 10}) % 11 % 10);
}

bool ieTO(const QString &s)
{
    auto dv = [](int total) { const int r = total % 11; return r < 2 ? 0 : 11 - r; };
    if (s.size() == 9)
        return digitoConfere(s, 8, dv(somaDecrescente(s, 9)));
    if (s.size() == 11) {
        const QString tipo = s.mid(2, 2);
        if (tipo != QLatin1String("01") && tipo != QLatin1String("02") && tipo != QLatin1String("03")
            && tipo != QLatin1String("99"))
            return false;
        const QString base = s.left(2) + s.mid(4, 6);
        return digitoConfere(s, 10, dv(somaDecrescente(base, 9)));
    }
    return false;
}

bool ieDaUF(const QString &uf, const QString &s)
{
    static const QStringList ufs = {QStringLiteral("AC"), QStringLiteral("AL"), QStringLiteral("AP"),
        QStringLiteral("AM"), QStringLiteral("BA"), QStringLiteral("CE"), QStringLiteral("DF"), QStringLiteral("ES"),
        QStringLiteral("GO"), QStringLiteral("MA"), QStringLiteral("MT"), QStringLiteral("MS"), QStringLiteral("MG"),
        QStringLiteral("PA"), QStringLiteral("PB"), QStringLiteral("PR"), QStringLiteral("PE"), QStringLiteral("PI"),
        QStringLiteral("RJ"), QStringLiteral("RN"), QStringLiteral("RS"), QStringLiteral("RO"), QStringLiteral("RR"),
        QStringLiteral("SC"), QStringLiteral("SP"), QStringLiteral("SE"), QStringLiteral("TO")};
    switch (ufs.indexOf(uf)) {
    case 0: return ieAC(s);
    case 1: return ieAL(s);
    case 2: return ieAP(s);
    case 3: return ieAM(s);
    case 4: return ieBA(s);
    case 5: return ieModulo11Simples(s);  // CE
    case 6: return ieDF(s);
    case 7: return ieNoveDigitos(s, {});  // ES
    case 8: return ieGO(s);
    case 9: return ieNoveDigitos(s, {"12"});  // MA
    case 10: return ieMT(s);
    case 11: return ieNoveDigitos(s, {"28", "50"});  // MS
    case 12: return ieMG(s);
    case 13: return ieNoveDigitos(s, {"15"});  // PA
    case 14: return ieModulo11Simples(s);  // PB
    case 15: return iePR(s);
    case 16: return iePE(s);
    case 17: return ieModulo11Simples(s);  // PI
    case 18: return ieRJ(s);
    case 19: return ieRN(s);
    case 20: return ieRS(s);
    case 21: return ieRO(s);
    case 22: return ieRR(s);
    case 23: return ieNoveDigitos(s, {});  // SC
    case 24: return ieSP(s);
    case 25: return ieModulo11Simples(s);  // SE
    case 26: return ieTO(s);
    default: return false;
    }
}

// GS1 check digit: weights 3 and 1 alternate, 3 on the digit next to the check digit.
bool digitoGs1Confere(const QString &s)
{
    const int n = s.size();
    int total = 0;
    for (int i = 0; i < n - 1; ++i)
        total += dig(s, i) * ((n - 2 - i) % 2 == 0 ? 3 : 1);
    return digitoConfere(s, n - 1, (10 - total % 10) % 10);
}

struct FaixaPrefixo {
    int de, ate;
};

constexpr FaixaPrefixo kPrefixosGs1[] = {
    {0, 139}, {201, 298}, {300, 380}, {383, 383}, {385, 385}, {387, 387}, {389, 389}, {400, 440},
    {450, 471}, {474, 482}, {484, 509}, {520, 521}, {528, 531}, {535, 535}, {539, 549}, {560, 560},
    {569, 579}, {590, 590}, {594, 594}, {599, 601}, {603, 604}, {608, 609}, {611, 611}, {613, 613},
    {615, 616}, {618, 619}, {621, 622}, {624, 629}, {640, 649}, {680, 681}, {690, 709}, {729, 746},
    {750, 750}, {754, 755}, {759, 771}, {773, 773}, {775, 775}, {777, 780}, {784, 784}, {786, 786},
    {789, 790}, {793, 793}, {800, 850}, {858, 860}, {865, 865}, {867, 880}, {884, 885}, {888, 888},
    {890, 890}, {893, 893}, {896, 896}, {899, 919}, {930, 951}, {955, 955}, {958, 958}, {960, 969},
    {977, 999},
};

template <typename T>
T exigeSessao(const std::function<T()> &f, const char *nome)
{
    if (!f)
        throw TExceptionRecursoNaoDisponivel(QStringLiteral("Recurso não Disponível! (%1)").arg(QLatin1String(nome)));
    return f();
}

const char *const kCNPJsTeste[] = {
    "11.111.111/1111-80", "22.222.222/2222-59", "33.333.333/3333-28", "44.444.444/4444-05", "55.555.555/5555-76",
    "66.666.666/6666-45", "77.777.777/7777-14", "88.888.888/8888-93", "99.999.999/9999-62",
};

} // namespace

TPF_ValidacaoSessao &TPF_Validacao::Sessao()
{
    static TPF_ValidacaoSessao sessao;
    return sessao;
}

bool TPF_Validacao::CPFValido(const QString &pCPF)
{
    const QString s = TPF_String::GetNumber(pCPF);
    if (s.size() != 11 || todosIguais(s.left(9)))
        return false;
    int d1 = 11 - somaDecrescente(s, 10) % 11;
    if (d1 >= 10)
        d1 = 0;
    int d2 = 11 - somaDecrescente(s, 11) % 11;  // digit 10 (already D1 when valid) weighs 2
    if (d2 >= 10)
        d2 = 0;
    return digitoConfere(s, 9, d1) && digitoConfere(s, 10, d2);
}

bool TPF_Validacao::CNPJValido(const QString &pCNPJ)
{
    for (const char *teste : kCNPJsTeste)
        if (pCNPJ == QLatin1String(teste))
            return true;

    const QString s = TPF_String::GetNumbersAndLetters(pCNPJ);
    static const QRegularExpression formato(QStringLiteral("^[A-Z0-9]{14}$"));
    if (!formato.match(s).hasMatch() || todosIguais(s))
        return false;

    auto valor = [&s](int i) { return s.at(i).unicode() - 48; };
    static const int pesos1[] = {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    static const int pesos2[] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    auto dv = [](int total) { const int r = total % 11; return r > 1 ? 11 - r : 0; };

    int total = 0;
    for (int i = 0; i < 12; ++i)
        total += valor(i) * pesos1[i];
    const int d1 = dv(total);
    total = 0;
    for (int i = 0; i < 12; ++i)
        total += valor(i) * pesos2[i];
    total += d1 * pesos2[12];
    const int d2 = dv(total);
    return s.mid(12) == QString::number(d1) + QString::number(d2);
}

bool TPF_Validacao::CNPJ_CPF_Valido(const QString &pCNPJ_CPF)
{
    QString s = TPF_String::GetNumbersAndLetters(pCNPJ_CPF);
    if (s.size() != 14)
        s = TPF_String::GetNumber(pCNPJ_CPF);
    if (s.size() == 11)
        return CPFValido(s);
    if (s.size() == 14)
        return CNPJValido(s);
    return false;
}

QString TPF_Validacao::CNPJSetMask(const QString &pCNPJ)
{
    const QString s = TPF_String::GetNumbersAndLetters(pCNPJ);
    if (s.size() != 14)
        throw TExceptionValidacao(QStringLiteral("CNPJ Invalido!"));
    return aplicaMascara(s, "XX.XXX.XXX/XXXX-XX");
}

QString TPF_Validacao::CNPJSetMaskNoError(const QString &pCNPJ)
{
    try {
        return CNPJSetMask(pCNPJ);
    } catch (...) {
        return {};
    }
}

QString TPF_Validacao::CPFSetMask(const QString &pCPF)
{
    const QString s = TPF_String::GetNumber(pCPF);
    if (s.size() != 11)
        throw TExceptionValidacao(QStringLiteral("CPF Invalido!"));
    return aplicaMascara(s, "XXX.XXX.XXX-XX");
}

QString TPF_Validacao::CNPJ_CPFSetMask(const QString &pCNPJ_CPF)
{
    QString s = TPF_String::GetNumbersAndLetters(pCNPJ_CPF);
    if (s.size() != 14)
        s = TPF_String::GetNumber(pCNPJ_CPF);
    if (s.isEmpty())
        return {};
    if (s.size() == 11)
        return CPFSetMask(s);
    if (s.size() == 14)
        return CNPJSetMask(s);
    throw TExceptionValidacao(QStringLiteral("CNPJ/CPF Invalido!"));
}

bool TPF_Validacao::CEIValido(const QString &pCEI)
{
    if (pCEI.size() != 12)
        return false;
    for (QChar c : pCEI)
        if (!TPF_String::IsAsciiDigit(c))
            throw EConvertErrorInteiro(QString(c));
    if (todosIguais(pCEI))
        return false;
    const int total = soma(pCEI, {7, 4, 1, 8, 5, 2, 1, 6, 3, 7, 4});
    const int u = (total / 10) % 10 + total % 10;
    const int d = (10 - u % 10) % 10;
    return digitoConfere(pCEI, 11, d);
}

bool TPF_Validacao::PISValido(const QString &pPIS)
{
    QString s = TPF_String::GetNumber(pPIS);
    // The stored 12-digit form carries a leading digit that is not part of the number.
    if (s.size() == 12)
        s = s.mid(1);
    if (s.size() != 11 || s == QLatin1String("00000000000"))
        return false;
    int d = 11 - soma(s, {3, 2, 9, 8, 7, 6, 5, 4, 3, 2}) % 11;
    if (d >= 10)
        d = 0;
    return digitoConfere(s, 10, d);
}

QString TPF_Validacao::PISSetMask(const QString &pPIS)
{
    QString s = TPF_String::GetNumber(pPIS);
    if (s.size() != 11 && s.size() != 12)
        throw TExceptionValidacao(QStringLiteral("PIS Invalido!"));
    if (s.size() == 11)
        s.prepend(QLatin1Char('0'));
    return aplicaMascara(s, "XXXX.XXXXX.XX/X");
}

bool TPF_Validacao::InscricaoValida(const QString &pInscricao, const QString &pUF)
{
    const QString uf = pUF.trimmed().toUpper();
    if (!UFValido(uf) || uf == QLatin1String("EX"))
        return false;
    const QString texto = pInscricao.trimmed().toUpper();
    if (texto == QLatin1String("ISENTO"))
        return true;
    if (uf == QLatin1String("SP") && texto.startsWith(QLatin1Char('P'))) {
        const QString resto = texto.mid(1);
        for (QChar c : resto)
            if (TPF_String::IsAsciiLetter(c))
                return false;
        return ieSPProdutorRural(TPF_String::GetNumber(resto));
    }
    for (QChar c : texto)
        if (c.isLetter())
            return false;
    const QString s = TPF_String::GetNumber(texto);
    if (s.isEmpty())
        return false;
    return ieDaUF(uf, s);
}

QString TPF_Validacao::IESetMask(const QString &pIE)
{
    const QString s = TPF_String::GetNumber(pIE);
    if (s.isEmpty())
        return pIE.toUpper();
    if (s.size() == 12)
        return aplicaMascara(s, "XXX.XXX.XXX.XXX");
    return pIE;
}

QString TPF_Validacao::InscrMunSPSetMask(const QString &pInscr)
{
    const QString s = TPF_String::GetNumber(pInscr);
    return nx::rtl::Copy(s, 1, 1) + QLatin1Char('.') + nx::rtl::Copy(s, 2, 3) + QLatin1Char('.') + nx::rtl::Copy(s, 5, 3) + QLatin1Char('-')
        + nx::rtl::Copy(s, 8, 1);
}

QString TPF_Validacao::CEPSetMask(const QString &pCEP)
{
    const QString s = TPF_String::GetNumber(pCEP);
    if (s.size() != 8)
        throw TExceptionValidacao(QStringLiteral("CEP Invalido!"));
    return aplicaMascara(s, "XXXXX-XXX");
}

QString TPF_Validacao::CNAESetMask(const QString &pCNAE)
{
    const QString s = TPF_String::GetNumber(pCNAE);
    if (s.size() != 7)
        return {};
    return aplicaMascara(s, "XXXX-X/XX");
}

QString TPF_Validacao::FoneSetMask(const QString &pFoneFax)
{
    QString s = TPF_String::GetNumber(pFoneFax);
    if (s.size() <= 8)
        s = QStringLiteral("00") + s.rightJustified(8, QLatin1Char('0'));
    if (s.size() <= 10)
        s = s.rightJustified(10, QLatin1Char('0'));
    if (s.size() == 10)
        return QStringLiteral("(%1) %2-%3").arg(s.mid(0, 2), s.mid(2, 4), s.mid(6, 4));
    if (s.size() == 11)
        return QStringLiteral("(%1) %2-%3").arg(s.mid(0, 2), s.mid(2, 5), s.mid(7, 4));
    return {};
}

QString TPF_Validacao::setFoneMask(const QString &pFone, bool pPreencheZero)
{
    if (pPreencheZero)
        return FoneSetMask(pFone);
    const QString s = TPF_String::GetNumber(pFone);
    if (s.size() == 11)
        return QStringLiteral("(%1)%2-%3").arg(nx::rtl::Copy(s, 1, 2), nx::rtl::Copy(s, 3, 5), nx::rtl::Copy(s, 8, 4));
    return QStringLiteral("(%1) %2-%3").arg(nx::rtl::Copy(s, 1, 2), nx::rtl::Copy(s, 3, 4), nx::rtl::Copy(s, 7, 4));
}

bool TPF_Validacao::UFValido(const QString &pUF)
{
    static const QStringList ufs = {QStringLiteral("EX"), QStringLiteral("TO"), QStringLiteral("SE"),
        QStringLiteral("SC"), QStringLiteral("RS"), QStringLiteral("RR"), QStringLiteral("RO"), QStringLiteral("RN"),
        QStringLiteral("RJ"), QStringLiteral("PR"), QStringLiteral("PI"), QStringLiteral("PE"), QStringLiteral("PB"),
        QStringLiteral("PA"), QStringLiteral("MT"), QStringLiteral("MS"), QStringLiteral("MG"), QStringLiteral("MA"),
        QStringLiteral("GO"), QStringLiteral("ES"), QStringLiteral("DF"), QStringLiteral("CE"), QStringLiteral("BA"),
        QStringLiteral("AP"), QStringLiteral("AM"), QStringLiteral("AL"), QStringLiteral("AC"), QStringLiteral("SP")};
    return pUF.size() == 2 && ufs.contains(pUF);
}

bool TPF_Validacao::IPValido(const QString &pIP)
{
    const QStringList partes = pIP.split(QLatin1Char('.'));
    if (partes.size() != 4)
        return false;
    for (const QString &parte : partes) {
        bool ok = false;
        const int valor = parte.trimmed().toInt(&ok);
        if (!ok)
            throw EConvertErrorInteiro(parte);
        if (valor < 0 || valor > 255)
            return false;
    }
    return true;
}

bool TPF_Validacao::HoraValida(const QString &pHora)
{
    const QString t = pHora.trimmed();
    if (t == QLatin1String(":"))
        return false;
    // Date and time as the pt-BR settings write them: [dd/mm/yyyy] [hh:nn[:ss]].
    static const QRegularExpression formato(QStringLiteral(
        "^(?:(\\d{1,2})/(\\d{1,2})/(\\d{2}|\\d{4}))?\\s*(?:(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?)?$"));
    const QRegularExpressionMatch m = formato.match(t);
    bool valido = m.hasMatch() && !t.isEmpty();
    if (valido && m.capturedLength(1) > 0) {
        int ano = m.captured(3).toInt();
        if (m.capturedLength(3) == 2)
            ano += 2000;
        valido = QDate(ano, m.captured(2).toInt(), m.captured(1).toInt()).isValid();
    }
    if (valido && m.capturedLength(4) > 0)
        valido = QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt()).isValid();
    if (!valido)
        throw TExceptionValidacao(QStringLiteral("Digite a Hora corretamente, ex: 12:32"));
    return true;
}

bool TPF_Validacao::Ean(const QString &pCodigo)
{
    for (QChar c : pCodigo)
        if (!TPF_String::IsAsciiDigit(c))
            return false;
    return Ean8(pCodigo) || Ean12(pCodigo) || Ean13(pCodigo) || Ean14(pCodigo) || Ean18(pCodigo);
}

bool TPF_Validacao::Ean8(const QString &pCodigo)
{
    const QString s = TPF_String::GetNumber(pCodigo);
    return s.size() == 8 && PrefixoGtinValido(s) && digitoGs1Confere(s);
}

bool TPF_Validacao::Ean12(const QString &pCodigo)
{
    const QString s = TPF_String::GetNumber(pCodigo);
    return s.size() == 12 && PrefixoGtinValido(QLatin1Char('0') + s) && digitoGs1Confere(s);
}

bool TPF_Validacao::Ean13(const QString &pCodigo)
{
    const QString s = TPF_String::GetNumber(pCodigo);
    // Codes beginning with 2 are in-store codes, not GTINs.
    return s.size() == 13 && s.at(0) != QLatin1Char('2') && PrefixoGtinValido(s) && digitoGs1Confere(s);
}

bool TPF_Validacao::Ean14(const QString &pCodigo)
{
    const QString s = TPF_String::GetNumber(pCodigo);
    return s.size() == 14 && PrefixoGtinValido(s.mid(1)) && digitoGs1Confere(s);
}

bool TPF_Validacao::Ean18(const QString &pCodigo)
{
    const QString s = TPF_String::GetNumber(pCodigo);
    return s.size() == 18 && digitoGs1Confere(s);
}

bool TPF_Validacao::PrefixoGtinValido(const QString &pCodigoBarra)
{
    if (pCodigoBarra.size() < 3)
        return false;
    for (int i = 0; i < 3; ++i)
        if (!TPF_String::IsAsciiDigit(pCodigoBarra.at(i)))
            return false;
    const int prefixo = pCodigoBarra.left(3).toInt();
    for (const FaixaPrefixo &f : kPrefixosGs1)
        if (prefixo >= f.de && prefixo <= f.ate)
            return true;
    return false;
}

qint8 TPF_Validacao::GetModulo11(const QString &pNumero)
{
    const QString s = TPF_String::GetNumber(pNumero);
    int total = 0, peso = 2;
    for (int i = s.size() - 1; i >= 0; --i) {
        total += dig(s, i) * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int r = total % 11;
    return qint8(r == 0 || r == 1 || r == 10 ? 1 : 11 - r);
}

QString TPF_Validacao::Modulo11Dig2(const QString &pNumero)
{
    auto dv = [](const QString &s) {
        int total = 0, peso = 2;
        for (int i = s.size() - 1; i >= 0; --i)
            total += dig(s, i) * peso++;
        const int d = 11 - total % 11;
        return d >= 10 ? 0 : d;
    };
    const QString s = TPF_String::GetNumber(pNumero);
    const int d1 = dv(s);
    const int d2 = dv(s + QString::number(d1));
    return QString::number(d1) + QString::number(d2);
}

bool TPF_Validacao::HomologacaoOnly()
{
    return exigeSessao(Sessao().HomologacaoOnly, "HomologacaoOnly");
}

QString TPF_Validacao::ConverteValorInicial(const QString &pValue)
{
    auto contem = [&pValue](const char *marcador) { return pValue.contains(QLatin1String(marcador)); };
    QString resultado = pValue;
    if (contem("[EMPRESA]"))
        resultado = QString::number(exigeSessao(Sessao().EmpresaIdPadrao, "EmpresaIdPadrao"));
    if (contem("[USUARIO]"))
        resultado = QString::number(exigeSessao(Sessao().UsuarioAtualId, "UsuarioAtualId"));
    if (contem("[VENDEDOR]"))
        resultado = exigeSessao(Sessao().UsuarioFuncionario, "UsuarioFuncionario");
    if (contem("[CLIENTE]"))
        resultado = QString::number(exigeSessao(Sessao().ClienteIdPadrao, "ClienteIdPadrao"));
    if (contem("[DATA]")) {
        QDate data = Sessao().Hoje ? Sessao().Hoje() : QDate::currentDate();
        auto dias = [&pValue](QChar sinal) {
            const QString texto = pValue.mid(pValue.indexOf(sinal) + 1).trimmed();
            bool ok = false;
            const int n = texto.toInt(&ok);
            if (!ok)
                throw EConvertErrorInteiro(texto);
            return n;
        };
        if (pValue.contains(QLatin1Char('+')))
            data = data.addDays(dias(QLatin1Char('+')));
        else if (pValue.contains(QLatin1Char('-')))
            data = data.addDays(-dias(QLatin1Char('-')));
        resultado = data.toString(QStringLiteral("dd/MM/yyyy"));
    }
    return resultado;
}
