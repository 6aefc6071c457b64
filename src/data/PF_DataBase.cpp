// Statement and filter builders and the dataset helpers of TPF_DataBase.
#include "data/PF_DataBase.h"

#include "common/DadosGerais.h"
#include "common/Exceptions.h"
#include "data/AbsDtSet.h"
#include "data/AbsQuery.h"
#include "data/AbsTransaction.h"
#include "data/BaseDadosPadrao.h"
#include "data/CampoValor.h"
#include "data/VariantValue.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/firebird/Value.h"
#include "platform/rtl/Exception.h"
#include "util/PF_String.h"

#include <QScopeGuard>

using nx::db::DataSet;
using nx::db::Field;

namespace {

const QChar CR(u'\r');
constexpr int kMaxNros = 1500;

QString operador(TNumericoFiltro pOperador)
{
    static const char *const textos[] = {" > ", " >= ", " = ", " <= ", " < ", " <> "};
    return QString::fromLatin1(textos[pOperador]);
}

QString literal(QString pTexto) { return QLatin1Char('\'') + pTexto.replace(u'\'', QStringLiteral("''")) + QLatin1Char('\''); }
QString dataTexto(const QDate &pData) { return pData.toString(QStringLiteral("MM/dd/yyyy")); }
QString dataHoraTexto(const QDateTime &pData) { return pData.toString(QStringLiteral("MM/dd/yyyy HH:mm:ss")); }

QString padrao(const QString &pTexto, TStringFiltro pTipo)
{
    switch (pTipo) {
    case Contem: return QLatin1Char('%') + pTexto + QLatin1Char('%');
    case IniciaCom: return pTexto + QLatin1Char('%');
    case TerminaCom: return QLatin1Char('%') + pTexto;
    case IgualA:
    default: return pTexto;
    }
}

// The parts of a text between separators, each without commas, trimmed.
QStringList partes(const QString &pTexto, const QString &pSeparador)
{
    QStringList lista;
    if (pTexto.isEmpty())
        return lista;
    QString atual;
    const auto fechar = [&] {
        lista << atual.remove(u',').trimmed();
        atual.clear();
    };
    for (const QChar c : pTexto) {
        if (pSeparador.size() == 1 && c == pSeparador.at(0))
            fechar();
        else
            atual += c;
    }
    if (!atual.isEmpty())
        fechar();
    return lista;
}

QStringList gravaveis(const TAbsDefTabela &pDef)
{
    QStringList campos;
    for (const QString &campo : pDef.Fields)
        if (!pDef.FieldsCaculado.contains(campo.trimmed(), Qt::CaseInsensitive))
            campos << campo.trimmed().toUpper();
    return campos;
}

QString textoInsert(const QString &pInicio, const QString &pValues, const QString &pTabela, const QStringList &pCampos)
{
    QString colunas, parametros;
    for (int i = 0; i < pCampos.size(); ++i) {
        if (i > 0) {
            colunas += QLatin1Char(',');
            parametros += QLatin1Char(',');
        }
        colunas += QLatin1Char(' ') + pCampos[i];
        parametros += QLatin1Char(':') + pCampos[i];
    }
    return pInicio + pTabela.toUpper() + CR + QStringLiteral("  (") + colunas + QLatin1Char(')') + CR + pValues + CR
           + QStringLiteral("  (") + parametros + QLatin1Char(')');
}

QString linhasSet(const QStringList &pCampos)
{
    QStringList linhas;
    for (const QString &campo : pCampos)
        linhas << QStringLiteral("  ") + campo + QStringLiteral(" = :") + campo;
    return linhas.join(QLatin1Char(',') + CR);
}

QStringList camposGravaveis(TAbsDataBase *pDataBase, const QString &pTabela)
{
    QStringList campos;
    pDataBase->GetFields(pTabela, campos, true);
    return campos;
}

bool ehNumero(nx::db::FieldType t) { return nx::db::isNumericType(t); }

void copiarValor(const Field &pDe, Field &pPara)
{
    if (pPara.DataType() == nx::db::ftBoolean) {
        const QString texto = pDe.AsString().trimmed().toUpper();
        if (texto == QLatin1String("TRUE") || texto == QLatin1String("FALSE")) {
            pPara.setAsBoolean(texto == QLatin1String("TRUE"));
            return;
        }
    }
    if (pDe.IsNull()) {
        pPara.Clear();
    } else if (pPara.DataType() == nx::db::ftLargeint) {
        pPara.setAsLargeInt(pDe.AsLargeInt());
    } else if ((pDe.DataType() == nx::db::ftBCD || pDe.DataType() == nx::db::ftCurrency)
               && (pPara.DataType() == nx::db::ftBCD || pPara.DataType() == nx::db::ftCurrency)) {
        pPara.setAsCurrency(pDe.AsCurrency());
    } else {
        pPara.setAsVariant(pDe.AsVariant());
    }
}

TAbsTransaction *novaTransacao(TAbsDataBase *pDataBase, std::unique_ptr<TAbsTransaction> &pDono)
{
    pDono = pDataBase->GetNewAbsTransaction();
    pDono->setParent(nullptr);
    return pDono.get();
}

} // namespace

