#include "support/DatabaseFixtures.h"

#include "common/Exceptions.h"
#include "data/AbsQuery.h"
#include "data/AbsTransaction.h"
#include "platform/firebird/DatabaseError.h"
#include "platform/firebird/Value.h"
#include "support/QtPrinters.h"

#include <QDeadlineTimer>
#include <QThread>

using namespace nx::test;

namespace {

class ServicesTest : public DataTest {
protected:
    void SetUp() override
    {
        DataTest::SetUp();
        FAgora = QDateTime(QDate(2024, 3, 10), QTime(9, 0));
        FDb->setRelogio([this] { return FAgora; });
        executarDeFora({
            QStringLiteral("create table TIPO_PEDIDO (ID integer, NOME varchar(30))"),
            QStringLiteral("create table PEDIDO (ID integer, NOME varchar(30))"),
            QStringLiteral("create table CADASTRO (ID integer, NOME varchar(30), CIDADE varchar(30), EMPRESA integer)"),
            QStringLiteral("create table CADASTRO_CONTATO (ID integer, NOME varchar(30))"),
            QStringLiteral("create table PARAMETROS (ID integer, CI varchar(30))"),
            QStringLiteral("insert into TIPO_PEDIDO values (1, 'venda')"),
            QStringLiteral("insert into PEDIDO values (1, 'p1')"),
            QStringLiteral("insert into CADASTRO values (1, 'ana', 'Recife', 1)"),
            QStringLiteral("insert into CADASTRO values (2, 'bia', 'Natal', 2)"),
            QStringLiteral("insert into CADASTRO_CONTATO values (1, 'contato')"),
            QStringLiteral("insert into PARAMETROS values (1, 'ci-1')"),
        });
    }

    // Changes a name from outside, so only a new query sees it.
    void renomear(const QString &pTabela, const QString &pNome)
    {
        executarDeFora({QStringLiteral("update %1 set NOME = '%2' where ID = 1").arg(pTabela, pNome)});
    }
    QString nome(const QString &pTabela, const QVariant &pChave = 1)
    {
        return FDb->GetLookup(pChave, QStringLiteral("ID"), pTabela, QStringLiteral("NOME")).toString();
    }

    QDateTime FAgora;
};

} // namespace

