// Record lists, number literals and the free-text search of TPF_DataBase.
#include "data/PF_DataBase.h"

#include "common/Exceptions.h"
#include "data/AbsQuery.h"
#include "data/AbsTransaction.h"
#include "data/BaseDadosPadrao.h"
#include "platform/rtl/Format.h"

#include <QComboBox>

#include <nlohmann/json.hpp>

namespace {

// The given transaction, or a new one of the calling thread's connection.
TAbsTransaction *transacao(TAbsTransaction *pTrans, std::unique_ptr<TAbsTransaction> &pPropria)
{
    if (pTrans)
        return pTrans;
    pPropria = TBaseDadosPadrao::BD()->GetNewAbsTransaction();
    pPropria->setParent(nullptr);
    return pPropria.get();
}

QStringList lerColuna(const QString &pTabela, const QString &pCampo, const TSQLFiltro &pWhere,
                      TAbsTransaction *pTrans)
{
    std::unique_ptr<TAbsTransaction> propria;
    TAbsTransaction *tr = transacao(pTrans, propria);
    TAbsQuery q;
    q.setAbsTransaction(tr);
    QString sql = QStringLiteral("Select ") + pCampo + QLatin1Char('\r') + QStringLiteral("From   ") + pTabela;
    if (!pWhere.Texto.trimmed().isEmpty())
        sql += QLatin1Char('\r') + QStringLiteral("Where ") + pWhere.Texto;
    QStringList valores;
    TAbsTransactionGuard nivel(*tr);
    q.SQL().setText(sql);
    pWhere.AtribuirParametros(q);
    q.Open();
    for (; !q.Eof(); q.Next())
        valores << q.Fields(0).AsString();
    q.Close();
    nivel.Commit();
    return valores;
}

TSQLFiltro semParametros(const QString &pWhere) { return TSQLFiltro{pWhere, {}}; }

QString juntar(const QStringList &pValores, bool pEnter)
{
    QString resultado;
    for (const QString &valor : pValores) {
        if (valor.trimmed().isEmpty())
            continue;
        if (!resultado.isEmpty())
            resultado += pEnter ? QStringLiteral("\r") : QStringLiteral("|");
        resultado += valor;
    }
    return resultado;
}

nlohmann::ordered_json valorJson(TAbsQuery &pQuery, int pColuna)
{
    using nx::fb::SqlType;
    const nx::fb::Value &v = pQuery.CurrentValue(pColuna);
    if (v.isNull())
        return nullptr;
    const nx::fb::Column &c = pQuery.FieldDef(pColuna);
    const auto texto = [](const QString &s) { return s.toStdString(); };
    switch (c.type) {
    case SqlType::Char:
    case SqlType::VarChar: return texto(v.toString());
    case SqlType::SmallInt:
    case SqlType::Integer:
        if (c.scale == 0)
            return v.toInt();
        return v.toDouble();
    case SqlType::BigInt:
        if (c.scale == 0)
            return texto(QString::number(v.toInt64()));
        return v.toDouble();
    case SqlType::Boolean: return v.toBool();
    case SqlType::Float:
    case SqlType::Double: return v.toDouble();
    case SqlType::Date: return texto(v.toDate().toString(QStringLiteral("yyyy\\MM\\dd")));
    case SqlType::Time: return texto(v.toTime().toString(QStringLiteral("HH:mm:ss.zzz")));
    case SqlType::Timestamp: {
        const nx::fb::Timestamp ts = v.toTimestamp();
        return texto(ts.date.toString(QStringLiteral("yyyy\\MM\\dd ")) + ts.time.toString(QStringLiteral("HH:mm:ss.zzz")));
    }
    default: return texto(pQuery.Fields(pColuna).AsString());
    }
}

QString limparBusca(const QString &pTexto)
{
    QString limpo;
    for (const QChar c : pTexto) {
        const bool permitido = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')
                               || c == u' ' || c == u'\b';
        limpo += permitido ? c : QChar(u'_');
    }
    return limpo.trimmed();
}

const QStringList kCamposGenericos{QStringLiteral("ID"), QStringLiteral("DESCRICAO")};
const QList<TStringFiltro> kTiposGenericos{IgualA, Contem};

template <class TFiltro>
void filtroGenerico(TFiltro &pFiltro, QString &pTexto, const QString &pBusca, const QStringList &pValues,
                    const QList<TStringFiltro> &pTipoFiltro)
{
    if (!pTexto.isEmpty())
        pTexto = QLatin1Char('(') + pTexto + QLatin1Char(')');
    const QString busca = limparBusca(pBusca);
    TFiltro local;
    if constexpr (std::is_same_v<TFiltro, TSQLFiltro>)
        local.Valores = pFiltro.Valores; // placeholders go on from the caller's
    for (int i = 0; i < pValues.size(); ++i)
        TPF_DataBase::FiltraStr(local, QStringLiteral("CAST(") + pValues[i] + QStringLiteral(" AS VARCHAR(2000))"),
                                busca, pTipoFiltro.value(i, Contem), false);
    QString condicao;
    if constexpr (std::is_same_v<TFiltro, TSQLFiltro>) {
        condicao = local.Texto;
        pFiltro.Valores = local.Valores;
    } else {
        condicao = local;
    }
    TPF_DataBase::Filtro(pTexto, QLatin1Char('(') + condicao + QLatin1Char(')'), true);
}

} // namespace

