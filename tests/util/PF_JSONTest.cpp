#include "util/PF_JSON.h"

#include "common/Exceptions.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"

#include <gtest/gtest.h>

using nx::db::DataSet;

namespace {

std::unique_ptr<DataSet> novoDataSet()
{
    auto ds = std::make_unique<DataSet>();
    ds->FieldDefs().Add("ID", nx::db::ftInteger);
    ds->FieldDefs().Add("Senha", nx::db::ftString, 20);
    ds->FieldDefs().Add("VALOR", nx::db::ftFloat);
    ds->FieldDefs().Add("DATA", nx::db::ftDate);
    ds->FieldDefs().Add("HORA", nx::db::ftDateTime);
    ds->FieldDefs().Add("OBS", nx::db::ftString, 40);
    ds->CreateDataSet();
    return ds;
}

} // namespace

TEST(PF_JSON, RowsBecomeOrderedObjectsWithTheTextForms)
{
    auto ds = novoDataSet();
    ds->Append();
    ds->FieldByName("ID")->setAsInteger(7);
    ds->FieldByName("Senha")->setAsString(QStringLiteral("x"));
    ds->FieldByName("VALOR")->setAsFloat(12.5);
    ds->FieldByName("DATA")->setAsDateTime(QDateTime(QDate(2025, 6, 15), QTime()));
    ds->FieldByName("HORA")->setAsDateTime(QDateTime(QDate(2025, 6, 15), QTime(14, 5, 9, 123)));
    ds->Post();
    ds->Append();
    ds->FieldByName("ID")->setAsInteger(8);
    ds->Post();

    const auto json = TPF_JSON::DataSetToJSON(*ds, {QStringLiteral("SENHA")}, QString());
    ASSERT_TRUE(json.contains("json"));
    const auto &rows = json["json"];
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].dump(),
              R"({"ID":7,"VALOR":"12,5","DATA":"2025\\06\\15","HORA":"2025\\06\\15 14:05:09.123","OBS":""})");
    // A null field is its empty text, never JSON null.
    EXPECT_EQ(rows[1]["VALOR"], "");
    EXPECT_EQ(rows[1]["DATA"], "");
    EXPECT_TRUE(ds->Eof());

    // The names to leave out are compared upper-cased against the field's upper-cased name.
    EXPECT_TRUE(TPF_JSON::DataSetToJSON(*ds, {QStringLiteral("senha")}, QString())["json"][0].contains("Senha"));
}

TEST(PF_JSON, EmptyDataSetAndTheTwoDocumentShapes)
{
    auto ds = novoDataSet();
    EXPECT_EQ(TPF_JSON::DataSetToJSON(*ds, {}, QString()).dump(), R"({"json":[]})");
    EXPECT_EQ(TPF_JSON::DataSetToNeslibJSON(*ds, {}, QStringLiteral("itens"), false).dump(), R"({"itens":[]})");
    EXPECT_EQ(TPF_JSON::DataSetToNeslibJSON(*ds, {}, QStringLiteral("itens"), true).dump(), "[]");
}

TEST(PF_JSON, ReadingRecordsAppliesTheNullAndBarRules)
{
    auto ds = novoDataSet();
    TPF_JSON::JsonToDataSet(TPF_JSON::Json::parse(R"({"ID":3,"OBS":"a|b","VALOR":2.25})"), *ds);
    EXPECT_EQ(ds->State(), nx::db::dsInsert) << "the caller posts or cancels";
    EXPECT_EQ(ds->FieldByName("OBS")->AsString(), QStringLiteral("a\\b"));
    EXPECT_DOUBLE_EQ(ds->FieldByName("VALOR")->AsFloat(), 2.25);
    ds->Cancel();

    TPF_JSON::NeslibJsonToDataSet(TPF_JSON::Json::parse(R"([{"ID":1,"OBS":"null"},{"ID":2,"OBS":{"k":1}}])"), *ds);
    ASSERT_EQ(ds->RecordCount(), 2);
    ds->First();
    EXPECT_EQ(ds->FieldByName("ID")->AsInteger(), 1);
    EXPECT_TRUE(ds->FieldByName("OBS")->IsNull());
    ds->Next();
    EXPECT_EQ(ds->FieldByName("OBS")->AsString(), QStringLiteral(R"({"k":1})"));

    TPF_JSON::NeslibJsonToDataSet(TPF_JSON::Json::array(), *ds);
    TPF_JSON::NeslibJsonToDataSet(TPF_JSON::Json::object(), *ds);
    EXPECT_EQ(ds->RecordCount(), 2);
}

TEST(PF_JSON, UnknownMemberIsAValidationError)
{
    auto ds = novoDataSet();
    EXPECT_THROW(TPF_JSON::JsonToDataSet(TPF_JSON::Json::parse(R"({"NAO_EXISTE":1})"), *ds), TExceptionValidacao);
    EXPECT_EQ(ds->State(), nx::db::dsInsert);
}
