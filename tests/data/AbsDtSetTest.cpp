#include "support/DatabaseFixtures.h"

#include "common/Exceptions.h"
#include "data/AbsDtSet.h"
#include "data/AbsQuery.h"
#include "data/AbsTransaction.h"
#include "data/PF_DataBase.h"
#include "platform/db/Field.h"
#include "platform/firebird/DatabaseError.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

using namespace nx::test;

namespace {

// Items of an order, with triggers that log every statement in order.
class AbsDtSetTest : public DataTest {
protected:
    void SetUp() override
    {
        DataTest::SetUp();
        executarDeFora({
            QStringLiteral("create table PRODUTO (ID integer not null primary key, DESCRICAO varchar(40), "
                           "UNIDADE varchar(3))"),
            QStringLiteral("create table PEDIDO_ITEM (ID integer not null primary key, FK_PEDIDO integer, "
                           "FK_PRODUTO integer references PRODUTO(ID), DESCRICAO varchar(40), "
                           "VALOR D_MONETARIO check (VALOR >= 0), ATIVO D_SIM_NAO, DATA date, "
                           "DOBRO computed by (VALOR * 2))"),
            QStringLiteral("create generator GEN_PEDIDO_ITEM_ID"),
            QStringLiteral("set generator GEN_PEDIDO_ITEM_ID to 100"),
            QStringLiteral("create table LOG_OPER (N integer, OP char(1), ID integer)"),
            QStringLiteral("create generator GEN_LOG"),
            QStringLiteral("create trigger TI for PEDIDO_ITEM after insert as begin "
                           "insert into LOG_OPER values (gen_id(GEN_LOG, 1), 'I', new.ID); end"),
            QStringLiteral("create trigger TU for PEDIDO_ITEM after update as begin "
                           "insert into LOG_OPER values (gen_id(GEN_LOG, 1), 'U', new.ID); end"),
            QStringLiteral("create trigger TD for PEDIDO_ITEM after delete as begin "
                           "insert into LOG_OPER values (gen_id(GEN_LOG, 1), 'D', old.ID); end"),
            QStringLiteral("insert into PRODUTO values (7, 'Parafuso', 'UN')"),
            QStringLiteral("insert into PEDIDO_ITEM (ID, FK_PEDIDO, DESCRICAO, VALOR) values (1, 10, 'um', 1.5)"),
            QStringLiteral("insert into PEDIDO_ITEM (ID, FK_PEDIDO, DESCRICAO, VALOR) values (2, 10, 'dois', 2.5)"),
            QStringLiteral("insert into PEDIDO_ITEM (ID, FK_PEDIDO, DESCRICAO, VALOR) values (3, 20, 'tres', 3.5)"),
            QStringLiteral("delete from LOG_OPER"),
        });
        FTr = FDb->GetNewAbsTransaction();
        FDef.TableName = QStringLiteral("PEDIDO_ITEM");
        FDef.Generator = QStringLiteral("GEN_PEDIDO_ITEM_ID");
        FDef.GeneratorField = QStringLiteral("ID");
        FDef.PrimaryKeys = {QStringLiteral("ID")};
        FDef.Fields = {"ID", "FK_PEDIDO", "FK_PRODUTO", "DESCRICAO", "VALOR", "ATIVO", "DATA", "DOBRO"};
        FDef.FieldsCaculado = {QStringLiteral("DOBRO")};
        FDef.ForeignKeys = {QStringLiteral("FK_PEDIDO"), QStringLiteral("FK_PRODUTO")};
        FDef.DomainSimNao = {QStringLiteral("ATIVO")};
        FDef.DataBase = FDb.get();
        FDef.Transaction = FTr.get();
        FDef.SQL_Select = QStringLiteral("select * from PEDIDO_ITEM where FK_PEDIDO = ? order by ID");
        TPF_DataBase::DerivarComandos(FDef);
        ds = std::make_unique<TAbsDtSet>();
        ds->CreateDataSet(FDef);
    }
    void TearDown() override
    {
        ds.reset();
        FTr.reset();
        DataTest::TearDown();
    }

