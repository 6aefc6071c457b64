#pragma once
// The table of known error texts: database and run-time messages in
// English, each answered by a Portuguese sentence for the user. The error
// dialogs look a message up before showing an exception that is not one of
// the program's own classes. The order of the rows is significant: the
// first row whose pattern occurs in the message wins.

#include <QString>

class TMensagensErroConhecidas {
public:
    TMensagensErroConhecidas() = delete;

    static int Count();
    // The text sought (a case-sensitive substring of the message).
    static QString Padrao(int pLinha);
    // The message shown instead.
    static QString Mensagem(int pLinha);

    // The first row whose pattern occurs in pMensagem; -1 when none does.
    static int Localizar(const QString &pMensagem);
    // The replacement of the first matching row, or pMensagem unchanged.
    // pUsouTabela (optional) tells whether a row matched.
    static QString Traduzir(const QString &pMensagem, bool *pUsouTabela = nullptr);
};
