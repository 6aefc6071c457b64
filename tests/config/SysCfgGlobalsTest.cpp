// Configuration trees per thread.

#include "common/DadosGerais.h"
#include "common/Exceptions.h"
#include "config/SysCfgBancoAbs.h"
#include "config/SysCfgGlobals.h"
#include "data/BaseDadosPadrao.h"
#include "support/DatabaseFixtures.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "support/Migrations.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

class SysCfgGlobalsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!DadosGerais)
            TDadosGerais::INICIALIZAR();
        TSysCfgGlobals::INICIALIZAR();
        TSysCfgGlobals::EnviarErro() = [this](const nx::Exception &, int codigo, const QString &texto) {
            std::lock_guard<std::mutex> trava(travaRelatos);
            relatos << QStringLiteral("%1 %2").arg(codigo).arg(texto);
        };
    }
    void TearDown() override
    {
        TSysCfgGlobals::EnviarErro() = nullptr;
        TSysCfgGlobals::FINALIZAR();
    }

    nx::test::DataLayerDatabase base;
    nx::test::TempDatabase &db = base.Db;
    std::mutex travaRelatos;
    QStringList relatos;
};

TEST_F(SysCfgGlobalsTest, EachRegisteredThreadReadsItsOwnTree)
{
    // A different parameter for each thread's read: each thread registers
    // after its own update, so each tree holds what the database had then.
    auto trabalho = [this](const char *valor, QString &lido, TSysCfg *&arvore, bool &registrado) {
        auto att = db.attach();
        nx::test::execute(*att, {QStringLiteral("update PARAMETROS set PS_PREFIX_NOVO = ?")},
                        {QString::fromLatin1(valor)});
        TAbsDataBase conexao; // of this thread
        ASSERT_TRUE(conexao.Conectar(base.conexao()));
        TSysCfgBancoAbs banco(conexao);
        const qint64 id = TSysCfgGlobals::IdThreadAtual();
        registrado = GSysCfgRegisterTThread(id, &banco);
        EXPECT_TRUE(GSysCfgRegisterTThread(id, &banco)); // again: keeps the same tree
        arvore = GSysCfg();
        lido = GSysCfg()->Geral()->CfgDefault()->ProdutoSubstitutoPrefixoNovo;
        EXPECT_EQ(GSysCfgLoader()->Banco().NroTransactionAberta(), 0);
        EXPECT_TRUE(GSysCfgUnRegisterTThread(id));
        EXPECT_THROW(GSysCfg(), TExceptionRecursoNaoDisponivel);
    };
    QString lidoA, lidoB;
    TSysCfg *arvoreA = nullptr, *arvoreB = nullptr;
    bool okA = false, okB = false;
    std::thread a([&] { trabalho("[a]", lidoA, arvoreA, okA); });
    a.join();
    std::thread b([&] { trabalho("[b]", lidoB, arvoreB, okB); });
    b.join();
    EXPECT_TRUE(okA);
    EXPECT_TRUE(okB);
    EXPECT_EQ(lidoA, QStringLiteral("[A]"));
    EXPECT_EQ(lidoB, QStringLiteral("[B]"));
    EXPECT_NE(arvoreA, GSysCfg());
    EXPECT_EQ(relatos.size(), 2); // one per read after unregistering
}

// A worker's connection and configuration are found under one thread id:
// each is registered here under the other registry's id function, so the
// reads fail when the two ever key a thread differently. The tree is
// loaded over the worker's own connection, and no other thread sees
// either registration.
TEST_F(SysCfgGlobalsTest, AWorkersConnectionAndConfigurationShareOneThreadId)
{
    base.Executar({QStringLiteral("update PARAMETROS set PS_PREFIX_NOVO = '[w]'")});
    TAbsDataBase *principal = TBaseDadosPadrao::BD();
    qint64 idConexao = 0, idConfiguracao = 0;
    TAbsDataBase *conexaoLida = nullptr, *conexaoPropria = nullptr;
    bool registrado = false, bancoDaConexao = false, outraVeConexao = true, outraVeConfiguracao = true;
    bool conexaoRecusadaDepois = false, configuracaoRecusadaDepois = false;
    QString prefixo;
    // True when the call is refused as a thread that did not register.
    const auto recusado = [](const auto &pChamada) {
        try {
            pChamada();
            return false;
        } catch (const TExceptionRecursoNaoDisponivel &) {
            return true;
        }
    };
    QString falha;
    std::thread trabalhador([&] {
        TAbsDataBase conexao;
        ASSERT_TRUE(conexao.Conectar(base.conexao()));
        TSysCfgBancoAbs banco(conexao);
        try {
            conexaoPropria = &conexao;
            idConexao = TBaseDadosPadrao::CurrentThreadID();
            idConfiguracao = TSysCfgGlobals::IdThreadAtual();
            TBaseDadosPadrao::RegisterTThread(TSysCfgGlobals::IdThreadAtual(), &conexao);
            conexaoLida = TBaseDadosPadrao::BD();
            registrado = GSysCfgRegisterTThread(TBaseDadosPadrao::CurrentThreadID(), &banco);
            prefixo = GSysCfg()->Geral()->CfgDefault()->ProdutoSubstitutoPrefixoNovo;
            bancoDaConexao = &GSysCfgLoader()->Banco() == &banco;

            std::thread outra([&] {
                outraVeConexao = !recusado([] { TBaseDadosPadrao::BD(); });
                outraVeConfiguracao = !recusado([] { GSysCfg(); });
            });
            outra.join();

            EXPECT_TRUE(GSysCfgUnRegisterTThread(TSysCfgGlobals::IdThreadAtual()));
            EXPECT_EQ(TBaseDadosPadrao::UnRegisterTThread(TBaseDadosPadrao::CurrentThreadID()), &conexao);
            conexaoRecusadaDepois = recusado([] { TBaseDadosPadrao::BD(); });
            configuracaoRecusadaDepois = recusado([] { GSysCfg(); });
        } catch (const std::exception &e) {
            falha = QString::fromUtf8(e.what());
        }
        for (const qint64 id : {TBaseDadosPadrao::CurrentThreadID(), TSysCfgGlobals::IdThreadAtual()}) {
            GSysCfgUnRegisterTThread(id);
            TBaseDadosPadrao::UnRegisterTThread(id);
        }
        conexao.Desconectar(true);
    });
    trabalhador.join();
    ASSERT_TRUE(falha.isEmpty()) << falha.toStdString();

    EXPECT_EQ(idConexao, idConfiguracao);
    EXPECT_NE(idConexao, TBaseDadosPadrao::CurrentThreadID());
    EXPECT_EQ(conexaoLida, conexaoPropria);
    EXPECT_NE(conexaoLida, principal);
    EXPECT_TRUE(registrado);
    EXPECT_TRUE(bancoDaConexao);
    EXPECT_EQ(prefixo, QStringLiteral("[W]"));
    EXPECT_FALSE(outraVeConexao);
    EXPECT_FALSE(outraVeConfiguracao);
    EXPECT_TRUE(conexaoRecusadaDepois);
    EXPECT_TRUE(configuracaoRecusadaDepois);
    EXPECT_EQ(TBaseDadosPadrao::BD(), principal);
}