TEST_F(ServicesTest, CacheRulesByTableAndFields)
{
    struct Case {
        const char *table;
        const char *fields;
        bool allowed;
    };
    const Case cases[] = {
        {"TIPO_PEDIDO", "NOME", true},     {"tipo_pedido ", "NOME", true},  {"PEDIDO", "NOME", false},
        {"PEDIDO_ITEM", "NOME", false},    {"NOTA_FISCAL", "NOME", false},  {"CONTA_PARCELA", "NOME", false},
        {"CADASTRO", "NOME", true},        {"CADASTRO", "max(ID)", false},  {"CADASTRO", "STATUS", false},
        {"CADASTRO", "count(*)", false},   {"CADASTRO_NEGATIVACAO", "NOME", false},
        {"ALERTA_USUARIO", "NOME", false}, {"PRODUTO", "SP_GET_X(ID)", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TAbsDataBase::CacheAllowed(QString::fromUtf8(c.table), QString::fromUtf8(c.fields)), c.allowed)
            << c.table << " / " << c.fields;
}

TEST_F(ServicesTest, LookupReturnsTheValueOrNull)
{
    EXPECT_EQ(nome(QStringLiteral("CADASTRO"), 2), QStringLiteral("bia"));
    EXPECT_TRUE(FDb->GetLookup(99, QStringLiteral("ID"), QStringLiteral("CADASTRO"), QStringLiteral("NOME")).isNull());
    // A blank key never reaches the database, not even a missing table.
    for (const QVariant &blank : {QVariant(), QVariant(QString()), QVariant(QStringLiteral("   "))})
        EXPECT_TRUE(FDb->GetLookup(blank, QStringLiteral("ID"), QStringLiteral("NAO_EXISTE"), QStringLiteral("X")).isNull());
    EXPECT_THROW(FDb->GetLookup(1, QStringLiteral("ID"), QStringLiteral("NAO_EXISTE"), QStringLiteral("X")),
                 nx::fb::DatabaseError);
    EXPECT_FALSE(FDb->TransactionReadOnly()->InTransaction()) << "the failed lookup gave its level back";

    // The condition's values are parameters too.
    const TLookupCondicao natal(QStringLiteral("CIDADE = :CIDADE"), {{QStringLiteral("CIDADE"), QStringLiteral("Natal")}});
    EXPECT_EQ(FDb->GetLookup(2, QStringLiteral("ID"), QStringLiteral("CADASTRO"), QStringLiteral("NOME"), natal).toString(),
              QStringLiteral("bia"));
    EXPECT_TRUE(FDb->GetLookup(1, QStringLiteral("ID"), QStringLiteral("CADASTRO"), QStringLiteral("NOME"), natal).isNull());
    const TLookupCondicao quote(QStringLiteral("CIDADE = :CIDADE"), {{QStringLiteral("CIDADE"), QStringLiteral("x' or '1'='1")}});
    EXPECT_TRUE(FDb->GetLookup(1, QStringLiteral("ID"), QStringLiteral("CADASTRO"), QStringLiteral("NOME"), quote).isNull());
}

TEST_F(ServicesTest, CachedLookupsReachTheDatabaseOnceWithinTheLimit)
{
    EXPECT_EQ(nome(QStringLiteral("TIPO_PEDIDO")), QStringLiteral("venda"));
    EXPECT_EQ(nome(QStringLiteral("PEDIDO")), QStringLiteral("p1"));
    renomear(QStringLiteral("TIPO_PEDIDO"), QStringLiteral("troca"));
    renomear(QStringLiteral("PEDIDO"), QStringLiteral("p2"));

    EXPECT_EQ(nome(QStringLiteral("TIPO_PEDIDO")), QStringLiteral("venda")) << "cached";
    EXPECT_EQ(nome(QStringLiteral("PEDIDO")), QStringLiteral("p2")) << "orders are never cached";
    EXPECT_EQ(FDb->GetLookup(1, QStringLiteral("ID"), QStringLiteral("TIPO_PEDIDO"), QStringLiteral("NOME"), {}, nullptr,
                             false)
                  .toString(),
              QStringLiteral("troca"))
        << "pCache false asks the database";

    FAgora = FAgora.addSecs(7 * 60);
    EXPECT_EQ(nome(QStringLiteral("TIPO_PEDIDO")), QStringLiteral("venda")) << "still within 7 minutes";
    FAgora = FAgora.addSecs(1);
    EXPECT_EQ(nome(QStringLiteral("TIPO_PEDIDO")), QStringLiteral("troca")) << "expired";

    FDb->setCacheEnabled(false);
    renomear(QStringLiteral("TIPO_PEDIDO"), QStringLiteral("outra"));
    EXPECT_EQ(nome(QStringLiteral("TIPO_PEDIDO")), QStringLiteral("outra"));
}

TEST_F(ServicesTest, InvalidationRefreshesEveryTableContainingTheName)
{
    EXPECT_EQ(nome(QStringLiteral("CADASTRO")), QStringLiteral("ana"));
    EXPECT_EQ(nome(QStringLiteral("CADASTRO_CONTATO")), QStringLiteral("contato"));
    EXPECT_EQ(nome(QStringLiteral("TIPO_PEDIDO")), QStringLiteral("venda"));
    renomear(QStringLiteral("CADASTRO"), QStringLiteral("ana2"));
    renomear(QStringLiteral("CADASTRO_CONTATO"), QStringLiteral("contato2"));
    renomear(QStringLiteral("TIPO_PEDIDO"), QStringLiteral("troca"));

    FDb->CacheInvalidate(QStringLiteral("cadastro"));
    EXPECT_EQ(nome(QStringLiteral("CADASTRO")), QStringLiteral("ana2"));
    EXPECT_EQ(nome(QStringLiteral("CADASTRO_CONTATO")), QStringLiteral("contato2"));
    EXPECT_EQ(nome(QStringLiteral("TIPO_PEDIDO")), QStringLiteral("venda")) << "other tables keep their entries";
}

TEST_F(ServicesTest, ConfigurationTablesStayCachedForTheLifeOfTheConnection)
{
    const auto ci = [&] {
        return FDb->GetLookup(1, QStringLiteral("ID"), QStringLiteral("PARAMETROS"), QStringLiteral("CI")).toString();
    };
    EXPECT_EQ(ci(), QStringLiteral("ci-1"));
    executarDeFora({QStringLiteral("update PARAMETROS set CI = 'ci-2'")});
    FAgora = FAgora.addDays(3);
    FDb->CacheInvalidate(QStringLiteral("PARAMETROS"));
    FDb->CacheInvalidate(QStringLiteral("PARAMETRO"));
    EXPECT_EQ(ci(), QStringLiteral("ci-1"));
    // The catalogue too.
    EXPECT_FALSE(FDb->GetLookup(QStringLiteral("CADASTRO"), QStringLiteral("RDB$RELATION_NAME"),
                                QStringLiteral("RDB$RELATIONS"), QStringLiteral("RDB$RELATION_ID"))
                     .isNull());
}

// A cached value belongs to the database it was read from: the same
// connection object, disconnected and connected to another database (as the
// session's connection is by a log off and a login on another entry),
// reads that one, also the values kept for the life of a connection and the
// customer identification read at connecting.
TEST_F(ServicesTest, CachedLookupsDoNotOutliveTheirConnection)
{
    const auto ci = [&] {
        return FDb->GetLookup(1, QStringLiteral("ID"), QStringLiteral("PARAMETROS"), QStringLiteral("CI")).toString();
    };
    EXPECT_EQ(ci(), QStringLiteral("ci-1"));
    EXPECT_EQ(nome(QStringLiteral("CADASTRO")), QStringLiteral("ana"));

    nx::test::TempDatabase outro;
    execute(outro.attachment(),
             {QStringLiteral("create table CADASTRO (ID integer, NOME varchar(30))"),
              QStringLiteral("create table PARAMETROS (ID integer, CI varchar(30))"),
              QStringLiteral("insert into CADASTRO values (1, 'outra')"),
              QStringLiteral("insert into PARAMETROS values (1, 'ci-outro')")});
    FDb->Desconectar(true);
    TConexao c = conexao();
    c.Alias = outro.path();
    ASSERT_TRUE(FDb->Conectar(c));
    EXPECT_EQ(FDb->DadosCI().GetCI(), QStringLiteral("ci-outro"));
    EXPECT_EQ(ci(), QStringLiteral("ci-outro"));
    EXPECT_EQ(nome(QStringLiteral("CADASTRO")), QStringLiteral("outra"));
    FDb->Desconectar(true);
}

TEST_F(ServicesTest, TransactionOfAnotherConnectionNeverUsesTheCache)
{
    TAbsDataBase outra;
    ASSERT_TRUE(outra.Conectar(conexao()));
    std::unique_ptr<TAbsTransaction> tr(outra.GetNewAbsTransaction());
    EXPECT_EQ(FDb->GetLookup(1, QStringLiteral("ID"), QStringLiteral("CADASTRO"), QStringLiteral("NOME"), {}, tr.get())
                  .toString(),
              QStringLiteral("ana"));
    renomear(QStringLiteral("CADASTRO"), QStringLiteral("ana2"));
    EXPECT_EQ(nome(QStringLiteral("CADASTRO")), QStringLiteral("ana2")) << "the first lookup stored nothing";
    // A lookup in a transaction of this connection sees that transaction's work.
    std::unique_ptr<TAbsTransaction> minha(FDb->GetNewAbsTransaction());
    minha->StartTransaction();
    FDb->ExecuteSQL(minha.get(), QStringLiteral("update CADASTRO set NOME = ? where ID = ?"), {QStringLiteral("ana3"), 1});
    EXPECT_EQ(FDb->GetLookup(1, QStringLiteral("ID"), QStringLiteral("CADASTRO"), QStringLiteral("NOME"), {},
                             minha.get(), false)
                  .toString(),
              QStringLiteral("ana3"));
    minha->Rollback();
}

TEST_F(ServicesTest, MultiFieldLookup)
{
    const QStringList campos = {QStringLiteral("NOME"), QStringLiteral("CIDADE"), QStringLiteral("EMPRESA")};
    QVariantList v = FDb->GetLookup(2, QStringLiteral("ID"), QStringLiteral("CADASTRO"), campos);
    ASSERT_EQ(v.size(), 3);
    EXPECT_EQ(v[0].toString(), QStringLiteral("bia"));
    EXPECT_EQ(v[1].toString(), QStringLiteral("Natal"));
    EXPECT_EQ(v[2].toInt(), 2);

    const QVariantList faltando = FDb->GetLookup(99, QStringLiteral("ID"), QStringLiteral("CADASTRO"), campos);
    ASSERT_EQ(faltando.size(), 3);
    for (const QVariant &x : faltando)
        EXPECT_TRUE(x.isNull());

    executarDeFora({QStringLiteral("update CADASTRO set CIDADE = 'Olinda' where ID = 2")});
    EXPECT_EQ(FDb->GetLookup(2, QStringLiteral("ID"), QStringLiteral("CADASTRO"), campos)[1].toString(),
              QStringLiteral("Natal"));
    FDb->CacheInvalidate(QStringLiteral("CADASTRO"));
    EXPECT_EQ(FDb->GetLookup(2, QStringLiteral("ID"), QStringLiteral("CADASTRO"), campos)[1].toString(),
              QStringLiteral("Olinda"));
}

TEST_F(ServicesTest, Generators)
{
    executarDeFora({QStringLiteral("create sequence G_TESTE"), QStringLiteral("create sequence G_GRANDE"),
                    QStringLiteral("alter sequence G_GRANDE restart with 5000000000")});
    EXPECT_EQ(FDb->GetAutoIncrement(QStringLiteral("G_TESTE")), 1);
    EXPECT_EQ(FDb->GetAutoIncrement(QStringLiteral("g_teste")), 2);
    std::unique_ptr<TAbsTransaction> tr(FDb->GetNewAbsTransaction());
    EXPECT_EQ(FDb->GetAutoIncrement(QStringLiteral("G_TESTE"), tr.get()), 3);
    EXPECT_EQ(FDb->GetAutoIncrementNbr(QStringLiteral("G_TESTE")), 4);
    EXPECT_EQ(FDb->GetAutoIncrementStr(QStringLiteral("G_TESTE")), QStringLiteral("5"));
    EXPECT_EQ(FDb->GetAutoIncrementInt64(QStringLiteral("G_GRANDE")), 5000000001LL);
    EXPECT_EQ(deFora(QStringLiteral("select gen_id(G_TESTE, 0) from rdb$database")).toInt(), 5) << "committed";

    EXPECT_THROW(FDb->GetAutoIncrement(QStringLiteral("G_NAO_EXISTE")), nx::fb::DatabaseError);
    EXPECT_THROW(FDb->GetAutoIncrement(QStringLiteral("G_TESTE') from rdb$database; --")), nx::fb::DatabaseError);
    EXPECT_THROW(FDb->GetAutoIncrementNbr(QStringLiteral("G_TESTE, 1) from rdb$database union select gen_id(G_TESTE")),
                 TExceptionErroInterno);
    EXPECT_FALSE(FDb->Transaction()->InTransaction());
    EXPECT_EQ(FDb->GetAutoIncrement(QStringLiteral("G_TESTE")), 6);
}

TEST_F(ServicesTest, ServerTimeAndConnectionTests)
{
    const QDateTime servidor = FDb->GetDateTime();
    EXPECT_LT(std::abs(servidor.secsTo(QDateTime::currentDateTime())), 60);
    EXPECT_TRUE(FDb->FullTestConnected());
    FDb->DesconectarInativo(true, 10);
    EXPECT_TRUE(FDb->Connected());
    FDb->Desconectar();
    EXPECT_FALSE(FDb->Connected());
    EXPECT_FALSE(FDb->TestConnected());
    // The server-time query starts a transaction, which reconnects a closed
    // connection with its last parameters.
    EXPECT_TRUE(FDb->FullTestConnected());
    EXPECT_TRUE(FDb->Connected());
    EXPECT_NO_THROW(FDb->Desconectar(true));
    EXPECT_NO_THROW(FDb->Desconectar(true));
    FDb->SetConexaoPadrao(TConexao{}); // nowhere to reconnect to
    EXPECT_FALSE(FDb->FullTestConnected());
}

TEST_F(ServicesTest, ExecuteSQLBindsValuesByPosition)
{
    EXPECT_TRUE(FDb->ExecuteSQL(nullptr, QStringLiteral("insert into CADASTRO (ID, NOME, CIDADE) values (:ID, :NOME, :NOME)"),
                                {10, QStringLiteral("o'neil"), QStringLiteral("Recife")}));
    EXPECT_EQ(deFora(QStringLiteral("select NOME || '/' || CIDADE from CADASTRO where ID = 10")).toString(),
              QStringLiteral("o'neil/Recife"));
    EXPECT_THROW(FDb->ExecuteSQL(nullptr, QStringLiteral("insert into NAO_EXISTE values (1)")), nx::fb::DatabaseError);
    EXPECT_FALSE(FDb->Transaction()->InTransaction());
}

TEST_F(ServicesTest, BackgroundExecutionUsesItsOwnConnection)
{
    EXPECT_TRUE(FDb->ExecuteSQLSegundoPlano(nullptr, QStringLiteral("insert into CADASTRO (ID, NOME) values (?, ?)"),
                                            {20, QStringLiteral("de fundo")}));
    EXPECT_TRUE(FDb->ExecuteSQLSegundoPlano(nullptr, QStringLiteral("insert into NAO_EXISTE values (1)")))
        << "errors stay in the thread";
    TAbsDataBase::AguardarSegundoPlano();
    EXPECT_EQ(deFora(QStringLiteral("select NOME from CADASTRO where ID = 20")).toString(), QStringLiteral("de fundo"));
    EXPECT_EQ(deFora(QStringLiteral("select count(*) from mon$attachments where mon$remote_protocol is null "
                                    "and mon$system_flag = 0"))
                  .toInt(),
              3)
        << "the thread's connection is gone (fixture, outside and FDb remain)";
}

TEST_F(ServicesTest, ScriptRunsOnASeparateConnection)
{
    const QString script = QStringLiteral(
        "create table SCRIPT_T (ID integer);\n"
        "commit;\n"
        "insert into SCRIPT_T values (1);\n"
        "set term ^ ;\n"
        "create procedure SP_SCRIPT returns (N integer) as begin select count(*) from SCRIPT_T into :n; suspend; end^\n"
        "set term ; ^\n");
    TAbsDataBase::ExecuteSqlSP(script, FBanco->path(), QStringLiteral("SYSDBA"), QString());
    EXPECT_EQ(deFora(QStringLiteral("select N from SP_SCRIPT")).toInt(), 1);

    EXPECT_THROW(TAbsDataBase::ExecuteSqlSP(QStringLiteral("insert into SCRIPT_T values (2);\ninsert into NAO_EXISTE values (1);"),
                                            FBanco->path(), QStringLiteral("SYSDBA"), QString()),
                 nx::fb::DatabaseError);
    EXPECT_EQ(deFora(QStringLiteral("select count(*) from SCRIPT_T")).toInt(), 1) << "the failed script rolled back";
}

TEST_F(ServicesTest, CatalogueQuestions)
{
    executarDeFora({QStringLiteral("create table CAT (ID D_ID64, NOME varchar(10), DOBRO computed by (ID * 2))")});
    QStringList campos = {QStringLiteral("lixo")};
    FDb->GetFields(QStringLiteral("cat"), campos);
    EXPECT_EQ(campos, QStringList({QStringLiteral("ID"), QStringLiteral("NOME"), QStringLiteral("DOBRO")}));
    FDb->GetFields(QStringLiteral("CAT"), campos, true);
    EXPECT_EQ(campos, QStringList({QStringLiteral("ID"), QStringLiteral("NOME")}));
    std::unique_ptr<TAbsTransaction> tr(FDb->GetNewAbsTransaction());
    FDb->GetFields(QStringLiteral("CAT"), campos, false, tr.get());
    EXPECT_EQ(campos.size(), 3);

    EXPECT_TRUE(FDb->FieldCalculated(QStringLiteral(" cat "), QStringLiteral("dobro")));
    EXPECT_FALSE(FDb->FieldCalculated(QStringLiteral("CAT"), QStringLiteral("NOME")));

    QStringList id64;
    FDb->GetFieldsDID64(id64);
    EXPECT_EQ(id64.mid(0, 2), QStringList({QStringLiteral("ID|BASE_LEGAL_CONTROLE"), QStringLiteral("ID|CADASTRO_NFE")}));
    EXPECT_TRUE(id64.contains(QStringLiteral("ID|CAT")));

    QStringList doSQL = {QStringLiteral("JA")};
    FDb->GetFieldsFromSQL(QStringLiteral("select ID, NOME as APELIDO from CAT"), doSQL);
    EXPECT_EQ(doSQL, QStringList({QStringLiteral("JA"), QStringLiteral("ID"), QStringLiteral("APELIDO")}));
}