    nx::db::Field *campo(const char *nome) { return ds->FieldByName(QString::fromLatin1(nome)); }
    void irPara(int id) { ASSERT_TRUE(ds->Locate(QStringLiteral("ID"), id)); }
    QString operacoes()
    {
        QString r;
        nx::fb::Transaction tr(*FFora, nx::fb::TransactionOptions::readOnlyCommitted());
        tr.start();
        nx::fb::Statement st(tr, QStringLiteral("select OP, ID from LOG_OPER order by N"));
        st.openCursor(tr);
        while (st.fetch())
            r += st.value(0).toString() + st.value(1).toString() + QLatin1Char(' ');
        tr.commit();
        return r.trimmed();
    }
    QString linhas(int pedido)
    {
        return deFora(QStringLiteral("select list(ID || ':' || DESCRICAO, ' ') from (select ID, DESCRICAO from "
                                     "PEDIDO_ITEM where FK_PEDIDO = %1 order by ID)")
                          .arg(pedido))
            .toString();
    }

    std::unique_ptr<TAbsTransaction> FTr;
    TAbsDefTabela FDef;
    std::unique_ptr<TAbsDtSet> ds;
};

} // namespace

TEST_F(AbsDtSetTest, LoadsTheRowsOfTheKeyUnchanged)
{
    int cargas = 0;
    ds->OnLoadDataSet = [&](nx::db::DataSet *) { ++cargas; };
    ds->LoadOfDB({10});
    EXPECT_EQ(ds->RecordCount(), 2);
    EXPECT_EQ(ds->Status(), DtSetSt_Browsing);
    EXPECT_EQ(cargas, 1);
    EXPECT_FALSE(FTr->InTransaction());
    ds->First();
    EXPECT_EQ(campo("DESCRICAO")->AsString(), QStringLiteral("um"));
    EXPECT_EQ(campo("VALOR")->AsCurrency(), nx::rtl::Currency::fromRaw(15000));
    EXPECT_EQ(campo("DOBRO")->AsCurrency(), nx::rtl::Currency::fromRaw(30000));
    EXPECT_EQ(ds->RegStatus(), RegSt_Browsing);
    EXPECT_EQ(campo("VALOR")->DisplayFormat(), QStringLiteral(",0.00"));
}

TEST_F(AbsDtSetTest, ABlankKeyEmptiesWithoutAQuery)
{
    ds->LoadOfDB({10});
    ds->ReloadSQLSelect(QStringLiteral("select * from TABELA_QUE_NAO_EXISTE where ID = ?"));
    for (const QVariant &chave : {QVariant(0), QVariant(QStringLiteral("  ")), QVariant()}) {
        ds->LoadOfDB({chave});
        EXPECT_EQ(ds->RecordCount(), 0);
    }
}

TEST_F(AbsDtSetTest, SendsInsertsThenUpdatesThenDeletesInOneTransaction)
{
    ds->LoadOfDB({10});
    irPara(2);
    ds->Delete();
    irPara(1);
    ds->Edit();
    campo("DESCRICAO")->setAsString(QStringLiteral("um alterado"));
    ds->Post();
    ds->Append();
    campo("FK_PEDIDO")->setAsInteger(10);
    campo("DESCRICAO")->setAsString(QStringLiteral("novo"));
    ds->Post();
    ds->Append(); // inserted and deleted before sending: goes to the delete statement
    campo("FK_PEDIDO")->setAsInteger(10);
    ds->Post();
    ds->Delete();

    ds->SendToDB();

    EXPECT_EQ(operacoes(), QStringLiteral("I101 U1 D2"));
    EXPECT_EQ(linhas(10), QStringLiteral("1:um alterado 101:novo"));
    EXPECT_EQ(deFora(QStringLiteral("select ATIVO from PEDIDO_ITEM where ID = 101")).toString(), QStringLiteral("N"));
    EXPECT_EQ(ds->RecordCount(), 2);
    EXPECT_EQ(ds->Status(), DtSetSt_Browsing);
    EXPECT_FALSE(FTr->InTransaction());
    ds->setStatus(DtSetSt_Sending);
    EXPECT_EQ(ds->RecordCount(), 0) << "every state cleared";
}

