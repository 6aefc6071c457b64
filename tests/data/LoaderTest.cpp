#include "support/DatabaseFixtures.h"

#include "data/AbsLoader.h"
#include "data/AbsTransaction.h"
#include "data/DtSetTemp.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/rtl/Currency.h"

#include <functional>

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

// Rows loaded into a change-logging dataset are its unchanged rows: none is
// logged as new, its row handlers stay quiet while they come in, and it is
// browsing again afterwards (also when the load fails), so the user's own
// changes are logged and reported from then on. Each form of the loader.
TEST_F(LoaderTest, ALoadedChangeLoggingDatasetHoldsUnchangedRowsAndItsHandlersStayQuiet)
{
    nx::db::DataSet origem;
    TAbsLoader::LoadToDtSet(QStringLiteral("select ID, NOME from T order by ID"), &origem, FTr.get());

    struct Caso {
        const char *nome;
        bool comCampos; // the target has its fields before the load
        std::function<void(TDtSetTemp &)> carregar;
    } casos[] = {
        {"SQL", false,
         [this](TDtSetTemp &ds) { TAbsLoader::LoadToDtSet(QStringLiteral("select ID, NOME from T"), &ds, FTr.get()); }},
        {"SQL with values", false,
         [this](TDtSetTemp &ds) {
             TAbsLoader::LoadToDtSet(QStringLiteral("select ID, NOME from T where ID > ?"), &ds, {0}, FTr.get());
         }},
        {"dataset", true, [&origem](TDtSetTemp &ds) { TAbsLoader::LoadToDtSet(&origem, &ds); }},
    };
    for (const Caso &c : casos) {
        TDtSetTemp ds;
        int calculos = 0, postados = 0;
        ds.OnCalcReg = [&](TOperadorMatematico) { ++calculos; };
        ds.OnPostReg = [&](nx::db::DataSet *, const QString &, TPostEventTipo) { ++postados; };
        if (c.comCampos) {
            ds.FieldDefs().Add(QStringLiteral("ID"), nx::db::ftInteger);
            ds.FieldDefs().Add(QStringLiteral("NOME"), nx::db::ftString, 20);
            ds.CreateDataSet();
        }
        c.carregar(ds);
        EXPECT_EQ(ds.Status(), DtSetSt_Browsing) << c.nome;
        EXPECT_EQ(ds.RecordCount(), 2) << c.nome;
        for (ds.First(); !ds.Eof(); ds.Next())
            EXPECT_EQ(ds.RegStatus(), RegSt_Browsing) << c.nome;
        EXPECT_EQ(calculos, 0) << c.nome;
        EXPECT_EQ(postados, 0) << c.nome;

        // From here on the user's changes are the dataset's to log.
        ds.First();
        ds.Edit();
        ds.FieldByName(QStringLiteral("NOME"))->setAsString(QStringLiteral("mudado"));
        ds.Post();
        EXPECT_EQ(ds.RegStatus(), RegSt_Editing) << c.nome;
        EXPECT_EQ(calculos, 2) << c.nome; // the old values out, the new ones in
        EXPECT_EQ(postados, 1) << c.nome;

        // A load that fails leaves it browsing too.
        EXPECT_ANY_THROW(TAbsLoader::LoadToDtSet(QStringLiteral("select X from NAO_EXISTE"), &ds, FTr.get()));
        EXPECT_EQ(ds.Status(), DtSetSt_Browsing) << c.nome;
        EXPECT_FALSE(ds.ControlsDisabled()) << c.nome;
    }
}
