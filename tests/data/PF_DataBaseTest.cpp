#include "support/DatabaseFixtures.h"

#include "common/Exceptions.h"
#include "data/AbsDtSet.h"
#include "data/AbsQuery.h"
#include "data/AbsTransaction.h"
#include "data/BaseDadosPadrao.h"
#include "data/PF_DataBase.h"
#include "data/PFDataBaseMetadataCache.h"
#include "platform/db/Field.h"

#include <QComboBox>
#include <nlohmann/json.hpp>

using namespace nx::test;

// ---- builders without a database

TEST(PF_DataBaseFiltroTest, FiltersAppendConditionsExactly)
{
    QString f;
    TPF_DataBase::Filtro(f, QStringLiteral("A"), true);
    TPF_DataBase::Filtro(f, QStringLiteral("B"), true);
    TPF_DataBase::Filtro(f, QStringLiteral("C"), false);
    EXPECT_EQ(f, QStringLiteral("(A) and (B) or  (C)"));

    struct Caso {
        std::function<void(QString &)> montar;
        QString esperado;
    };
    const QDate d(2024, 12, 31);
    const QDateTime dh(QDate(2025, 3, 5), QTime(8, 7, 6));
    const QList<Caso> casos = {
        {[&](QString &s) { TPF_DataBase::FiltraData(s, "DATA", d, Maior); }, "(DATA > '12/31/2024')"},
        {[&](QString &s) { TPF_DataBase::FiltraData(s, "DATA", d, Diferente); }, ""},
        {[&](QString &s) { TPF_DataBase::FiltraData(s, "DATA", QDate(2024, 1, 2), d); },
         "(DATA between '01/02/2024' and '12/31/2024')"},
        {[&](QString &s) { TPF_DataBase::FiltraDataHora(s, "DH", dh, MenorOuIgual); }, "(DH <= '03/05/2025 08:07:06')"},
        {[&](QString &s) { TPF_DataBase::FiltraDataHora(s, "DH", dh, Diferente); }, ""},
        {[&](QString &s) { TPF_DataBase::FiltraNro(s, "ID", QStringLiteral("5"), Igual, true); }, "(ID = 5)"},
        {[&](QString &s) { TPF_DataBase::FiltraNro(s, "V", 1234.5, MaiorOuIgual, true); }, "(V >= 1234.5)"},
        {[&](QString &s) { TPF_DataBase::FiltraNro(s, "V", -0.25, 3.0); }, "(V between -0.25 and 3)"},
        {[&](QString &s) { TPF_DataBase::FiltraStr(s, "NOME", QStringLiteral("O'Brien"), true); },
         "(NOME = 'O''Brien')"},
        {[&](QString &s) { TPF_DataBase::FiltraStr(s, "N", QStringLiteral("ab"), Contem, true); }, "(N LIKE '%ab%')"},
        {[&](QString &s) { TPF_DataBase::FiltraStr(s, "N", QStringLiteral("ab"), IgualA, true); }, "(N LIKE 'ab')"},
        {[&](QString &s) { TPF_DataBase::FiltraStr(s, "N", QStringLiteral("ab"), IniciaCom, true); }, "(N LIKE 'ab%')"},
        {[&](QString &s) { TPF_DataBase::FiltraStr(s, "N", QStringLiteral("ab"), TerminaCom, true); }, "(N LIKE '%ab')"},
        {[&](QString &s) { TPF_DataBase::FiltraNros(s, "ID", TArrayOfInteger{1, 2, 3}, true); }, "(ID in (1,2,3))"},
        {[&](QString &s) { TPF_DataBase::FiltraStrParam(s, "N", QStringLiteral("PAR;FUSO"), ";", true); },
         "(N LIKE '%PAR%') and (N LIKE '%FUSO%')"},
        {[&](QString &s) { TPF_DataBase::FiltraStrParam(s, "N", QStringLiteral(";PAR"), ";", false); },
         "(N LIKE '%%') or  (N LIKE '%PAR%')"},
        {[&](QString &s) { TPF_DataBase::FiltraStrParam(s, "N", QStringLiteral("A,B ; C;"), ";", true); },
         "(N LIKE '%AB%') and (N LIKE '%C%')"},
        {[&](QString &s) { TPF_DataBase::FiltraStrParam(s, "N", QString(), ";", true); }, ""},
    };
    for (const Caso &c : casos) {
        QString s;
        c.montar(s);
        EXPECT_EQ(s, c.esperado);
    }
}

