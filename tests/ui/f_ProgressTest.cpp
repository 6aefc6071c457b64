// The progress dialog: percentages, the cancel button and Esc, the window's
// height, and updates and cancelling from a worker thread.

#include "DialogosTeste.h"

#include "ui/dialogs/f_Progress.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest/QTest>

#include <atomic>
#include <thread>

namespace {

class ProgressTest : public teste::Sessao {};

TEST_F(ProgressTest, PercentageIsClampedAndShownWithoutDecimals)
{
    struct Caso {
        int pos, max;
        double posicao;
        QString texto;
    };
    const QList<Caso> casos = {
        {5, 0, 0, "0%"},     {150, 100, 100, "100%"}, {-3, 100, 0, "0%"},
        {1, 8, 12.5, "13%"}, {3, 8, 37.5, "38%"},     {1, 3, 100.0 / 3, "33%"},
    };
    Tf_Progress progresso;
    for (const Caso &c : casos) {
        progresso.Progress(nullptr, QStringLiteral("Item %1").arg(c.pos), c.pos, c.max, ProgressOp_Atualizar);
        TProgressAnel *anel = progresso.Janela()->ProgressDinamico;
        EXPECT_DOUBLE_EQ(anel->Posicao(), c.posicao) << c.pos << "/" << c.max;
        EXPECT_EQ(anel->Maximo(), 100);
        EXPECT_EQ(anel->Texto(), c.texto);
        EXPECT_EQ(progresso.Mensagem(), QStringLiteral("Item %1").arg(c.pos));
    }
    progresso.Progress(nullptr, QString(), 1, 2, ProgressOp_Atualizar);
    EXPECT_FALSE(progresso.Janela()->Lbl_Status->isVisibleTo(progresso.Janela())) << "an empty message is hidden";
}

TEST_F(ProgressTest, StartsWaitingAndShowsAndHidesThroughProgress)
{
    Tf_Progress progresso;
    Tf_ProgressVCL *j = progresso.Janela();
    EXPECT_EQ(progresso.Titulo(), QStringLiteral("Aguarde"));
    EXPECT_FALSE(progresso.ButtonCancelar());
    EXPECT_TRUE(progresso.ProgressBarVisivel());
    EXPECT_EQ(j->ProgressDinamico->Texto(), QStringLiteral("0%"));
    EXPECT_FALSE(progresso.Showing());

    progresso.Progress(nullptr, QString(), 0, 0, ProgressOp_Show);
    EXPECT_TRUE(progresso.Visible());
    EXPECT_FALSE(j->isModal());
    progresso.Progress(nullptr, QString(), 0, 0, ProgressOp_Hide);
    EXPECT_FALSE(progresso.Visible());

    progresso.setVisible(true);
    progresso.setProgressBarVisivel(false);
    EXPECT_FALSE(j->ProgressDinamico->isVisible());
    EXPECT_TRUE(j->ProgressFixo->isVisible());
    EXPECT_TRUE(j->ProgressFixo->Ativo()) << "the spinner runs while it is shown";
    progresso.setTitulo(QString());
    EXPECT_FALSE(j->Lbl_Titulo->isVisible());
    progresso.Close();
    EXPECT_FALSE(j->ProgressFixo->Ativo());
}

TEST_F(ProgressTest, CancelButtonAddsItsHeightAndOnlyItsPresenceLetsEscCancel)
{
    Tf_Progress progresso;
    Tf_ProgressVCL *j = progresso.Janela();
    QList<QObject *> cancelamentos;
    progresso.OnCancel = [&](QObject *s) { cancelamentos << s; };
    progresso.Show();
    EXPECT_EQ(j->height(), 225);

    QTest::keyClick(j, Qt::Key_Escape);
    EXPECT_TRUE(cancelamentos.isEmpty()) << "Esc without the button does nothing";
    EXPECT_TRUE(j->isVisible()) << "and does not close";

    progresso.setButtonCancelar(true);
    EXPECT_EQ(j->height(), 258);
    QTest::keyClick(j, Qt::Key_Escape);
    j->Btn_Cancelar->click();
    EXPECT_EQ(cancelamentos, (QList<QObject *>{&progresso, &progresso}));
    EXPECT_TRUE(j->isVisible()) << "cancelling leaves closing to the owner";

    progresso.setButtonCancelar(false);
    EXPECT_EQ(j->height(), 225);
}

TEST_F(ProgressTest, WorkerUpdatesReachTheWindowOnlyThroughTheMainThread)
{
    Tf_Progress progresso;
    progresso.Show();
    TAbsProgressEvent relatar = progresso.ProgressEvent();
    std::thread worker([&] {
        relatar(nullptr, QStringLiteral("Importando"), 50, 100, ProgressOp_Atualizar);
        progresso.setTitulo(QStringLiteral("Importação"));
        progresso.setButtonCancelar(true);
    });
    worker.join();
    // Nothing touched the window from the worker: the changes wait in the
    // main thread's queue.
    EXPECT_EQ(progresso.Janela()->ProgressDinamico->Posicao(), 0);
    EXPECT_EQ(progresso.Titulo(), QStringLiteral("Aguarde"));

    QTRY_COMPARE(progresso.Janela()->ProgressDinamico->Posicao(), 50.0);
    EXPECT_EQ(progresso.Mensagem(), QStringLiteral("Importando"));
    EXPECT_EQ(progresso.Titulo(), QStringLiteral("Importação"));
    EXPECT_TRUE(progresso.ButtonCancelar());
}

TEST_F(ProgressTest, AWorkerStopsWhenTheUserCancels)
{
    Tf_Progress progresso;
    progresso.setButtonCancelar(true);
    progresso.Show();
    std::atomic<bool> cancelado = false;
    progresso.OnCancel = [&](QObject *) { cancelado = true; };

    std::atomic<int> ultimo = 0;
    std::thread worker([&] {
        for (int i = 1; i <= 100000 && !cancelado; ++i) {
            progresso.Progress(nullptr, QStringLiteral("Registro %1").arg(i), i, 100000, ProgressOp_Atualizar);
            ultimo = i;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
    QTRY_VERIFY_WITH_TIMEOUT(progresso.Janela()->ProgressDinamico->Posicao() > 0.1, 10000);
    progresso.Janela()->Btn_Cancelar->click();
    worker.join();
    EXPECT_TRUE(cancelado);
    EXPECT_LT(ultimo.load(), 100000) << "the loop ended on the cancel";
    QCoreApplication::processEvents(); // the updates still queued arrive harmlessly
    EXPECT_TRUE(progresso.Visible());
}

} // namespace
