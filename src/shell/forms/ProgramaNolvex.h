#pragma once
// The program's start: the initialisation driver that sets up the units'
// singletons, locks and registries in a fixed order, and the start-up
// sequence (Nolvex.ini, login, configuration, module registry, main-module
// permission, main window, event loop).
//
// A test-only switch: with the environment variable NOLVEX_SCREENSHOT set
// to a file name, the program saves a picture of its main window there once
// it is shown, and closes.

class TAplicacaoNolvex;

class TProgramaNolvex {
public:
    TProgramaNolvex() = delete;

    // The class initialisers of the units, in their fixed order. Needs the
    // application object.
    static void InicializarSistema();
    // The start-up sequence; returns the process's exit code (0 after the
    // main window closed, a cancelled login or a refused main permission).
    // The caller ends the process with it directly.
    static int Executar(TAplicacaoNolvex &pAplicacao);
    // The text of the main window and of the application.
    static inline const char *const Titulo = "Nolvex Vendas ";
};
