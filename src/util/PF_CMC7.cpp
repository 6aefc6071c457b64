#include "util/PF_CMC7.h"

#include "common/Exceptions.h"
#include "util/PF_String.h"

namespace {

// The digits among the first n characters, right-aligned in n characters:
// each non-digit and each missing position adds a leading zero.
QString normaliza(const QString &parte, int n)
{
    const QString digitos = TPF_String::GetNumber(parte.left(n));
    return QString(n - digitos.size(), QLatin1Char('0')) + digitos;
}

// 1-based slice that yields only what exists.
QString trecho(const QString &s, int de, int ate)
{
    if (de > s.size())
        return {};
    return s.mid(de - 1, ate - de + 1);
}

QChar caractere(const QString &s, int posicao)
{
    return posicao >= 1 && posicao <= s.size() ? s.at(posicao - 1) : QChar();
}

bool linhaCompleta(const QString &s)
{
    return s.size() == 34 && s.at(0) == QLatin1Char('<') && s.at(9) == QLatin1Char('<')
        && s.at(20) == QLatin1Char('>') && s.at(33) == QLatin1Char(':');
}

} // namespace

int TPF_CMC7::DigitoVerificador(const QString &pCampo)
{
    int total = 0;
    int peso = 2;
    for (int i = pCampo.size() - 1; i >= 0; --i) {
        if (TPF_String::IsAsciiDigit(pCampo.at(i))) {
            const int produto = (pCampo.at(i).unicode() - '0') * peso;
            total += produto > 9 ? produto / 10 + produto % 10 : produto;
        }
        peso = peso == 2 ? 1 : 2;
    }
    return (10 - total % 10) % 10;
}

QString TPF_CMC7::CMC7(const QString &pBanco, const QString &pAgencia, const QString &pConta,
                       const QString &pNroCheque, const QString &pCamaraCompensacao, const QString &pTipificacao)
{
    const QString banco = normaliza(pBanco, 3);
    const QString agencia = normaliza(pAgencia, 4);
    const QString conta = normaliza(pConta, 10);
    const QString numero = normaliza(pNroCheque, 6);
    const QString camara = normaliza(pCamaraCompensacao, 3);
    const QString d1 = QString::number(DigitoVerificador(camara + numero + pTipificacao));
    const QString d2 = QString::number(DigitoVerificador(banco + agencia));
    const QString d3 = QString::number(DigitoVerificador(conta));
    return QLatin1Char('<') + banco + agencia + d1 + QLatin1Char('<') + camara + numero + pTipificacao
        + QLatin1Char('>') + d2 + conta + d3 + QLatin1Char(':');
}

bool TPF_CMC7::Validar(const QString &pCMC7)
{
    const auto confere = [&pCMC7](int de, int ate, int posicaoDigito) {
        return caractere(pCMC7, posicaoDigito) == QChar('0' + DigitoVerificador(trecho(pCMC7, de, ate)));
    };
    return confere(11, 20, 9) && confere(2, 8, 22) && confere(23, 32, 33);
}

void TPF_CMC7::ExtrairDetalhes(const QString &pCMC7, QString &pBanco, QString &pAgencia, QString &pConta,
                               QString &pNroCheque, QString &pCamaraCompensacao, QString &pTipificacao)
{
    QString linha = pCMC7.trimmed();
    if (!linhaCompleta(linha)) {
        if (TPF_String::GetNumber(linha).size() != 30)
            throw TExceptionValidacao(QStringLiteral("CMC-7 inválido!"));
        linha = AplicarMascara(linha);
    }
    pBanco = trecho(linha, 2, 4);
    pAgencia = trecho(linha, 5, 8);
    pCamaraCompensacao = trecho(linha, 11, 13);
    pNroCheque = trecho(linha, 14, 19);
    pTipificacao = trecho(linha, 20, 20);
    pConta = trecho(linha, 23, 32);
}

QString TPF_CMC7::AplicarMascara(const QString &pCMC7)
{
    const QString s = TPF_String::GetNumber(pCMC7);
    return QLatin1Char('<') + s.mid(0, 8) + QLatin1Char('<') + s.mid(8, 10) + QLatin1Char('>') + s.mid(18, 12)
        + QLatin1Char(':');
}
