#pragma once
// The login engine: connects the default connection to the chosen database
// entry of Nolvex.ini, tests the user of the session (name and password, or
// access code) against SYS_USUARIO, and fills the session. The login dialogs
// place what the user typed in DadosGerais->UsuarioAtual() (upper case) and
// call T_Login::Login; ExecutaLogin is the login step of the start-up.
//
// Database account: every workstation connects with one technical account
// per installation, whose name is the installation setting USUARIO_BANCO
// (SYSDBA when the setting is absent) and whose password is the entry's
// password or, without one, the setting TEXTO_INTERNO_LOGIN, and works
// through the program's role (platform/schema/DatabaseAccess.h); the
// database tool creates the account and grants it the role. An account with
// neither the role nor the right to change the schema is refused before any
// user is looked up. The user's own name and password are checked by the
// program against SYS_USUARIO.
//
// Schema upgrades at start: before the first login into a database entry
// the program brings its schema up to date when its account may change the
// schema (an embedded database, or a server database reached as SYSDBA or
// its owner). With the technical account it never upgrades: a database
// behind the program is refused with SchemaOutdatedError, which tells the
// administrator's command (nolvex-db upgrade).

#include "common/TipoComum.h"

#include <QString>

class QObject;
namespace nx {
class Exception;
}

#include <functional>

class T_Login {
public:
    T_Login() = delete;

    // The technical database account of the installation: the setting
    // USUARIO_BANCO, SYSDBA without it.
    static QString UsuarioBanco();

    // The login dialog of the current look: opened on the code panel for
    // TpPassCodigo, on the name panel otherwise; true when it closed
    // confirmed (after a successful T_Login::Login of its own).
    using TDialogoLogin = std::function<bool(TLoginTipo pTipo, TLoginTipoPass pTipoPass)>;
    static TDialogoLogin &Dialogo();

    // The login step of the start-up: "LoginBefore" tasks, the dialog, and
    // after a confirmed login the user context of the database session,
    // HomologacaoOnly and the "LoginAfter" tasks.
    static bool ExecutaLogin(TLoginTipo pTipo, TLoginTipoPass pTipoPass);

    // Connects to entry pBaseIndex of ListaBaseDados and validates the
    // session user. pUser and pSenha are not used (see the database account
    // above). False for wrong credentials or an inactive user; connection
    // errors and a blocked user raise.
    static bool Login(TLoginTipoPass pTipoPass, TLoginTipo pTipo, const QString &pUser, const QString &pSenha,
                      int pBaseIndex);
    static bool ConexaoBD(int pBDIndex, const QString &pBDUser, const QString &pBDPassWord);
    // The database password of entry pBaseIndex for the login's account.
    static QString SenhaBanco(int pBaseIndex);
    // Brings the schema of entry pBaseIndex up to date once per run, with the
    // login's account (see above); raises the refusals of the schema
    // updater (SchemaOutdatedError, SchemaBusyError, AccountRefusedError).
    static void AtualizarEsquema(int pBaseIndex);

    // Employee, company, seller data and colour row of the session user.
    static void CarregaDadosUsuario();
    // The user's colour theme into the session theme and Tema.ini.
    static void CarregaCores(int pIDUser);
    // Stamps the last login and the row's check value, in the background.
    static void GravaUltimoLogin(int pID, const QString &pNome, int pTipo);
    // The check value of a user row: two modulo-11 digits over the low
    // bytes of pTexto in decimal followed by the decimal pTipo.
    static QString ValorVerificacao(const QString &pTexto, int pTipo);

    // Unit start: seeds the random generator and draws the picture index
    // (0 to 3) of the Dashboard2 dialog.
    static void INICIALIZAR();
    static int IndiceImagem();

    // Alias of the connected entry (belongs to the session data).
    static QString &DataBaseIniAlias();
    // The session theme that CarregaCores fills: the theme every screen
    // styles itself from (CoresSistemaAtual), with the user's picture.
    static TCoresSistema &TemaSessao();
    // The session company's point-of-sale layout is the new touch layout.
    static std::function<bool()> &LayoutPDVNewTouch();
    // The Dashboard2 look is available (compatible product, generic edition).
    static std::function<bool()> &SuportaDashboard2();
    // Error handler of the configuration loader during the login.
    static std::function<void(QObject *pSender, const nx::Exception &pErro)> &AoErroConfiguracao();
};