TEST_F(AbsDtSetTest, NewRowsGetAGeneratorValueOnlyWithoutAKey)
{
    ds->LoadOfDB({10});
    ds->Append();
    campo("ID")->setAsInteger(50);
    ds->Post();
    ds->Append();
    ds->Post();
    ds->SendToDB();
    EXPECT_EQ(operacoes(), QStringLiteral("I50 I101"));
    EXPECT_TRUE(ds->Locate(QStringLiteral("ID"), 101));
}

TEST_F(AbsDtSetTest, TheNewRowsOfASendTakeOneBlockOfTheGenerator)
{
    const auto geradorAgora = [this] {
        return deFora(QStringLiteral("select gen_id(GEN_PEDIDO_ITEM_ID, 0) from RDB$DATABASE")).toInt64();
    };
    const auto incluir = [this](int pQuantos) {
        for (int i = 0; i < pQuantos; ++i) {
            ds->Append();
            campo("FK_PEDIDO")->setAsInteger(10);
            ds->Post();
        }
    };
    // Names as the program writes them reach the catalogue's spelling.
    FDef.Generator = QStringLiteral(" gen_pedido_item_id ");
    ds->CreateDataSet(FDef);
    ds->LoadOfDB({10});
    incluir(2);
    ds->Append();
    campo("ID")->setAsInteger(50); // has its key: draws none
    ds->Post();
    incluir(1);
    ds->SendToDB();
    EXPECT_EQ(operacoes(), QStringLiteral("I101 I102 I50 I103"));
    EXPECT_EQ(geradorAgora(), 103) << "one block of exactly the keys needed";

    executarDeFora({QStringLiteral("delete from LOG_OPER")});
    incluir(2);
    ds->SendToDB();
    EXPECT_EQ(operacoes(), QStringLiteral("I104 I105"));
}

// Many rows go to the server several per call; each row is still one
// statement, run in the order of the rows.
TEST_F(AbsDtSetTest, ManyRowsOfAKindGoInBlocksWithTheEffectOfOneStatementEach)
{
    for (const int quantos : {31, 32, 33, 70}) {
        SCOPED_TRACE(quantos);
        executarDeFora({QStringLiteral("delete from PEDIDO_ITEM where ID > 3"), QStringLiteral("delete from LOG_OPER"),
                        QStringLiteral("set generator GEN_PEDIDO_ITEM_ID to 100")});
        ds->LoadOfDB({10});
        QString esperado;
        for (int i = 1; i <= quantos; ++i) {
            ds->Append();
            campo("FK_PEDIDO")->setAsInteger(10);
            campo("DESCRICAO")->setAsString(QStringLiteral("ação %1").arg(i));
            campo("VALOR")->setAsCurrency(nx::rtl::Currency::fromRaw(i * 100)); // i centavos
            campo("DATA")->setAsDate(QDate(2024, 1, 1).addDays(i));
            ds->Post();
            esperado += QStringLiteral("I%1 ").arg(100 + i);
        }
        ds->SendToDB();
        EXPECT_EQ(operacoes(), esperado.trimmed());
        EXPECT_EQ(deFora(QStringLiteral("select sum(VALOR * 100) from PEDIDO_ITEM where ID > 100")).toInt64(),
                  quantos * (quantos + 1) / 2);
        EXPECT_EQ(deFora(QStringLiteral("select DESCRICAO || '|' || DATA from PEDIDO_ITEM where ID = %1").arg(100 + quantos))
                      .toString(),
                  QStringLiteral("ação %1|%2").arg(quantos).arg(QDate(2024, 1, 1).addDays(quantos).toString(Qt::ISODate)));

        // Then as many updates and deletes, and one of the updates refused:
        // nothing of the send stays.
        executarDeFora({QStringLiteral("delete from LOG_OPER")});
        ds->LoadOfDB({10});
        for (ds->First(); !ds->Eof(); ds->Next()) {
            ds->Edit();
            campo("VALOR")->setAsInteger(campo("ID")->AsInteger() == 100 + quantos / 2 ? -1 : 7);
            ds->Post();
        }
        EXPECT_THROW(ds->SendToDB(), nx::fb::DatabaseError);
        EXPECT_EQ(deFora(QStringLiteral("select count(*) from PEDIDO_ITEM where VALOR = 7")).toInt(), 0);
        ds->LoadOfDB({10});
        const int carregadas = ds->RecordCount();
        while (!ds->IsEmpty()) {
            ds->First();
            ds->Delete();
        }
        ds->SendToDB();
        EXPECT_EQ(linhas(10), QString());
        EXPECT_EQ(operacoes().count(QLatin1Char('D')), carregadas);
    }
}