TEST(PF_DataBaseFiltroTest, LongNumberListsAreCutIntoChunksOf1500)
{
    for (const int n : {3000, 3001}) {
        TArrayOfInteger nros;
        for (int i = 1; i <= n; ++i)
            nros << i;
        QString f = QStringLiteral("(X = 1)");
        TPF_DataBase::FiltraNros(f, QStringLiteral("ID"), nros, true);
        EXPECT_TRUE(f.startsWith(QStringLiteral("(X = 1) and ((ID in (1,2,")));
        EXPECT_EQ(f.count(QStringLiteral(" or  (ID in (")), n == 3000 ? 1 : 2);
        EXPECT_TRUE(f.contains(QStringLiteral(",1500)) or  (ID in (1501,")));
        EXPECT_TRUE(f.endsWith(n == 3000 ? QStringLiteral(",3000)))") : QStringLiteral(" or  (ID in (3001)))")));
    }
    std::vector<int> lista(1501, 7);
    QString f = QStringLiteral("(X = 1)");
    try {
        TPF_DataBase::FiltraNros(f, QStringLiteral("ID"), lista, true);
        FAIL();
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Não pode ser selecionado mais de 1500 itens!"));
    }
    EXPECT_EQ(f, QStringLiteral("(X = 1)"));
}

TEST(PF_DataBaseFiltroTest, GenericSearchMakesEveryOddCharacterAWildcard)
{
    QString f;
    TPF_DataBase::FiltroGenerico(f, QStringLiteral("ab c"));
    EXPECT_EQ(f, QStringLiteral("(((CAST(ID AS VARCHAR(2000)) LIKE 'ab c') or  (CAST(DESCRICAO AS VARCHAR(2000)) "
                                "LIKE '%ab c%')))"));
    f = QStringLiteral("STATUS = 0");
    TPF_DataBase::FiltroGenerico(f, QStringLiteral("ab c"));
    EXPECT_EQ(f, QStringLiteral("(STATUS = 0) and (((CAST(ID AS VARCHAR(2000)) LIKE 'ab c') or  (CAST(DESCRICAO AS "
                                "VARCHAR(2000)) LIKE '%ab c%')))"));
    f.clear();
    TPF_DataBase::FiltroGenerico(f, QStringLiteral(" d'Ávila% "), {QStringLiteral("NOME")}, {IniciaCom});
    EXPECT_EQ(f, QStringLiteral("(((CAST(NOME AS VARCHAR(2000)) LIKE 'd__vila_%')))"));
}

TEST(PF_DataBaseFiltroTest, NumbersAreWrittenWithAPoint)
{
    EXPECT_EQ(TPF_DataBase::FloatToDBStr(1234.5), QStringLiteral("1234.5"));
    EXPECT_EQ(TPF_DataBase::FloatToDBStr(-0.25), QStringLiteral("-0.25"));
    EXPECT_EQ(TPF_DataBase::FloatToDBStr(1e20), QStringLiteral("1E20"));
    EXPECT_EQ(TPF_DataBase::FloatToDBStr(1234567.125), QStringLiteral("1234567.125"));
}

TEST(PF_DataBaseFiltroTest, DefinitionStatements)
{
    TAbsDefTabela def;
    def.TableName = QStringLiteral("PEDIDO_ITEM");
    def.PrimaryKeys = {QStringLiteral("ID")};
    def.Fields = {QStringLiteral("ID"), QStringLiteral("FK_PEDIDO"), QStringLiteral("TOTAL")};
    def.FieldsCaculado = {QStringLiteral("TOTAL")};
    EXPECT_EQ(TPF_DataBase::GetSQLInsert(def),
              QStringLiteral("insert into PEDIDO_ITEM\r  ( ID, FK_PEDIDO)\rVALUES\r  (:ID,:FK_PEDIDO)"));
    EXPECT_EQ(TPF_DataBase::GetSQLUpdate(def),
              QStringLiteral("update PEDIDO_ITEM set\r  ID = :ID,\r  FK_PEDIDO = :FK_PEDIDO\r where (ID = :ID)"));
    EXPECT_EQ(TPF_DataBase::GetSQLDelete(def), QStringLiteral("delete from PEDIDO_ITEM\rwhere (ID = :ID)"));
    def.PrimaryKeys = {QStringLiteral("Empresa"), QStringLiteral("Id")};
    EXPECT_EQ(TPF_DataBase::GetSQLFiltro(def), QStringLiteral("(Empresa = :Empresa) and (Id = :Id)"));
    EXPECT_EQ(TPF_DataBase::GetSQLDelete(QStringLiteral("t"), QString()), QStringLiteral("delete from T\r"));
}

