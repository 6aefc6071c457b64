#include "support/DatabaseFixtures.h"

#include "common/Exceptions.h"
#include "data/AbsQuery.h"
#include "data/AbsTransaction.h"
#include "platform/firebird/Attachment.h"
#include "platform/firebird/DatabaseError.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

using namespace nx::test;

namespace {

class TransactionTest : public DataTest {
protected:
    void SetUp() override
    {
        DataTest::SetUp();
        executarDeFora({QStringLiteral("create table T (ID integer)")});
    }

    void inserir(TAbsTransaction &tr, int id)
    {
        std::unique_ptr<TAbsSQL> sql(tr.GetNewAbsSQL());
        sql->SQL().setText(QStringLiteral("insert into T (ID) values (:ID)"));
        sql->ParamByName(QStringLiteral("ID")).AsInteger = id;
        sql->ExecQuery();
    }

    int vistosDeFora() { return deFora(QStringLiteral("select count(*) from T")).toInt(); }
};

enum class Op { Start, Commit, Rollback };

struct Nesting {
    const char *name;
    std::vector<Op> ops;
    // After each operation: server transaction running, rows seen by another attachment.
    std::vector<std::pair<bool, int>> expected;
};

} // namespace

TEST_F(TransactionTest, OnlyTheOutermostLevelEndsTheServerTransaction)
{
    const std::vector<Nesting> cases = {
        {"start start commit commit", {Op::Start, Op::Start, Op::Commit, Op::Commit}, {{true, 0}, {true, 0}, {true, 0}, {false, 1}}},
        {"start start rollback commit", {Op::Start, Op::Start, Op::Rollback, Op::Commit}, {{true, 0}, {true, 0}, {true, 0}, {false, 1}}},
        {"start start rollback rollback", {Op::Start, Op::Start, Op::Rollback, Op::Rollback}, {{true, 0}, {true, 0}, {true, 0}, {false, 0}}},
        {"start start commit rollback", {Op::Start, Op::Start, Op::Commit, Op::Rollback}, {{true, 0}, {true, 0}, {true, 0}, {false, 0}}},
    };
    for (const Nesting &c : cases) {
        SCOPED_TRACE(c.name);
        executarDeFora({QStringLiteral("delete from T")});
        std::unique_ptr<TAbsTransaction> tr(FDb->GetNewAbsTransaction());
        for (std::size_t i = 0; i < c.ops.size(); ++i) {
            switch (c.ops[i]) {
            case Op::Start: tr->StartTransaction(); break;
            case Op::Commit: tr->Commit(); break;
            case Op::Rollback: tr->Rollback(); break;
            }
            if (i == 1)
                inserir(*tr, 1); // work done at the inner level
            EXPECT_EQ(tr->Active(), c.expected[i].first) << "after step " << i;
            EXPECT_EQ(vistosDeFora(), c.expected[i].second) << "after step " << i;
        }
        EXPECT_FALSE(tr->InTransaction());
        EXPECT_EQ(tr->NroTransactionAberta(), 0);
    }
}

TEST_F(TransactionTest, UnbalancedEndsAreRefused)
{
    std::unique_ptr<TAbsTransaction> tr(FDb->GetNewAbsTransaction());
    try {
        tr->Commit();
        FAIL() << "Commit without a start";
    } catch (const TExceptionErroInterno &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Erro no Controle de Transação! [Commit]"));
    }
    EXPECT_EQ(tr->NroTransactionAberta(), -1);
    EXPECT_TRUE(tr->InTransaction());

    std::unique_ptr<TAbsTransaction> tr2(FDb->GetNewAbsTransaction());
    try {
        tr2->Rollback();
        FAIL() << "Rollback without a start";
    } catch (const TExceptionErroInterno &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Erro no Controle de Transação! [Rollback]"));
    }
    std::unique_ptr<TAbsTransaction> tr3(FDb->GetNewAbsTransaction());
    try {
        tr3->CommitRetaining();
        FAIL() << "CommitRetaining without a start";
    } catch (const TExceptionErroInterno &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Erro no Controle de Transação! [CommitRetaining]"));
    }
}

TEST_F(TransactionTest, CommitRetainingMakesWorkVisibleAndKeepsTheLevel)
{
    std::unique_ptr<TAbsTransaction> tr(FDb->GetNewAbsTransaction());
    tr->StartTransaction();
    inserir(*tr, 1);
    tr->CommitRetaining();
    EXPECT_EQ(vistosDeFora(), 1);
    EXPECT_EQ(tr->NroTransactionAberta(), 1);
    inserir(*tr, 2);
    tr->Rollback();
    EXPECT_EQ(vistosDeFora(), 1);
}

TEST_F(TransactionTest, QueriesRefuseToRunOutsideAStartedTransaction)
{
    std::unique_ptr<TAbsTransaction> tr(FDb->GetNewAbsTransaction());
    tr->StartTransaction();
    tr->Rollback();
    std::unique_ptr<TAbsQuery> q(tr->GetNewAbsQuery());
    q->SQL().setText(QStringLiteral("select ID from T"));
    std::unique_ptr<TAbsSQL> sql(tr->GetNewAbsSQL());
    sql->SQL().setText(QStringLiteral("insert into T (ID) values (1)"));
    const std::vector<std::pair<const char *, std::function<void()>>> runs = {
        {"Open", [&] { q->Open(); }},
        {"ExecSQL", [&] { q->ExecSQL(); }},
        {"ExecQuery", [&] { sql->ExecQuery(); }},
        {"TAbsSQL::ExecSQL", [&] { sql->ExecSQL(); }},
    };
    for (const auto &[name, run] : runs) {
        SCOPED_TRACE(name);
        try {
            run();
            ADD_FAILURE() << "ran outside a transaction";
        } catch (const TExceptionErroInterno &e) {
            EXPECT_EQ(e.message(), QStringLiteral("Não foi iniciado a transação!"));
        }
    }
    EXPECT_EQ(vistosDeFora(), 0);
}

