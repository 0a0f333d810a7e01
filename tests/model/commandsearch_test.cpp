#include "model/commandsearch.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandSearch, startRow_goesOnAfterAMatchAndFromTheTopOtherwise)
{
    struct Case
    {
        int searchPos;
        bool afterMatch;
        int start;
    };
    for (const Case &c : {Case{-1, false, 0}, Case{0, false, 0}, Case{0, true, 1}, Case{4, true, 5},
                          Case{4, false, 5}}) {
        EXPECT_EQ(CommandSearch::startRow(c.searchPos, c.afterMatch), c.start)
            << c.searchPos << " " << c.afterMatch;
    }
}

TEST(CommandSearch, step_neverScansPastTheNamesOrTheCount)
{
    const QStringList names = {"Alpha", "Beta", "Gamma"};
    // A count larger than the list (and a start left over from a longer file)
    // must not read past the names.
    EXPECT_EQ(CommandSearch::step(names, 10, 1, "gamma").row, 2);
    EXPECT_TRUE(CommandSearch::step(names, 10, 1, "gamma").complete);
    EXPECT_EQ(CommandSearch::step(names, 2, 0, "gamma").row, -1);
    const CommandSearch::Step stale = CommandSearch::step(names, 3, 40, "a");
    EXPECT_EQ(stale.row, -1);
    EXPECT_TRUE(stale.complete);
    EXPECT_FALSE(CommandSearch::step(names, 3, 0, "ALPHA").complete);
}

} // namespace