// ---- TSQLFiltro

QString TSQLFiltro::Parametro(const QVariant &pValor)
{
    const QString nome = QStringLiteral("PF") + QString::number(Valores.size() + 1);
    Valores.insert(nome, pValor);
    return QLatin1Char(':') + nome;
}

void TSQLFiltro::AtribuirParametros(TAbsQuery &pQuery) const
{
    for (auto it = Valores.cbegin(); it != Valores.cend(); ++it)
        pQuery.ParamByName(it.key()).setValue(it.value());
}

// ---- statements

QString TPF_DataBase::IdentificadorSQL(const QString &pNome)
{
    QString n = pNome.trimmed();
    n.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + n + QLatin1Char('"');
}

QString TPF_DataBase::GetSQLInsert(TAbsDataBase *pDataBase, const QString &pTableName)
{
    return textoInsert(QStringLiteral("insert into "), QStringLiteral("VALUES"), pTableName,
                       camposGravaveis(pDataBase, pTableName));
}

QString TPF_DataBase::GetSQLInsert(const TAbsDefTabela &pDefTabela)
{
    return textoInsert(QStringLiteral("insert into "), QStringLiteral("VALUES"), pDefTabela.TableName,
                       gravaveis(pDefTabela));
}

QString TPF_DataBase::GetSQLUpdate(TAbsDataBase *pDataBase, const QString &pTableName, const QString &pWhere)
{
    return GetSQLUpdate(pDataBase, pTableName, pWhere, {});
}

QString TPF_DataBase::GetSQLUpdate(TAbsDataBase *pDataBase, const QString &pTableName, const QString &pWhere,
                                   const QStringList &pNaoAtualizar)
{
    QStringList campos;
    for (const QString &campo : camposGravaveis(pDataBase, pTableName))
        if (!pNaoAtualizar.contains(campo.trimmed()))
            campos << campo;
    QString sql = QStringLiteral("update ") + pTableName.toUpper() + QStringLiteral(" set") + CR + linhasSet(campos) + CR;
    if (!pWhere.isEmpty())
        sql += QStringLiteral("where ") + pWhere;
    return sql;
}

QString TPF_DataBase::GetSQLUpdate(const TAbsDefTabela &pDefTabela)
{
    return QStringLiteral("update ") + pDefTabela.TableName.toUpper() + QStringLiteral(" set") + CR
           + linhasSet(gravaveis(pDefTabela)) + CR + QStringLiteral(" where ") + GetSQLFiltro(pDefTabela);
}

QString TPF_DataBase::GetSQLDelete(const QString &pTableName, const QString &pWhere)
{
    QString sql = QStringLiteral("delete from ") + pTableName.toUpper() + CR;
    if (!pWhere.isEmpty())
        sql += QStringLiteral("where ") + pWhere;
    return sql;
}