QString TPF_DataBase::GetRegsInSQL(const QString &pTabela, const QString &pCampo, const QString &pWhere,
                                   TAbsTransaction *pTrans, bool pEnter)
{
    return juntar(lerColuna(pTabela, pCampo, semParametros(pWhere), pTrans), pEnter);
}

QString TPF_DataBase::GetRegsInSQL(const QString &pTabela, const QString &pCampo, const TSQLFiltro &pWhere,
                                   TAbsTransaction *pTrans, bool pEnter)
{
    return juntar(lerColuna(pTabela, pCampo, pWhere, pTrans), pEnter);
}

QStringList TPF_DataBase::GetArrayRegsInSQL(const QString &pTabela, const QString &pCampo, const QString &pWhere,
                                            TAbsTransaction *pTrans)
{
    return lerColuna(pTabela, pCampo, semParametros(pWhere), pTrans);
}

QStringList TPF_DataBase::GetArrayRegsInSQL(const QString &pTabela, const QString &pCampo, const TSQLFiltro &pWhere,
                                            TAbsTransaction *pTrans)
{
    return lerColuna(pTabela, pCampo, pWhere, pTrans);
}

QStringList TPF_DataBase::GetListRegsInSQL(const QString &pTabela, const QString &pCampo, const QString &pWhere,
                                           TAbsTransaction *pTrans)
{
    return lerColuna(pTabela, pCampo, semParametros(pWhere), pTrans);
}

QList<QString> TPF_DataBase::GetTListRegsInSQL(const QString &pTabela, const QString &pCampo, const QString &pWhere,
                                               TAbsTransaction *pTrans)
{
    return lerColuna(pTabela, pCampo, semParametros(pWhere), pTrans);
}

nlohmann::ordered_json TPF_DataBase::getJsonArrayRegsInSQL(const QString &pTabela, const QString &pWhere, int pFirst,
                                                           int pSkip, TAbsTransaction *pTrans)
{
    return getJsonArrayRegsInSQL(pTabela, semParametros(pWhere), pFirst, pSkip, pTrans);
}

