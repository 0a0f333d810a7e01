#include "model/sharedkeys.h"

#include "model/combinationindex.h"
#include "model/commandtable.h"
#include "model/contexts.h"
#include "model/sharedkeymaps.h"

#include "modeltable.h"
#include "testsupport.h"

#include <gtest/gtest.h>

namespace {

QString key(const char *hex, const char *flags = "") { return TestTable::key(hex, flags); }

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
    TestTable t;
    const int edited = t.add("Name=Edited", {key("41", "c"), key("41", "c")});
    t.add("Name=Periscope_Up", {key("41", "c"), key("41", "cR")}); // two hits, Repeat ignored
    t.add("Name=Dive", {key("41")});                               // no Control: no hit
    t.add("Name=Surface", {key("58"), key("41", "Cc")});           // Crew ignored
    t.add("Name=Deep_Dive", {key("41", "c")});                     // fourth: not visited

    CommandTable table = t.table();
    const SharedKeys::Hits hits = SharedKeys::find(table, combination(0x41, true), edited);
    EXPECT_EQ(hits.names, (QStringList{"Periscope_Up", "Periscope_Up", "Surface"}));
    EXPECT_EQ(hits.count, 3);
}

TEST(SharedKeysFind, countsEveryHitOfTheCommandHoldingTheThird)
{
    TestTable t;
    t.add("Name=One", {key("70"), key("70")});
    t.add("Name=Two", {key("70"), key("70"), key("70")});
    t.add("Name=Three", {key("70")});

    CommandTable table = t.table();
    const SharedKeys::Hits hits = SharedKeys::find(table, combination(0x70), -1);
    EXPECT_EQ(hits.names, (QStringList{"One", "One", "Two"}));
    EXPECT_EQ(hits.count, 5);
}

TEST(SharedKeysFind, needsEqualControlAndShift)
{
    TestTable t;
    t.add("Name=Plain", {key("41")});
    t.add("Name=Ctrl", {key("41", "c")});
    t.add("Name=Shift", {key("41", "s")});
    t.add("Name=Both", {key("41", "cs")});
    t.add("Name=Other_key", {key("42", "cs")});
    const CommandTable table = t.table();

    struct Case
    {
        bool ctrl, shift;
        QString name;
    };
    for (const Case &c : {Case{false, false, "Plain"}, Case{true, false, "Ctrl"},
                          Case{false, true, "Shift"}, Case{true, true, "Both"}}) {
        const SharedKeys::Hits hits =
            SharedKeys::find(table, combination(0x41, c.ctrl, c.shift), -1);
        EXPECT_EQ(hits.names, QStringList{c.name}) << c.name.toStdString();
    }
    EXPECT_EQ(SharedKeys::find(table, combination(0x43), -1).count, 0);
}

TEST(SharedKeysFind, namesCommandsByTheirNameLineLessFiveCharacters)
{
    TestTable t;
    t.add("Name=Fire_Torpedo_1", {key("20")});
    t.add(std::nullopt, {key("20")});
    t.add("Name=", {key("20")});

    CommandTable table = t.table();
    EXPECT_EQ(SharedKeys::find(table, combination(0x20), -1).names,
              (QStringList{"Fire_Torpedo_1", "", ""}));
}

TEST(SharedKeysFind, decodesEachEntryOnItsOwn)
{
    TestTable t;
    // The Control flag of the first entry must not leak into the second.
    t.add("Name=Mixed", {key("41", "c"), key("42")});
    CommandTable table = t.table();
    EXPECT_EQ(SharedKeys::find(table, combination(0x42, true), -1).count, 0);
    EXPECT_EQ(SharedKeys::find(table, combination(0x42), -1).count, 1);
}

