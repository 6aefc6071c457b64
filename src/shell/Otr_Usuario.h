#pragma once
// The users of SYS_USUARIO as the login sees them: the password and access
// code test, the move of rows written in the older reversible form to the
// salted hash, the user's status and type, and the screen access test by
// module code.
//
// Repeated failures are throttled. A user whose password test fails five
// times in a row is refused without a test for 30 seconds, doubling with
// each further failure up to 15 minutes (LOGIN_FALHAS, LOGIN_BLOQUEIO_ATE;
// a success clears both). Access codes name no user, so failed codes are
// counted per process with the same limits.

#include "common/TipoComum.h"

#include <QDateTime>
#include <QString>

class TOtr_Usuario {
public:
    TOtr_Usuario() = delete;

    static constexpr int TentativasAntesDoBloqueio = 5;
    static constexpr int BloqueioInicialSegundos = 30;
    static constexpr int BloqueioMaximoSegundos = 15 * 60;

    // In: the typed name and password (empty for a login by code) or the
    // code (empty for a login by name). Out: the user's id (0 on failure),
    // the stored name, the password and the code in their stored forms.
    // Raises TExceptionValidacao while the user (or, for codes, this
    // workstation) is blocked.
    static bool ValidaUsuario(QString &pUsuario, QString &pSenha, QString &pUsuarioCodigo, int &pIDUsuario,
                              TLoginTipo pLoginTipo = LgnTabela);
    static bool ValidaUsuario(QString &pUsuario, QString &pSenha, int &pIDUsuario, TLoginTipo pLoginTipo = LgnTabela);

    // SYS_USUARIO.STATUS (0 active, 1 inactive) and TIPO of the user.
    static int StatusUsuario(int pIDUsuario, TLoginTipo pLoginTipo = LgnTabela);
    static TUsuarioTipo TipoUsuario(int pIDUsuario, TLoginTipo pLoginTipo = LgnTabela);

    // True for an administrator; otherwise the session user needs a
    // SYS_USUARIO_MODULO row of the module with that code, or is told
    // "Acesso Negado!".
    static bool AcessoUsuario(const QString &pFK_Modulo);

    // Rewrites a legacy row in the salted form, in a transaction of its own
    // on the default connection; errors are swallowed (the row stays as it
    // was).
    static void MigraSenha(int pIDUsuario, const QVariant &pSenha, const QVariant &pCodigoValidacao);

    // Forgets the failed code attempts of this process.
    static void LimparTentativasCodigo();

private:
    static void RegistrarFalha(int pIDUsuario);
    static void LimparFalhas(int pIDUsuario);
};
