#pragma once
// Remembered logins ("Lembrar Senha"): one entry per product edition that
// logs the same operating-system user of the same computer into the same
// database at the next starts without typing.
//
// Two pieces must agree before an entry is used:
// - the credential file (nx::Paths::CredentialsFile(), "prefer.dat"): a JSON
//   array enciphered with the installation's AES key text; inside it the
//   password is protected once more with the current user's own key (the
//   protection of TProxyCfgIni), so the file is of no use to another user;
// - a random identifier of the entry kept in the user's configuration
//   folder (nolvex/login-automatico.ini, one section per system name),
//   also protected with the user's key. A copied credential file meets a
//   different identifier, or none, and is deleted.

#include "common/TipoComum.h"

#include <QString>

#include <functional>

class TLoginCredencialAutomatica {
public:
    TLoginCredencialAutomatica() = delete;

    // Where the entry's environment comes from; tests replace them. Empty
    // functions give the running program's values.
    struct TAmbiente {
        std::function<QString()> NomeSistema;
        std::function<QString()> NomePC;
        std::function<QString()> UsuarioPC;
        std::function<QDate()> Hoje;
    };
    static TAmbiente &Ambiente();

    static QString NomeSistema();
    static QString NomePC();
    static QString UsuarioPC();

    // The file holds an entry of the running system.
    static bool CredencialExiste();
    // Logs in with the stored entry into database entry pIndex (alias
    // pAlias). Any mismatch, a refused login or an error deletes the entry
    // and gives false.
    static bool LoginAuto(const QString &pAlias, int pIndex);
    // Stores the entry of the running system, replacing an older one.
    // Raises TExceptionValidacao "Dados insuficientes para salvar a
    // credencial." when something is blank.
    static bool Salvar(const QString &pAliasBase, const QString &pUsuario, const QString &pSenha,
                       TLoginTipoPass pTipoLogin);
    // Removes the entry of the running system and its identifier; never
    // raises.
    static void Excluir();

    // The file of the identifiers in the user's configuration folder.
    static QString ArquivoIdentificador();
    // Entries are refused when dated more than this many days ahead.
    static constexpr int DiasTolerancia = 30;
};