TEST_F(AbsDtSetTest, AGeneratorMissingFromTheCatalogueIsRefusedBeforeAnyInsert)
{
    for (const QString &gerador : {QStringLiteral("GEN_QUE_NAO_EXISTE"),
                                   QStringLiteral("GEN_PEDIDO_ITEM_ID\", 1000) from RDB$DATABASE --")}) {
        SCOPED_TRACE(gerador.toStdString());
        FDef.Generator = gerador;
        ds->CreateDataSet(FDef);
        ds->LoadOfDB({10});
        ds->Append();
        campo("FK_PEDIDO")->setAsInteger(10);
        ds->Post();
        try {
            ds->SendToDB();
            ADD_FAILURE() << "sent with an unknown generator";
        } catch (const TExceptionErroInterno &e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("Gerador não encontrado"))) << e.message().toStdString();
        }
        EXPECT_EQ(operacoes(), QString());
        EXPECT_EQ(deFora(QStringLiteral("select gen_id(GEN_PEDIDO_ITEM_ID, 0) from RDB$DATABASE")).toInt64(), 100);
    }
}

TEST_F(AbsDtSetTest, ASendPreparesOnlyTheStatementsItUsesAndKeepsThemForTheNext)
{
    // The statements prepared on the database, whatever their attachment.
    const auto preparados = [this](const char *pInicio) {
        return deFora(QStringLiteral("select count(*) from MON$STATEMENTS where MON$SQL_TEXT starting with '%1'")
                          .arg(QLatin1String(pInicio)))
            .toInt();
    };
    ds->LoadOfDB({10});
    for (const char *descricao : {"primeira", "segunda"}) {
        irPara(1);
        ds->Edit();
        campo("DESCRICAO")->setAsString(QLatin1String(descricao));
        ds->Post();
        ds->SendToDB();
        EXPECT_EQ(preparados("update PEDIDO_ITEM"), 1) << descricao;
        EXPECT_EQ(preparados("insert into PEDIDO_ITEM"), 0);
        EXPECT_EQ(preparados("delete from PEDIDO_ITEM"), 0);
    }
    EXPECT_EQ(operacoes(), QStringLiteral("U1 U1"));
    EXPECT_EQ(linhas(10), QStringLiteral("1:segunda 2:dois"));
    ds.reset();
    EXPECT_EQ(preparados("update PEDIDO_ITEM"), 0) << "released with the dataset";
}

TEST_F(AbsDtSetTest, DetailRowsTakeTheMasterKeyWhenTheyHaveNone)
{
    nx::db::DataSet mestre;
    mestre.FieldDefs().Add(QStringLiteral("ID"), nx::db::ftInteger);
    mestre.CreateDataSet();
    mestre.Append();
    mestre.FieldByName(QStringLiteral("ID"))->setAsInteger(30);
    mestre.Post();
    FDef.FieldKeyMaster = QStringLiteral("ID");
    FDef.FieldKeyDetail = QStringLiteral("FK_PEDIDO");
    ds->CreateDataSet(FDef);
    ds->OnGetMasterField = [&](const QString &nome) { return mestre.FindField(nome); };
    ds->LoadOfDB({10});
    ds->Append();
    campo("DESCRICAO")->setAsString(QStringLiteral("sem pedido"));
    ds->Post();
    ds->Append();
    campo("FK_PEDIDO")->setAsInteger(20);
    campo("DESCRICAO")->setAsString(QStringLiteral("com pedido"));
    ds->Post();
    ds->SendToDB();
    EXPECT_EQ(linhas(30), QStringLiteral("101:sem pedido"));
    EXPECT_EQ(linhas(20), QStringLiteral("3:tres 102:com pedido"));
}

