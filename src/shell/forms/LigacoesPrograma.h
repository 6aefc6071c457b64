#pragma once
// The seams of the assembled program in one table: every hook through which
// a lower layer reaches a service of a higher one (secrets, the connection's
// deciphering and configuration, error reports, the terminal lookup, the
// paged-search notice, the login's dialog and theme choices, the shell's
// message boxes). The start-up sets them all (LigarTodas) before it reads
// Nolvex.ini; a test runs that start-up and checks every entry.
//
// An entry whose service does not exist in the program yet has no Ligar:
// it is listed by Pendentes, and its callers run without it as their
// headers describe.

#include <QStringList>

#include <span>

class TLigacoesPrograma {
public:
    TLigacoesPrograma() = delete;

    struct TLigacao {
        const char *Nome;
        void (*Ligar)();   // null: the service is still missing
        bool (*Ligada)();  // the hook is set
    };

    static std::span<const TLigacao> Tabela();
    // Runs every Ligar, in the table's order.
    static void LigarTodas();
    // Names of the entries with a Ligar whose hook is not set.
    static QStringList Desligadas();
    // Names of the entries whose service is missing.
    static QStringList Pendentes();
};
