#include "model/sharedkeys.h"

#include "commandtable.h"
#include "testsupport.h"

#include <gtest/gtest.h>

using CommandTable::add;
using CommandTable::key;
using CommandTable::slotLines;

namespace {

KeyEntry combination(quint16 code, bool ctrl = false, bool shift = false)
{
    KeyEntry entry;
    entry.code = code;
    entry.ctrl = ctrl;
    entry.shift = shift;
    return entry;
}

} // namespace

TEST(SharedKeysFind, showsFirstThreeHitsInFileAndSlotOrder_skippingEditedCommand)
{
    TestSupport::CleanState state;
    const int edited = add("Name=Edited", {key("41", "c"), key("41", "c")});
    add("Name=Periscope_Up", {key("41", "c"), key("41", "cR")}); // two hits, Repeat ignored
    add("Name=Dive", {key("41")});                                // no Control: no hit
    add("Name=Surface", {key("58"), key("41", "Cc")});            // Crew ignored
    add("Name=Deep_Dive", {key("41", "c")});                      // fourth: not visited

    const SharedKeys::Hits hits = SharedKeys::find(combination(0x41, true), edited);
    EXPECT_EQ(hits.names, (QStringList{"Periscope_Up", "Periscope_Up", "Surface"}));
    EXPECT_EQ(hits.count, 3);
}

TEST(SharedKeysFind, countsEveryHitOfTheCommandHoldingTheThird)
{
    TestSupport::CleanState state;
    add("Name=One", {key("70"), key("70")});
    add("Name=Two", {key("70"), key("70"), key("70")});
    add("Name=Three", {key("70")});

    const SharedKeys::Hits hits = SharedKeys::find(combination(0x70), -1);
    EXPECT_EQ(hits.names, (QStringList{"One", "One", "Two"}));
    EXPECT_EQ(hits.count, 5);
}

TEST(SharedKeysFind, needsEqualControlAndShift)
{
    TestSupport::CleanState state;
    add("Name=Plain", {key("41")});
    add("Name=Ctrl", {key("41", "c")});
    add("Name=Shift", {key("41", "s")});
    add("Name=Both", {key("41", "cs")});
    add("Name=Other_key", {key("42", "cs")});

    struct Case
    {
        bool ctrl, shift;
        QString name;
    };
    for (const Case &c : {Case{false, false, "Plain"}, Case{true, false, "Ctrl"},
                          Case{false, true, "Shift"}, Case{true, true, "Both"}}) {
        const SharedKeys::Hits hits = SharedKeys::find(combination(0x41, c.ctrl, c.shift), -1);
        EXPECT_EQ(hits.names, QStringList{c.name}) << c.name.toStdString();
    }
    EXPECT_EQ(SharedKeys::find(combination(0x43), -1).count, 0);
}

TEST(SharedKeysFind, namesCommandsByTheirNameLineLessFiveCharacters)
{
    TestSupport::CleanState state;
    add("Name=Fire_Torpedo_1", {key("20")});
    add(std::nullopt, {key("20")});
    add("Name=", {key("20")});

    EXPECT_EQ(SharedKeys::find(combination(0x20), -1).names, (QStringList{"Fire_Torpedo_1", "", ""}));
}

TEST(SharedKeysFind, decodesEachEntryOnItsOwn)
{
    TestSupport::CleanState state;
    // The Control flag of the first entry must not leak into the second.
    add("Name=Mixed", {key("41", "c"), key("42")});
    EXPECT_EQ(SharedKeys::find(combination(0x42, true), -1).count, 0);
    EXPECT_EQ(SharedKeys::find(combination(0x42), -1).count, 1);
}

TEST(SharedKeysClear, removesEveryMatchAndPacksTheSlots)
{
    TestSupport::CleanState state;
    const QString a = key("41", "c"), x = key("58"), aRepeatCrew = key("41", "cRC");
    const int edited = add("Name=Edited", {a, x, a});
    const int axa = add("Name=AXA", {a, x, aRepeatCrew});
    const int firstOfTwo = add("Name=FirstOfTwo", {a, x});
    const int lastOnly = add("Name=LastOnly", {x, key("59"), a});
    const int otherModifiers = add("Name=OtherModifiers", {key("41"), key("41", "cs"), key("41", "s")});
    const int all = add("Name=All", {a, a, a, a, a, a});

    const int removed = SharedKeys::clear(combination(0x41, true), edited);

    EXPECT_EQ(removed, 2 + 1 + 1 + 6);
    EXPECT_EQ(slotLines(edited), (QStringList{a, x, a, "-", "-", "-"}));
    EXPECT_EQ(slotLines(axa), (QStringList{x, "-", "-", "-", "-", "-"}));
    EXPECT_EQ(slotLines(firstOfTwo), (QStringList{x, "-", "-", "-", "-", "-"}));
    EXPECT_EQ(slotLines(lastOnly), (QStringList{x, key("59"), "-", "-", "-", "-"}));
    EXPECT_EQ(slotLines(otherModifiers),
              (QStringList{key("41"), key("41", "cs"), key("41", "s"), "-", "-", "-"}));
    EXPECT_EQ(slotLines(all), (QStringList{"-", "-", "-", "-", "-", "-"}));
}

TEST(SharedKeysClear, leavesTheKeyStateAlone)
{
    TestSupport::CleanState state;
    add("Name=One", {key("41")});
    KeyStates::KeyState = 0x41;
    KeyStates::RepeatState = true;
    KeyStates::nState = true;
    const KeyEntry before = KeyCodec::keyState();

    EXPECT_EQ(SharedKeys::find(combination(0x41), -1).count, 1);
    EXPECT_EQ(SharedKeys::clear(combination(0x41), -1), 1);
    EXPECT_EQ(KeyCodec::keyState(), before);
}
