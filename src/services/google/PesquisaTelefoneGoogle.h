#pragma once
// Picking a telephone number among the current user's Google contacts:
// the contacts are synchronised first (the account is linked when it is not
// yet), then the user chooses one number in the search dialog.

#include "services/consulta/PesquisaServicos.h"

#include <QString>

class TPesquisaTelefoneGoogle {
public:
    TPesquisaTelefoneGoogle() = delete;
    // The search of the user's numbers.
    static TPesquisaDef Definicao(int pUsuario);
    // The digits of the chosen number; empty when nothing was chosen or the
    // account link was cancelled.
    static QString PesquisarContato(int pUsuario);
};
