#include "support/DatabaseFixtures.h"

#include "common/Exceptions.h"
#include "data/AbsQuery.h"
#include "data/AbsTransaction.h"
#include "platform/firebird/Value.h"

#include <QBuffer>
#include <QTemporaryDir>

using namespace nx::test;

namespace {

class QueryTest : public DataTest {
protected:
    void SetUp() override
    {
        DataTest::SetUp();
        executarDeFora({QStringLiteral("create table T (ID integer not null primary key, NOME varchar(40), "
                                       "VALOR numeric(18,2), QUANDO timestamp, TEXTO blob sub_type text)"),
                        QStringLiteral("create procedure SP_DOBRO (X integer) returns (Y integer) as begin y = x * 2; end")});
        FTr = FDb->GetNewAbsTransaction();
        FTr->StartTransaction();
    }
    void TearDown() override
    {
        if (FTr && FTr->InTransaction())
            FTr->Rollback();
        FTr.reset();
        DataTest::TearDown();
    }

    void inserirLinhas(int n)
    {
        std::unique_ptr<TAbsSQL> sql(FTr->GetNewAbsSQL());
        sql->SQL().setText(QStringLiteral("insert into T (ID, NOME, VALOR) values (:ID, :NOME, :VALOR)"));
        for (int i = 1; i <= n; ++i) {
            sql->ParamByName(QStringLiteral("ID")).AsInteger = i;
            sql->ParamByName(QStringLiteral("NOME")).AsString = QStringLiteral("nome %1").arg(i);
            sql->ParamByName(QStringLiteral("VALOR")).AsDecimal = nx::fb::Decimal{i * 100 + 50, 2};
            sql->ExecSQL();
        }
    }

    std::unique_ptr<TAbsTransaction> FTr;
};

} // namespace

TEST_F(QueryTest, DecidesBetweenOpeningAndExecuting)
{
    inserirLinhas(2);
    struct Case {
        const char *sql;
        bool active;   // opened: a result to read
        int firstValue; // first column of the first row when active
    };
    const Case cases[] = {
        {"select ID from T order by ID", true, 1},
        {"  execute block returns (X integer) as begin x = 5; suspend; x = 6; suspend; end", true, 5},
        {"execute procedure SP_DOBRO(21)", true, 42},
        {"update T set NOME = 'x' where ID = 1", false, 0},
        {"insert into T (ID) values (10)", false, 0},
        {"delete from T where ID = 10", false, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sql);
        std::unique_ptr<TAbsSQL> sql(FTr->GetNewAbsSQL());
        sql->SQL().setText(QString::fromUtf8(c.sql));
        sql->ExecQuery();
        EXPECT_EQ(sql->Active(), c.active);
        if (c.active)
            EXPECT_EQ(sql->Fields(0).AsInteger(), c.firstValue);
        else
            EXPECT_EQ(sql->RowsAffected(), 1u);
    }
}

TEST_F(QueryTest, ExecuteBlockReturningRowsHasItsFieldsAfterPrepare)
{
    std::unique_ptr<TAbsQuery> q(FTr->GetNewAbsQuery());
    q->SQL().setText(QStringLiteral("execute block returns (A integer, B varchar(10)) as begin a = 1; b = 'um'; suspend; end"));
    q->Prepare();
    EXPECT_EQ(q->FieldNames(), QStringList({QStringLiteral("A"), QStringLiteral("B")}));
    q->Open();
    EXPECT_EQ(q->FieldByName(QStringLiteral("b")).AsString(), QStringLiteral("um"));
}

TEST_F(QueryTest, PreambleRunsFirstInTheSameTransaction)
{
    std::unique_ptr<TAbsSQL> sql(FTr->GetNewAbsSQL());
    sql->SQL().setText(QStringLiteral("/*<EXECUTAR_ANTES> insert into T (ID, NOME) values (99, 'antes') </Executar_Antes>*/\n"
                                      "select NOME from T where ID = 99"));
    sql->ExecQuery();
    ASSERT_FALSE(sql->Eof());
    EXPECT_EQ(sql->FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("antes"));
    EXPECT_TRUE(deFora(QStringLiteral("select count(*) from T")).toInt() == 0) << "not committed yet";
    FTr->Rollback();
    FTr->StartTransaction();
    sql->SQL().setText(QStringLiteral("select count(*) from T"));
    sql->ExecQuery();
    EXPECT_EQ(sql->Fields(0).AsInteger(), 0) << "the preamble's work went with the rollback";

    // TAbsQuery.Open does not run it.
    std::unique_ptr<TAbsQuery> q(FTr->GetNewAbsQuery());
    q->SQL().setText(QStringLiteral("/*<executar_antes> insert into T (ID) values (98) </executar_antes>*/ "
                                    "select count(*) from T"));
    q->Open();
    EXPECT_EQ(q->Fields(0).AsInteger(), 0);

    EXPECT_EQ(TAbsSQL::Preambulo(QStringLiteral("select 1 from rdb$database")), QString());
    EXPECT_EQ(TAbsSQL::Preambulo(QStringLiteral("/*<executar_antes>a</executar_antes>*/ /*<executar_antes>b</executar_antes>*/")),
              QStringLiteral("a"));
}

