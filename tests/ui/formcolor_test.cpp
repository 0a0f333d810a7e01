#include "settings/formcolors.h"
#include "settingssupport.h"
#include "ui/main/formcolor.h"

#include <gtest/gtest.h>

namespace {

TEST(FormColor, componentsOutsideAByteAreClampedAndBackgroundsMadeOpaque)
{
    struct Case
    {
        int a, r, g, b;
        FormColor::Alpha alpha;
        QColor expected;
    };
    const QList<Case> cases = {
        {255, 0, 46, 96, FormColor::Alpha::AsStored, QColor(0, 46, 96, 255)},
        {300, -5, 256, 32767, FormColor::Alpha::AsStored, QColor(0, 255, 255, 255)},
        {-32768, 10, 20, 30, FormColor::Alpha::AsStored, QColor(10, 20, 30, 0)},
        {0, 10, 20, 30, FormColor::Alpha::Opaque, QColor(10, 20, 30, 255)},
        {-1, 400, 20, -30, FormColor::Alpha::Opaque, QColor(255, 20, 0, 255)},
    };
    for (const Case &c : cases) {
        const QColor colour = FormColor::fromFields(c.a, c.r, c.g, c.b, c.alpha);
        EXPECT_TRUE(colour.isValid());
        EXPECT_EQ(colour.rgba(), c.expected.rgba())
            << c.a << " " << c.r << " " << c.g << " " << c.b;
    }
}

TEST(FormColor, numberedColoursUseTheirOwnFourFields)
{
    TestSupport::CleanState state;
    FormColor::toFields(8, QColor(1, 2, 3));
    EXPECT_EQ(FormColors::CLBackA, 255);
    EXPECT_EQ(FormColors::CLBackR, 1);
    EXPECT_EQ(FormColors::CLBackG, 2);
    EXPECT_EQ(FormColors::CLBackB, 3);
    EXPECT_EQ(FormColors::HTextR, 0);
    EXPECT_EQ(FormColors::CLTextR, 0);
    FormColors::FBTextA = 255;
    FormColors::FBTextR = 999;
    EXPECT_EQ(FormColor::fromFields(11), QColor(255, 0, 0));
}

} // namespace
