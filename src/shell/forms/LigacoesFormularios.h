#pragma once
// The program's links of the form services: the layout editor's permission
// test, the browser windows of the screens, the new windows of the options
// icons with their e-mail and WhatsApp sharing, the telephone contact search,
// the screen search and the auto-hiding bars of the main window.

void LigarFormularios();
bool FormulariosLigados();
