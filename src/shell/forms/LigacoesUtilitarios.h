#pragma once
// Connects the utilities of the services layer to the program's windows and
// configuration: the receipt and page printers' previews and printer
// dialogs, the company logo of the receipt test page, the homologation test
// of the tax-reform switches, the browser window of the links, and the
// browser's cache folder. The start-up calls it once, before the login.

#include <QString>

class TfMain;

// The program's main window; null before it exists.
TfMain *janelaPrincipal();

void LigarUtilitarios();
// Prints the receipt printer's test page of this workstation (the printer
// configuration's permission).
void TesteImpressoraNaoFiscal();
// The browser window of the main window, open on the address.
void AbrirNavegador(const QString &pTitulo, const QString &pEndereco);
// The browser's cache root, at the unit's start.
void InicializarNavegador();