TEST_F(TransactionTest, FailedCommitKeepsItsOwnErrorAndRollsBack)
{
    // A commit trigger that fails on request of the transaction.
    executarDeFora({QStringLiteral("create exception E_COMMIT_RECUSADO 'commit recusado pelo teste'"),
                    QStringLiteral("create trigger TR_COMMIT on transaction commit as begin "
                                   "if (rdb$get_context('USER_TRANSACTION', 'FALHAR') = '1') then "
                                   "exception E_COMMIT_RECUSADO; end")});
    ASSERT_TRUE(FDb->Conectar(conexao())); // database triggers load at attach time
    std::unique_ptr<TAbsTransaction> tr(FDb->GetNewAbsTransaction());
    QString erro;
    tr->StartTransaction();
    try {
        inserir(*tr, 1);
        FDb->ExecuteSQL(tr.get(), QStringLiteral("select rdb$set_context('USER_TRANSACTION', 'FALHAR', '1') from rdb$database"));
        tr->Commit();
        FAIL() << "the commit trigger did not fire";
    } catch (const nx::Exception &e) {
        tr->Rollback(); // the usual pattern
        erro = e.message();
    }
    EXPECT_TRUE(erro.contains(QStringLiteral("commit recusado pelo teste"))) << erro.toStdString();
    EXPECT_FALSE(tr->Active());
    EXPECT_EQ(tr->NroTransactionAberta(), 0);
    EXPECT_EQ(vistosDeFora(), 0);

    // The object works normally afterwards.
    tr->StartTransaction();
    inserir(*tr, 2);
    tr->Commit();
    EXPECT_EQ(vistosDeFora(), 1);
}

TEST_F(TransactionTest, GuardRollsBackWhenTheScopeFails)
{
    std::unique_ptr<TAbsTransaction> tr(FDb->GetNewAbsTransaction());
    try {
        TAbsTransactionGuard nivel(*tr);
        inserir(*tr, 1);
        throw std::runtime_error("falha no meio");
    } catch (const std::runtime_error &) {
    }
    EXPECT_FALSE(tr->InTransaction());
    EXPECT_EQ(vistosDeFora(), 0);
    {
        TAbsTransactionGuard nivel(*tr);
        inserir(*tr, 1);
        nivel.Commit();
    }
    EXPECT_EQ(vistosDeFora(), 1);
}

TEST_F(TransactionTest, ReadOnlyTransactionRefusesWritesAndReleasesSilently)
{
    std::unique_ptr<TAbsTransactionReadOnly> ro(FDb->GetNewAbsTransactionReadOnly());
    ro->StartTransaction();
    EXPECT_THROW(inserir(*ro, 1), nx::fb::DatabaseError);
    EXPECT_NO_THROW(ro->Release());
    EXPECT_FALSE(ro->Active());

    // RemoveReadOnly turns the next start into a read-write one.
    ro->RemoveReadOnly();
    ro->StartTransaction();
    inserir(*ro, 1);
    ro->Commit();
    EXPECT_EQ(vistosDeFora(), 1);
}

TEST_F(TransactionTest, ReleasingAnActiveReadWriteTransactionRollsBackAndReports)
{
    QObject dono;
    dono.setObjectName(QStringLiteral("dono"));
    auto *tr = new TAbsTransaction(&dono);
    tr->setAbsDataBase(FDb.get());
    tr->StartTransaction();
    inserir(*tr, 1);
    try {
        tr->Release();
        FAIL() << "no report";
    } catch (const TExceptionErroInterno &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Ocorreu o seguinte Erro Interno: Transações não concluídas - RollBack "
                                              "Automático!\rClasse: QObject"));
    }
    EXPECT_FALSE(tr->Active());
    EXPECT_EQ(vistosDeFora(), 0);
}

TEST_F(TransactionTest, FirstStartReconnectsALostConnection)
{
    const int minhaConexao = [&] {
        std::unique_ptr<TAbsSQL> sql(FDb->TransactionReadOnly()->GetNewAbsSQL());
        TAbsTransactionGuard nivel(*FDb->TransactionReadOnly());
        sql->SQL().setText(QStringLiteral("select current_connection from rdb$database"));
        sql->ExecQuery();
        const int id = sql->Fields(0).AsInteger();
        nivel.Commit();
        return id;
    }();
    // Another attachment ends ours, as a server restart or a DBA would.
    {
        nx::fb::Transaction fora(*FFora);
        fora.start();
        nx::fb::Statement st(fora, QStringLiteral("delete from mon$attachments where mon$attachment_id = :ID"));
        st.setParam(QStringLiteral("ID"), minhaConexao);
        st.execute(fora);
        fora.commit();
    }
    EXPECT_FALSE(FDb->TestConnected());

    std::unique_ptr<TAbsTransaction> tr(FDb->GetNewAbsTransaction());
    tr->StartTransaction();
    inserir(*tr, 7);
    tr->Commit();
    EXPECT_EQ(vistosDeFora(), 1);
    EXPECT_TRUE(FDb->TestConnected());
}