QString TPF_DataBase::GetSQLDelete(const TAbsDefTabela &pDefTabela)
{
    return GetSQLDelete(pDefTabela.TableName, GetSQLFiltro(pDefTabela));
}

void TPF_DataBase::DerivarComandos(TAbsDefTabela &pDefTabela)
{
    pDefTabela.SQL_Insert = GetSQLInsert(pDefTabela);
    pDefTabela.SQL_Update = GetSQLUpdate(pDefTabela);
    pDefTabela.SQL_Delete = GetSQLDelete(pDefTabela);
}

QString TPF_DataBase::GetSQLFiltro(const TAbsDefTabela &pDefTabela)
{
    QString filtro;
    for (const QString &chave : pDefTabela.PrimaryKeys)
        Filtro(filtro, chave + QStringLiteral(" = :") + chave, true);
    return filtro;
}

QString TPF_DataBase::GetSQLUpdateOrInsert(TAbsDataBase *pDataBase, const QString &pTableName, const QString &)
{
    return textoInsert(QStringLiteral("update or insert into "), QStringLiteral("values"), pTableName,
                       camposGravaveis(pDataBase, pTableName));
}

// ---- filters

void TPF_DataBase::Filtro(QString &pFiltro, const QString &pCondicao, bool pAnd)
{
    if (pFiltro.isEmpty())
        pFiltro = QLatin1Char('(') + pCondicao + QLatin1Char(')');
    else if (pAnd)
        pFiltro += QStringLiteral(" and (") + pCondicao + QLatin1Char(')');
    else
        pFiltro += QStringLiteral(" or  (") + pCondicao + QLatin1Char(')');
}

void TPF_DataBase::FiltraData(QString &pFiltro, const QString &pField, const QDate &pData, TNumericoFiltro pOperador)
{
    if (pOperador != Diferente)
        Filtro(pFiltro, pField + operador(pOperador) + literal(dataTexto(pData)));
}

void TPF_DataBase::FiltraData(QString &pFiltro, const QString &pField, const QDate &pDataIni, const QDate &pDataFim)
{
    Filtro(pFiltro, pField + QStringLiteral(" between ") + literal(dataTexto(pDataIni)) + QStringLiteral(" and ")
                        + literal(dataTexto(pDataFim)));
}

void TPF_DataBase::FiltraDataHora(QString &pFiltro, const QString &pField, const QDateTime &pData,
                                  TNumericoFiltro pOperador)
{
    if (pOperador != Diferente)
        Filtro(pFiltro, pField + operador(pOperador) + literal(dataHoraTexto(pData)));
}

void TPF_DataBase::FiltraDataHora(QString &pFiltro, const QString &pField, const QDateTime &pDataIni,
                                  const QDateTime &pDataFim)
{
    Filtro(pFiltro, pField + QStringLiteral(" between ") + literal(dataHoraTexto(pDataIni)) + QStringLiteral(" and ")
                        + literal(dataHoraTexto(pDataFim)));
}

void TPF_DataBase::FiltraNros(QString &pFiltro, const QString &pField, const TArrayOfInteger &pNros, bool pAnd)
{
    if (pNros.size() <= kMaxNros) {
        Filtro(pFiltro, pField + QStringLiteral(" in ") + TPF_String::RetornaSeqNumero(pNros), pAnd);
        return;
    }
    QString blocos;
    for (int inicio = 0; inicio < pNros.size(); inicio += kMaxNros)
        Filtro(blocos,
               pField + QStringLiteral(" in ") + TPF_String::RetornaSeqNumero(pNros, inicio, inicio + kMaxNros - 1),
               false);
    Filtro(pFiltro, blocos, pAnd);
}

void TPF_DataBase::FiltraNros(QString &pFiltro, const QString &pField, const std::vector<int> &pNros, bool pAnd)
{
    if (pNros.size() > std::size_t(kMaxNros))
        throw TExceptionValidacao(QStringLiteral("Não pode ser selecionado mais de 1500 itens!"));
    FiltraNros(pFiltro, pField, TArrayOfInteger(pNros.begin(), pNros.end()), pAnd);
}