TEST(PF_DataBaseFiltroTest, FieldValidity)
{
    nx::db::DataSet ds;
    ds.FieldDefs().Add(QStringLiteral("N"), nx::db::ftInteger);
    ds.FieldDefs().Add(QStringLiteral("S"), nx::db::ftString, 10);
    ds.FieldDefs().Add(QStringLiteral("D"), nx::db::ftDate);
    ds.CreateDataSet();
    ds.Append();
    struct Caso {
        const char *campo;
        QVariant valor;
        bool valido;
    };
    const Caso casos[] = {
        {"N", QVariant(), false},  {"N", 0, false},         {"N", 3, true},
        {"S", "  ", false},        {"S", "x", true},        {"D", QDate(1899, 12, 31), false},
        {"D", QDate(1900, 1, 1), true}, {"D", QDate(2100, 12, 31), true}, {"D", QDate(2101, 1, 1), false},
    };
    for (const Caso &c : casos) {
        nx::db::Field *f = ds.FieldByName(QString::fromLatin1(c.campo));
        f->setAsVariant(c.valor);
        EXPECT_EQ(TPF_DataBase::FieldValid(f, false), c.valido) << c.campo << " " << c.valor.toString().toStdString();
    }
    ds.FieldByName(QStringLiteral("N"))->Clear();
    EXPECT_THROW(TPF_DataBase::FieldValid(ds.FieldByName(QStringLiteral("N")), QStringLiteral("Informe N"), false),
                 TExceptionValidacao);
    EXPECT_EQ(TPF_DataBase::FieldGetDataType(ds.FieldByName(QStringLiteral("S"))), nx::db::ftString);
}

// ---- against a database

namespace {

class PF_DataBaseTest : public DataTest {
protected:
    void SetUp() override
    {
        DataTest::SetUp();
        executarDeFora({
            QStringLiteral("create table CLIENTE (ID integer not null primary key, NOME varchar(40))"),
            QStringLiteral("create table ITEM (ID integer not null, SEQ integer not null, "
                           "FK_CLIENTE integer references CLIENTE(ID), NOME varchar(40), ATIVO D_SIM_NAO, "
                           "VALOR D_MONETARIO, QTDE numeric(18,4), DOBRO computed by (VALOR * 2), "
                           "CHAVE64 D_ID64, QUANDO date, HORA timestamp, primary key (ID, SEQ), unique (ID))"),
            QStringLiteral("create table T (ID integer not null primary key, NOME varchar(20))"),
            QStringLiteral("insert into CLIENTE values (1, 'O''Brien')"),
            QStringLiteral("insert into CLIENTE values (2, 'Ana')"),
            QStringLiteral("insert into CLIENTE values (3, '')"),
            QStringLiteral("insert into CLIENTE values (4, ' ')"),
            QStringLiteral("insert into ITEM (ID, SEQ, FK_CLIENTE, NOME, VALOR, CHAVE64, QUANDO, HORA) values "
                           "(1, 1, 1, 'x', 2.5, 9000000000, '2025-03-05', '2025-03-05 10:11:12.345')"),
        });
        TPF_DataBase::ClearMetadataCache();
        FTr = FDb->GetNewAbsTransaction();
        ASSERT_TRUE(TBaseDadosPadrao::Padrao()->Conectar(conexao()));
    }
    void TearDown() override
    {
        TBaseDadosPadrao::Padrao()->Desconectar(true);
        FTr.reset();
        DataTest::TearDown();
    }
    // Prepares a statement in the test transaction (it must be valid SQL).
    void prepara(const QString &sql)
    {
        SCOPED_TRACE(sql.toStdString());
        std::unique_ptr<TAbsQuery> q(FTr->GetNewAbsQuery());
        TAbsTransactionGuard nivel(*FTr);
        q->SQL().setText(sql);
        EXPECT_NO_THROW(q->Prepare());
    }
    std::unique_ptr<TAbsTransaction> FTr;
};

} // namespace