TEST_F(QueryTest, ParametersTakeValuesOfAnotherKindAfterPrepare)
{
    inserirLinhas(3);
    std::unique_ptr<TAbsQuery> q(FTr->GetNewAbsQuery());
    q->SQL().setText(QStringLiteral("select NOME from T where ID = :ID"));
    q->ParamByName(QStringLiteral("ID")).AsInteger = 1;
    q->Open();
    EXPECT_EQ(q->Fields(0).AsString(), QStringLiteral("nome 1"));
    q->Close();
    q->ParamByName(QStringLiteral("id")).AsString = QStringLiteral("2");
    q->Open();
    EXPECT_EQ(q->Fields(0).AsString(), QStringLiteral("nome 2"));
    q->Close();
    q->ParamByName(QStringLiteral("ID")).setValue(QVariant(3.0));
    q->Open();
    EXPECT_EQ(q->Fields(0).AsString(), QStringLiteral("nome 3"));
    EXPECT_THROW(q->ParamByName(QStringLiteral("OUTRO")), TExceptionErroInterno);
}

TEST_F(QueryTest, ChangingTheTextUnpreparesAndDropsParameters)
{
    std::unique_ptr<TAbsQuery> q(FTr->GetNewAbsQuery());
    q->SQL().Add(QStringLiteral("select ID from T"));
    q->SQL().Add(QStringLiteral("where ID = :A"));
    q->Prepare();
    EXPECT_TRUE(q->Prepared());
    EXPECT_EQ(q->ParamCount(), 1);
    q->SQL().Put(1, QStringLiteral("where ID between :B and :C"));
    EXPECT_FALSE(q->Prepared());
    EXPECT_EQ(q->ParamCount(), 2);
    EXPECT_EQ(q->Params(0).Name(), QStringLiteral("B"));
    EXPECT_EQ(q->SQL().Text(), QStringLiteral("select ID from T\nwhere ID between :B and :C"));

    // The same text again keeps the statement but drops the values.
    q->Prepare();
    q->ParamByName(QStringLiteral("B")).AsInteger = 4;
    q->SQL().setText(QStringLiteral("select ID from T\rwhere ID between :B and :C"));
    EXPECT_TRUE(q->Prepared());
    EXPECT_TRUE(q->ParamByName(QStringLiteral("B")).IsNull());
}

TEST_F(QueryTest, ScrollsRowsAndKeepsThemReadableAfterTheCommit)
{
    inserirLinhas(1200);
    FTr->Commit();
    FTr->StartTransaction();
    std::unique_ptr<TAbsQuery> q(FTr->GetNewAbsQuery());
    q->SQL().setText(QStringLiteral("select ID, NOME, VALOR from T order by ID"));
    q->Open();
    FTr->Commit(); // the rows not fetched yet are read before the end
    int n = 0;
    qint64 soma = 0;
    for (; !q->Eof(); q->Next()) {
        ++n;
        soma += q->FieldByName(QStringLiteral("ID")).AsInteger();
    }
    EXPECT_EQ(n, 1200);
    EXPECT_EQ(soma, 1200LL * 1201 / 2);
    EXPECT_EQ(q->RecordCount(), 1200);
    EXPECT_EQ(q->FieldByName(QStringLiteral("ID")).AsInteger(), 1200) << "Eof stays on the last row";
    q->Prior();
    EXPECT_EQ(q->FieldByName(QStringLiteral("ID")).AsInteger(), 1199);
    q->First();
    EXPECT_TRUE(q->Bof());
    EXPECT_EQ(q->RecNo(), 1);
    EXPECT_EQ(q->FieldByName(QStringLiteral("VALOR")).AsString(), QStringLiteral("1,5"));
    EXPECT_EQ(q->FieldByName(QStringLiteral("VALOR")).AsDecimal(), (nx::fb::Decimal{150, 2}));
    FTr->StartTransaction();
}

