// Start-up tasks: run order by event and priority, console processes, tasks
// without an event, failing tasks, and the fixed creation order.

#include "shell/SysController.h"

#include <gtest/gtest.h>

namespace {

QStringList GRodadas;

class TTarefaTeste : public T_SysControlled {
public:
    TTarefaTeste(QString pNome, quint8 pEvento, T_SysControlledPriority pPrioridade, bool pFalha = false)
        : FNome(std::move(pNome)), FEvento(pEvento), FPrioridade(pPrioridade), FFalha(pFalha)
    {
    }
    void Execute() override
    {
        GRodadas << FNome;
        if (FFalha)
            throw TExceptionValidacao(QStringLiteral("falhou ") + FNome);
    }

protected:
    void AfterConstruction() override
    {
        T_SysControlled::AfterConstruction();
        Event = FEvento;
        Priority = FPrioridade;
    }

private:
    QString FNome;
    quint8 FEvento;
    T_SysControlledPriority FPrioridade;
    bool FFalha;
};

class TTarefaSemEvento : public T_SysControlled {
public:
    void Execute() override { GRodadas << QStringLiteral("sem evento"); }
};

class SysControllerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        GRodadas.clear();
        T_SysController::IsConsole() = [] { return false; };
    }
    void TearDown() override
    {
        T_SysController::IsConsole() = [] { return false; };
    }

    std::unique_ptr<TTarefaTeste> tarefa(const char *pNome, quint8 pEvento, T_SysControlledPriority pPrioridade,
                                         bool pFalha = false)
    {
        return T_SysControlled::make<TTarefaTeste>(QString::fromLatin1(pNome), pEvento, pPrioridade, pFalha);
    }
};

// The program's own table: the log upload is registered first but, being of
// low priority, runs after the three high-priority tasks.
TEST_F(SysControllerTest, TasksRunByEventThenPriorityThenRegistrationOrder)
{
    auto t1 = tarefa("log", SysCntrlldEv_LoginAfter, SysCntrlldPrrt_Low);
    auto t2 = tarefa("internet", SysCntrlldEv_LoginBefore, SysCntrlldPrrt_VeryHigh);
    auto t3 = tarefa("notificacao", SysCntrlldEv_LoginAfter, SysCntrlldPrrt_Low);
    auto t4 = tarefa("feriados", SysCntrlldEv_LoginAfter, SysCntrlldPrrt_Low);
    auto t5 = tarefa("pix", SysCntrlldEv_LoginAfter, SysCntrlldPrrt_High);
    auto t6 = tarefa("sentry", SysCntrlldEv_LoginAfter, SysCntrlldPrrt_High);
    auto t7 = tarefa("analytics", SysCntrlldEv_LoginAfter, SysCntrlldPrrt_High);
    auto t8 = tarefa("agenda", SysCntrlldEv_LoginAfter, SysCntrlldPrrt_Low);
    auto t9 = tarefa("muito baixa", SysCntrlldEv_LoginAfter, SysCntrlldPrrt_VeryLow);
    auto t10 = tarefa("media", SysCntrlldEv_LoginAfter, SysCntrlldPrrt_Medium);

    T_SysController *c = T_SysController::GetInstance();
    c->EventStart(SysCntrlldEv_LoadIni);
    EXPECT_TRUE(GRodadas.isEmpty());

    c->EventStart(SysCntrlldEv_LoginBefore);
    EXPECT_EQ(GRodadas, QStringList{QStringLiteral("internet")});

    GRodadas.clear();
    c->EventStart(SysCntrlldEv_LoginAfter);
    const QStringList esperado = {"pix", "sentry", "analytics", "media", "log", "notificacao", "feriados", "agenda",
                                  "muito baixa"};
    EXPECT_EQ(GRodadas, esperado);

    // An event fired again runs its tasks again.
    GRodadas.clear();
    c->EventStart(SysCntrlldEv_LoginBefore);
    EXPECT_EQ(GRodadas.size(), 1);
}