TEST_F(AbsDtSetTest, AFailedSendRollsBackAndASnapshotRestoresTheLog)
{
    ds->LoadOfDB({10});
    ds->Append();
    campo("DESCRICAO")->setAsString(QStringLiteral("novo"));
    ds->Post();
    irPara(1);
    ds->Edit();
    campo("VALOR")->setAsInteger(-1); // the check constraint refuses it
    ds->Post();
    const QByteArray foto = ds->SaveToBytes();

    EXPECT_THROW(ds->SendToDB(), nx::fb::DatabaseError);
    EXPECT_FALSE(FTr->InTransaction());
    EXPECT_EQ(ds->Status(), DtSetSt_Browsing);
    EXPECT_EQ(operacoes(), QString());
    EXPECT_EQ(linhas(10), QStringLiteral("1:um 2:dois"));

    ds->LoadFromBytes(foto);
    irPara(1);
    EXPECT_EQ(ds->RegStatus(), RegSt_Editing);
    ds->Edit();
    campo("VALOR")->setAsInteger(4);
    ds->Post();
    ds->SendToDB();
    EXPECT_EQ(operacoes(), QStringLiteral("I102 U1")) << "the failed send used 101";
}

TEST_F(AbsDtSetTest, AnOuterRollbackUndoesTheSend)
{
    ds->LoadOfDB({10});
    irPara(1);
    ds->Delete();
    FTr->StartTransaction();
    ds->SendToDB();
    EXPECT_TRUE(FTr->InTransaction());
    FTr->Rollback();
    EXPECT_EQ(linhas(10), QStringLiteral("1:um 2:dois"));
}

TEST_F(AbsDtSetTest, SendEventsSendEachRowAtOnce)
{
    // Inside the send's transaction: how many statements ran so far.
    const auto executados = [this] {
        std::unique_ptr<TAbsQuery> q(FTr->GetNewAbsQuery());
        q->SQL().setText(QStringLiteral("select count(*) from LOG_OPER"));
        q->Open();
        return q->Fields(0).AsInteger();
    };
    QStringList eventos;
    ds->OnBeforeSendReg = [&](TAbsDtSet *d, TRegStatus st) {
        eventos << QStringLiteral("antes %1 estado %2 feitos %3")
                       .arg(d->FieldByName(QStringLiteral("ID"))->AsInteger())
                       .arg(st)
                       .arg(executados());
    };
    ds->OnSendReg = [&](TAbsDtSet *, TRegStatus st) {
        eventos << QStringLiteral("depois estado %1 feitos %2").arg(st).arg(executados());
    };
    ds->LoadOfDB({10});
    irPara(2);
    ds->Edit();
    campo("DESCRICAO")->setAsString(QStringLiteral("x"));
    ds->Post();
    ds->Append();
    campo("ID")->setAsInteger(60);
    ds->Post();
    ds->SendToDB();
    EXPECT_EQ(eventos, (QStringList{"antes 2 estado 2 feitos 0", "depois estado 2 feitos 1",
                                    "antes 60 estado 1 feitos 1", "depois estado 1 feitos 2"}));
    EXPECT_EQ(operacoes(), QStringLiteral("U2 I60"));
}

TEST_F(AbsDtSetTest, SendingNothingRunsNoStatement)
{
    ds->LoadOfDB({10});
    ds->SendToDB();
    EXPECT_EQ(operacoes(), QString());
    EXPECT_FALSE(FTr->InTransaction());
}

TEST_F(AbsDtSetTest, ReloadRefreshesMatchingRowsAndDropsTheRest)
{
    ds->LoadOfDB({10});
    ds->Append(); // never sent: the database does not return it
    campo("ID")->setAsInteger(77);
    ds->Post();
    executarDeFora({QStringLiteral("update PEDIDO_ITEM set DESCRICAO = 'um novo' where ID = 1"),
                    QStringLiteral("delete from PEDIDO_ITEM where ID = 2"),
                    QStringLiteral("update PEDIDO_ITEM set FK_PEDIDO = 10 where ID = 3")});
    ds->ReLoadOfDB({10}, QStringLiteral("ID"), {QStringLiteral(" order by ID")});
    ds->setStatus(DtSetSt_Loading);
    ds->setIndexFieldNames(QStringLiteral("ID"));
    QStringList vistas;
    for (ds->First(); !ds->Eof(); ds->Next())
        vistas << campo("ID")->AsString() + QLatin1Char(':') + campo("DESCRICAO")->AsString() + QLatin1Char(':')
                      + campo("RegSt")->AsString();
    EXPECT_EQ(vistas, (QStringList{"1:um novo:0", "3:tres:0"}));
}

