// Swiping between the pages of the slide page control, on a clock the test
// moves by hand.

#include "ui/touch/SlidePageControl.h"

#include <QPushButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

class SlidePageControlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        controle.Relogio = [this] { return agora; };
        for (const char *c : {"Um", "Dois", "Tres"})
            controle.AddPage(QLatin1String(c));
        botao = new QPushButton(QStringLiteral("Ok"), controle.Page(0));
        botao->setGeometry(10, 10, 80, 40);
        controle.resize(1000, 548);
        controle.SetAnimationDuration(0);
        controle.show();
        QTest::qWait(10);
    }
    // A press at x 500 on the active page, a move by (dx, dy), a release
    // pMs milliseconds after the press; the page it ends on.
    int Gesto(qreal dx, qreal dy, qint64 pMs = 1000)
    {
        const QPointF inicio(500, 300);
        agora = 0;
        EXPECT_TRUE(controle.StartSlide(controle.Page(controle.ActivePageIndex()), nullptr, inicio));
        controle.MoveSlide(Qt::LeftButton, inicio + QPointF(dx, dy));
        deslocamento = controle.DragOffset();
        arrastando = controle.Dragging();
        agora = pMs;
        controle.EndSlide();
        return controle.ActivePageIndex();
    }

    TSlidePageControl controle;
    QPushButton *botao = nullptr;
    qint64 agora = 0;
    qreal deslocamento = 0;
    bool arrastando = false;
};

TEST_F(SlidePageControlTest, SwipesChangeThePageOnlyWhenLongOrFastEnough)
{
    struct Caso {
        qreal dx, dy;
        qint64 ms;
        bool arrasta;
        int pagina;
    };
    const Caso casos[] = {
        {-7, 0, 1000, false, 0},  // under the 8 units of travel
        {-8, 7, 1000, false, 0},  // 8 is not more than 1.15 × 7: vertical
        {-9, 7, 1000, true, 0},   // a drag, too short to change the page
        {-230, 0, 1000, true, 1}, // past 22 % of the 1000 units
        {-210, 0, 1000, true, 0}, // springs back
        {-210, 0, 300, true, 1},  // 700 units per second
    };
    for (const Caso &c : casos) {
        controle.SetActivePageIndex(0);
        EXPECT_EQ(Gesto(c.dx, c.dy, c.ms), c.pagina) << c.dx << " " << c.dy << " " << c.ms;
        EXPECT_EQ(arrastando, c.arrasta) << c.dx << " " << c.dy;
        EXPECT_EQ(controle.Page(c.pagina)->x(), 0) << "the layout is back in place";
    }
}

TEST_F(SlidePageControlTest, TheEdgesPullLikeARubberBandAndHiddenTabsAreSkipped)
{
    controle.SetActivePageIndex(0);
    EXPECT_EQ(Gesto(200, 0), 0);
    EXPECT_DOUBLE_EQ(deslocamento, 36); // 18 % of the finger's travel
    EXPECT_EQ(Gesto(2000, 0, 10), 0);
    EXPECT_DOUBLE_EQ(deslocamento, 250); // at most a quarter of the width

    controle.SetTabVisible(1, false);
    EXPECT_EQ(Gesto(-400, 0), 2);
    controle.SetActivePageIndex(2);
    controle.SetTabVisible(1, true);
    controle.SetTabEnabled(1, false);
    EXPECT_EQ(Gesto(400, 0), 0);
}

TEST_F(SlidePageControlTest, TheIndicatorFollowsTheSwipeAndTheSettleEasesOut)
{
    controle.SetAnimationDuration(0.2);
    controle.SetActivePageIndex(0);
    agora = 0;
    ASSERT_TRUE(controle.StartSlide(controle.Page(0), nullptr, {500, 300}));
    controle.MoveSlide(Qt::LeftButton, {250, 300});
    EXPECT_DOUBLE_EQ(controle.IndicatorShift(), 0.25 * controle.TabRect(0).width());
    agora = 1000;
    controle.EndSlide();
    EXPECT_TRUE(controle.Animating());
    agora = 1100; // half way: 1 - 0.5³ of the way done
    QTest::qWait(40);
    EXPECT_NEAR(controle.Page(0)->x(), -250 - 750 * 0.875, 2);
    agora = 1300;
    QTest::qWait(40);
    EXPECT_FALSE(controle.Animating());
    EXPECT_EQ(controle.ActivePageIndex(), 1);

    // Values out of range are kept in range.
    controle.SetSwipeThreshold(std::nan(""));
    EXPECT_DOUBLE_EQ(controle.SwipeThreshold(), 0.22);
    controle.SetAnimationDuration(9);
    EXPECT_DOUBLE_EQ(controle.AnimationDuration(), 5);
}

TEST_F(SlidePageControlTest, AStillFingerIsDroppedAndTapsReachTheControls)
{
    controle.SetActivePageIndex(0);
    agora = 0;
    ASSERT_TRUE(controle.StartSlide(controle.Page(0), nullptr, {500, 300}));
    EXPECT_FALSE(controle.StartSlide(controle.Page(0), nullptr, {500, 300})) << "one gesture at a time";
    agora = 2500;
    QTest::qWait(120); // the 50 ms watchdog sees 2.5 s without input
    EXPECT_TRUE(controle.StartSlide(controle.Page(0), nullptr, {500, 300})) << "the gesture was dropped";
    controle.CancelSlide();

    int cliques = 0;
    QObject::connect(botao, &QPushButton::clicked, [&] { ++cliques; });
    QTest::mouseClick(botao, Qt::LeftButton);
    QTest::qWait(10);
    EXPECT_EQ(cliques, 1);
    EXPECT_EQ(controle.ActivePageIndex(), 0);
    EXPECT_EQ(controle.Page(0)->x(), 0);

    // A drag that starts on the button moves the page instead.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(40, 20), botao->mapToGlobal(QPointF(40, 20)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(botao, &press);
    QMouseEvent move(QEvent::MouseMove, QPointF(40 - 300, 20), botao->mapToGlobal(QPointF(40 - 300, 20)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(botao, &move);
    EXPECT_TRUE(controle.Dragging());
    controle.EndSlide();
    EXPECT_EQ(controle.ActivePageIndex(), 1);
    EXPECT_EQ(cliques, 1) << "the button lost the gesture without a click";
}

} // namespace
