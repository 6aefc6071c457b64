#pragma once
// The database check before the login: the chosen entry of Nolvex.ini is
// opened with the installation's database account and its schema brought
// up to date (once per run and entry). A database that is missing,
// unreadable, damaged, held by another program or on a server that does
// not answer is told in Portuguese: what happened (the known-error table),
// which file or server, and what to do.

#include <QString>

#include <exception>

struct TCfcDatabase;

class TVerificacaoBanco {
public:
    TVerificacaoBanco() = delete;

    // Opens entry pIndice of ListaBaseDados and upgrades its schema; raises
    // TExceptionValidacao with Mensagem's text when it cannot be opened.
    static void AtualizarEsquema(int pIndice);

    // The entry the login dialog opens on (PESQUISA.INI, else the first).
    static int IndicePadrao();

    // The user's text for a failure to open pBase.
    static QString Mensagem(const TCfcDatabase &pBase, const std::exception &pErro);
};
