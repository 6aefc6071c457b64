#include "shell/forms/SenhaUsuario.h"

#include "common/Exceptions.h"
#include "data/AbsDataBase.h"
#include "data/AbsTransaction.h"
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

void TSenhaUsuario::Gravar(TAbsDataBase &pDataBase, int pUsuarioId, const QString &pSenha)
{
    std::unique_ptr<TAbsTransaction> tr(pDataBase.GetNewAbsTransaction());
    TAbsTransactionGuard nivel(*tr);
    auto q = shellsql::Abrir(*tr, QStringLiteral("SELECT NEW_SALT, SENHA, TIPO, NOME FROM SYS_USUARIO WHERE ID = :ID"),
                             {{QStringLiteral("ID"), pUsuarioId}});
    if (q->Eof())
        throw TExceptionValidacao(QStringLiteral("Usuário não localizado."));
    QString salt = shellsql::Valor(*q, QStringLiteral("NEW_SALT")).toString();
    if (salt.isEmpty())
        salt = TPF_Criptografia::GerarSalt();
    const QString senhaLegado = shellsql::Valor(*q, QStringLiteral("SENHA")).toString();
    const int tipo = shellsql::Valor(*q, QStringLiteral("TIPO")).toInt();
    const QString nome = shellsql::Valor(*q, QStringLiteral("NOME")).toString();
    q->Close();
    shellsql::Executar(*tr,
                       QStringLiteral("UPDATE SYS_USUARIO SET NEW_SALT = :NEW_SALT,\rNEW_SENHA = :NEW_SENHA,\r"
                                      "NEW_TIPO_SENHA = :NEW_TIPO_SENHA,\rMODULO = :MODULO\rWHERE ID = :ID"),
                       {{QStringLiteral("NEW_SALT"), salt},
                        {QStringLiteral("NEW_SENHA"), TPF_Criptografia::CriptografarSenha(pSenha, salt)},
                        {QStringLiteral("NEW_TIPO_SENHA"), 1},
                        {QStringLiteral("MODULO"), T_Login::ValorVerificacao(nome + senhaLegado, tipo)},
                        {QStringLiteral("ID"), pUsuarioId}});
    nivel.Commit();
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
