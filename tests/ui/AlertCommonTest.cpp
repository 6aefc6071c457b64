// The alert popup base: a central popup closes a tick after it loses the
// focus; the fade step hides any other popup.

#include "DialogosTeste.h"

#include "ui/dialogs/AlertCommon.h"

#include <QtTest/QTest>

namespace {

class Alerta : public TAlertCommon {
public:
    using TAlertCommon::TAlertCommon;
    int invisivel = 0;
    bool recebeFoco = true;
    void SetInvisible() override { ++invisivel; }

protected:
    bool RecebeFoco() const override { return recebeFoco; }
};

class AlertCommonTest : public teste::Sessao {};

TEST_F(AlertCommonTest, CentralPopupClosesAfterAnotherWindowTakesTheFocus)
{
    Alerta alerta;
    alerta.FCentral = true;
    alerta.show();
    alerta.activateWindow();
    QTRY_VERIFY(alerta.isActiveWindow());

    QWidget outra;
    outra.show();
    outra.activateWindow();
    QTRY_VERIFY(!alerta.isVisible());
    EXPECT_EQ(alerta.invisivel, 0);
}

TEST_F(AlertCommonTest, FadeHidesOtherPopupsAndTheTimerStepRunsOnce)
{
    Alerta alerta;
    alerta.show();
    alerta.Deactivate(&alerta);
    EXPECT_FALSE(alerta.FTimer->isActive()) << "a popup that is not central ignores the focus loss";

    alerta.Animation(true);
    EXPECT_EQ(alerta.invisivel, 0) << "nothing happens before the tick";
    QTRY_COMPARE(alerta.invisivel, 1);
    EXPECT_TRUE(alerta.isVisible());
    EXPECT_FALSE(alerta.FTimer->isActive());
}

TEST_F(AlertCommonTest, ShowStepTakesTheFocusUnlessThePopupNeverDoes)
{
    QWidget outra;
    outra.show();
    outra.activateWindow();
    QTRY_VERIFY(outra.isActiveWindow());

    Alerta alerta;
    alerta.recebeFoco = false;
    alerta.show();
    outra.activateWindow();
    QTRY_VERIFY(outra.isActiveWindow());
    alerta.Animation(false);
    QTest::qWait(50);
    EXPECT_FALSE(alerta.isActiveWindow());

    alerta.recebeFoco = true;
    alerta.Animation(false);
    QTRY_VERIFY(alerta.isActiveWindow());
}

} // namespace