TEST(SharedKeysClear, removesEveryMatchAndPacksTheSlots)
{
    TestTable t;
    const QString a = key("41", "c"), x = key("58"), aRepeatCrew = key("41", "cRC");
    const int edited = t.add("Name=Edited", {a, x, a});
    const int axa = t.add("Name=AXA", {a, x, aRepeatCrew});
    const int firstOfTwo = t.add("Name=FirstOfTwo", {a, x});
    const int lastOnly = t.add("Name=LastOnly", {x, key("59"), a});
    const int otherModifiers =
        t.add("Name=OtherModifiers", {key("41"), key("41", "cs"), key("41", "s")});
    const int all = t.add("Name=All", {a, a, a, a, a, a});

    CommandTable table = t.table();
    const int keysBefore = table.keyCount();
    const int removed = SharedKeys::clear(table, combination(0x41, true), edited).removed;

    EXPECT_EQ(removed, 2 + 1 + 1 + 6);
    EXPECT_EQ(table.keyCount(), keysBefore - removed);
    EXPECT_EQ(TestTable::slotLines(table, edited), (QStringList{a, x, a, "-", "-", "-"}));
    EXPECT_EQ(TestTable::slotLines(table, axa), (QStringList{x, "-", "-", "-", "-", "-"}));
    EXPECT_EQ(TestTable::slotLines(table, firstOfTwo), (QStringList{x, "-", "-", "-", "-", "-"}));
    EXPECT_EQ(TestTable::slotLines(table, lastOnly),
              (QStringList{x, key("59"), "-", "-", "-", "-"}));
    EXPECT_EQ(TestTable::slotLines(table, otherModifiers),
              (QStringList{key("41"), key("41", "cs"), key("41", "s"), "-", "-", "-"}));
    EXPECT_EQ(TestTable::slotLines(table, all), (QStringList{"-", "-", "-", "-", "-", "-"}));
}

TEST(SharedKeysPastTheSixth, foundAfterTheSlots_andClearedWithTheLaterLinesMovingUp)
{
    TestTable t;
    const QString a = key("41", "c");
    const QStringList six = {key("31"), key("32"), key("33"), key("34"), key("35"), key("36")};
    t.add("Name=Edited", {a});
    // A in slot 2 and in the seventh line: the eighth moves up twice.
    const int eight = t.add(
        "Name=Eight",
        {key("31"), key("32"), a, key("34"), key("35"), key("36"), key("41", "cR"), key("38")});
    // A only past the sixth: found although no slot shows it.
    const int hidden = t.add("Name=Hidden", six + QStringList{key("37"), a});
    CommandTable table = t.table();
    const int keysBefore = table.keyCount();

    const SharedKeys::Hits hits = SharedKeys::find(table, combination(0x41, true), 0, 10);
    EXPECT_EQ(hits.names, (QStringList{"Eight", "Eight", "Hidden"}));
    EXPECT_EQ(hits.count, 3);

    const SharedKeys::Cleared cleared = SharedKeys::clear(table, combination(0x41, true), 0);
    EXPECT_EQ(cleared.removed, 3);
    EXPECT_EQ(table.keyCount(), keysBefore - 3);
    EXPECT_EQ(table.keys(eight),
              (QStringList{key("31"), key("32"), key("34"), key("35"), key("36"), key("38")}));
    EXPECT_EQ(TestTable::slotLines(table, hidden), six);
    EXPECT_EQ(table.keys(hidden).mid(6), QStringList{key("37")});

    // What changed, for an undo step: each command once, in file order.
    ASSERT_EQ(cleared.changes.size(), 2);
    EXPECT_EQ(cleared.changes[0].command, eight);
    EXPECT_EQ(cleared.changes[0].before.size(), 8);
    EXPECT_EQ(cleared.changes[0].after, table.keys(eight));
    EXPECT_EQ(cleared.changes[1].command, hidden);
    EXPECT_EQ(cleared.changes[1].before, (six + QStringList{key("37"), a}));
    EXPECT_EQ(cleared.changes[1].after, six + QStringList{key("37")});
}

