#include "shell/forms/SenhaUsuario.h"

#include "common/Exceptions.h"
#include "data/AbsDataBase.h"
#include "data/AbsTransaction.h"
#include "shell/Cad_Usuario.h"
#include "shell/Login.h"
#include "shell/ShellSql.h"
#include "util/PF_Criptografia.h"

#include <memory>

QString TSenhaUsuario::ValidaNovaSenha(const QString &pSenha)
{
    if (!(pSenha.trimmed().size() > 5 && pSenha.size() <= 30))
        return QString::fromUtf8(MsgTamanho);
    bool todosIguais = true;
    for (int i = 1; i < pSenha.size() && todosIguais; ++i)
        todosIguais = pSenha.at(i) == pSenha.at(i - 1);
    if (todosIguais)
        return QString::fromUtf8(MsgIguais);
    return {};
}

void TSenhaUsuario::Gravar(int pUsuarioId, const QString &pSenha)
{
    // Through the user business object, as the password change dialog
    // saves: the row's salt and scheme, its check value and its rules.
    const std::unique_ptr<TCad_Usuario> usuario = makeUnique<TCad_Usuario>();
    usuario->LoadFromDB({pUsuarioId});
    if (usuario->DtSet()->IsEmpty())
        throw TExceptionValidacao(QStringLiteral("Usuário não localizado."));
    usuario->Editar();
    usuario->Campo(QStringLiteral("NEW_SENHA"))->setText(pSenha);
    usuario->Gravar();
    usuario->SendToDB();
}

bool TSenhaUsuario::Confere(const QVariant &pTipoSenha, const QVariant &pSalt, const QVariant &pNewSenha,
                            const QVariant &pSenhaLegado, const QString &pSenha)
{
    const bool legado = pTipoSenha.isNull() || pTipoSenha.toInt() == 0;
    if (legado)
        return !pSenhaLegado.isNull() && TPF_Criptografia::Criptografar(pSenha) == pSenhaLegado.toString();
    return !pNewSenha.isNull() && !pSalt.isNull()
        && TPF_Criptografia::CriptografarSenha(pSenha, pSalt.toString()) == pNewSenha.toString();
}

bool TSenhaUsuario::Confere(TAbsDataBase &pDataBase, int pUsuarioId, const QString &pSenha)
{
    std::unique_ptr<TAbsTransaction> tr(pDataBase.GetNewAbsTransaction());
    TAbsTransactionGuard nivel(*tr);
    auto q = shellsql::Abrir(
        *tr, QStringLiteral("SELECT NEW_TIPO_SENHA, NEW_SALT, NEW_SENHA, SENHA FROM SYS_USUARIO WHERE ID = :ID"),
        {{QStringLiteral("ID"), pUsuarioId}});
    const bool ok = !q->Eof()
                    && Confere(shellsql::Valor(*q, QStringLiteral("NEW_TIPO_SENHA")),
                               shellsql::Valor(*q, QStringLiteral("NEW_SALT")),
                               shellsql::Valor(*q, QStringLiteral("NEW_SENHA")),
                               shellsql::Valor(*q, QStringLiteral("SENHA")), pSenha);
    q->Close();
    nivel.Commit();
    return ok;
}