void TPF_DataBase::FiltraNro(QString &pFiltro, const QString &pField, const QString &pNro, TNumericoFiltro pOperador,
                             bool pAnd)
{
    Filtro(pFiltro, pField + operador(pOperador) + pNro, pAnd);
}

void TPF_DataBase::FiltraNro(QString &pFiltro, const QString &pField, double pNro, TNumericoFiltro pOperador, bool pAnd)
{
    Filtro(pFiltro, pField + operador(pOperador) + FloatToDBStr(pNro), pAnd);
}

void TPF_DataBase::FiltraNro(QString &pFiltro, const QString &pField, double pNroIni, double pNroFim)
{
    Filtro(pFiltro, pField + QStringLiteral(" between ") + FloatToDBStr(pNroIni) + QStringLiteral(" and ")
                        + FloatToDBStr(pNroFim));
}

void TPF_DataBase::FiltraStr(QString &pFiltro, const QString &pField, const QString &pStr, bool pAnd)
{
    Filtro(pFiltro, pField + QStringLiteral(" = ") + literal(pStr), pAnd);
}

void TPF_DataBase::FiltraStr(QString &pFiltro, const QString &pField, const QString &pStr, TStringFiltro pTipo,
                             bool pAnd)
{
    Filtro(pFiltro, pField + QStringLiteral(" LIKE ") + literal(padrao(pStr, pTipo)), pAnd);
}

void TPF_DataBase::FiltraStrParam(QString &pFiltro, const QString &pField, const QString &pStr,
                                  const QString &pSeparador, bool pAnd)
{
    for (const QString &parte : partes(pStr, pSeparador))
        Filtro(pFiltro, pField + QStringLiteral(" LIKE ") + literal(padrao(parte, Contem)), pAnd);
}

// ---- filters with parameters

void TPF_DataBase::Filtro(TSQLFiltro &pFiltro, const QString &pCondicao, bool pAnd)
{
    Filtro(pFiltro.Texto, pCondicao, pAnd);
}

void TPF_DataBase::FiltraData(TSQLFiltro &pFiltro, const QString &pField, const QDate &pData, TNumericoFiltro pOperador)
{
    if (pOperador != Diferente)
        Filtro(pFiltro, pField + operador(pOperador) + pFiltro.Parametro(pData));
}

void TPF_DataBase::FiltraData(TSQLFiltro &pFiltro, const QString &pField, const QDate &pDataIni, const QDate &pDataFim)
{
    const QString ini = pFiltro.Parametro(pDataIni);
    const QString fim = pFiltro.Parametro(pDataFim);
    Filtro(pFiltro, pField + QStringLiteral(" between ") + ini + QStringLiteral(" and ") + fim);
}

void TPF_DataBase::FiltraDataHora(TSQLFiltro &pFiltro, const QString &pField, const QDateTime &pData,
                                  TNumericoFiltro pOperador)
{
    if (pOperador != Diferente)
        Filtro(pFiltro, pField + operador(pOperador) + pFiltro.Parametro(pData));
}

void TPF_DataBase::FiltraDataHora(TSQLFiltro &pFiltro, const QString &pField, const QDateTime &pDataIni,
                                  const QDateTime &pDataFim)
{
    const QString ini = pFiltro.Parametro(pDataIni);
    const QString fim = pFiltro.Parametro(pDataFim);
    Filtro(pFiltro, pField + QStringLiteral(" between ") + ini + QStringLiteral(" and ") + fim);
}

void TPF_DataBase::FiltraNros(TSQLFiltro &pFiltro, const QString &pField, const TArrayOfInteger &pNros, bool pAnd)
{
    FiltraNros(pFiltro.Texto, pField, pNros, pAnd);
}

