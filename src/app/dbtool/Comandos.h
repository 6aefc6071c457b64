#pragma once
// The commands of the database tool. Each command registers itself from its
// own source file with one TComandos::Registro object, so the help lists
// every command there is and a new command touches no other file.

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <functional>
#include <vector>

struct TComandoFerramenta {
    QString Nome;      // the first argument: "create", "login-demo", ...
    QString Sintaxe;   // what follows the name, for the help ("[--demo] CAMINHO")
    QString Descricao; // one line: what the command does
    // Runs with the whole argument list (the name first); the exit code.
    std::function<int(const QStringList &pArgumentos, QTextStream &pSaida, QTextStream &pErros)> Executar;
};

class TComandos {
public:
    TComandos() = delete;

    struct Registro {
        explicit Registro(TComandoFerramenta pComando);
    };

    // In the order of their names.
    static std::vector<TComandoFerramenta> Todos();
    // "nolvex-db --help": every command with its syntax and what it does.
    static QString Ajuda();
    // Runs the command named by the first argument; --help (or -h, help, no
    // argument) prints the help; an unknown name prints it to the errors
    // with exit code 2.
    static int Executar(const QStringList &pArgumentos, QTextStream &pSaida, QTextStream &pErros);
};