TEST_F(PF_DataBaseTest, StatementsFromTheCatalogueAreExactAndPrepare)
{
    EXPECT_EQ(TPF_DataBase::GetSQLInsert(FDb.get(), QStringLiteral("t")),
              QStringLiteral("insert into T\r  ( ID, NOME)\rVALUES\r  (:ID,:NOME)"));
    EXPECT_EQ(TPF_DataBase::GetSQLUpdate(FDb.get(), QStringLiteral("T"), QStringLiteral("(ID = :ID)")),
              QStringLiteral("update T set\r  ID = :ID,\r  NOME = :NOME\rwhere (ID = :ID)"));
    EXPECT_EQ(TPF_DataBase::GetSQLUpdate(FDb.get(), QStringLiteral("T"), QStringLiteral("(ID = :ID)"), {"ID"}),
              QStringLiteral("update T set\r  NOME = :NOME\rwhere (ID = :ID)"));
    EXPECT_EQ(TPF_DataBase::GetSQLUpdateOrInsert(FDb.get(), QStringLiteral("T"), QString()),
              QStringLiteral("update or insert into T\r  ( ID, NOME)\rvalues\r  (:ID,:NOME)"));

    TAbsDefTabela def;
    def.TableName = QStringLiteral("ITEM");
    def.PrimaryKeys = TPF_DataBase::GetKeysToTList(QStringLiteral("ITEM"));
    def.PrimaryKeys.removeDuplicates();
    def.Fields = QStringList();
    FDb->GetFields(QStringLiteral("ITEM"), def.Fields);
    def.FieldsCaculado = {QStringLiteral("DOBRO")};
    QString filtro;
    TPF_DataBase::FiltraData(filtro, QStringLiteral("QUANDO"), QDate(2025, 3, 5), Igual);
    TPF_DataBase::FiltraDataHora(filtro, QStringLiteral("HORA"), QDateTime(QDate(2025, 3, 5), QTime(1, 2, 3)), Maior);
    TPF_DataBase::FiltraNros(filtro, QStringLiteral("ID"), TArrayOfInteger{1, 2});
    TPF_DataBase::FiltraStr(filtro, QStringLiteral("NOME"), QStringLiteral("O'Brien"), Contem, false);
    TPF_DataBase::FiltroGenerico(filtro, QStringLiteral("x'y"), {QStringLiteral("ID"), QStringLiteral("NOME")}, {IgualA, Contem});
    for (const QString &sql : {
             TPF_DataBase::GetSQLInsert(FDb.get(), QStringLiteral("ITEM")),
             TPF_DataBase::GetSQLUpdate(FDb.get(), QStringLiteral("ITEM"), QStringLiteral("ID = :ID")),
             TPF_DataBase::GetSQLUpdateOrInsert(FDb.get(), QStringLiteral("ITEM"), QString()),
             TPF_DataBase::GetSQLDelete(QStringLiteral("ITEM"), QStringLiteral("ID = 1")),
             TPF_DataBase::GetSQLInsert(def),
             TPF_DataBase::GetSQLUpdate(def),
             TPF_DataBase::GetSQLDelete(def),
             QStringLiteral("select * from ITEM where ") + filtro,
         })
        prepara(sql);
}

TEST_F(PF_DataBaseTest, ParameterFiltersFindWhatTheUserTyped)
{
    const auto contar = [this](const TSQLFiltro &f) {
        std::unique_ptr<TAbsQuery> q(FTr->GetNewAbsQuery());
        TAbsTransactionGuard nivel(*FTr);
        q->SQL().setText(QStringLiteral("select count(*) from CLIENTE where ") + f.Texto);
        f.AtribuirParametros(*q);
        q->Open();
        return q->Fields(0).AsInteger();
    };
    TSQLFiltro f;
    TPF_DataBase::FiltraStr(f, QStringLiteral("NOME"), QStringLiteral("O'Brien"));
    EXPECT_EQ(f.Texto, QStringLiteral("(NOME = :PF1)"));
    EXPECT_EQ(contar(f), 1);

    TSQLFiltro g;
    TPF_DataBase::FiltraStr(g, QStringLiteral("NOME"), QStringLiteral("' or 1=1 --"), Contem);
    EXPECT_EQ(contar(g), 0);

    TSQLFiltro h;
    TPF_DataBase::FiltraNro(h, QStringLiteral("ID"), QStringLiteral("2"), MaiorOuIgual);
    TPF_DataBase::FiltraStrParam(h, QStringLiteral("NOME"), QStringLiteral("An;a"), QStringLiteral(";"));
    EXPECT_EQ(h.Texto, QStringLiteral("(ID >= :PF1) and (NOME LIKE :PF2) and (NOME LIKE :PF3)"));
    EXPECT_EQ(contar(h), 1);
    EXPECT_THROW(TPF_DataBase::FiltraNro(h, QStringLiteral("ID"), QStringLiteral("1 or 1=1"), Igual),
                 TExceptionValidacao);

    TSQLFiltro generico;
    TPF_DataBase::Filtro(generico, QStringLiteral("ID > 0"));
    TPF_DataBase::FiltroGenerico(generico, QStringLiteral("Brien"), {QStringLiteral("ID"), QStringLiteral("NOME")}, {IgualA, Contem});
    EXPECT_EQ(contar(generico), 1);
}

