#include "support/DatabaseFixtures.h"

#include "data/AbsMemDataSet.h"
#include "data/CacheTBase.h"
#include "common/Exceptions.h"
#include "platform/db/Field.h"

using namespace nx::test;

namespace {

class CacheTBaseTest : public DataTest {
protected:
    void SetUp() override
    {
        DataTest::SetUp();
        executarDeFora({
            QStringLiteral("create table PEDIDO (ID D_ID64 not null primary key, TOTAL D_MONETARIO, "
                           "DOBRO computed by (TOTAL * 2))"),
            QStringLiteral("create table PEDIDO_ITEM (ID integer not null primary key, "
                           "FK_PEDIDO D_ID64 references PEDIDO(ID), QTDE numeric(18,4), NOME varchar(10))"),
            QStringLiteral("create table PARAMETROS (BUILD_BD integer)"),
        });
    }
};

} // namespace

TEST_F(CacheTBaseTest, OneQueryLoadsEveryTableWithThePrefix)
{
    TCacheTBase &cache = TCacheTBase::Of(*FDb);
    EXPECT_EQ(&cache, &TCacheTBase::Of(*FDb));
    EXPECT_EQ(cache.GetCasaDecimais(QStringLiteral(" pedido "), QStringLiteral("total")), 2);
    EXPECT_EQ(cache.GetCasaDecimais(QStringLiteral("PEDIDO_ITEM"), QStringLiteral("QTDE")), 4);
    EXPECT_EQ(cache.GetCasaDecimais(QStringLiteral("PEDIDO_ITEM"), QStringLiteral("NAO_HA")), 0);
    EXPECT_EQ(cache.Consultas(), 1);
    EXPECT_EQ(cache.GetCasaDecimais(QStringLiteral("NAO_EXISTE"), QStringLiteral("X")), 0);
    EXPECT_EQ(cache.GetCasaDecimais(QStringLiteral("NAO_EXISTE"), QStringLiteral("Y")), 0);
    EXPECT_EQ(cache.Consultas(), 2);
    cache.Clear(QStringLiteral("pedido_item"));
    cache.GetCasaDecimais(QStringLiteral("PEDIDO"), QStringLiteral("TOTAL"));
    EXPECT_EQ(cache.Consultas(), 2);
    cache.Clear();
    cache.GetCasaDecimais(QStringLiteral("PEDIDO"), QStringLiteral("TOTAL"));
    EXPECT_EQ(cache.Consultas(), 3);
    FDb->Desconectar();
    ASSERT_TRUE(FDb->Conectar(conexao()));
    cache.GetCasaDecimais(QStringLiteral("PEDIDO"), QStringLiteral("TOTAL"));
    EXPECT_EQ(cache.Consultas(), 4) << "reconnecting forgets the tables";
}

TEST_F(CacheTBaseTest, FillsADatasetWithTheFieldsInCatalogueOrder)
{
    TAbsMemDataSet ds;
    TCacheTBase &cache = TCacheTBase::Of(*FDb);
    cache.GetCacheTBase(&ds, QStringLiteral("PEDIDO"));
    ASSERT_EQ(ds.RecordCount(), 3);
    QStringList linhas;
    for (ds.First(); !ds.Eof(); ds.Next()) {
        QStringList l;
        for (const char *c : {"CAMPO", "CALCULADO", "ID64", "EHNUMERO", "TIPO", "CASAS"})
            l << ds.FieldByName(QString::fromLatin1(c))->AsString();
        l << (ds.FieldByName(QStringLiteral("ISFK"))->IsNull() ? QStringLiteral("null") : QStringLiteral("fk"));
        linhas << l.join(u',');
    }
    EXPECT_EQ(linhas[0], QStringLiteral("ID,N,S,S,D_ID64,0,fk"));
    EXPECT_TRUE(linhas[1].startsWith(QStringLiteral("TOTAL,N,N,S,D_MONETARIO,2,null")));
    EXPECT_TRUE(linhas[2].startsWith(QStringLiteral("DOBRO,S,N,S,")));

    nx::db::DataSet comum;
    EXPECT_THROW(cache.GetCacheTBase(&comum, QStringLiteral("PEDIDO")), EArgumentException);
    EXPECT_THROW(cache.GetCacheTBase(nullptr, QStringLiteral("PEDIDO")), EArgumentNilException);
    try {
        cache.GetCacheTBase(&ds, QStringLiteral("  "));
        FAIL();
    } catch (const EArgumentException &e) {
        EXPECT_EQ(e.message(), QStringLiteral("pTabela nao informada."));
    }
}

TEST_F(CacheTBaseTest, BuildNumberIsAskedAgainUntilKnown)
{
    TCacheTBase &cache = TCacheTBase::Of(*FDb);
    EXPECT_EQ(cache.GetBuildBD(), 0);
    executarDeFora({QStringLiteral("insert into PARAMETROS values (321)")});
    EXPECT_EQ(cache.GetBuildBD(), 321);
    executarDeFora({QStringLiteral("update PARAMETROS set BUILD_BD = 400")});
    EXPECT_EQ(cache.GetBuildBD(), 321);
}