TEST_F(AbsDtSetTest, LookupFieldsFollowTheirKey)
{
    TAbsLookups lookup;
    lookup.LookupTable = QStringLiteral("PRODUTO");
    lookup.LookupKey = QStringLiteral("ID");
    lookup.FieldKey = QStringLiteral("FK_PRODUTO");
    TAbsLookupsResult descricao;
    descricao.LookupField = QStringLiteral("DESCRICAO");
    descricao.FieldResult = QStringLiteral("PRODUTO_DESCRICAO");
    descricao.FieldResultSize = 40;
    descricao.FieldResultRequired = true;
    TAbsLookupsResult unidade;
    unidade.LookupField = QStringLiteral("UNIDADE");
    unidade.FieldResult = QStringLiteral("PRODUTO_UNIDADE");
    unidade.FieldResultSize = 3;
    lookup.LookupsResult = {descricao, unidade};
    FDef.FieldLookups = {lookup};
    ds->CreateDataSet(FDef);
    ds->LoadOfDB({10});
    ds->Append();
    EXPECT_TRUE(campo("FK_PRODUTO")->IsNull()) << "lookup keys get no default";
    campo("FK_PRODUTO")->setAsInteger(7);
    EXPECT_EQ(campo("PRODUTO_DESCRICAO")->AsString(), QStringLiteral("Parafuso"));
    EXPECT_EQ(campo("PRODUTO_UNIDADE")->AsString(), QStringLiteral("UN"));
    campo("FK_PRODUTO")->setAsInteger(8); // no such product: the required result clears the key
    EXPECT_TRUE(campo("FK_PRODUTO")->IsNull());
    EXPECT_TRUE(campo("PRODUTO_DESCRICAO")->IsNull());
    EXPECT_TRUE(campo("PRODUTO_UNIDADE")->IsNull());
}

TEST_F(AbsDtSetTest, TypedTextsWithoutDigitsClearDatesAndZeroDecimals)
{
    TAbsNumeric valor;
    valor.FieldName = QStringLiteral("valor");
    valor.CasasDecimais = 2;
    FDef.FieldNumeric = {valor};
    ds->CreateDataSet(FDef);
    ds->LoadOfDB({10});
    ds->Edit();
    campo("DATA")->setText(QStringLiteral("25/12/2024"));
    EXPECT_EQ(campo("DATA")->AsDate(), QDate(2024, 12, 25));
    campo("DATA")->setText(QStringLiteral("__/__/____"));
    EXPECT_TRUE(campo("DATA")->IsNull());
    campo("VALOR")->setText(QStringLiteral("12,5"));
    EXPECT_EQ(campo("VALOR")->AsCurrency(), nx::rtl::Currency::fromRaw(125000));
    campo("VALOR")->setText(QStringLiteral(" , "));
    EXPECT_EQ(campo("VALOR")->AsCurrency(), nx::rtl::Currency());
    EXPECT_FALSE(campo("VALOR")->IsNull());
}

TEST_F(AbsDtSetTest, AWrongNumberOfKeyValuesIsAnInternalError)
{
    try {
        ds->LoadOfDB({10, 20});
        FAIL();
    } catch (const TExceptionErroInterno &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Erro durante a atribuição dos parametros da \"LoadOfDB\""));
    }
    EXPECT_EQ(ds->Status(), DtSetSt_Browsing);
    EXPECT_FALSE(FTr->InTransaction());
}

