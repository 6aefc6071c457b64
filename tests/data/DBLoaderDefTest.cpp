#include "support/DatabaseFixtures.h"

#include "common/Exceptions.h"
#include "data/BaseDadosPadrao.h"
#include "data/DBLoaderDef.h"
#include "platform/firebird/Value.h"

#include <QMutex>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

using namespace nx::test;

namespace {

class DBLoaderDefTest : public DataTest {
protected:
    void SetUp() override
    {
        DataTest::SetUp();
        executarDeFora({QStringLiteral("create table PEDIDO_TESTE (ID D_ID not null primary key, ATIVO D_SIM_NAO, "
                                       "VALOR D_MONETARIO, QTDE D_QUANTIDADE, PESO numeric(15,3), NOME varchar(30))")});
        ASSERT_TRUE(TBaseDadosPadrao::Padrao()->Conectar(conexao()));
        FLoader = std::make_unique<T_DBLoaderDef>();
        FLoader->setPausa(0);
        T_DBLoaderDef::SetReportarErro([this](const std::exception &e, const QString &pClassName) {
            QMutexLocker lock(&FErrosLock);
            FErros << pClassName + QStringLiteral(": ") + QString::fromUtf8(e.what());
            FThreadDoErro = TBaseDadosPadrao::CurrentThreadID();
            FBDDaThread = TBaseDadosPadrao::GetRegisterTThread(FThreadDoErro);
        });
    }
    void TearDown() override
    {
        FLoader.reset();
        T_DBLoaderDef::SetReportarErro(nullptr);
        TBaseDadosPadrao::Padrao()->Desconectar(true);
        DataTest::TearDown();
    }

    void criarVeiculos()
    {
        executarDeFora({QStringLiteral("create table OS_AUTO_MONTADORA (ID integer not null primary key, "
                                       "DESCRICAO varchar(40))"),
                        QStringLiteral("create table OS_AUTO_MODELO (ID integer not null primary key, "
                                       "DESCRICAO varchar(40), FK_OS_AUTO_MONTADORA integer)"),
                        QStringLiteral("insert into OS_AUTO_MONTADORA values (7, 'Fiat')"),
                        QStringLiteral("insert into OS_AUTO_MONTADORA values (9, 'Volkswagen')"),
                        QStringLiteral("insert into OS_AUTO_MODELO values (1, 'Uno', 7)"),
                        QStringLiteral("insert into OS_AUTO_MODELO values (2, 'Gol', 9)"),
                        QStringLiteral("insert into OS_AUTO_MODELO values (3, 'Palio', 7)")});
    }

    // Starts a load and waits for its end, queued deliveries included.
    void carregar()
    {
        QSignalSpy fim(FLoader.get(), &T_DBLoaderDef::Terminado);
        FLoader->Carregar();
        EXPECT_TRUE(FLoader->Carregando());
        ASSERT_TRUE(fim.wait(120000));
        EXPECT_FALSE(FLoader->Carregando());
    }

    QStringList erros()
    {
        QMutexLocker lock(&FErrosLock);
        return FErros;
    }

    int tabelasDoUsuario()
    {
        return int(deFora(QStringLiteral("select count(*) from RDB$RELATIONS where RDB$SYSTEM_FLAG = 0")).toInt64());
    }

    qint64 conexoesAbertas() { return deFora(QStringLiteral("select count(*) from MON$ATTACHMENTS")).toInt64(); }

    std::unique_ptr<T_DBLoaderDef> FLoader;
    qint64 FConexoesAntes = 0;
    QMutex FErrosLock;
    QStringList FErros;
    qint64 FThreadDoErro = 0;
    TAbsDataBase *FBDDaThread = nullptr;
};

} // namespace

