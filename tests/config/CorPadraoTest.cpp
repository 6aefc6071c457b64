// The cache of the colours users chose for form elements.

#include "config/CorPadrao.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "support/Migrations.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>

namespace {

class BancoContador : public TSysCfgBancoFb {
public:
    using TSysCfgBancoFb::TSysCfgBancoFb;
    TCfgDataSet ConsultarSomenteLeitura(const QString &pSQL, const TCfgParametros &pParametros = {}) override
    {
        ++Leituras;
        return TSysCfgBancoFb::ConsultarSomenteLeitura(pSQL, pParametros);
    }
    TCfgDataSet Consultar(const QString &pSQL, const TCfgParametros &pParametros = {}) override
    {
        ++Leituras;
        return TSysCfgBancoFb::Consultar(pSQL, pParametros);
    }
    int Leituras = 0;
};

class CorPadraoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        nx::fb::Transaction tr(db.attachment());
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
        CacheCorPadraoInicializar();
        CacheCorPadraoBancoPadrao() = [this] { return &banco; };
    }
    void TearDown() override
    {
        CacheCorPadraoBancoPadrao() = nullptr;
        CacheCorPadraoFinalizar();
    }

    static nx::test::TempDatabase::Options comMigracoes()
    {
        nx::test::TempDatabase::Options o;
        o.afterCreate = nx::test::applyMigrations;
        return o;
    }
    nx::test::TempDatabase db{comMigracoes()};
    BancoContador banco{db.attachment()};
};

TEST_F(CorPadraoTest, LoadsEachUserOnceAndKeepsUsersApart)
{
    int cor = 0;
    EXPECT_TRUE(CacheCorPadraoGet(1, QStringLiteral("abc"), nullptr, cor));
    EXPECT_EQ(cor, 255);
    EXPECT_EQ(banco.Leituras, 1);
    EXPECT_FALSE(CacheCorPadraoGet(1, QStringLiteral("def"), nullptr, cor)); // not an integer
    EXPECT_FALSE(CacheCorPadraoGet(1, QStringLiteral("ghi"), nullptr, cor)); // another prefix
    EXPECT_FALSE(CacheCorPadraoGet(1, QStringLiteral("xyz"), nullptr, cor)); // another user's
    EXPECT_EQ(banco.Leituras, 1);

    // Setting a colour of a user not loaded yet loads the stored ones first.
    CacheCorPadraoSet(2, QStringLiteral(" nova "), 12);
    EXPECT_EQ(banco.Leituras, 2);
    EXPECT_TRUE(CacheCorPadraoGet(2, QStringLiteral("nova"), nullptr, cor));
    EXPECT_EQ(cor, 12);
    EXPECT_TRUE(CacheCorPadraoGet(2, QStringLiteral("xyz"), nullptr, cor));
    EXPECT_EQ(cor, 9);
    EXPECT_EQ(banco.Leituras, 2);
}

TEST_F(CorPadraoTest, ErrorsOfAMissingCacheOrConnection)
{
    int cor = 0;
    CacheCorPadraoBancoPadrao() = nullptr;
    try {
        CacheCorPadraoGet(3, QStringLiteral("a"), nullptr, cor);
        FAIL();
    } catch (const nx::Exception &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Transacao deve ser informada."));
    }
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