namespace {

// The process's local time zone for a scope.
class FusoHorario {
public:
    explicit FusoHorario(const char *pFuso) : FAntes(qgetenv("TZ")), FTinha(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", pFuso);
        tzset();
    }
    ~FusoHorario()
    {
        if (FTinha)
            qputenv("TZ", FAntes);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    QByteArray FAntes;
    bool FTinha;
};

} // namespace

// Timestamps go from the database to the fields and back as the date and
// time stored, never through local time: in São Paulo the clocks jumped from
// 00:00 to 01:00 on 4 November 2018, and 00:30 of that day stays 00:30.
TEST_F(AbsDtSetTest, TimestampsKeepTheirDateAndTimeEvenInADaylightSavingGap)
{
    const FusoHorario saoPaulo("America/Sao_Paulo");
    executarDeFora({QStringLiteral("create table AGENDA (ID integer not null primary key, QUANDO timestamp, "
                                   "NOTA varchar(20))"),
                    QStringLiteral("insert into AGENDA values (1, '2018-11-04 00:30:00', 'lacuna')"),
                    QStringLiteral("insert into AGENDA values (2, '2018-06-01 10:15:30.250', 'comum')"),
                    QStringLiteral("insert into AGENDA values (3, '2019-02-16 23:30:00', 'hora repetida')")});
    TAbsDefTabela def;
    def.TableName = QStringLiteral("AGENDA");
    def.PrimaryKeys = {QStringLiteral("ID")};
    def.Fields = {QStringLiteral("ID"), QStringLiteral("QUANDO"), QStringLiteral("NOTA")};
    def.DataBase = FDb.get();
    def.Transaction = FTr.get();
    def.SQL_Select = QStringLiteral("select * from AGENDA where ID > ? order by ID");
    TPF_DataBase::DerivarComandos(def);
    TAbsDtSet agenda;
    agenda.CreateDataSet(def);
    agenda.LoadOfDB({-1});

    struct Caso {
        int id;
        QDate data;
        QTime hora;
        QString texto; // as the screens show it
    };
    const Caso casos[] = {
        {1, QDate(2018, 11, 4), QTime(0, 30), QStringLiteral("04/11/2018 00:30:00")},
        {2, QDate(2018, 6, 1), QTime(10, 15, 30, 250), QStringLiteral("01/06/2018 10:15:30")},
        {3, QDate(2019, 2, 16), QTime(23, 30), QStringLiteral("16/02/2019 23:30:00")},
    };
    nx::db::Field *quando = agenda.FieldByName(QStringLiteral("QUANDO"));
    for (const Caso &c : casos) {
        ASSERT_TRUE(agenda.Locate(QStringLiteral("ID"), c.id));
        EXPECT_EQ(quando->AsDate(), c.data) << c.id;
        EXPECT_EQ(quando->AsTime(), c.hora) << c.id;
        agenda.Edit(); // sent back whole by the update
        agenda.FieldByName(QStringLiteral("NOTA"))->setAsString(QStringLiteral("revista"));
        agenda.Post();
    }
    agenda.Append();
    agenda.FieldByName(QStringLiteral("ID"))->setAsInteger(4);
    quando->setAsDateAndTime(QDate(2018, 11, 4), QTime(0, 45));
    agenda.Post();
    agenda.SendToDB();

    EXPECT_EQ(deFora(QStringLiteral("select list(ID || '=' || cast(QUANDO as varchar(30)), ' ') from "
                                    "(select * from AGENDA order by ID)"))
                  .toString(),
              QStringLiteral("1=2018-11-04 00:30:00.0000 2=2018-06-01 10:15:30.2500 3=2019-02-16 23:30:00.0000 "
                             "4=2018-11-04 00:45:00.0000"));
    // Read through a query, the value and its text are the stored ones too.
    FTr->StartTransaction();
    std::unique_ptr<TAbsQuery> q(FTr->GetNewAbsQuery());
    q->SQL().setText(QStringLiteral("select ID, QUANDO from AGENDA order by ID"));
    q->Open();
    for (const Caso &c : casos) {
        EXPECT_EQ(q->FieldByName(QStringLiteral("QUANDO")).Value().toTimestamp(), (nx::fb::Timestamp{c.data, c.hora}));
        EXPECT_EQ(q->FieldByName(QStringLiteral("QUANDO")).AsString(), c.texto);
        q->Next();
    }
    FTr->Commit();
}
