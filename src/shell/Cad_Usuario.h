#pragma once
// The business object of one user row (SYS_USUARIO) with the names of its
// employee or accountant, company group and permission profile.
//
// A user belongs to one party or to one company group, never both and never
// neither, and has a name. A password typed into NEW_SENHA is stored as the
// salted hash (the row's salt, or a fresh one). Saving recomputes the row's
// check value MODULO, refuses a changed row whose user is not stored, turns
// the unique-index errors into messages and gives
// the user the permissions of the profile.

#include "data/BaseSistema.h"

class TCad_Usuario : public TBaseSistema {
    Q_OBJECT
public:
    using TBaseSistema::TBaseSistema;

    void SendToDB() override;

    static inline const char *const MsgSemVinculo =
        "Campo Funcionario / Contabilidade ou Grupo de Empresas tem que estar preenchido!";
    static inline const char *const MsgDoisVinculos =
        "Apenas um dos Campos Funcionario / Contabilidade ou Grupo de Empresas pode estar preenchido!";
    static inline const char *const MsgNomeVazio = "Campo Nome não pode ser vazio!";
    static inline const char *const MsgNaoLocalizado = "Usuário não localizado: a alteração não foi gravada.";

protected:
    void CreateBefore() override;
    void CreateAfter() override;

private:
    void ValidaRegistro();
    // A changed row whose key names no stored user would be saved into no
    // row at all: refused before anything is sent.
    void ConfereLinhaAlterada();
    void AtualizaVerificacao();
    void SetNovaSenha(nx::db::Field *pCampo, const QString &pSenha);
    void AplicaPerfil();
};
