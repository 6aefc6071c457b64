#include "util/PF_JSON.h"

#include "common/Exceptions.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/rtl/Format.h"

namespace {

using Json = TPF_JSON::Json;
using nx::db::Field;

std::string utf8(const QString &s)
{
    return s.toStdString();
}

Json valueOf(const Field &f)
{
    switch (f.DataType()) {
    case nx::db::ftString:
        return utf8(f.AsString());
    case nx::db::ftInteger:
        if (f.IsNull())
            return utf8(f.AsString());
        return f.AsInteger();
    case nx::db::ftDate:
        return utf8(f.IsNull() ? QString() : nx::rtl::FormatDateTime(QStringLiteral("yyyy'\\'mm'\\'dd"), f.AsDateTime()));
    case nx::db::ftTime:
        return utf8(f.IsNull() ? QString() : nx::rtl::FormatDateTime(QStringLiteral("hh:nn:ss.zzz"), f.AsDateTime()));
    case nx::db::ftDateTime:
        return utf8(f.IsNull() ? QString()
                               : nx::rtl::FormatDateTime(QStringLiteral("yyyy'\\'mm'\\'dd hh:nn:ss.zzz"), f.AsDateTime()));
    default:
        return utf8(f.DisplayText());
    }
}

Json rowsOf(nx::db::DataSet &ds, const QStringList &naoCopia)
{
    Json rows = Json::array();
    ds.Last();
    ds.First();
    while (!ds.Eof()) {
        Json row = Json::object();
        for (int i = 0; i < ds.FieldCount(); ++i) {
            const Field &f = *ds.Fields(i);
            if (naoCopia.contains(f.FieldName().toUpper()))
                continue;
            row[utf8(f.FieldName())] = valueOf(f);
        }
        rows.push_back(std::move(row));
        ds.Next();
    }
    return rows;
}

QString nomeOuPadrao(const QString &nome)
{
    return nome.isEmpty() ? QStringLiteral("json") : nome;
}

void setField(Field &f, const Json &v)
{
    if (v.is_number()) {
        f.setAsFloat(v.get<double>());
    } else if (v.is_boolean()) {
        f.setAsBoolean(v.get<bool>());
    } else if (v.is_null()) {
        f.Clear();
    } else if (v.is_string()) {
        const QString s = QString::fromStdString(v.get<std::string>());
        if (s.toUpper() == QStringLiteral("NULL"))
            f.Clear();
        else
            f.setAsString(QString(s).replace(QLatin1Char('|'), QLatin1Char('\\')));
    } else {
        f.setAsString(QString::fromStdString(v.dump()));
    }
}

void fillRecord(const Json &object, nx::db::DataSet &ds)
{
    if (!object.is_object())
        return;
    for (const auto &[name, value] : object.items())
        setField(*ds.FieldByName(QString::fromStdString(name)), value);
}

// Errors of the readers reach the user as validation errors with the same text.
template <typename F>
void comoValidacao(F &&work)
{
    try {
        work();
    } catch (const TExceptionValidacao &) {
        throw;
    } catch (const nx::Exception &e) {
        throw TExceptionValidacao(e.message());
    } catch (const std::exception &e) {
        throw TExceptionValidacao(QString::fromUtf8(e.what()));
    }
}

} // namespace

Json TPF_JSON::DataSetToJSON(nx::db::DataSet &pDataSet, const QStringList &pNaoCopia, const QString &pNome)
{
    Json pair = Json::object();
    pair[utf8(nomeOuPadrao(pNome))] = rowsOf(pDataSet, pNaoCopia);
    return pair;
}

Json TPF_JSON::DataSetToNeslibJSON(nx::db::DataSet &pDataSet, const QStringList &pNaoCopia, const QString &pNome,
                                   bool pArraySemNome)
{
    if (pArraySemNome)
        return rowsOf(pDataSet, pNaoCopia);
    return DataSetToJSON(pDataSet, pNaoCopia, pNome);
}

void TPF_JSON::JsonToDataSet(const Json &pJson, nx::db::DataSet &pDataSet)
{
    comoValidacao([&] {
        pDataSet.Append();
        fillRecord(pJson, pDataSet);
    });
}

void TPF_JSON::NeslibJsonToDataSet(const Json &pJson, nx::db::DataSet &pDataSet)
{
    if (!pJson.is_array())
        return;
    comoValidacao([&] {
        for (const Json &element : pJson) {
            pDataSet.Append();
            fillRecord(element, pDataSet);
            pDataSet.Post();
        }
    });
}