TEST_F(SysControllerTest, ConsoleProcessRunsNoTask)
{
    auto t = tarefa("internet", SysCntrlldEv_LoginBefore, SysCntrlldPrrt_VeryHigh);
    T_SysController::IsConsole() = [] { return true; };
    T_SysController::GetInstance()->EventStart(SysCntrlldEv_LoginBefore);
    EXPECT_TRUE(GRodadas.isEmpty());
}

TEST_F(SysControllerTest, TaskWithoutEventFailsEveryEvent)
{
    auto antes = tarefa("antes", SysCntrlldEv_LoginAfter, SysCntrlldPrrt_VeryHigh);
    auto semEvento = T_SysControlled::make<TTarefaSemEvento>();
    EXPECT_EQ(semEvento->Priority, SysCntrlldPrrt_Medium);
    for (T_SysControlledEvents ev : {SysCntrlldEv_LoadIni, SysCntrlldEv_LoginBefore, SysCntrlldEv_LoginAfter}) {
        try {
            T_SysController::GetInstance()->EventStart(ev);
            ADD_FAILURE() << "no exception for event " << int(ev);
        } catch (const EExceptionInternalError &e) {
            EXPECT_EQ(e.message(), QStringLiteral("Falha na implementação: (anonymous namespace)::TTarefaSemEvento.Event "
                                                  "não definida"));
        }
    }
    // The very-high pass reached the task before the failing one.
    EXPECT_EQ(GRodadas, QStringList{QStringLiteral("antes")});
}

TEST_F(SysControllerTest, FailingTaskStopsTheLaterTasksOfTheEvent)
{
    auto a = tarefa("a", SysCntrlldEv_LoginAfter, SysCntrlldPrrt_High, true);
    auto b = tarefa("b", SysCntrlldEv_LoginAfter, SysCntrlldPrrt_High);
    auto c = tarefa("c", SysCntrlldEv_LoginAfter, SysCntrlldPrrt_Low);
    EXPECT_THROW(T_SysController::GetInstance()->EventStart(SysCntrlldEv_LoginAfter), TExceptionValidacao);
    EXPECT_EQ(GRodadas, QStringList{QStringLiteral("a")});
}

TEST_F(SysControllerTest, ControllerIsASingletonAndForgetsFreedTasks)
{
    T_SysController *c = T_SysController::GetInstance();
    try {
        T_SysController segundo;
        ADD_FAILURE() << "second controller created";
    } catch (const EExceptionSingleton &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Classe: T_SysController"));
    }
    const int antes = c->Count();
    {
        auto t = tarefa("x", SysCntrlldEv_LoadIni, SysCntrlldPrrt_Low);
        EXPECT_EQ(c->Count(), antes + 1);
        EXPECT_EQ(c->GetByClass<TTarefaTeste>(), t.get());
    }
    EXPECT_EQ(c->Count(), antes);
    EXPECT_EQ(c->GetByClass<TTarefaTeste>(), nullptr);
}

TEST_F(SysControllerTest, ProgramTasksAreCreatedOnceInTheFixedOrder)
{
    T_SysControlleds::FINALIZAR();
    // Registered out of order; created in the fixed order.
    T_SysControlleds::Registrar(QStringLiteral("T_SysControlledInicializationAgendaPendente"), [] {
        return T_SysControlled::make<TTarefaTeste>(QStringLiteral("agenda"), SysCntrlldEv_LoginAfter,
                                                   SysCntrlldPrrt_Low);
    });
    T_SysControlleds::Registrar(QStringLiteral("T_SysControlledInicializationNolvexLog"), [] {
        return T_SysControlled::make<TTarefaTeste>(QStringLiteral("log"), SysCntrlldEv_LoginAfter, SysCntrlldPrrt_Low);
    });
    EXPECT_THROW(T_SysControlleds::Registrar(QStringLiteral("T_SysControlledQualquer"), {}), EExceptionInternalError);

    T_SysControlleds::INICIALIZAR();
    T_SysControlleds::INICIALIZAR();
    ASSERT_EQ(T_SysControlleds::Tarefas().size(), 2u);
    T_SysController::GetInstance()->EventStart(SysCntrlldEv_LoginAfter);
    EXPECT_EQ(GRodadas, (QStringList{QStringLiteral("log"), QStringLiteral("agenda")}));
    T_SysControlleds::FINALIZAR();
}

} // namespace