void TPF_DataBase::FiltraNro(TSQLFiltro &pFiltro, const QString &pField, const QString &pNro,
                             TNumericoFiltro pOperador, bool pAnd)
{
    const QString texto = pNro.trimmed();
    QVariant valor;
    bool inteiro = false;
    const qlonglong n = texto.toLongLong(&inteiro);
    if (inteiro) {
        valor = n;
    } else if (const auto d = nx::fb::Decimal::parse(texto)) {
        valor = d->toDouble();
    } else {
        throw TExceptionValidacao(QStringLiteral("\"%1\" não é um número válido.").arg(pNro));
    }
    Filtro(pFiltro, pField + operador(pOperador) + pFiltro.Parametro(valor), pAnd);
}

void TPF_DataBase::FiltraNro(TSQLFiltro &pFiltro, const QString &pField, double pNro, TNumericoFiltro pOperador,
                             bool pAnd)
{
    FiltraNro(pFiltro.Texto, pField, pNro, pOperador, pAnd);
}

void TPF_DataBase::FiltraStr(TSQLFiltro &pFiltro, const QString &pField, const QString &pStr, bool pAnd)
{
    Filtro(pFiltro, pField + QStringLiteral(" = ") + pFiltro.Parametro(pStr), pAnd);
}

void TPF_DataBase::FiltraStr(TSQLFiltro &pFiltro, const QString &pField, const QString &pStr, TStringFiltro pTipo,
                             bool pAnd)
{
    Filtro(pFiltro, pField + QStringLiteral(" LIKE ") + pFiltro.Parametro(padrao(pStr, pTipo)), pAnd);
}

void TPF_DataBase::FiltraStrParam(TSQLFiltro &pFiltro, const QString &pField, const QString &pStr,
                                  const QString &pSeparador, bool pAnd)
{
    for (const QString &parte : partes(pStr, pSeparador))
        Filtro(pFiltro, pField + QStringLiteral(" LIKE ") + pFiltro.Parametro(padrao(parte, Contem)), pAnd);
}

// ---- datasets

void TPF_DataBase::SetFieldInDtSet(const TAbsDefTabela &pDefTabela, DataSet *pDtSet)
{
    TAbsTransaction *tr = pDefTabela.Transaction;
    std::unique_ptr<TAbsTransaction> propria;
    if (!tr) {
        if (!pDefTabela.DataBase)
            throw TExceptionErroInterno(
                QStringLiteral("A tabela \"%1\" não tem conexão definida.").arg(pDefTabela.TableName));
        tr = novaTransacao(pDefTabela.DataBase, propria);
    }
    TAbsQuery q;
    q.setAbsTransaction(tr);
    q.SQL().setText(QStringLiteral("select * from ") + pDefTabela.TableName.trimmed().toUpper());
    TAbsTransactionGuard nivel(*tr);
    q.Prepare();
    for (int i = 0; i < q.FieldCount(); ++i) {
        const QString nome = q.Fields(i).FieldName().trimmed().toUpper();
        int tamanho = 0;
        const nx::db::FieldType tipo = TipoCampoDaColuna(q.FieldDef(i), tamanho);
        if (tipo != nx::db::ftUnknown && pDtSet->FieldDefs().IndexOf(nome) < 0)
            pDtSet->FieldDefs().Add(nome, tipo, tamanho);
    }
    q.Unprepare();
    nivel.Commit();
}

namespace {

void definirCampo(DataSet *pDestino, const QString &pNome, nx::db::FieldType pTipo, int pTamanho)
{
    pDestino->FieldDefs().Add(pNome, pTipo, pTamanho, false);
}

// The data fields of an open dataset, else its definitions.
template <class F>
void paraCadaDefinicao(DataSet *pOrigem, F pFazer)
{
    if (pOrigem->FieldCount() > 0) {
        for (int i = 0; i < pOrigem->FieldCount(); ++i)
            if (pOrigem->Fields(i)->FieldKind() == nx::db::fkData)
                pFazer(pOrigem->Fields(i)->FieldName(), pOrigem->Fields(i)->DataType(), pOrigem->Fields(i)->Size());
        return;
    }
    for (const nx::db::FieldDef &def : pOrigem->FieldDefs())
        pFazer(def.Name, def.DataType, def.Size);
}

} // namespace

