#include "model/combinationindex.h"

#include "modeltable.h"
#include "testsupport.h"

#include <gtest/gtest.h>

namespace {

QString key(const char *hex, const char *flags = "") { return TestTable::key(hex, flags); }

const quint32 A = Combination::of(0x41, false, false);
const quint32 CtrlA = Combination::of(0x41, true, false);
const quint32 F1 = Combination::of(0x70, false, false);

} // namespace

TEST(CombinationIndex, holders_inFileOrder_linesPastTheSixthAfterTheSlots)
{
    TestTable t;
    t.add("Name=One", {key("41"), key("70")});
    t.add("Name=Eight",
          {key("31"), key("32"), key("41", "R"), key("34"), key("35"), key("36"), key("41", "C"),
           key("70")});
    t.add("Name=Three", {key("41", "c"), key("41", "RC")});

    CombinationIndex index;
    index.build(t.table());

    EXPECT_EQ(index.holders(A),
              (QList<KeyHolder>{{0, 0}, {1, 2}, {1, 6}, {2, 1}})); // Repeat and Crew ignored
    EXPECT_EQ(index.holders(F1), (QList<KeyHolder>{{0, 1}, {1, 7}}));
    EXPECT_EQ(index.holders(CtrlA), (QList<KeyHolder>{{2, 0}}));
    EXPECT_TRUE(index.holders(Combination::of(0x41, false, true)).isEmpty());
    EXPECT_EQ(index.combinations().mid(0, 3),
              (QList<quint32>{A, F1, Combination::of(0x31, false, false)}));
}

TEST(CombinationIndex, linesWithoutAKey_areLeftOut)
{
    TestTable t;
    // Code 0, a short line kept by the reader and a line with no hex digits.
    t.add("Name=Odd",
          {QStringLiteral("Key0=0x00,c,\"\""), QStringLiteral("Key1"),
           QStringLiteral("Key2=0xZZ,,\"?\"")});
    t.add("Name=Odd_Too", {QStringLiteral("Key0=0x00,c,\"\"")});

    CombinationIndex index;
    index.build(t.table());
    EXPECT_TRUE(index.combinations().isEmpty());
    EXPECT_TRUE(index.shared().isEmpty());
}

TEST(CombinationIndex, shared_needsTwoDifferentCommands)
{
    TestTable t;
    t.add("Name=Twice", {key("41"), key("41", "R"), key("70")}); // A twice on its own
    t.add("Name=Ctrl_A", {key("41", "c"), key("50")});
    t.add("Name=Also_Ctrl_A", {key("50", "s"), key("41", "c")});
    // F1 past the sixth
    t.add("Name=Eight",
          {key("31"), key("32"), key("33"), key("34"), key("35"), key("36"), key("70")});

    CombinationIndex index;
    index.build(t.table());
    EXPECT_EQ(index.shared(), (QList<quint32>{F1, CtrlA})); // first appearance order
}

TEST(CombinationIndex, text_isTheKeySelectorsWithoutCrewAndRepeat)
{
    EXPECT_EQ(Combination::text(Combination::of(0x50, true, true), Nationality::US),
              QStringLiteral("CTRL SHIFT P (x50)"));
    EXPECT_EQ(Combination::text(Combination::of(0x2E, true, false), Nationality::German),
              QStringLiteral("STRG Entf (x2E)"));
    EXPECT_EQ(Combination::text(Combination::of(0x0C, false, false), Nationality::US),
              QStringLiteral("KeyPad Center (x0C)"));
    EXPECT_EQ(Combination::text(Combination::of(0x5B, false, true), Nationality::UK),
              QStringLiteral("SHIFT <UNKNOWN> (x5B)"));
}
