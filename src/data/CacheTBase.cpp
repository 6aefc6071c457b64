#include "data/CacheTBase.h"

#include "common/Exceptions.h"
#include "data/AbsDataBase.h"
#include "data/AbsMemDataSet.h"
#include "data/AbsQuery.h"
#include "data/AbsTransaction.h"
#include "data/PF_DataBase.h"
#include "platform/firebird/DatabaseError.h"
#include "platform/db/Field.h"
#include "platform/rtl/Exception.h"

namespace {

const QString kSQLCampos = QStringLiteral(
    "select\r"
    "  R.RDB$RELATION_NAME TABELA,\r"
    "  R.RDB$FIELD_NAME CAMPO,\r"
    "  (case when F.RDB$COMPUTED_BLR is null then 'N' else 'S' end) CALCULADO,\r"
    "  (case when R.RDB$FIELD_SOURCE = 'D_ID64' then 'S' else 'N' end) ID64,\r"
    "  R.RDB$FIELD_SOURCE TIPO,\r"
    "  cast((F.RDB$FIELD_SCALE * -1) as integer) CASAS,\r"
    "  (case when F.RDB$FIELD_TYPE in (7, 8, 10, 16, 27) then 'S' else 'N' end) EHNUMERO,\r"
    "  (\r"
    "    select first 1 Detalhe.RDB$CONSTRAINT_NAME\r"
    "    from RDB$RELATION_CONSTRAINTS Detalhe\r"
    "    inner join RDB$INDEX_SEGMENTS idxDetalhe on\r"
    "      idxDetalhe.RDB$INDEX_NAME = Detalhe.RDB$INDEX_NAME\r"
    "    where Detalhe.RDB$RELATION_NAME = R.RDB$RELATION_NAME\r"
    "      and idxDetalhe.RDB$FIELD_NAME is not null\r"
    "      and idxDetalhe.RDB$FIELD_NAME = R.RDB$FIELD_NAME\r"
    "  ) ISFK\r"
    "from RDB$RELATION_FIELDS R\r"
    "inner join RDB$FIELDS F on R.RDB$FIELD_SOURCE = F.RDB$FIELD_NAME\r"
    "where R.RDB$RELATION_NAME like cast(:TABELA as varchar(100)) || '%'\r"
    "order by R.RDB$RELATION_NAME, R.RDB$FIELD_POSITION");

QString normalizar(const QString &pTabela) { return pTabela.trimmed().toUpper(); }

} // namespace

TCacheTBase::TCacheTBase(TAbsDataBase *pDataBase) : QObject(pDataBase), FDataBase(pDataBase)
{
    TPF_DataBase::INICIALIZAR();
}

TCacheTBase *TCacheTBase::Find(TAbsDataBase &pDataBase)
{
    return pDataBase.findChild<TCacheTBase *>(QString(), Qt::FindDirectChildrenOnly);
}

TCacheTBase &TCacheTBase::Of(TAbsDataBase &pDataBase)
{
    if (TCacheTBase *cache = Find(pDataBase))
        return *cache;
    return *new TCacheTBase(&pDataBase); // a child of the connection
}

void TCacheTBase::carregar(const QString &pTabela)
{
    std::unique_ptr<TAbsTransactionReadOnly> tr(FDataBase->GetNewAbsTransactionReadOnly());
    tr->setParent(nullptr);
    std::unique_ptr<TAbsQuery> q(tr->GetNewAbsQuery());
    q->setParent(nullptr);
    QHash<QString, std::shared_ptr<TListaCampos>> lidas;
    {
        TAbsTransactionGuard nivel(*tr);
        q->SQL().setText(kSQLCampos);
        q->ParamByName(QStringLiteral("TABELA")).AsString = pTabela;
        ++FConsultas;
        q->Open();
        std::shared_ptr<TListaCampos> grupo;
        QString tabelaAtual;
        for (; !q->Eof(); q->Next()) {
            const QString tabela = normalizar(q->FieldByName(QStringLiteral("TABELA")).AsString());
            if (!grupo || tabela != tabelaAtual) {
                grupo = std::make_shared<TListaCampos>();
                lidas.insert(tabela, grupo);
                tabelaAtual = tabela;
            }
            TCampoCacheTBase c;
            c.Campo = q->FieldByName(QStringLiteral("CAMPO")).AsString().trimmed();
            c.Calculado = q->FieldByName(QStringLiteral("CALCULADO")).AsString().trimmed();
            c.ID64 = q->FieldByName(QStringLiteral("ID64")).AsString().trimmed();
            c.EhNumero = q->FieldByName(QStringLiteral("EHNUMERO")).AsString().trimmed();
            c.Tipo = q->FieldByName(QStringLiteral("TIPO")).AsString().trimmed();
            c.Casas = q->FieldByName(QStringLiteral("CASAS")).AsInteger();
            const TAbsField isFK = q->FieldByName(QStringLiteral("ISFK"));
            c.IsFKNull = isFK.IsNull();
            c.IsFK = isFK.AsString().trimmed();
            grupo->push_back(std::move(c));
        }
        nivel.Commit();
    }
    for (auto it = lidas.cbegin(); it != lidas.cend(); ++it)
        FCache.insert(it.key(), it.value());
    if (!FCache.contains(pTabela))
        FCache.insert(pTabela, std::make_shared<TListaCampos>());
}

