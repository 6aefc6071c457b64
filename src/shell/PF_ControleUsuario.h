#pragma once
// The permission test every opening of a screen and every guarded function
// passes through, the module lookups, the administrator authorisation of a
// permission set to "Login", and the synchronisation of the module registry
// with SYS_MODULO.
//
// The test reads only the permissions loaded into the configuration tree of
// the calling thread (GSysCfg()->Usuario(id)), never SYS_MODULO.

#include "common/TipoComum.h"
#include "shell/ModulosSistema.h"

#include <QObject>
#include <QString>

class TAbsDataBase;

// The last permission test: one instance, a child named "FUltimaPermicao"
// of the default database connection.
class TPermissaoUltima : public QObject {
    Q_OBJECT
public:
    static TPermissaoUltima *getInstance();

    TSysModulo FModulo;
    int FUser = 0;
    TSysPermicao FResult = SysPerc_Nao;
    // The user who authorised by login; 0 when none.
    int FUserAdmin = 0;

private:
    explicit TPermissaoUltima(QObject *AOwner);
};

// Lets a form class be tested under another module's key: a child of the
// application object named "PerEspecial_" + the form's class name.
class TPermissaoEspecial : public QObject {
    Q_OBJECT
public:
    // Creates the alias once; a second call for the same class changes
    // nothing.
    static void SetInstance(const QString &pClassName, const QString &pModulo);
    // The alias of the class, or the class name itself.
    static QString GetPermissaoEspecial(const QString &pClassName);

    QString FPermissao;

private:
    TPermissaoEspecial(QObject *AOwner, const QString &pClassName, const QString &pModulo);
};

class TPF_ControleUsuario {
public:
    TPF_ControleUsuario() = delete;

    // Access of the current user (administrator authorisation allowed).
    static bool Permissao(const TSysModulo &pModulo);
    static bool Permissao(const TSysModulo &pModulo, TPermissaoTipo pTipo);
    static bool Permissao(int pIDUsuario, const TSysModulo &pModulo);
    // The full test. Any error is shown (Aviso) and refuses.
    static bool Permissao(int pIDUsuario, const TSysModulo &pModulo, bool pPermicaoAdmin, bool pSuperAdmin,
                          TPermissaoTipo pTipo);
    // Access to the module of a key of the list; a key missing from the list
    // is shown in an error box and refuses.
    static bool Permissao(const QString &pNomeModulo, const TListaModulos &pModulos);
    static bool Permissao(int pIDUsuario, const QString &pNomeModulo, const TListaModulos &pModulos);

    // The stored value of a kind; an administrator has SysPerc_Sim, an error
    // is shown in an error box and gives SysPerc_Nao.
    static TSysPermicao PermissaoTipo(const TSysModulo &pModulo);
    static TSysPermicao PermissaoTipo(const TSysModulo &pModulo, TPermissaoTipo pTipo);
    static TSysPermicao PermissaoTipo(int pIDUsuario, const TSysModulo &pModulo, TPermissaoTipo pTipo);

    // The state of a lookup edit of a record bound to the module's access
    // value of the current user; changes it only while the record is being
    // edited or inserted.
    static void HabilitaButtonEditPermissao(bool &pEditEnabled, bool &pEditReadOnly, bool pDataSetEmEdicao,
                                            const TSysModulo &pPermissao, bool pEnabled);

    // Case-insensitive lookups in a list, under the key's alias.
    static bool ModuloExiste(const QString &pNomeModulo, const TListaModulos &pModulos);
    // Raises TExceptionRecursoNaoDisponivel when a non-empty list lacks the
    // key; an empty list gives an empty record.
    static TSysModulo ProcuraModulo(const QString &pNomeModulo, const TListaModulos &pModulos);
    // The record as stored in SYS_MODULO (empty record when no row).
    static TSysModulo ProcuraModulo(const QString &pNomeModulo);

    // Synchronises the list with SYS_MODULO: in the foreground on the
    // default connection, or on a thread of its own (see
    // VerificaModulosSegundoPlano).
    static bool VerificaModulos(const TListaModulos &pModulos, bool pInAnonymousThread);
    // Copies the default connection's last parameters and the records and
    // starts a thread with its own connection that synchronises them and
    // the dynamic reports; the thread's errors end it silently. True when
    // the thread started.
    static bool VerificaModulosSegundoPlano(const TListaModulos &pModulos);
    // Waits for the background synchronisations started so far, at most
    // pLimiteMs (no limit when negative); false when one is still running.
    static bool AguardarSincronizacao(int pLimiteMs = -1);
    // One synchronisation on a connection; false (rolled back) when the
    // database refused with "Recurso bloqueado!", raises other errors with
    // "\rModulo: <key>" appended.
    static bool SincronizaModulos(TAbsDataBase &pDataBase, const TListaModulos &pModulos);
    // The dynamic reports of SYS_RELATORIO as module records (empty when
    // the table does not exist).
    static TListaModulos ModulosRelatorios(TAbsDataBase &pDataBase);

    // Another user's login authorises a "Login" permission: an active
    // administrator, or a user whose own value of the kind is "Sim".
    static bool AutorizaPorLogin(const TSysModulo &pModulo, TPermissaoTipo pTipo, int &pUsuarioAdmin);

    // The required credentials of the super administrator and of the
    // conflict administrator are installation settings (keys below of
    // [SEGREDOS]); without them nobody is accepted.
    static bool PermissaoAdministrador();
    static bool PermissaoAdministradorConflito();
    static inline const char *const ChaveSuperAdminUsuario = "SUPER_ADMIN_USUARIO";
    static inline const char *const ChaveSuperAdminSenha = "SUPER_ADMIN_SENHA";
    static inline const char *const ChaveAdminConflitoUsuario = "ADMIN_CONFLITO_USUARIO";
    static inline const char *const ChaveAdminConflitoSenha = "ADMIN_CONFLITO_SENHA";

private:
    static bool LoginCredenciaisRequeridas(const QString &pCaption, const char *pChaveUsuario,
                                           const char *pChaveSenha);
};
