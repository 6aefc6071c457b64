// Catalogue questions of TPF_DataBase and the process-wide cache of their answers.
#include "data/PF_DataBase.h"

#include "common/DadosGerais.h"
#include "data/AbsQuery.h"
#include "data/AbsTransaction.h"
#include "data/BaseDadosPadrao.h"
#include "data/CacheTBase.h"
#include "data/PFDataBaseMetadataCache.h"

#include <mutex>

namespace {

// The database a question goes to: that of the transaction, else the one
// given, else the calling thread's default connection.
TAbsDataBase *baseDa(TAbsTransaction *pTrans, TAbsDataBase *pDataBase = nullptr)
{
    if (pTrans && pTrans->AbsDataBase())
        return pTrans->AbsDataBase();
    if (pDataBase)
        return pDataBase;
    return TBaseDadosPadrao::BD();
}

QString flag(bool pValor) { return pValor ? QStringLiteral("True") : QStringLiteral("False"); }

TPFDataBaseMetadataValue perguntar(TAbsDataBase *pDataBase, const QStringList &pOperacao,
                                   const TPFDataBaseMetadataCache::TLoader &pLoader)
{
    return TPF_DataBase::MetadataCache().GetOrAdd(TPF_DataBase::ConnectionKey(pDataBase),
                                                  TPFDataBaseMetadataCache::Digest(pOperacao), pLoader);
}

bool perguntarBool(TAbsDataBase *pDataBase, const QStringList &pOperacao, const std::function<bool()> &pLoader)
{
    return std::get<bool>(perguntar(pDataBase, pOperacao, [&] { return TPFDataBaseMetadataValue(pLoader()); }));
}

QStringList perguntarLista(TAbsDataBase *pDataBase, const QStringList &pOperacao,
                           const std::function<QStringList()> &pLoader)
{
    return std::get<QStringList>(perguntar(pDataBase, pOperacao, [&] { return TPFDataBaseMetadataValue(pLoader()); }));
}

// Runs a catalogue query in pTrans, or in a new read-only transaction of
// pDataBase, and hands each row to pLer.
void consultar(TAbsDataBase *pDataBase, TAbsTransaction *pTrans, const QString &pSQL, const QVariantMap &pParametros,
               const std::function<void(TAbsQuery &)> &pLer)
{
    std::unique_ptr<TAbsTransaction> propria;
    if (!pTrans) {
        propria = pDataBase->GetNewAbsTransactionReadOnly();
        propria->setParent(nullptr);
        pTrans = propria.get();
    }
    TAbsQuery q;
    q.setAbsTransaction(pTrans);
    TAbsTransactionGuard nivel(*pTrans);
    q.SQL().setText(pSQL);
    for (auto it = pParametros.cbegin(); it != pParametros.cend(); ++it)
        q.ParamByName(it.key()).setValue(it.value());
    q.Open();
    for (; !q.Eof(); q.Next())
        pLer(q);
    q.Close();
    nivel.Commit();
}

QStringList colunaCampo(TAbsDataBase *pDataBase, TAbsTransaction *pTrans, const QString &pSQL,
                        const QVariantMap &pParametros)
{
    QStringList lista;
    consultar(pDataBase, pTrans, pSQL, pParametros, [&](TAbsQuery &q) {
        const QString campo = q.FieldByName(QStringLiteral("Campo")).AsString().trimmed();
        if (!campo.isEmpty())
            lista << campo;
    });
    return lista;
}

int casasDaSessao() { return DadosGerais ? DadosGerais->CasasDecimaisControleInterno() : 0; }

void limparConexao(TAbsDataBase *pDataBase)
{
    TPF_DataBase::ClearMetadataCache(pDataBase);
    if (TCacheTBase *cache = TCacheTBase::Find(*pDataBase))
        cache->Clear();
}

} // namespace

void TPF_DataBase::INICIALIZAR()
{
    static std::once_flag ligado;
    std::call_once(ligado, [] { TAbsDataBase::SetLimparCacheMetadados(limparConexao); });
}

TPFDataBaseMetadataCache &TPF_DataBase::MetadataCache()
{
    static TPFDataBaseMetadataCache cache;
    INICIALIZAR();
    return cache;
}