void TPF_DataBase::SetFieldInDtSet(DataSet *pOrigem, DataSet *pDestino)
{
    paraCadaDefinicao(pOrigem, [&](const QString &nome, nx::db::FieldType tipo, int tamanho) {
        definirCampo(pDestino, nome, tipo, tamanho);
    });
}

void TPF_DataBase::SetFieldInDtSet(DataSet *pOrigem, DataSet *pDestino, const QStringList &pNaoCopiar)
{
    paraCadaDefinicao(pOrigem, [&](const QString &nome, nx::db::FieldType tipo, int tamanho) {
        if (pNaoCopiar.contains(nome.toUpper()))
            return;
        try {
            definirCampo(pDestino, nome, tipo, tamanho);
        } catch (const nx::Exception &) {
            // A field the destination already has stays as it is.
        }
    });
}

void TPF_DataBase::SetFieldInSQL(const QString &pSQL, DataSet *pDtSet, bool pReadOnly, TAbsTransaction *pTrans)
{
    SetFieldInSQL(true, pSQL, pDtSet, pReadOnly, pTrans);
}

void TPF_DataBase::SetFieldInSQL(bool pClear, const QString &pSQL, DataSet *pDtSet, bool pReadOnly,
                                 TAbsTransaction *pTrans)
{
    TAbsDataBase *db = pTrans && pTrans->AbsDataBase() ? pTrans->AbsDataBase() : TBaseDadosPadrao::BD();
    std::unique_ptr<TAbsTransaction> tr;
    novaTransacao(db, tr);
    TAbsQuery q;
    q.setAbsTransaction(tr.get());
    // Only read here: the level is rolled back at the end.
    TAbsTransactionGuard nivel(*tr);
    q.SQL().setText(pSQL);
    q.Prepare();
    if (pClear)
        pDtSet->FieldDefs().Clear();
    for (int i = 0; i < q.FieldCount(); ++i) {
        int tamanho = 0;
        const nx::fb::Column &coluna = q.FieldDef(i);
        const nx::db::FieldType tipo = TipoCampoDaColuna(coluna, tamanho);
        if (tipo == nx::db::ftUnknown)
            continue;
        try {
            nx::db::FieldDef &def = pDtSet->FieldDefs().Add(q.Fields(i).FieldName().trimmed().toUpper(), tipo, tamanho,
                                                            !coluna.nullable);
            def.ReadOnly = pReadOnly;
        } catch (const nx::Exception &) {
            // A column the dataset already defines is left out.
        }
    }
    q.Unprepare();
}

void TPF_DataBase::SetValoresPadroes(TAbsDataBase *pDataBase, TAbsQuery *pQuery, const QString &pTableName)
{
    pQuery->Prepare();
    QStringList campos;
    GetFieldsNumeric(pDataBase, pTableName, campos, true, true);
    for (const QString &campo : campos)
        pQuery->ParamByName(campo).setValue(QVariant(0));
    GetFieldsD_SIM_NAO(pDataBase, pTableName, campos, true);
    for (const QString &campo : campos)
        pQuery->ParamByName(campo).setValue(QVariant(QStringLiteral("N")));
    campos.clear();
    getFieldsFk(pDataBase, pTableName, campos);
    for (const QString &campo : campos)
        pQuery->ParamByName(campo).Clear();
}

void TPF_DataBase::SetExtendedFieldMask(Field *pField)
{
    const int casas = DadosGerais ? DadosGerais->CasasDecimaisControleInterno() : 0;
    const QString edicao = casas > 0 ? QStringLiteral("0.") + QString(casas, QLatin1Char('0')) : QStringLiteral("0.00");
    pField->setEditFormat(edicao);
    pField->setDisplayFormat(QLatin1Char(',') + edicao);
}

void TPF_DataBase::SendDtSetToDtSet(DataSet *pOrigem, DataSet *pDestino)
{
    for (int i = 0; i < pOrigem->FieldCount(); ++i) {
        const Field *de = pOrigem->Fields(i);
        if (Field *para = pDestino->FindField(de->FieldName()); para && para->FieldKind() == nx::db::fkData)
            copiarValor(*de, *para);
    }
}

