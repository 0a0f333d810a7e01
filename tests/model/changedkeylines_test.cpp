#include "model/changedkeylines.h"

#include "commandtable.h"
#include "testsupport.h"

#include <gtest/gtest.h>

using CommandTable::add;
using CommandTable::key;

namespace {

KeyEntry ctrlA()
{
    KeyEntry entry;
    entry.code = 0x41;
    entry.ctrl = true;
    return entry;
}

} // namespace

TEST(ChangedKeyLines, holding_findsTheCombinationInAnyLineButSkipsTheEditedCommand)
{
    TestSupport::CleanState state;
    const int edited = add("Name=Edited", {key("41", "c")});
    add("Name=Plain_A", {key("41")});                   // no Control
    const int crew = add("Name=Crew", {key("58"), key("41", "cC")}); // Crew plays no part
    const int past = add("Name=Past_Sixth", {key("51"), key("52"), key("53"), key("54"), key("55"), key("56")});
    Variables::ExtraKeys[past] = {key("57"), key("41", "c")};
    add("Name=Shift_Too", {key("41", "cs")});

    EXPECT_EQ(ChangedKeyLines::holding(ctrlA(), edited), (QList<int>{crew, past}));
    EXPECT_EQ(ChangedKeyLines::holding(ctrlA(), -1), (QList<int>{edited, crew, past}));
}

TEST(ChangedKeyLines, around_keepsOnlyTheCandidatesTheChangeAltered)
{
    TestSupport::CleanState state;
    const int first = add("Name=First", {key("41"), key("42")});
    const int second = add("Name=Second", {key("43")});
    const int third = add("Name=Third", {});

    const QList<KeyLinesChange> changes = ChangedKeyLines::around({first, second, third}, [&] {
        CommandKeys::removeKeyLine(first, 0);
        CommandKeys::setKeyLines(third, {key("44")});
    });

    ASSERT_EQ(changes.size(), 2);
    EXPECT_EQ(changes[0].command, first);
    EXPECT_EQ(changes[0].before, (QStringList{key("41"), key("42")}));
    EXPECT_EQ(changes[0].after, QStringList{key("42")});
    EXPECT_EQ(changes[1].command, third);
    EXPECT_TRUE(changes[1].before.isEmpty());
    EXPECT_EQ(changes[1].after, QStringList{key("44")});
}
