#include "util/PF_CMC7.h"

#include "common/Exceptions.h"

#include <gtest/gtest.h>

namespace {

std::string s(const QString &q) { return q.toStdString(); }

// Bank 1, branch 12, account 345, cheque 7, clearing house 18, type 5; check
// digits worked by hand: 2 (0180000075), 3 (0010012), 9 (0000000345).
const QString kLinha = QStringLiteral("<00100122<0180000075>300000003459:");

} // namespace

TEST(PF_CMC7, BuildsTheLineWithFixedWidthsAndCheckDigits)
{
    const QString linha = TPF_CMC7::CMC7(QStringLiteral("1"), QStringLiteral("12"), QStringLiteral("345"),
                                         QStringLiteral("7"), QStringLiteral("18"), QStringLiteral("5"));
    EXPECT_EQ(s(linha), s(kLinha));
    EXPECT_EQ(linha.size(), 34);
    EXPECT_TRUE(TPF_CMC7::Validar(linha));

    // Separators count as leading zeros, so the digits stay right-aligned.
    const QString comTraco = TPF_CMC7::CMC7(QStringLiteral("1"), QStringLiteral("12"), QStringLiteral("1234-5"),
                                            QStringLiteral("7"), QStringLiteral("18"), QStringLiteral("5"));
    EXPECT_EQ(s(comTraco.mid(22, 10)), "0000012345");
    EXPECT_TRUE(TPF_CMC7::Validar(comTraco));

    // Only the first N characters are looked at.
    const QString longo = TPF_CMC7::CMC7(QStringLiteral("00123"), QStringLiteral("12"), QStringLiteral("345"),
                                         QStringLiteral("7"), QStringLiteral("18"), QStringLiteral("5"));
    EXPECT_EQ(s(longo.mid(1, 3)), "001");
}

TEST(PF_CMC7, CheckDigits)
{
    struct Caso { const char *campo; int digito; };
    const Caso casos[] = {
        {"0010012", 3},
        {"0180000075", 2},
        {"0000000345", 9},
        {"0000000", 0},
        {"0000019", 0},       // total 10 ends in 0: the digit is 0, not 10
        {"9", 1},             // 9 x 2 = 18 counts 1 + 8
        {"55", 4},
        {"5-5", 8},           // a non-digit keeps its weight
    };
    for (const Caso &c : casos)
        EXPECT_EQ(TPF_CMC7::DigitoVerificador(QString::fromLatin1(c.campo)), c.digito) << c.campo;
}

TEST(PF_CMC7, ValidarCatchesAnyChangedDigit)
{
    EXPECT_TRUE(TPF_CMC7::Validar(kLinha));
    for (int pos = 1; pos < 33; ++pos) {
        if (!kLinha.at(pos).isDigit())
            continue;
        QString alterada = kLinha;
        alterada[pos] = QChar('0' + (kLinha.at(pos).digitValue() + 1) % 10);
        EXPECT_FALSE(TPF_CMC7::Validar(alterada)) << pos + 1;
    }
    EXPECT_FALSE(TPF_CMC7::Validar(kLinha.left(20)));
    EXPECT_FALSE(TPF_CMC7::Validar(QString()));
}

TEST(PF_CMC7, ExtrairDetalhes)
{
    QString banco, agencia, conta, numero, camara, tipo;
    TPF_CMC7::ExtrairDetalhes(kLinha, banco, agencia, conta, numero, camara, tipo);
    EXPECT_EQ(s(banco), "001");
    EXPECT_EQ(s(agencia), "0012");
    EXPECT_EQ(s(conta), "0000000345");
    EXPECT_EQ(s(numero), "000007");
    EXPECT_EQ(s(camara), "018");
    EXPECT_EQ(s(tipo), "5");

    // The 30 digits without separators split the same way.
    TPF_CMC7::ExtrairDetalhes(QStringLiteral("001001220180000075300000003459"), banco, agencia, conta, numero, camara,
                              tipo);
    EXPECT_EQ(s(banco + agencia + camara + numero + tipo + conta), "00100120180000075" "0000000345");

    EXPECT_THROW(TPF_CMC7::ExtrairDetalhes(QStringLiteral("<0010"), banco, agencia, conta, numero, camara, tipo),
                 TExceptionValidacao);
}

TEST(PF_CMC7, AplicarMascara)
{
    EXPECT_EQ(s(TPF_CMC7::AplicarMascara(QStringLiteral("00100122 0180000075. 300000003459"))), s(kLinha));
    EXPECT_EQ(s(TPF_CMC7::AplicarMascara(QStringLiteral("0010012"))), "<0010012<>:");
}
