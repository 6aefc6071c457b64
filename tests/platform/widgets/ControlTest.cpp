#include "platform/widgets/Control.h"

#include <QApplication>
#include <QPalette>
#include <gtest/gtest.h>

using nx::widgets::toQColor;
using nx::widgets::toTColor;

TEST(ControlTest, ColoursAreBGRAndSystemColoursComeFromThePalette)
{
    EXPECT_EQ(toQColor(0xA96630), QColor(0x30, 0x66, 0xA9));
    EXPECT_EQ(toTColor(QColor(0x30, 0x66, 0xA9)), 0xA96630);

    const QPalette p = QApplication::palette();
    const struct {
        quint32 tcolor;
        QColor esperada;
    } sistema[] = {
        {0xFF00000F, p.color(QPalette::Button)},     // button face
        {0xFF000005, p.color(QPalette::Base)},       // window
        {0xFF000008, p.color(QPalette::Text)},       // window text
        {0xFF00000D, p.color(QPalette::Highlight)},
        {0xFF000011, p.color(QPalette::Disabled, QPalette::Text)},
    };
    for (const auto &c : sistema)
        EXPECT_EQ(toQColor(int(c.tcolor)), c.esperada) << std::hex << c.tcolor;
}