TEST(SharedKeysClearing, plansWithoutChangingTheTable)
{
    TestTable t;
    t.add("Name=One", {key("41"), key("42")});
    t.add("Name=Two", {key("42")});
    CommandTable table = t.table();
    const int keysBefore = table.keyCount();

    const QList<KeyLinesChange> changes = SharedKeys::clearing(table, combination(0x41), 1);
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes[0].command, 0);
    EXPECT_EQ(changes[0].after, QStringList{key("42")});
    EXPECT_EQ(table.keys(0), (QStringList{key("41"), key("42")}));
    EXPECT_EQ(table.keyCount(), keysBefore);
}

namespace {

// Commands with the contexts of their Ctxt lines, each holding the key A
// (code 0x41) once; the first is the one being edited.
struct ContextCase
{
    const char *edited;
    QList<const char *> others;
    QStringList found; // names as the shared lines show them
};

int addWithContext(TestTable &t, const char *name, const char *ctxt, const QStringList &keys)
{
    return t.add(QString::fromLatin1(name), keys,
                 ctxt ? QString::fromLatin1(ctxt) : QStringLiteral(";no Ctxt line"));
}

} // namespace

TEST(SharedKeysSameContext, namesAndClearsOnlyCommandsThatMeetTheEditedOne)
{
    const ContextCase cases[] = {
        {"Ctxt=1", {"Ctxt=1", "Ctxt=2", "Ctxt=2,1"}, {"C0 (Game)", "C2 (Pause, Game)"}},
        {"Ctxt=1 3", {"Ctxt=3", "Ctxt=4", "Ctxt=5"}, {"C0 (Spectator)"}},
        {"Ctxt=2", {"Ctxt=1", "Ctxt=4"}, {}},
        // An unreadable or missing context meets every other, both ways.
        {"Ctxt=2", {"Ctxt=", nullptr, "Ctxt=x", "Ctxt=1"}, {"C0 (All)", "C1 (All)", "C2 (All)"}},
        {"Ctxt=bad", {"Ctxt=1", "Ctxt=12"}, {"C0 (Game)", "C1 (Context 12)"}},
        {nullptr, {"Ctxt=6"}, {"C0 (Effects)"}},
    };
    for (const ContextCase &c : cases) {
        SCOPED_TRACE(c.edited ? c.edited : "<no Ctxt>");
        TestTable t;
        QStringList names;
        for (qsizetype i = 0; i < c.others.size(); ++i)
            addWithContext(t, qPrintable(QStringLiteral("Name=C%1").arg(i)), c.others[i],
                           {key("41")});
        const int edited = static_cast<int>(c.others.size());
        addWithContext(t, "Name=Edited", c.edited, {key("41")});

        CommandTable table = t.table();
        EXPECT_EQ(SharedKeys::find(table, combination(0x41), edited, 10, true).names, c.found);
        // Without the mode every other command is named, as always.
        EXPECT_EQ(SharedKeys::find(table, combination(0x41), edited, 10, false).count,
                  c.others.size());

        const SharedKeys::Cleared cleared =
            SharedKeys::clear(table, combination(0x41), edited, true);
        EXPECT_EQ(cleared.removed, c.found.size());
        QStringList kept;
        for (int i = 0; i < edited; ++i) {
            if (!table.keys(i).isEmpty())
                kept.append(QStringLiteral("C%1").arg(i));
        }
        EXPECT_EQ(kept.size(), c.others.size() - c.found.size());
        EXPECT_EQ(table.keys(edited), QStringList{key("41")});
    }
}

TEST(SharedKeysSameContext, theLimitCountsOnlyCommandsThatMeet)
{
    TestTable t;
    addWithContext(t, "Name=Away_1", "Ctxt=2", {key("41")});
    addWithContext(t, "Name=Near_1", "Ctxt=1", {key("41"), key("41", "R")});
    addWithContext(t, "Name=Away_2", "Ctxt=2", {key("41")});
    addWithContext(t, "Name=Near_2", "Ctxt=1", {key("41")});
    addWithContext(t, "Name=Near_3", "Ctxt=1", {key("41")});
    const int edited = addWithContext(t, "Name=Edited", "Ctxt=1", {});

    CommandTable table = t.table();
    const SharedKeys::Hits hits = SharedKeys::find(table, combination(0x41), edited, 3, true);
    EXPECT_EQ(hits.names, (QStringList{"Near_1 (Game)", "Near_1 (Game)", "Near_2 (Game)"}));
    EXPECT_EQ(hits.count, 3);
}