TEST_F(PF_DataBaseTest, ColumnReadersSkipOrKeepEmptyValues)
{
    const QString where = QStringLiteral("ID between 1 and 4 order by ID");
    EXPECT_EQ(TPF_DataBase::GetRegsInSQL(QStringLiteral("CLIENTE"), QStringLiteral("NOME"), where),
              QStringLiteral("O'Brien|Ana"));
    EXPECT_EQ(TPF_DataBase::GetRegsInSQL(QStringLiteral("CLIENTE"), QStringLiteral("NOME"), where, FTr.get(), true),
              QStringLiteral("O'Brien\rAna"));
    EXPECT_EQ(TPF_DataBase::GetArrayRegsInSQL(QStringLiteral("CLIENTE"), QStringLiteral("NOME"), where).size(), 4);
    EXPECT_EQ(TPF_DataBase::GetListRegsInSQL(QStringLiteral("CLIENTE"), QStringLiteral("ID"), QStringLiteral("   ")).size(), 4);
    TSQLFiltro f;
    TPF_DataBase::FiltraStr(f, QStringLiteral("NOME"), QStringLiteral("Ana"));
    EXPECT_EQ(TPF_DataBase::GetRegsInSQL(QStringLiteral("CLIENTE"), QStringLiteral("ID"), f), QStringLiteral("2"));
    EXPECT_FALSE(FTr->InTransaction());
}

TEST_F(PF_DataBaseTest, RowsAsJson)
{
    const nlohmann::ordered_json linhas =
        TPF_DataBase::getJsonArrayRegsInSQL(QStringLiteral("ITEM"), QStringLiteral("ID = 1"), 10, 0);
    ASSERT_EQ(linhas.size(), 1u);
    const auto &l = linhas[0];
    EXPECT_EQ(l.begin().key(), "ID");
    EXPECT_TRUE(l["ID"].is_number_integer());
    EXPECT_EQ(l["CHAVE64"], "9000000000");
    EXPECT_EQ(l["QUANDO"], "2025\\03\\05");
    EXPECT_EQ(l["HORA"], "2025\\03\\05 10:11:12.345");
    EXPECT_DOUBLE_EQ(l["VALOR"].get<double>(), 2.5);
    EXPECT_TRUE(l["ATIVO"].is_string());
    EXPECT_TRUE(l["QTDE"].is_null());
    EXPECT_EQ(TPF_DataBase::getJsonArrayRegsInSQL(QStringLiteral("CLIENTE"), QString(), 2, 1).size(), 2u);
}

TEST_F(PF_DataBaseTest, ComboWithoutAnIdColumnFailsNamingTheCombo)
{
    QComboBox combo;
    combo.setObjectName(QStringLiteral("cbxTeste"));
    TPF_DataBase::PopulaComboBox(&combo, QStringLiteral("CLIENTE"), QStringLiteral("NOME"), QStringLiteral("ID < 3"),
                                 QStringLiteral("NOME"));
    ASSERT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("Ana"));
    EXPECT_EQ(combo.itemData(0).toString(), QStringLiteral("2"));
    try {
        TPF_DataBase::PopulaComboBox(&combo, QStringLiteral("ITEM"), QStringLiteral("NOME"), QString(), QString());
        executarDeFora({QStringLiteral("create table SEM_ID (NOME varchar(5))")});
        TPF_DataBase::PopulaComboBox(&combo, QStringLiteral("SEM_ID"), QStringLiteral("NOME"), QString(), QString());
        executarDeFora({QStringLiteral("insert into SEM_ID values ('a')")});
        TPF_DataBase::PopulaComboBox(&combo, QStringLiteral("SEM_ID"), QStringLiteral("NOME"), QString(), QString());
        FAIL();
    } catch (const TExceptionErroInterno &e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Não foi possivel carregar o Combobox: cbxTeste\r\n")));
    }
}

