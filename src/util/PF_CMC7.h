#pragma once
// The magnetic CMC-7 line of Brazilian cheques (34 characters):
//   "<" bank(3) branch(4) D1 "<" clearing(3) number(6) type(1) ">" D2 account(10) D3 ":"
// D1 checks clearing+number+type, D2 bank+branch, D3 the account.

#include <QString>

class TPF_CMC7 {
public:
    TPF_CMC7() = delete;

    static QString CMC7(const QString &pBanco, const QString &pAgencia, const QString &pConta,
                        const QString &pNroCheque, const QString &pCamaraCompensacao, const QString &pTipificacao);
    static bool Validar(const QString &pCMC7);
    // Accepts the 34-character line or its 30 digits; anything else raises
    // TExceptionValidacao.
    static void ExtrairDetalhes(const QString &pCMC7, QString &pBanco, QString &pAgencia, QString &pConta,
                                QString &pNroCheque, QString &pCamaraCompensacao, QString &pTipificacao);
    static QString AplicarMascara(const QString &pCMC7);

    // Check digit of a field: weights 2 and 1 alternate from the right, a
    // product above 9 counts as the sum of its digits, non-digits count 0.
    static int DigitoVerificador(const QString &pCampo);
};