nlohmann::ordered_json TPF_DataBase::getJsonArrayRegsInSQL(const QString &pTabela, const TSQLFiltro &pWhere,
                                                           int pFirst, int pSkip, TAbsTransaction *pTrans)
{
    std::unique_ptr<TAbsTransaction> propria;
    TAbsTransaction *tr = transacao(pTrans, propria);
    QString limites;
    if (pFirst > 0)
        limites += QStringLiteral("first ") + QString::number(pFirst);
    if (pSkip > 0)
        limites += QStringLiteral(" skip ") + QString::number(pSkip);
    QString sql = QStringLiteral("select ") + limites + QStringLiteral(" * from ") + pTabela + QLatin1Char('\r');
    if (!pWhere.Texto.isEmpty())
        sql += QStringLiteral("where ") + pWhere.Texto;
    TAbsQuery q;
    q.setAbsTransaction(tr);
    q.setUniDirectional(true);
    nlohmann::ordered_json linhas = nlohmann::ordered_json::array();
    TAbsTransactionGuard nivel(*tr);
    q.SQL().setText(sql);
    pWhere.AtribuirParametros(q);
    q.Open();
    const QStringList nomes = q.FieldNames();
    for (; !q.Eof(); q.Next()) {
        nlohmann::ordered_json linha = nlohmann::ordered_json::object();
        for (int i = 0; i < nomes.size(); ++i)
            linha[nomes[i].toStdString()] = valorJson(q, i);
        linhas.push_back(std::move(linha));
    }
    q.Close();
    nivel.Commit();
    return linhas;
}

void TPF_DataBase::PopulaComboBox(QComboBox *pComboBox, const QString &pTableName, const QString &pField,
                                  const QString &pWhere, const QString &pOrder)
{
    std::unique_ptr<TAbsTransaction> propria;
    TAbsTransaction *tr = transacao(nullptr, propria);
    TAbsQuery q;
    q.setAbsTransaction(tr);
    QString sql = QStringLiteral("Select * FROM ") + pTableName;
    if (!pWhere.isEmpty())
        sql += QStringLiteral("\rWhere ") + pWhere;
    if (!pOrder.isEmpty())
        sql += QStringLiteral("\r Order by ") + pOrder;
    try {
        TAbsTransactionGuard nivel(*tr);
        q.SQL().setText(sql);
        q.Prepare();
        q.Open();
        QStringList itens, valores;
        for (; !q.Eof(); q.Next()) {
            itens << q.FieldByName(pField).AsString();
            valores << q.FieldByName(QStringLiteral("ID")).AsString();
        }
        pComboBox->clear();
        for (int i = 0; i < itens.size(); ++i)
            pComboBox->addItem(itens[i], valores[i]);
        q.Close();
        nivel.Commit();
    } catch (const std::exception &e) {
        throw TExceptionErroInterno(QStringLiteral("Não foi possivel carregar o Combobox: ") + pComboBox->objectName()
                                    + QStringLiteral("\r\n") + QString::fromUtf8(e.what()));
    }
}

QString TPF_DataBase::FloatToDBStr(double pValue)
{
    return nx::rtl::FloatToStr(pValue).remove(u'.').replace(u',', u'.');
}

void TPF_DataBase::FiltroGenerico(QString &pFiltro, const QString &pFiltroGenerico, const QStringList &pValues,
                                  const QList<TStringFiltro> &pTipoFiltro)
{
    filtroGenerico(pFiltro, pFiltro, pFiltroGenerico, pValues, pTipoFiltro);
}

void TPF_DataBase::FiltroGenerico(QString &pFiltro, const QString &pFiltroGenerico)
{
    FiltroGenerico(pFiltro, pFiltroGenerico, kCamposGenericos, kTiposGenericos);
}

void TPF_DataBase::FiltroGenerico(TSQLFiltro &pFiltro, const QString &pFiltroGenerico, const QStringList &pValues,
                                  const QList<TStringFiltro> &pTipoFiltro)
{
    filtroGenerico(pFiltro, pFiltro.Texto, pFiltroGenerico, pValues, pTipoFiltro);
}

void TPF_DataBase::FiltroGenerico(TSQLFiltro &pFiltro, const QString &pFiltroGenerico)
{
    FiltroGenerico(pFiltro, pFiltroGenerico, kCamposGenericos, kTiposGenericos);
}
