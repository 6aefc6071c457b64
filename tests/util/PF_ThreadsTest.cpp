#include "util/PF_Threads.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

namespace {

// Runs the event loop until the condition holds (or a generous limit).
bool esperar(const std::function<bool()> &pCondicao)
{
    for (int i = 0; i < 500 && !pCondicao(); ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
    return pCondicao();
}

TEST(PF_Threads, UiWorkRunsLaterOnTheMainThreadInOrder)
{
    QStringList ordem;
    QThread *principal = QThread::currentThread();
    bool naPrincipal = true;
    TPF_Threads::RunAfterDelayInUIThread([&] {
        naPrincipal = naPrincipal && QThread::currentThread() == principal;
        ordem << QStringLiteral("a");
        throw std::runtime_error("falha que não chega ao diálogo de erros");
    }, 0);
    EXPECT_TRUE(ordem.isEmpty()) << "the call returns before the work runs";
    ASSERT_TRUE(esperar([&] { return ordem.size() == 1; }));
    TPF_Threads::RunAfterDelayInUIThread([&] { ordem << QStringLiteral("b"); }, 0);
    ASSERT_TRUE(esperar([&] { return ordem.size() == 2; }));
    EXPECT_EQ(ordem, QStringList({"a", "b"}));
    EXPECT_TRUE(naPrincipal);
}

TEST(PF_Threads, BackgroundWorkRunsOffTheMainThread)
{
    std::atomic<int> feitos{0};
    std::atomic<bool> foraDaPrincipal{true};
    QThread *principal = QThread::currentThread();
    auto trabalho = [&] {
        foraDaPrincipal = foraDaPrincipal && QThread::currentThread() != principal;
        ++feitos;
    };
    TPF_Threads::Run(trabalho);
    TPF_Threads::RunfterDelay(trabalho, 20);
    TPF_Threads::Run([] { throw std::runtime_error("fica na tarefa"); });
    TPF_Threads::Run({});
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_EQ(feitos.load(), 2);
    EXPECT_TRUE(foraDaPrincipal.load());
}

} // namespace