QString TPF_DataBase::ConnectionKey(TAbsDataBase *pDataBase)
{
    if (!pDataBase)
        return {};
    const TConexao &c = pDataBase->UltimaConexao();
    return TPFDataBaseMetadataCache::ConnectionKey(c.IP, c.Porta, c.Alias);
}

void TPF_DataBase::ClearMetadataCache(TAbsDataBase *pDataBase)
{
    MetadataCache().Clear(pDataBase ? ConnectionKey(pDataBase) : QString());
}

bool TPF_DataBase::TableExists(const QString &pTableName, TAbsTransaction *pTrans)
{
    TAbsDataBase *db = baseDa(pTrans);
    return perguntarBool(db, {QStringLiteral("TableExists"), pTableName}, [&] {
        return !db->GetLookup(pTableName.trimmed().toUpper(), QStringLiteral("Tabela.RDB$RELATION_NAME"),
                              QStringLiteral("RDB$RELATIONS Tabela"), QStringLiteral("Tabela.RDB$RELATION_ID"), {},
                              pTrans, false)
                    .isNull();
    });
}

bool TPF_DataBase::FieldExists(const QString &pTableName, const QString &pFieldName, TAbsTransaction *pTrans)
{
    TAbsDataBase *db = baseDa(pTrans);
    return perguntarBool(db, {QStringLiteral("FieldExists"), pTableName, pFieldName}, [&] {
        const TLookupCondicao condicao(QStringLiteral("Campo.RDB$FIELD_NAME = :CAMPO"),
                                       {{QStringLiteral("CAMPO"), pFieldName.trimmed().toUpper()}});
        return !db->GetLookup(pTableName.trimmed().toUpper(), QStringLiteral("Campo.RDB$RELATION_NAME"),
                              QStringLiteral("RDB$RELATION_FIELDS Campo"), QStringLiteral("Campo.RDB$FIELD_NAME"),
                              condicao, pTrans, false)
                    .isNull();
    });
}

QStringList TPF_DataBase::GetKeys(const QString &pTabela, TAbsTransaction *pTrans)
{
    TAbsDataBase *db = baseDa(pTrans);
    return perguntarLista(db, {QStringLiteral("GetKeys"), pTabela}, [&] {
        QStringList chaves;
        consultar(db, pTrans,
                  QStringLiteral("select\r"
                                 "  Detalhe.RDB$CONSTRAINT_NAME As NomeForeignKey,\r"
                                 "  Detalhe.RDB$RELATION_NAME as Tabela,\r"
                                 "  idxDetalhe.RDB$FIELD_NAME As CampoDetalhe\r"
                                 "from RDB$RELATION_CONSTRAINTS Detalhe\r"
                                 "left join RDB$INDEX_SEGMENTS idxDetalhe    On (idxDetalhe.rdb$index_name = "
                                 "Detalhe.rdb$index_name)\r"
                                 "Where (Detalhe.RDB$RELATION_NAME = :TABELA) and Not(idxDetalhe.RDB$FIELD_NAME is Null)"),
                  {{QStringLiteral("TABELA"), pTabela}}, [&](TAbsQuery &q) {
                      const QString campo = q.FieldByName(QStringLiteral("CampoDetalhe")).AsString().trimmed();
                      if (!campo.isEmpty())
                          chaves << campo;
                  });
        return chaves;
    });
}

QList<QString> TPF_DataBase::GetKeysToTList(const QString &pTabela, TAbsTransaction *pTrans)
{
    TAbsDataBase *db = baseDa(pTrans);
    return perguntarLista(db, {QStringLiteral("GetKeysToTList"), pTabela}, [&] {
        QStringList chaves;
        for (const QString &chave : GetKeys(pTabela, pTrans))
            chaves << chave.trimmed().toUpper();
        return chaves;
    });
}

QList<QString> TPF_DataBase::GetKeysToTList(const QString &pTabela, const QList<QString> *pKeyNaoAdd,
                                            TAbsTransaction *pTrans)
{
    TAbsDataBase *db = baseDa(pTrans);
    QString excluidas;
    if (pKeyNaoAdd)
        for (const QString &nome : *pKeyNaoAdd)
            excluidas += QString::number(nome.size()) + QLatin1Char(':') + nome;
    return perguntarLista(db, {QStringLiteral("GetKeysToTListExcept"), pTabela, excluidas}, [&] {
        QStringList chaves;
        for (const QString &chave : GetKeys(pTabela, pTrans)) {
            const QString nome = chave.trimmed().toUpper();
            if (!pKeyNaoAdd || !pKeyNaoAdd->contains(nome))
                chaves << nome;
        }
        return chaves;
    });
}

