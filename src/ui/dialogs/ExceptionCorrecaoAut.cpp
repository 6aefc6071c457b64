#include "ui/dialogs/ExceptionCorrecaoAut.h"

#include "data/PF_DataBase.h"
#include "data/AbsQuery.h"
#include "data/AbsTransaction.h"
#include "data/BaseDadosPadrao.h"

#include <QLocale>
#include <QRegularExpression>

namespace {

const struct {
    TTpException Tipo;
    const char *Texto;
    bool Corrigido;
} kFalhas[] = {
    {TTpExcpt_Generator, "violation of PRIMARY or UNIQUE KEY constraint", true},
    {TTpExcpt_ElementNotExpected, "This element is not expected", false},
    {TTpExcpt_SchemaNotFound, "Nenhum arquivo de Schema", false},
    {TTpExcpt_InvalidSchema, "Schema inválido", false},
    {TTpExcpt_SchemaFileNotFound, "Sefaz retornou seguinte erro:Arquivo", false},
};

QVariant valor(TAbsTransaction &pTr, const QString &pSQL, const QVariantMap &pValores = {})
{
    auto q = pTr.GetNewAbsQuery();
    q->SQL().setText(pSQL);
    for (auto it = pValores.cbegin(); it != pValores.cend(); ++it)
        q->ParamByName(it.key()).setValue(it.value());
    q->Open();
    const QVariant r = q->Eof() || q->Fields(0).IsNull() ? QVariant() : q->Fields(0).AsVariant();
    q->Close();
    return r;
}

} // namespace

bool T_ExceptionCorrecaoAut::verificaCorrecaoAut(const QString &pErro, TTpException &pTipoExcept)
{
    const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    const QString erro = brasil.toUpper(pErro);
    for (const auto &f : kFalhas)
        if (erro.contains(brasil.toUpper(QString::fromUtf8(f.Texto)))) {
            pTipoExcept = f.Tipo;
            return f.Corrigido;
        }
    return false;
}

qint64 T_ExceptionCorrecaoAut::ResetaGeradores(TAbsDataBase &pDB, const QString &pErro, TAbsTransaction *pTransaction)
{
    static const QRegularExpression violacao(
        QStringLiteral("violation of PRIMARY or UNIQUE KEY constraint \"([^\"]+)\" on table \"([^\"]+)\""),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = violacao.match(pErro);
    if (!m.hasMatch())
        return 0;
    std::unique_ptr<TAbsTransaction> propria;
    if (!pTransaction) {
        propria = pDB.GetNewAbsTransaction();
        pTransaction = propria.get();
    }
    TAbsTransactionGuard nivel(*pTransaction);
    // Only a primary key of one integer column whose generator is known;
    // every name reaches the SQL text from the catalogue, quoted.
    const QVariantMap chave = {{QStringLiteral("C"), m.captured(1)}, {QStringLiteral("T"), m.captured(2)}};
    const QVariant coluna = valor(*pTransaction,
                                  QStringLiteral("SELECT TRIM(S.RDB$FIELD_NAME) FROM RDB$RELATION_CONSTRAINTS RC "
                                                 "JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = RC.RDB$INDEX_NAME "
                                                 "WHERE RC.RDB$CONSTRAINT_NAME = :C AND RC.RDB$RELATION_NAME = :T "
                                                 "AND RC.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' "
                                                 "AND (SELECT COUNT(*) FROM RDB$INDEX_SEGMENTS X "
                                                 "WHERE X.RDB$INDEX_NAME = RC.RDB$INDEX_NAME) = 1"),
                                  chave);
    const QString tabela = m.captured(2);
    const QVariant gerador =
        valor(*pTransaction,
              QStringLiteral("SELECT FIRST 1 TRIM(RDB$GENERATOR_NAME) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME IN "
                             "(:G1, :G2) ORDER BY RDB$GENERATOR_NAME"),
              {{QStringLiteral("G1"), QStringLiteral("GEN_") + tabela}, {QStringLiteral("G2"), QStringLiteral("GEN_") + tabela + QStringLiteral("_ID")}});
    if (coluna.isNull() || gerador.isNull()) {
        nivel.Commit();
        return 0;
    }
    const qint64 maior = valor(*pTransaction, QStringLiteral("SELECT MAX(%1) FROM %2")
                                                  .arg(TPF_DataBase::IdentificadorSQL(coluna.toString()), TPF_DataBase::IdentificadorSQL(tabela)))
                             .toLongLong();
    const qint64 atual =
        valor(*pTransaction, QStringLiteral("SELECT GEN_ID(%1, 0) FROM RDB$DATABASE").arg(TPF_DataBase::IdentificadorSQL(gerador.toString())))
            .toLongLong();
    const qint64 passo = maior - atual;
    if (passo > 0)
        valor(*pTransaction,
              QStringLiteral("SELECT GEN_ID(%1, %2) FROM RDB$DATABASE").arg(TPF_DataBase::IdentificadorSQL(gerador.toString())).arg(passo));
    nivel.Commit();
    return std::max<qint64>(passo, 0);
}

QString T_ExceptionCorrecaoAut::executeCorrecaoAuto(TTpException pTipoExcept, const QString &pErro,
                                                    TAbsTransaction *pTransaction, bool &pReiniciar)
{
    pReiniciar = false;
    if (pTipoExcept != TTpExcpt_Generator)
        return QStringLiteral("Correção não disponível para este erro.");
    const qint64 avancou = ResetaGeradores(*TBaseDadosPadrao::BD(), pErro, pTransaction);
    return avancou > 0 ? QStringLiteral("Auto correção executada!")
                       : QStringLiteral("Auto correção executada! Nenhum gerador precisou ser ajustado.");
}
