// The cache of the colours users chose for form elements.

#include "support/DatabaseFixtures.h"

#include "config/CorPadrao.h"
#include "config/SysCfgBancoAbs.h"
#include "data/BaseDadosPadrao.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "support/Migrations.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

// A connection that counts the reads of SYS_ATUALIZACAO.
class ConexaoContadora : public TAbsDataBase {
public:
    bool RastreioAtivo() const override { return true; }
    void RastrearSQL(const QObject *, const QString &pMensagem) override
    {
        if (pMensagem.contains(QStringLiteral("SYS_ATUALIZACAO")))
            ++Leituras;
    }
    int Leituras = 0;
};

class CorPadraoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        nx::fb::Transaction tr(base.Db.attachment());
        tr.start();
        const char *linhas[] = {
            "insert into SYS_ATUALIZACAO (ID, FK_SYS_USUARIO, UUID, PARAMETRO, VALOR) values (1, 1, ' abc ', '[XSHP]x', '255')",
            "insert into SYS_ATUALIZACAO (ID, FK_SYS_USUARIO, UUID, PARAMETRO, VALOR) values (2, 1, 'def', '[XSHP]y', 'azul')",
            "insert into SYS_ATUALIZACAO (ID, FK_SYS_USUARIO, UUID, PARAMETRO, VALOR) values (3, 1, 'ghi', 'OUTRO', '7')",
            "insert into SYS_ATUALIZACAO (ID, FK_SYS_USUARIO, UUID, PARAMETRO, VALOR) values (4, 2, 'xyz', '[XSHP]z', '9')",
        };
        for (const char *sql : linhas)
            nx::fb::Statement(tr, QString::fromLatin1(sql)).execute(tr);
        tr.commit();
        ASSERT_TRUE(conexao.Conectar(base.conexao()));
        CacheCorPadraoInicializar();
        padrao = CacheCorPadraoBaseDados();
        CacheCorPadraoBaseDados() = [this] { return &conexao; };
    }
    void TearDown() override
    {
        CacheCorPadraoBaseDados() = padrao;
        CacheCorPadraoFinalizar();
    }

    nx::test::DataLayerDatabase base;
    ConexaoContadora conexao;
    std::function<TAbsDataBase *()> padrao;
    int Leituras() const { return conexao.Leituras; }
};

TEST_F(CorPadraoTest, LoadsEachUserOnceAndKeepsUsersApart)
{
    int cor = 0;
    EXPECT_TRUE(CacheCorPadraoGet(1, QStringLiteral("abc"), nullptr, cor));
    EXPECT_EQ(cor, 255);
    EXPECT_EQ(Leituras(), 1);
    EXPECT_FALSE(CacheCorPadraoGet(1, QStringLiteral("def"), nullptr, cor)); // not an integer
    EXPECT_FALSE(CacheCorPadraoGet(1, QStringLiteral("ghi"), nullptr, cor)); // another prefix
    EXPECT_FALSE(CacheCorPadraoGet(1, QStringLiteral("xyz"), nullptr, cor)); // another user's
    EXPECT_EQ(Leituras(), 1);

    // Setting a colour of a user not loaded yet loads the stored ones first.
    CacheCorPadraoSet(2, QStringLiteral(" nova "), 12);
    EXPECT_EQ(Leituras(), 2);
    EXPECT_TRUE(CacheCorPadraoGet(2, QStringLiteral("nova"), nullptr, cor));
    EXPECT_EQ(cor, 12);
    EXPECT_TRUE(CacheCorPadraoGet(2, QStringLiteral("xyz"), nullptr, cor));
    EXPECT_EQ(cor, 9);
    EXPECT_EQ(Leituras(), 2);
}

TEST_F(CorPadraoTest, ErrorsOfAMissingCacheOrConnection)
{
    int cor = 0;
    CacheCorPadraoBaseDados() = [] { return nullptr; };
    try {
        CacheCorPadraoGet(3, QStringLiteral("a"), nullptr, cor);
        FAIL();
    } catch (const nx::Exception &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Transacao deve ser informada."));
    }
    TSysCfgBancoAbs banco(conexao);
    EXPECT_TRUE(CacheCorPadraoGet(1, QStringLiteral("abc"), &banco, cor)); // with the given connection
    CacheCorPadraoFinalizar();
    try {
        CacheCorPadraoSet(1, QStringLiteral("a"), 1);
        FAIL();
    } catch (const nx::Exception &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Cache de cores nao foi inicializado pela Biblioteca."));
    }
}

} // namespace

namespace {

TEST_F(CorPadraoTest, WithoutAGivenConnectionTheCacheReadsThroughTheThreadsDefaultConnection)
{
    CacheCorPadraoBaseDados() = padrao;
    int cor = 0;
    // The session's connection is not connected: no connection to read from.
    EXPECT_THROW(CacheCorPadraoGet(1, QStringLiteral("abc"), nullptr, cor), nx::Exception);

    // A worker thread reads through the connection it registered.
    bool achou = false;
    std::thread t([&] {
        TAbsDataBase propria;
        propria.Conectar(base.conexao());
        TBaseDadosPadrao::RegisterTThread(TBaseDadosPadrao::CurrentThreadID(), &propria);
        achou = CacheCorPadraoGet(1, QStringLiteral("abc"), nullptr, cor);
        TBaseDadosPadrao::UnRegisterTThread(TBaseDadosPadrao::CurrentThreadID());
        propria.Desconectar(true);
    });
    t.join();
    EXPECT_TRUE(achou);
    EXPECT_EQ(cor, 255);
}

} // namespace