void TPF_DataBase::SendDtSetToDtSet(DataSet *pOrigem, DataSet *pDestino, const QStringList &pNaoCopiar,
                                    bool pSemOnChange)
{
    for (int i = 0; i < pOrigem->FieldCount(); ++i) {
        const Field *de = pOrigem->Fields(i);
        if (pNaoCopiar.contains(de->FieldName().toUpper()))
            continue;
        Field *para = pDestino->FindField(de->FieldName());
        if (!para || para->FieldKind() != nx::db::fkData)
            continue;
        if (!pSemOnChange) {
            copiarValor(*de, *para);
            continue;
        }
        auto handler = std::move(para->OnChange);
        para->OnChange = nullptr;
        auto religar = qScopeGuard([&] { para->OnChange = std::move(handler); });
        copiarValor(*de, *para);
    }
}

bool TPF_DataBase::FieldValid(Field *pField, bool pFocus)
{
    if (pField->IsNull())
        return false;
    bool valido = true;
    const nx::db::FieldType tipo = pField->DataType();
    if (ehNumero(tipo))
        valido = pField->AsFloat() > 0;
    else if (tipo == nx::db::ftString || tipo == nx::db::ftMemo)
        valido = !pField->AsString().trimmed().isEmpty();
    else if (tipo == nx::db::ftDate || tipo == nx::db::ftDateTime) {
        const int ano = pField->AsDate().year();
        valido = ano >= 1900 && ano <= 2100;
    }
    if (!valido && pFocus)
        pField->FocusControl();
    return valido;
}

bool TPF_DataBase::FieldValid(Field *pField, const QString &pMensagem, bool pFocus)
{
    const bool valido = FieldValid(pField, pFocus);
    if (!valido && !pMensagem.isEmpty())
        throw TExceptionValidacao(pMensagem);
    return valido;
}

nx::db::FieldType TPF_DataBase::FieldGetDataType(Field *pField)
{
    const nx::db::FieldType tipo = pField->DataType();
    if (tipo == nx::db::ftUnknown)
        throw TExceptionErroInterno(QStringLiteral("Erro durante a definição do \"Data Type\"\r"
                                                   "\"Data Type\" Desconhecido\r"
                                                   "Field\r"));
    return tipo == nx::db::ftLargeint ? nx::db::ftFloat : tipo;
}

QString TPF_DataBase::RetornaSeqNumero(DataSet *pDtSet, const QString &pKeyField)
{
    const Field *campo = pDtSet->FieldByName(pKeyField);
    const bool texto = campo->DataType() == nx::db::ftString || campo->DataType() == nx::db::ftMemo;
    QStringList valores;
    for (pDtSet->First(); !pDtSet->Eof(); pDtSet->Next())
        valores << (texto ? literal(campo->AsString()) : campo->AsString());
    return QLatin1Char('(') + valores.join(QStringLiteral(", ")) + QLatin1Char(')');
}

QString TPF_DataBase::RetornaSeqNumero(TAbsQuery *pQuery, const QString &pField)
{
    QStringList valores;
    const int coluna = pQuery->FieldIndex(pField);
    for (; !pQuery->Eof(); pQuery->Next())
        valores << pQuery->CurrentValue(coluna).toString();
    if (valores.isEmpty())
        return {};
    return QLatin1Char('(') + valores.join(QStringLiteral(", ")) + QLatin1Char(')');
}

QString TPF_DataBase::RetornaSeqNumero(const QString &pSQL, const QString &pField)
{
    std::unique_ptr<TAbsTransaction> tr;
    novaTransacao(TBaseDadosPadrao::BD(), tr);
    TAbsQuery q;
    q.setAbsTransaction(tr.get());
    TAbsTransactionGuard nivel(*tr);
    q.SQL().setText(pSQL);
    q.Open();
    const QString lista = RetornaSeqNumero(&q, pField);
    nivel.Commit();
    return lista;
}
