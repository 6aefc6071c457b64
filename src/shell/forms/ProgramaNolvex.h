#pragma once
// The program's start: the initialisation driver that sets up the units'
// singletons, locks and registries in a fixed order, and the start-up
// sequence (Nolvex.ini, the database check, login, configuration, module
// registry, main-module permission, main window, event loop; after a log
// off, the login again).
//
// A test-only switch: with the environment variable NOLVEX_SCREENSHOT set
// to a file name, the program saves a picture of its main window there once
// it is shown, and closes. With NOLVEX_PRONTO set to a file name, it
// creates that (empty) file once the main window is shown and its event
// loop runs, so a test knows when the user is in.

#include <QStringList>

#include <functional>
#include <span>

class QApplication;

class TProgramaNolvex {
public:
    TProgramaNolvex() = delete;

    // One class initialiser of the fixed order; Inicializar is null while
    // its class does not exist in the program yet.
    struct TInicializador {
        const char *Nome;
        void (*Inicializar)();
    };
    // The 43 class initialisers, in their order.
    static std::span<const TInicializador> Inicializadores();
    // The names of those whose classes do not exist yet.
    static QStringList InicializadoresPendentes();
    // Runs one initialiser; tests replace it to record the order.
    static std::function<void(const TInicializador &)> &ExecutorInicializacao();

    // The class initialisers of the units, in their fixed order (those that
    // exist), then the form units' own starts. Needs the application object;
    // an initialiser's error is not caught.
    static void InicializarSistema();
    // The start-up's wiring before Nolvex.ini is read: the hooks of the
    // program's seams (TLigacoesPrograma), the end on SIGTERM/SIGINT, Qt's
    // Portuguese texts.
    static void Preparar();
    // The start-up sequence; returns the process's exit code (0 after the
    // main window closed, a cancelled login or a refused main permission).
    // The caller ends the process with it directly. Any application object
    // serves: the program's, or a test's that runs the sequence in-process.
    static int Executar(QApplication &pAplicacao);
    // The text of the main window and of the application.
    static inline const char *const Titulo = "Nolvex Vendas ";
};