TEST_F(PF_DataBaseTest, CatalogueQuestions)
{
    EXPECT_TRUE(TPF_DataBase::TableExists(QStringLiteral(" item ")));
    EXPECT_FALSE(TPF_DataBase::TableExists(QStringLiteral("NAO_EXISTE"), FTr.get()));
    EXPECT_TRUE(TPF_DataBase::FieldExists(QStringLiteral("ITEM"), QStringLiteral("nome")));
    EXPECT_FALSE(TPF_DataBase::FieldExists(QStringLiteral("ITEM"), QStringLiteral("X'Y")));

    // ID is in the primary key and in the unique key.
    EXPECT_EQ(TPF_DataBase::GetKeys(QStringLiteral("ITEM")).count(QStringLiteral("ID")), 2);
    EXPECT_TRUE(TPF_DataBase::GetKeys(QStringLiteral("ITEM")).contains(QStringLiteral("FK_CLIENTE")));
    EXPECT_TRUE(TPF_DataBase::GetKeys(QStringLiteral("T_SEM_CHAVE")).isEmpty());
    const QList<QString> fora{QStringLiteral("ID")};
    EXPECT_FALSE(TPF_DataBase::GetKeysToTList(QStringLiteral("ITEM"), &fora, nullptr).contains(QStringLiteral("ID")));
    EXPECT_TRUE(TPF_DataBase::GetKeysToTList(QStringLiteral("ITEM"), nullptr, nullptr).contains(QStringLiteral("ID")));

    EXPECT_TRUE(TPF_DataBase::GetPrimaryKeyIs64(FDb.get(), QStringLiteral("CHAVE64|ITEM")));
    EXPECT_TRUE(TPF_DataBase::GetPrimaryKeyIs64(FDb.get(), QStringLiteral("ID|CADASTRO_NFE")));
    EXPECT_FALSE(TPF_DataBase::GetPrimaryKeyIs64(FDb.get(), QStringLiteral("ID|ITEM")));

    QStringList lista;
    TPF_DataBase::GetFieldsNumeric(FDb.get(), QStringLiteral("ITEM"), lista, true, true);
    EXPECT_EQ(lista, (QStringList{"VALOR", "QTDE", "CHAVE64"}));
    TPF_DataBase::GetFieldsNumeric(FDb.get(), QStringLiteral("ITEM"), lista, false, false);
    EXPECT_EQ(lista, (QStringList{"ID", "SEQ", "FK_CLIENTE", "VALOR", "QTDE", "DOBRO", "CHAVE64"}));
    EXPECT_EQ(TPF_DataBase::GetDSimNao(QStringLiteral("ITEM")), QStringList{"ATIVO"});
    TPF_DataBase::GetFieldsD_SIM_NAO(FDb.get(), QStringLiteral("item"), lista, true);
    EXPECT_EQ(lista, QStringList{"ATIVO"});
    EXPECT_EQ(TPF_DataBase::GetFieldsDDecimal(QStringLiteral("ITEM")), QStringList{"VALOR"});
    lista.clear();
    TPF_DataBase::getFieldsFk(FDb.get(), QStringLiteral("ITEM"), lista);
    TPF_DataBase::getFieldsFk(FDb.get(), QStringLiteral("ITEM"), lista);
    EXPECT_EQ(lista, (QStringList{"FK_CLIENTE", "FK_CLIENTE"}));

    EXPECT_EQ(TPF_DataBase::GetCasaDecimais(QStringLiteral("ITEM"), QStringLiteral("qtde")), 4);
    EXPECT_EQ(TPF_DataBase::GetCasaDecimaisMascara(QStringLiteral("ITEM"), QStringLiteral("VALOR")), QStringLiteral(",0.00"));
    EXPECT_EQ(TPF_DataBase::GetCasaDecimaisMascara(QStringLiteral("ITEM"), QStringLiteral("ID")), QStringLiteral(",0."));
    EXPECT_FALSE(FTr->InTransaction());
}

