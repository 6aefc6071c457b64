#pragma once
// Finishes a demo database: gives the demo administrator (created by the
// demo data without a password) a random password, writes it to the
// installation settings file, and fills SYS_MODULO with the registry.
//
// The password lives in the installation settings file (mode 0600),
// section [DEMO], keys USUARIO and SENHA; no password is compiled in. It is
// upper case, as the login dialogs deliver what is typed.

#include <QString>

class TAbsDataBase;

class TDemoAdministrador {
public:
    static inline const char *const Secao = "DEMO";
    static inline const char *const Usuario = "ADMIN";

    // False when the database has no administrator waiting for a password
    // (nothing changes then, the registry apart).
    static bool Provisionar(TAbsDataBase &pDataBase, const QString &pArquivoInstalacao);
    // The line `make run` prints: the demo login and where its password is.
    static QString TextoLogin(const QString &pArquivoInstalacao);
    // The settings file holds a demo password.
    static bool TemLogin(const QString &pArquivoInstalacao);
    // A random password of pTamanho upper-case letters and digits.
    static QString GerarSenha(int pTamanho = 12);
};