TEST_F(SysCfgGlobalsTest, AnUnregisteredThreadIsRefusedAndReported)
{
    QString mensagemArvore, mensagemLoader;
    std::thread t([&] {
        try {
            GSysCfg();
        } catch (const TExceptionRecursoNaoDisponivel &e) {
            mensagemArvore = e.message();
        }
        try {
            GSysCfgLoader();
        } catch (const TExceptionRecursoNaoDisponivel &e) {
            mensagemLoader = e.message();
        }
    });
    t.join();
    EXPECT_EQ(mensagemArvore,
              QStringLiteral("GSysCfg dentro de TTheard - Use a função register, e unregister por favor!!!"));
    EXPECT_EQ(mensagemLoader,
              QStringLiteral("GSysCfgLoader dentro de TTheard - Use a função register, e unregister por favor!!!"));
    EXPECT_EQ(relatos, (QStringList{QStringLiteral("9999 GSysCfg em TTheard"),
                                    QStringLiteral("9999 GSysCfgLoader em TTheard")}));
}

TEST_F(SysCfgGlobalsTest, MainThreadTreeAndFailedRegistrations)
{
    TSysCfgBancoAbs banco(*base.Conexao);
    const auto padrao = TSysCfgGlobals::BancoPadrao();
    TSysCfgGlobals::BancoPadrao() = [&banco] { return &banco; };
    TSysCfg *principal = GSysCfg();
    EXPECT_EQ(GSysCfg(), principal);
    EXPECT_FALSE(principal->Carregado); // loaded only after login
    GSysCfgLoader()->Load(GSysCfg());
    EXPECT_TRUE(principal->Carregado);
    EXPECT_EQ(principal->Geral()->CIEmpresaID, 9999);
    TSysCfgGlobals::BancoPadrao() = padrao;

    EXPECT_TRUE(GSysCfgUnRegister(QStringLiteral("nunca-registrada")));
    {
        nx::fb::Transaction tr(db.attachment());
        tr.start();
        nx::fb::Statement(tr, QStringLiteral("update PARAMETROS set CI = 'x'")).execute(tr);
        tr.commit();
    }
    EXPECT_FALSE(GSysCfgRegister(QStringLiteral("falha"), &banco));
    EXPECT_TRUE(GSysCfgRegister(QStringLiteral("falha"), &banco)); // stays registered
    EXPECT_TRUE(GSysCfgUnRegister(QStringLiteral("falha")));
}

} // namespace

namespace {

QVariant consumidorDaSessao(TAbsDataBase &pDb)
{
    return pDb.GetLookup(1, QStringLiteral("1"), QStringLiteral("RDB$DATABASE"),
                         QStringLiteral("RDB$GET_CONTEXT('USER_SESSION', 'CLIENTE_CONSUMIDOR')"), {}, nullptr, false);
}

TEST_F(SysCfgGlobalsTest, TheMainLoaderRunsOnTheSessionConnectionAndSetsTheConsumerAgainOnReconnect)
{
    base.Executar({QStringLiteral("update PARAMETROS set FK_CLIENTE = 42")});
    TBaseDadosPadrao *sessao = TBaseDadosPadrao::Padrao();
    ASSERT_TRUE(sessao->Conectar(base.conexao()));
    GSysCfgLoader()->Load(GSysCfg());
    EXPECT_EQ(&static_cast<TSysCfgBancoAbs &>(GSysCfgLoader()->Banco()).DataBase(), sessao);
    EXPECT_EQ(GSysCfg()->Geral()->CfgDefault()->ClienteId, 42);
    EXPECT_EQ(consumidorDaSessao(*sessao).toString(), QStringLiteral("42"));

    // A new attachment starts without session variables; the listener sets
    // the consumer of the tree as it is at that moment.
    GSysCfg()->Geral()->CfgDefault()->ClienteId = 43;
    sessao->Desconectar();
    ASSERT_TRUE(sessao->Conectar(base.conexao()));
    EXPECT_EQ(consumidorDaSessao(*sessao).toString(), QStringLiteral("43"));
    sessao->Desconectar();
    TSysCfgGlobals::FINALIZAR();
    TBaseDadosPadrao::FINALIZAR();
}

} // namespace
