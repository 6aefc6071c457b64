#include "support/DatabaseFixtures.h"

#include "data/AbsLoader.h"
#include "data/AbsTransaction.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/rtl/Currency.h"

using namespace nx::test;

namespace {

class LoaderTest : public DataTest {
protected:
    void SetUp() override
    {
        DataTest::SetUp();
        executarDeFora({QStringLiteral("create table T (ID integer not null, NOME varchar(20), VALOR numeric(18,2))"),
                        QStringLiteral("insert into T values (1, 'um', 10.25)"),
                        QStringLiteral("insert into T values (2, 'dois', null)")});
        FTr = FDb->GetNewAbsTransaction();
    }
    void TearDown() override
    {
        FTr.reset(); // before the connection that owns it
        DataTest::TearDown();
    }
    std::unique_ptr<TAbsTransaction> FTr;
};

} // namespace

TEST_F(LoaderTest, LoadsRowsAndCreatesFields)
{
    nx::db::DataSet ds;
    TAbsLoader::LoadToDtSet(QStringLiteral("select id, nome, valor from T order by ID"), &ds, FTr.get());
    ASSERT_TRUE(ds.Active());
    EXPECT_EQ(ds.FieldCount(), 3);
    EXPECT_EQ(ds.RecordCount(), 2);
    EXPECT_FALSE(FTr->InTransaction());
    ds.First();
    EXPECT_EQ(ds.FieldByName(QStringLiteral("ID"))->AsInteger(), 1);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("NOME"))->AsString(), QStringLiteral("um"));
    EXPECT_EQ(ds.FieldByName(QStringLiteral("VALOR"))->AsCurrency(), nx::rtl::Currency::fromRaw(102500));
    ds.Next();
    EXPECT_TRUE(ds.FieldByName(QStringLiteral("VALOR"))->IsNull());

    // A second load appends to the active target; the preamble runs first.
    TAbsLoader::LoadToDtSet(QStringLiteral("/*<executar_antes> insert into T values (3, 'tres', 1) </executar_antes>*/ "
                                           "select ID, NOME from T where ID = 3"),
                            &ds, FTr.get());
    EXPECT_EQ(ds.RecordCount(), 3);

    nx::db::DataSet copia;
    copia.FieldDefs().Add(QStringLiteral("NOME"), nx::db::ftString, 20);
    copia.CreateDataSet();
    TAbsLoader::LoadToDtSet(&ds, &copia);
    EXPECT_EQ(copia.RecordCount(), 3);
}

TEST_F(LoaderTest, EmptyResults)
{
    nx::db::DataSet vazio;
    TAbsLoader::LoadToDtSet(QStringLiteral("select ID from T where ID = 99"), &vazio, FTr.get());
    EXPECT_FALSE(vazio.Active());
    EXPECT_EQ(vazio.FieldCount(), 0);

    nx::db::DataSet comValores;
    TAbsLoader::LoadToDtSet(QStringLiteral("select ID, NOME from T where ID = ? and NOME = ?"), &comValores,
                            {99, QStringLiteral("x")}, FTr.get());
    EXPECT_TRUE(comValores.Active());
    EXPECT_EQ(comValores.FieldCount(), 2);
    EXPECT_EQ(comValores.RecordCount(), 0);
    EXPECT_FALSE(FTr->InTransaction());

    EXPECT_ANY_THROW(TAbsLoader::LoadToDtSet(QStringLiteral("select X from NAO_EXISTE"), &vazio, FTr.get()));
    EXPECT_FALSE(FTr->InTransaction());
    EXPECT_FALSE(vazio.ControlsDisabled());
}

// Columns go into the existing fields of their names with the field's type:
// exact money, and integers into a Boolean field (true when not 0).
TEST_F(LoaderTest, ConvertsIntoTheTargetsFieldTypes)
{
    nx::db::DataSet ds;
    ds.FieldDefs().Add(QStringLiteral("ID"), nx::db::ftLargeint);
    ds.FieldDefs().Add(QStringLiteral("ATIVO"), nx::db::ftBoolean);
    ds.FieldDefs().Add(QStringLiteral("VALOR"), nx::db::ftCurrency);
    ds.CreateDataSet();
    TAbsLoader::LoadToDtSet(QStringLiteral("select ID, cast(ID - 1 as smallint) ATIVO, VALOR, NOME from T order by ID"),
                            &ds, FTr.get());
    ASSERT_EQ(ds.RecordCount(), 2);
    ds.First();
    EXPECT_FALSE(ds.FieldByName(QStringLiteral("ATIVO"))->AsBoolean());
    EXPECT_EQ(ds.FieldByName(QStringLiteral("VALOR"))->AsCurrency(), nx::rtl::Currency::fromRaw(102500));
    ds.Next();
    EXPECT_EQ(ds.FieldByName(QStringLiteral("ID"))->AsLargeInt(), 2);
    EXPECT_TRUE(ds.FieldByName(QStringLiteral("ATIVO"))->AsBoolean());
    EXPECT_TRUE(ds.FieldByName(QStringLiteral("VALOR"))->IsNull());
}
