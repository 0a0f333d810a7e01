#include "ui/common/placement.h"

#include <QList>
#include <gtest/gtest.h>

namespace {

TEST(Placement, besideTheMainWindowWhereTheScreenHasRoom)
{
    // The windows stay 6 pixels apart.
    const QRect screen(0, 0, 1920, 1040);
    const QSize preferred(720, 480);
    constexpr int Least = 440;
    struct Case
    {
        const char *what;
        QRect main;
        QRect expected;
    };
    const QList<Case> cases = {
        {"right, whole", QRect(100, 50, 703, 630), QRect(809, 50, 720, 480)},
        {"right, narrowed to the room", QRect(609, 50, 703, 630), QRect(1318, 50, 602, 480)},
        {"left when the right is too narrow", QRect(1000, 50, 703, 630), QRect(274, 50, 720, 480)},
        {"left, narrowed", QRect(500, 50, 1100, 630), QRect(0, 50, 494, 480)},
        {"against the roomier edge when neither side has room", QRect(300, 50, 1300, 630),
         QRect(1480, 50, 440, 480)},
        {"the left edge when it is the roomier", QRect(400, 50, 1300, 630), QRect(0, 50, 440, 480)},
        {"moved up where the screen ends", QRect(100, 900, 703, 630), QRect(809, 560, 720, 480)},
        {"not above the screen", QRect(100, -40, 703, 630), QRect(809, 0, 720, 480)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QRect placed = Placement::beside(c.main, screen, preferred, Least);
        EXPECT_EQ(placed, c.expected);
        EXPECT_TRUE(screen.contains(placed));
    }
}

TEST(Placement, aWindowLargerThanTheScreenIsCutToIt)
{
    const QRect screen(0, 0, 800, 600);
    EXPECT_EQ(Placement::beside(QRect(50, 0, 701, 628), screen, QSize(1000, 700), 900),
              QRect(0, 0, 800, 600));
    // A screen that does not start at 0 (a second monitor, a panel on the left).
    EXPECT_EQ(Placement::beside(QRect(1924, 30, 703, 630), QRect(1920, 28, 1600, 1172),
                                QSize(720, 480), 440),
              QRect(2633, 30, 720, 480));
}

} // namespace