TEST_F(DBLoaderDefTest, LoadsEveryTableAndTheVehicleCatalogue)
{
    criarVeiculos();
    carregar();
    EXPECT_TRUE(erros().isEmpty()) << erros().join(u'\n').toStdString();
    EXPECT_EQ(FLoader->Quantidade(), tabelasDoUsuario());

    const T_TabelaDefinicoes *def = FLoader->Pesquisar(QStringLiteral("pedido_teste"), TBaseDadosPadrao::BD());
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->TableName, QStringLiteral("PEDIDO_TESTE"));
    EXPECT_TRUE(def->SQL_Insert.startsWith(QStringLiteral("insert into PEDIDO_TESTE"), Qt::CaseInsensitive));
    EXPECT_TRUE(def->SQL_Insert.contains(QStringLiteral(":VALOR")));
    EXPECT_TRUE(def->SQL_Update.endsWith(QStringLiteral("where %s")));
    EXPECT_TRUE(def->SQL_Delete.startsWith(QStringLiteral("delete from PEDIDO_TESTE")));
    EXPECT_TRUE(def->SQL_Delete.endsWith(QStringLiteral("where %s")));
    EXPECT_EQ(def->Keys, QStringList{QStringLiteral("ID")});
    EXPECT_EQ(def->DSimNao, QStringList{QStringLiteral("ATIVO")});
    EXPECT_EQ(def->DDecimal, (QStringList{QStringLiteral("VALOR"), QStringLiteral("QTDE")}));
    const auto casas = [&](const QString &pCampo) {
        for (const TRecordPadrao &r : def->CasasDescimais)
            if (r.DESCRICAO.trimmed() == pCampo)
                return r.CODIGO;
        return -1;
    };
    EXPECT_EQ(def->CasasDescimais.size(), 6);
    EXPECT_EQ(casas(QStringLiteral("VALOR")), 2);
    EXPECT_EQ(casas(QStringLiteral("QTDE")), 4);
    EXPECT_EQ(casas(QStringLiteral("PESO")), 3);
    EXPECT_EQ(casas(QStringLiteral("NOME")), 0);

    // Only the calling thread's default connection finds definitions.
    EXPECT_EQ(FLoader->Pesquisar(QStringLiteral("PEDIDO_TESTE"), FDb.get()), nullptr);
    EXPECT_EQ(FLoader->Pesquisar(QStringLiteral("NAO_EXISTE"), TBaseDadosPadrao::BD()), nullptr);

    const TDBDef_Os &os = FLoader->ConfigOS();
    EXPECT_EQ(os.MontadorasIDStr, (QStringList{QStringLiteral("7"), QStringLiteral("9")}));
    EXPECT_EQ(os.MontadorasDescStr, (QStringList{QStringLiteral("Fiat"), QStringLiteral("Volkswagen")}));
    ASSERT_EQ(os.Modelos.size(), 3u);
    EXPECT_EQ(os.ModelosIDStr.size(), 3);
    for (std::size_t i = 0; i < os.Modelos.size(); ++i) {
        const TDBDef_OsModelo &m = *os.Modelos[i];
        EXPECT_EQ(os.ModelosIDStr[int(i)], QString::number(m.ID));
        EXPECT_EQ(os.ModelosDescStr[int(i)], m.Descricao);
        ASSERT_NE(m.Montadora, nullptr);
        EXPECT_EQ(m.Montadora, os.Montadora(m.Descricao == QLatin1String("Gol") ? 9 : 7)) << m.Descricao.toStdString();
    }
}

// Without the service-order tables the load fails after the definitions: the
// failure is reported from the loading thread (which had its connection
// registered), the definitions delivered so far stay, the catalogue is the
// previous one, and the thread's registration is gone.
TEST_F(DBLoaderDefTest, FailureIsReportedAndTheThreadUnregisters)
{
    criarVeiculos();
    carregar();
    ASSERT_EQ(FLoader->ConfigOS().Modelos.size(), 3u);
    const int antes = FLoader->Quantidade();
    FConexoesAntes = conexoesAbertas();

    executarDeFora({QStringLiteral("drop table OS_AUTO_MODELO")});
    carregar();
    const QStringList lista = erros();
    ASSERT_EQ(lista.size(), 1);
    EXPECT_TRUE(lista.first().startsWith(QStringLiteral("T_DBLoaderThead: "))) << lista.first().toStdString();
    EXPECT_NE(FBDDaThread, nullptr);
    EXPECT_NE(FBDDaThread, TBaseDadosPadrao::Padrao());
    EXPECT_EQ(TBaseDadosPadrao::GetRegisterTThread(FThreadDoErro), nullptr);
    EXPECT_EQ(FLoader->Quantidade(), antes + tabelasDoUsuario());
    EXPECT_EQ(FLoader->ConfigOS().Modelos.size(), 3u);
    EXPECT_EQ(conexoesAbertas(), FConexoesAntes) << "the thread's connection is closed";
}

TEST_F(DBLoaderDefTest, ConnectionFailureIsReportedAndNothingLoads)
{
    TConexao errada = conexao();
    errada.Alias = FBanco->folder() + QStringLiteral("/nao-existe.fdb");
    TBaseDadosPadrao::Padrao()->SetConexaoPadrao(errada);
    carregar();
    EXPECT_EQ(erros().size(), 1);
    EXPECT_EQ(FLoader->Quantidade(), 0);
    EXPECT_TRUE(FLoader->ConfigOS().Modelos.empty());
}

TEST_F(DBLoaderDefTest, SingletonAndStopOnDestruction)
{
    try {
        T_DBLoaderDef outro;
        FAIL() << "a second loader was created";
    } catch (const TExceptionErroInterno &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Violação de Padrão Singleton"));
    }
    EXPECT_EQ(T_DBLoaderDef::Instancia(), FLoader.get());

    // Destroyed while loading, slowly: it stops the thread and waits for it;
    // what the thread still hands over is dropped.
    FLoader->setPausa(60000);
    FLoader->Carregar();
    QTest::qWait(200);
    FLoader.reset();
    EXPECT_EQ(T_DBLoaderDef::Instancia(), nullptr);
    QCoreApplication::processEvents();
    FLoader = std::make_unique<T_DBLoaderDef>();
    EXPECT_EQ(FLoader->Quantidade(), 0);
}