TEST_F(QueryTest, UnidirectionalKeepsOnlyTheCurrentRow)
{
    inserirLinhas(5);
    std::unique_ptr<TAbsQuery> q(FTr->GetNewAbsQuery());
    q->setUniDirectional(true);
    q->SQL().setText(QStringLiteral("select ID from T order by ID"));
    q->Open();
    int ultimo = 0;
    for (; !q->Eof(); q->Next())
        ultimo = q->Fields(0).AsInteger();
    EXPECT_EQ(ultimo, 5);
    EXPECT_EQ(q->RecordCount(), 5);
    EXPECT_THROW(q->Prior(), TExceptionErroInterno);
}

TEST_F(QueryTest, EmptyResultAndNullValues)
{
    executarDeFora({QStringLiteral("insert into T (ID) values (1)")});
    std::unique_ptr<TAbsQuery> q(FTr->GetNewAbsQuery());
    q->SQL().setText(QStringLiteral("select ID, NOME, VALOR, QUANDO from T where ID = :ID"));
    q->ParamByName(QStringLiteral("ID")).AsInteger = 2;
    q->Open();
    EXPECT_TRUE(q->Active());
    EXPECT_TRUE(q->Eof());
    EXPECT_TRUE(q->IsEmpty());
    EXPECT_TRUE(q->FieldByName(QStringLiteral("NOME")).IsNull());
    q->Close();
    q->ParamByName(QStringLiteral("ID")).AsInteger = 1;
    q->Open();
    EXPECT_FALSE(q->Eof());
    EXPECT_TRUE(q->FieldByName(QStringLiteral("NOME")).IsNull());
    EXPECT_EQ(q->FieldByName(QStringLiteral("NOME")).AsString(), QString());
    EXPECT_EQ(q->FieldByName(QStringLiteral("VALOR")).AsFloat(), 0.0);
    EXPECT_FALSE(q->FieldByName(QStringLiteral("QUANDO")).AsDateTime().isValid());
    EXPECT_THROW(q->FieldByName(QStringLiteral("NAO_EXISTE")), TExceptionErroInterno);
}

TEST_F(QueryTest, AfterOpenListenersRunInOrderAndTheirErrorsAreIgnored)
{
    std::unique_ptr<TAbsQuery> q(FTr->GetNewAbsQuery());
    QStringList chamadas;
    q->AddAfterOpen([&](TAbsQuery *) {
        chamadas << QStringLiteral("1");
        throw TExceptionValidacao(QStringLiteral("ignorada"));
    });
    q->AddAfterOpen([&](TAbsQuery *query) { chamadas << QString::number(query->FieldCount()); });
    q->SQL().setText(QStringLiteral("select 1 A, 2 B from rdb$database"));
    EXPECT_NO_THROW(q->Open());
    EXPECT_TRUE(q->Active());
    EXPECT_EQ(chamadas, QStringList({QStringLiteral("1"), QStringLiteral("2")}));
}

TEST_F(QueryTest, BlobsTextAndFileHelpers)
{
    QTemporaryDir pasta;
    const QString origem = pasta.filePath(QStringLiteral("entrada.txt"));
    {
        QFile f(origem);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("conte\xFA" "do do arquivo"); // WIN1252, as the blob keeps it
    }
    std::unique_ptr<TAbsSQL> sql(FTr->GetNewAbsSQL());
    sql->SQL().setText(QStringLiteral("insert into T (ID, TEXTO, NOME) values (1, :TEXTO, '')"));
    sql->ParamByName(QStringLiteral("TEXTO")).LoadFromFile(origem);
    sql->ExecQuery();

    std::unique_ptr<TAbsQuery> q(FTr->GetNewAbsQuery());
    q->SQL().setText(QStringLiteral("select TEXTO, NOME, ID from T"));
    q->Open();
    EXPECT_EQ(q->FieldByName(QStringLiteral("TEXTO")).AsString(), QStringLiteral("conteúdo do arquivo"));

    QBuffer vazio;
    vazio.open(QIODevice::WriteOnly);
    q->FieldByName(QStringLiteral("NOME")).SaveToStream(vazio);
    EXPECT_TRUE(vazio.data().isEmpty()) << "an empty text writes nothing";

    QBuffer id;
    id.open(QIODevice::WriteOnly);
    q->FieldByName(QStringLiteral("ID")).SaveToStream(id);
    EXPECT_EQ(id.data(), QByteArray("1\0", 2)) << "UTF-16 code units, no byte-order mark";
}