bool TPF_DataBase::GetPrimaryKeyIs64(TAbsDataBase *pDtBs, const QString &pPrimaryKeyAndTableName)
{
    TAbsDataBase *db = baseDa(nullptr, pDtBs);
    return perguntarBool(db, {QStringLiteral("GetPrimaryKeyIs64"), pPrimaryKeyAndTableName}, [&] {
        QStringList campos;
        db->GetFieldsDID64(campos);
        return campos.contains(pPrimaryKeyAndTableName);
    });
}

void TPF_DataBase::GetFieldsNumeric(TAbsDataBase *pDtBs, const QString &pTblName, QStringList &pStrLst,
                                    bool pSomenteNaoCalculado, bool pSomenteNaoChave, TAbsTransaction *pTrans)
{
    TAbsDataBase *db = baseDa(pTrans, pDtBs);
    pStrLst = perguntarLista(
        db, {QStringLiteral("GetFieldsNumeric"), pTblName, flag(pSomenteNaoCalculado), flag(pSomenteNaoChave)}, [&] {
            std::unique_ptr<TAbsTransaction> propria;
            TAbsTransaction *tr = pTrans;
            if (!tr) {
                propria = db->GetNewAbsTransactionReadOnly();
                propria->setParent(nullptr);
                tr = propria.get();
            }
            const QStringList chaves = GetKeys(pTblName, tr);
            QStringList campos;
            TAbsQuery q;
            q.setAbsTransaction(tr);
            TAbsTransactionGuard nivel(*tr);
            q.SQL().setText(QStringLiteral("select First 1 * from ") + pTblName);
            q.Prepare();
            for (int i = 0; i < q.FieldCount(); ++i) {
                const nx::fb::Column &c = q.FieldDef(i);
                using nx::fb::SqlType;
                const bool numero = c.type == SqlType::SmallInt || c.type == SqlType::Integer
                                    || c.type == SqlType::BigInt || c.type == SqlType::Float
                                    || c.type == SqlType::Double;
                if (!numero)
                    continue;
                const QString nome = q.Fields(i).FieldName().trimmed();
                if (pSomenteNaoCalculado && db->FieldCalculated(pTblName, nome))
                    continue;
                if (pSomenteNaoChave && chaves.contains(nome))
                    continue;
                campos << nome.toUpper();
            }
            q.Unprepare();
            nivel.Commit();
            return campos;
        });
}

QStringList TPF_DataBase::GetDSimNao(const QString &pTabela, TAbsTransaction *pTrans)
{
    TAbsDataBase *db = baseDa(pTrans);
    return perguntarLista(db, {QStringLiteral("GetDSimNao"), pTabela}, [&] {
        return colunaCampo(db, pTrans,
                           QStringLiteral("select\r"
                                          "  (R.RDB$FIELD_NAME)Campo, (RDB$FIELD_SOURCE)Tipo\r"
                                          "from RDB$RELATION_FIELDS R, RDB$FIELDS F\r"
                                          "where R.RDB$RELATION_NAME =  :TABELA\r"
                                          "and R.RDB$FIELD_SOURCE = F.RDB$FIELD_NAME\r"
                                          "and R.RDB$FIELD_SOURCE = 'D_SIM_NAO'\r"
                                          "order by RDB$FIELD_POSITION"),
                           {{QStringLiteral("TABELA"), pTabela}});
    });
}

void TPF_DataBase::GetFieldsD_SIM_NAO(TAbsDataBase *pDtBs, const QString &pTblName, QStringList &pStrLst,
                                      bool pSomenteNaoCalculado)
{
    TAbsDataBase *db = baseDa(nullptr, pDtBs);
    pStrLst = perguntarLista(db, {QStringLiteral("GetFieldsD_SIM_NAO"), pTblName, flag(pSomenteNaoCalculado)}, [&] {
        QStringList campos;
        consultar(db, nullptr,
                  QStringLiteral("select\r"
                                 "  (R.RDB$FIELD_NAME)Campo, (RDB$FIELD_SOURCE)Tipo\r"
                                 "from RDB$RELATION_FIELDS R, RDB$FIELDS F\r"
                                 "where R.RDB$RELATION_NAME = :TABELA\r"
                                 "and R.RDB$FIELD_SOURCE = F.RDB$FIELD_NAME\r"
                                 "order by RDB$FIELD_POSITION"),
                  {{QStringLiteral("TABELA"), pTblName.toUpper()}}, [&](TAbsQuery &q) {
                      if (q.FieldByName(QStringLiteral("Tipo")).AsString().trimmed() != QLatin1String("D_SIM_NAO"))
                          return;
                      const QString campo = q.FieldByName(QStringLiteral("Campo")).AsString().trimmed();
                      if (!pSomenteNaoCalculado || !db->FieldCalculated(pTblName, campo))
                          campos << campo.toUpper();
                  });
        return campos;
    });
}

