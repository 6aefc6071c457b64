#pragma once
// The rules and the storing of a new password that the password change
// dialog and the password recovery share, and the test of a user's current
// password against the loaded row.

#include <QString>
#include <QVariant>

class TAbsDataBase;

class TSenhaUsuario {
public:
    TSenhaUsuario() = delete;

    // The message of the first rule the new password breaks, empty when it
    // is accepted: more than 5 characters once trimmed and at most 30 as
    // typed; not all characters equal.
    static QString ValidaNovaSenha(const QString &pSenha);
    static inline const char *const MsgTamanho = "Senha deve possuir entre 6 a 30 caracteres !";
    static inline const char *const MsgIguais = "Os caracteres da senha não podem ser todos iguais !";

    // Stores pSenha through the user business object on the default
    // connection: the salted hash of the user (the row's salt, or a fresh
    // one), the salted scheme, the row's check value. The legacy columns
    // and the access code stay as they are.
    static void Gravar(int pUsuarioId, const QString &pSenha);

    // pSenha is the password of the row: on the salted scheme its salted
    // hash equals NEW_SENHA, on the legacy scheme its scramble equals SENHA.
    static bool Confere(const QVariant &pTipoSenha, const QVariant &pSalt, const QVariant &pNewSenha,
                        const QVariant &pSenhaLegado, const QString &pSenha);
    static bool Confere(TAbsDataBase &pDataBase, int pUsuarioId, const QString &pSenha);
};