const TCacheTBase::TListaCampos &TCacheTBase::campos(const QString &pTabela)
{
    if (!FCache.contains(pTabela))
        carregar(pTabela);
    return *FCache.value(pTabela);
}

void TCacheTBase::GetCacheTBase(nx::db::DataSet *pDataSet, const QString &pTabela)
{
    if (!pDataSet)
        throw EArgumentNilException(QStringLiteral("pDataSet"));
    if (pTabela.trimmed().isEmpty())
        throw EArgumentException(QStringLiteral("pTabela nao informada."));
    std::lock_guard trava(FLock);
    const TListaCampos lista = campos(normalizar(pTabela));
    auto *dtSet = qobject_cast<TAbsMemDataSet *>(pDataSet);
    if (!dtSet)
        throw EArgumentException(QStringLiteral("pDataSet deve ser um TAbsMemDataSet."));
    dtSet->Close();
    nx::db::FieldDefList &defs = dtSet->FieldDefs();
    defs.Clear();
    defs.Add(QStringLiteral("CAMPO"), nx::db::ftString, 50);
    defs.Add(QStringLiteral("CALCULADO"), nx::db::ftString, 1);
    defs.Add(QStringLiteral("ID64"), nx::db::ftString, 1);
    defs.Add(QStringLiteral("EHNUMERO"), nx::db::ftString, 1);
    defs.Add(QStringLiteral("TIPO"), nx::db::ftString, 50);
    defs.Add(QStringLiteral("CASAS"), nx::db::ftInteger);
    defs.Add(QStringLiteral("ISFK"), nx::db::ftString, 50);
    dtSet->CreateDataSet();
    dtSet->DisableControls();
    struct Religar {
        nx::db::DataSet *d;
        ~Religar() { d->EnableControls(); }
    } religar{dtSet};
    for (const TCampoCacheTBase &c : lista) {
        dtSet->Append();
        dtSet->FieldByName(QStringLiteral("CAMPO"))->setAsString(c.Campo);
        dtSet->FieldByName(QStringLiteral("CALCULADO"))->setAsString(c.Calculado);
        dtSet->FieldByName(QStringLiteral("ID64"))->setAsString(c.ID64);
        dtSet->FieldByName(QStringLiteral("EHNUMERO"))->setAsString(c.EhNumero);
        dtSet->FieldByName(QStringLiteral("TIPO"))->setAsString(c.Tipo);
        dtSet->FieldByName(QStringLiteral("CASAS"))->setAsInteger(c.Casas);
        if (!c.IsFKNull)
            dtSet->FieldByName(QStringLiteral("ISFK"))->setAsString(c.IsFK);
        dtSet->Post();
    }
    dtSet->First();
}

int TCacheTBase::GetCasaDecimais(const QString &pTabela, const QString &pCampo)
{
    if (pTabela.trimmed().isEmpty())
        throw EArgumentException(QStringLiteral("pTabela nao informada."));
    if (pCampo.trimmed().isEmpty())
        throw EArgumentException(QStringLiteral("pCampo nao informado."));
    std::lock_guard trava(FLock);
    const QString campo = pCampo.trimmed();
    for (const TCampoCacheTBase &c : campos(normalizar(pTabela)))
        if (c.Campo.compare(campo, Qt::CaseInsensitive) == 0)
            return c.Casas;
    return 0;
}

int TCacheTBase::GetBuildBD()
{
    std::lock_guard trava(FLock);
    if (FBuildBD == 0) {
        try {
            const QVariant build = FDataBase->GetLookup(QStringLiteral("1"), QStringLiteral("1"),
                                                        QStringLiteral("PARAMETROS"), QStringLiteral("(BUILD_BD) as Build"),
                                                        {}, nullptr, true);
            if (!build.isNull())
                FBuildBD = build.toInt();
        } catch (const nx::fb::DatabaseError &e) {
            // An older database without the column: the build stays
            // unknown. A refused read is not that case.
            if (e.isPermissionDenied())
                throw;
        } catch (const nx::Exception &) {
            nx::logSwallowed("TCacheTBase::GetBuildBD");
        }
    }
    return FBuildBD;
}

void TCacheTBase::Clear(const QString &pTabela)
{
    std::lock_guard trava(FLock);
    if (pTabela.trimmed().isEmpty())
        FCache.clear();
    else
        FCache.remove(normalizar(pTabela));
}