const QString &TPF_DataBase::SQLCamposDecimais()
{
    static const QString texto = QStringLiteral("select\r"
    "  (R.RDB$FIELD_NAME)Campo, (RDB$FIELD_SOURCE)Tipo\r"
    "from RDB$RELATION_FIELDS R, RDB$FIELDS F\r"
    "where R.RDB$RELATION_NAME = :TABELA\r"
    "and R.RDB$FIELD_SOURCE = F.RDB$FIELD_NAME\r"
    "and R.RDB$FIELD_SOURCE in (\r"
    " 'D_PERCENTUAL',\r"
    " 'D_QUANTIDADE' , \r"
    " 'D_MONETARIO', \r"
    " 'D_IMPOSTO_VALOR', \r"
    " 'D_PESO', \r"
    " 'D_TOTAL', \r"
    " 'D_MOEDA_ESTRANGEIRA', \r"
    " 'D_VALOR_EXTENDIDO_1', \r"
    " 'D_VALOR_EXTENDIDO_3', \r"
    " 'D_VALOR_EXTENDIDO_4', \r"
    " 'D_VALOR_EXTENDIDO_7', \r"
    " 'D_VALOR_PRODUTO')\r"
    "order by RDB$FIELD_POSITION");
    return texto;
}

QStringList TPF_DataBase::GetFieldsDDecimal(const QString &pTableName, TAbsTransaction *pTrans)
{
    TAbsDataBase *db = baseDa(pTrans);
    return perguntarLista(db, {QStringLiteral("GetFieldsDDecimal"), pTableName}, [&] {
        return colunaCampo(db, pTrans,
                           SQLCamposDecimais(),
                           {{QStringLiteral("TABELA"), pTableName}});
    });
}

void TPF_DataBase::getFieldsFk(TAbsDataBase *pDtBs, const QString &pTblName, QStringList &pStrLst)
{
    TAbsDataBase *db = baseDa(nullptr, pDtBs);
    pStrLst << perguntarLista(db, {QStringLiteral("getFieldsFk"), pTblName}, [&] {
        QStringList campos;
        consultar(db, nullptr,
                  QStringLiteral("select (c.RDB$FIELD_NAME)ChaveOrigem from RDB$INDICES i\r"
                                 "inner join RDB$INDICES i2 on (i2.RDB$INDEX_NAME = i.RDB$FOREIGN_KEY)\r"
                                 "inner join RDB$INDEX_SEGMENTS c on (c.RDB$INDEX_NAME = i.RDB$INDEX_NAME)\r"
                                 "where  i.RDB$RELATION_NAME = :RELATION_NAME"),
                  {{QStringLiteral("RELATION_NAME"), pTblName}}, [&](TAbsQuery &q) {
                      campos << q.FieldByName(QStringLiteral("ChaveOrigem")).AsString().trimmed();
                  });
        return campos;
    });
}

int TPF_DataBase::GetCasaDecimais(const QString &pTableName, const QString &pFieldName, TAbsTransaction *pTrans)
{
    if (pTableName.trimmed().isEmpty() || pFieldName.trimmed().isEmpty())
        return casasDaSessao();
    try {
        return TCacheTBase::Of(*baseDa(pTrans)).GetCasaDecimais(pTableName, pFieldName);
    } catch (...) {
        return casasDaSessao();
    }
}

QString TPF_DataBase::GetCasaDecimaisMascara(const QString &pTableName, const QString &pFieldName,
                                             TAbsTransaction *pTrans)
{
    return QStringLiteral(",0.") + QString(qMax(GetCasaDecimais(pTableName, pFieldName, pTrans), 0), QLatin1Char('0'));
}