TEST_F(PF_DataBaseTest, AnswersStayUntilTheirDatabaseIsCleared)
{
    EXPECT_FALSE(TPF_DataBase::TableExists(QStringLiteral("NOVA")));
    executarDeFora({QStringLiteral("create table NOVA (ID integer)")});
    EXPECT_FALSE(TPF_DataBase::TableExists(QStringLiteral("NOVA"))) << "cached";
    // An answer of another database stays when this one is cleared.
    TPF_DataBase::MetadataCache().GetOrAdd(QStringLiteral("outra"), QStringLiteral("k"), [] { return true; });
    TPF_DataBase::ClearMetadataCache(TBaseDadosPadrao::Padrao());
    EXPECT_TRUE(TPF_DataBase::TableExists(QStringLiteral("NOVA")));
    EXPECT_EQ(TPF_DataBase::MetadataCache().Count(), 2);
    TPF_DataBase::ClearMetadataCache();
    EXPECT_EQ(TPF_DataBase::MetadataCache().Count(), 0);
}

TEST_F(PF_DataBaseTest, DefaultValuesOfAStatement)
{
    std::unique_ptr<TAbsSQL> q(FTr->GetNewAbsSQL());
    TAbsTransactionGuard nivel(*FTr);
    q->SQL().setText(TPF_DataBase::GetSQLInsert(FDb.get(), QStringLiteral("ITEM")));
    TPF_DataBase::SetValoresPadroes(FDb.get(), q.get(), QStringLiteral("ITEM"));
    q->ParamByName(QStringLiteral("ID")).AsInteger = 5;
    q->ParamByName(QStringLiteral("SEQ")).AsInteger = 1;
    q->ExecSQL();
    nivel.Commit();
    EXPECT_EQ(deFora(QStringLiteral("select ATIVO || '|' || VALOR || '|' || coalesce(FK_CLIENTE, -1) from ITEM "
                                    "where ID = 5"))
                  .toString(),
              QStringLiteral("N|0.00|-1"));
}

TEST_F(PF_DataBaseTest, FieldsFromSQLAndFromOtherDatasets)
{
    nx::db::DataSet ds;
    const QString sql = QStringLiteral("select id, nome as apelido from CLIENTE");
    TPF_DataBase::SetFieldInSQL(sql, &ds, true, FTr.get());
    EXPECT_TRUE(ds.FieldDefs()[0].ReadOnly);
    TPF_DataBase::SetFieldInSQL(sql, &ds, false, FTr.get());
    ASSERT_EQ(ds.FieldDefs().Count(), 2);
    EXPECT_EQ(ds.FieldDefs()[1].Name, QStringLiteral("APELIDO"));
    EXPECT_TRUE(ds.FieldDefs()[0].Required);
    EXPECT_FALSE(ds.FieldDefs()[0].ReadOnly);
    EXPECT_FALSE(FTr->InTransaction());
    ds.CreateDataSet();
    ds.Append();
    ds.FieldByName(QStringLiteral("ID"))->setAsInteger(9);
    ds.FieldByName(QStringLiteral("APELIDO"))->setAsString(QStringLiteral("z"));

    nx::db::DataSet copia;
    TPF_DataBase::SetFieldInDtSet(&ds, &copia, {QStringLiteral("APELIDO")});
    copia.CreateDataSet();
    copia.Append();
    int mudancas = 0;
    copia.FieldByName(QStringLiteral("ID"))->OnChange = [&](nx::db::Field *) { ++mudancas; };
    TPF_DataBase::SendDtSetToDtSet(&ds, &copia, {}, true);
    EXPECT_EQ(copia.FieldByName(QStringLiteral("ID"))->AsInteger(), 9);
    EXPECT_EQ(mudancas, 0);
    TPF_DataBase::SendDtSetToDtSet(&ds, &copia);
    EXPECT_EQ(mudancas, 1);
    copia.Post();
    EXPECT_EQ(TPF_DataBase::RetornaSeqNumero(&copia, QStringLiteral("ID")), QStringLiteral("(9)"));
    EXPECT_EQ(TPF_DataBase::RetornaSeqNumero(QStringLiteral("select ID from CLIENTE order by ID"), QStringLiteral("ID")),
              QStringLiteral("(1, 2, 3, 4)"));
}
