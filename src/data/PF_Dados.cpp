#include "data/PF_Dados.h"

#include "data/AbsDataBase.h"
#include "data/AbsQuery.h"
#include "data/AbsTransaction.h"
#include "data/BaseDadosPadrao.h"
#include "data/TransactionGuard.h"
#include "platform/rtl/Exception.h"

#include <optional>

namespace {

TAbsTransaction &transacao(TAbsTransaction *pTransaction)
{
    if (pTransaction)
        return *pTransaction;
    TAbsDataBase *bd = nullptr;
    try {
        bd = TBaseDadosPadrao::BD();
    } catch (const std::exception &) {
        bd = nullptr;
    }
    if (!bd || !bd->Transaction())
        throw nx::Exception(QStringLiteral("Transacao deve ser informada."));
    return *bd->Transaction();
}

// Runs pTrabalho in the transaction, starting and ending it when it was
// not running.
template <class F>
auto naTransacao(TAbsTransaction &pTr, F pTrabalho)
{
    if (pTr.Active())
        return pTrabalho();
    TTransactionGuard<TAbsTransaction> nivel(pTr);
    auto r = pTrabalho();
    nivel.Commit();
    return r;
}

// The user condition and its value (null: the rows of every user).
QString condicaoUsuario(std::optional<int> pUsuario)
{
    return pUsuario ? QStringLiteral("\r   AND FK_SYS_USUARIO = :FK_SYS_USUARIO")
                    : QStringLiteral("\r   AND FK_SYS_USUARIO IS NULL");
}

QString ler(const QString &pUUID, const QString &pParametro, std::optional<int> pUsuario, TAbsTransaction *pTransaction)
{
    if (pUUID.trimmed().isEmpty())
        return {};
    TAbsTransaction &tr = transacao(pTransaction);
    return naTransacao(tr, [&] {
        auto q = tr.GetNewAbsQuery();
        QString sql = QStringLiteral("SELECT FIRST 1 VALOR FROM SYS_ATUALIZACAO\r WHERE UUID = :UUID");
        if (!pParametro.trimmed().isEmpty())
            sql += QStringLiteral("\r   AND PARAMETRO = :PARAMETRO");
        sql += condicaoUsuario(pUsuario) + QStringLiteral("\r ORDER BY ID");
        q->SQL().setText(sql);
        q->ParamByName(QStringLiteral("UUID")).setValue(QVariant(pUUID.trimmed()));
        if (!pParametro.trimmed().isEmpty())
            q->ParamByName(QStringLiteral("PARAMETRO")).setValue(QVariant(pParametro.trimmed().toUpper()));
        if (pUsuario)
            q->ParamByName(QStringLiteral("FK_SYS_USUARIO")).setValue(QVariant(*pUsuario));
        q->Open();
        return q->Eof() || q->FieldByName(QStringLiteral("VALOR")).IsNull()
            ? QString()
            : q->FieldByName(QStringLiteral("VALOR")).AsString();
    });
}

int gravar(const QString &pUUID, const QString &pParametro, const QString &pValor, std::optional<int> pUsuario,
           TAbsTransaction *pTransaction)
{
    TAbsTransaction &tr = transacao(pTransaction);
    if (pUUID.trimmed().isEmpty())
        throw nx::Exception(QStringLiteral("UUID deve ser informado."));
    if (pParametro.trimmed().isEmpty())
        throw nx::Exception(QStringLiteral("Parametro deve ser informado."));
    return naTransacao(tr, [&] {
        auto q = tr.GetNewAbsQuery();
        q->SQL().setText(QStringLiteral("SELECT FIRST 1 ID FROM SYS_ATUALIZACAO\r WHERE UUID = :UUID\r   AND PARAMETRO = "
                                        ":PARAMETRO")
                         + condicaoUsuario(pUsuario) + QStringLiteral("\r ORDER BY ID"));
        q->ParamByName(QStringLiteral("UUID")).setValue(QVariant(pUUID.trimmed()));
        q->ParamByName(QStringLiteral("PARAMETRO")).setValue(QVariant(pParametro.trimmed().toUpper()));
        if (pUsuario)
            q->ParamByName(QStringLiteral("FK_SYS_USUARIO")).setValue(QVariant(*pUsuario));
        q->Open();
        const int existente = q->Eof() ? 0 : q->FieldByName(QStringLiteral("ID")).AsInteger();
        q->Close();
        TAbsDataBase *bd = tr.AbsDataBase();
        if (existente) {
            bd->ExecuteSQL(&tr, QStringLiteral("UPDATE SYS_ATUALIZACAO SET VALOR = :VALOR WHERE ID = :ID"),
                           {pValor, existente});
            return existente;
        }
        const int id = bd->GetAutoIncrement(QStringLiteral("GEN_SYS_ATUALIZACAO"), &tr);
        bd->ExecuteSQL(&tr,
                       QStringLiteral("INSERT INTO SYS_ATUALIZACAO (ID, FK_SYS_USUARIO, UUID, PARAMETRO, VALOR) VALUES "
                                      "(:ID, :FK_SYS_USUARIO, :UUID, :PARAMETRO, :VALOR)"),
                       {id, pUsuario ? QVariant(*pUsuario) : QVariant(), pUUID.trimmed(),
                        pParametro.trimmed().toUpper(), pValor});
        return id;
    });
}

} // namespace

QString TPF_DADOS::Get(const QString &pUUID, const QString &pParametro, int pUsuario, TAbsTransaction *pTransaction)
{
    return ler(pUUID, pParametro, pUsuario, pTransaction);
}

QString TPF_DADOS::GetGlobal(const QString &pUUID, const QString &pParametro, TAbsTransaction *pTransaction)
{
    return ler(pUUID, pParametro, std::nullopt, pTransaction);
}

int TPF_DADOS::SetValor(const QString &pUUID, const QString &pParametro, const QString &pValor, int pUsuario,
                        TAbsTransaction *pTransaction)
{
    return gravar(pUUID, pParametro, pValor, pUsuario, pTransaction);
}

int TPF_DADOS::SetGlobal(const QString &pUUID, const QString &pParametro, const QString &pValor,
                         TAbsTransaction *pTransaction)
{
    return gravar(pUUID, pParametro, pValor, std::nullopt, pTransaction);
}