TEST(SharedKeyMapsMeeting, marksHoldersThatShareAContextWithAnotherHolder)
{
    struct Case
    {
        QList<const char *> contexts;
        QList<int> kept;
    };
    const Case cases[] = {
        {{"Ctxt=1", "Ctxt=2"}, {}},
        {{"Ctxt=1", "Ctxt=2", "Ctxt=1,3"}, {0, 2}},
        {{"Ctxt=1", "Ctxt=2", "Ctxt="}, {0, 1, 2}}, // every context meets both
        {{"Ctxt=", nullptr}, {0, 1}},
        {{"Ctxt=4"}, {}}, // alone, meets nobody
        {{nullptr}, {}},
        {{"Ctxt=1,2", "Ctxt=2,3", "Ctxt=3,4", "Ctxt=5"}, {0, 1, 2}},
    };
    for (const Case &c : cases) {
        TestTable t;
        QList<int> commands;
        for (const char *ctxt : c.contexts)
            commands.append(addWithContext(t, "Name=X", ctxt, {}));
        const CommandTable table = t.table();
        SharedKeyMaps::Row row;
        for (const int command : commands)
            row.holders.append({command, 0, {}, Contexts::ofCommand(table, command), false});
        SharedKeyMaps::markMeetings(row);
        QList<int> kept;
        for (const SharedKeyMaps::Holder &holder : std::as_const(row.holders)) {
            if (holder.meetsAnother)
                kept.append(holder.command);
        }
        EXPECT_EQ(kept, c.kept) << c.contexts.size();
        EXPECT_EQ(row.clash, !c.kept.isEmpty()) << c.contexts.size();
    }
}

TEST(SharedKeysOverview, eachHolderOnce_inFileOrder_sameContextDropsLoneHolders)
{
    const auto tableWith = [](const char *eightsContext) {
        TestTable t;
        addWithContext(t, "Name=Zoom", "Ctxt=1", {key("50", "cs"), key("41")});
        addWithContext(t, "Name=Pause_Menu", "Ctxt=2", {key("50", "cs")});
        addWithContext(t, "Name=Zoom_Out", "Ctxt=1,3", {key("41", "R"), key("41")});
        addWithContext(t, "Name=Alone", "Ctxt=4", {key("42"), key("42")});
        addWithContext(t, "Name=Eight", eightsContext,
                       {key("31"), key("32"), key("33"), key("34"), key("35"), key("36"), key("37"),
                        key("50", "cs")});
        return t.table();
    };
    const int eight = 4;
    CombinationIndex index;
    const CommandTable table = tableWith("Ctxt=2");
    index.build(table);
    const quint32 ctrlShiftP = Combination::of(0x50, true, true);
    const quint32 a = Combination::of(0x41, false, false);

    const QList<SharedKeys::Shared> all = SharedKeys::overview(table, index, false);
    ASSERT_EQ(all.size(), 2);
    EXPECT_EQ(all[0].combination, ctrlShiftP);
    EXPECT_EQ(all[0].commands, (QList<int>{0, 1, eight}));
    EXPECT_EQ(all[1].combination, a);
    EXPECT_EQ(all[1].commands, (QList<int>{0, 2}));

    const QList<SharedKeys::Shared> same = SharedKeys::overview(table, index, true);
    ASSERT_EQ(same.size(), 2);
    EXPECT_EQ(same[0].commands, (QList<int>{1, eight}));
    EXPECT_EQ(same[1].commands, (QList<int>{0, 2}));

    // CTRL SHIFT P meets nowhere with Eight in context 5.
    EXPECT_EQ(SharedKeys::overview(tableWith("Ctxt=5"), index, true).size(), 1);
}
