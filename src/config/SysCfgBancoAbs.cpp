#include "config/SysCfgBancoAbs.h"

#include "common/Exceptions.h"
#include "data/AbsDataBase.h"
#include "data/AbsQuery.h"
#include "data/AbsTransaction.h"

#include <memory>

namespace {

void atribuir(TAbsQuery &pQuery, const TCfgParametros &pParametros)
{
    for (const TCfgParametro &p : pParametros)
        pQuery.ParamByName(p.Nome).setValue(p.Valor);
}

} // namespace

TSysCfgBancoAbs::TSysCfgBancoAbs(TAbsDataBase &pDataBase)
    : FDataBase(pDataBase), FTransacao(pDataBase.GetNewAbsTransaction().release()) // owned by the connection
{
}

TSysCfgBancoAbs::~TSysCfgBancoAbs()
{
    delete FTransacao.data();
}

void TSysCfgBancoAbs::StartTransaction() { FTransacao->StartTransaction(); }
void TSysCfgBancoAbs::Commit() { FTransacao->Commit(); }
void TSysCfgBancoAbs::Rollback() { FTransacao->Rollback(); }
int TSysCfgBancoAbs::NroTransactionAberta() const { return FTransacao->NroTransactionAberta(); }

TCfgDataSet TSysCfgBancoAbs::Ler(TAbsTransaction &pTransacao, const QString &pSQL, const TCfgParametros &pParametros)
{
    std::unique_ptr<TAbsQuery> query(pTransacao.GetNewAbsQuery());
    query->SQL().setText(pSQL);
    atribuir(*query, pParametros);
    query->Open();
    query->FetchAll();
    const QStringList colunas = query->FieldNames();
    std::vector<std::vector<nx::fb::Value>> linhas;
    for (query->First(); !query->Eof(); query->Next()) {
        std::vector<nx::fb::Value> linha;
        linha.reserve(std::size_t(colunas.size()));
        for (int i = 0; i < colunas.size(); ++i)
            linha.push_back(query->CurrentValue(i));
        linhas.push_back(std::move(linha));
    }
    query->Close();
    return TCfgDataSet(colunas, std::move(linhas));
}

TCfgDataSet TSysCfgBancoAbs::Consultar(const QString &pSQL, const TCfgParametros &pParametros)
{
    return Ler(*FTransacao, pSQL, pParametros);
}

TCfgDataSet TSysCfgBancoAbs::ConsultarSomenteLeitura(const QString &pSQL, const TCfgParametros &pParametros)
{
    std::unique_ptr<TAbsTransaction> tr(FDataBase.GetNewAbsTransactionReadOnly());
    TAbsTransactionGuard nivel(*tr);
    TCfgDataSet ds = Ler(*tr, pSQL, pParametros);
    nivel.Commit();
    return ds;
}

void TSysCfgBancoAbs::ExecuteSQL(const QString &pSQL, const TCfgParametros &pParametros)
{
    // The connection's own read-write transaction, as its ExecuteSQL uses.
    TAbsTransaction &tr = *FDataBase.Transaction();
    std::unique_ptr<TAbsSQL> sql(tr.GetNewAbsSQL());
    sql->SQL().setText(pSQL);
    TAbsTransactionGuard nivel(tr);
    atribuir(*sql, pParametros);
    sql->ExecQuery();
    sql->Close();
    nivel.Commit();
}

bool TSysCfgBancoAbs::TableExists(const QString &pTabela)
{
    const TCfgDataSet ds = ConsultarSomenteLeitura(
        QStringLiteral("select 1 from RDB$RELATIONS where RDB$RELATION_NAME = :NOME"),
        {{QStringLiteral("NOME"), pTabela.trimmed().toUpper()}});
    return !ds.IsEmpty();
}

void TSysCfgBancoAbs::AddOnConectAfterConfig(std::function<void(ISysCfgBanco &)> pAcao)
{
    FDataBase.AddOnConectAfterConfig([pAcao = std::move(pAcao)](TAbsDataBase *pDataBase, TSysCfg *) {
        TSysCfgBancoAbs banco(*pDataBase);
        pAcao(banco);
    });
}
