#include "model/commandlist.h"
#include "modeltable.h"
#include "testsupport.h"

#include <gtest/gtest.h>

namespace {

const QString FilePath = QStringLiteral("C:/Games/SHIII/data/Cfg/commands_en.cfg");

// Three commands: none, two and six keymaps, with flags and keys whose names
// differ between the US and the German keyboard.
CommandTable fixture()
{
    TestTable t;
    t.add(QStringLiteral("Name=Fire_torpedo"));
    t.add(QStringLiteral("Name=Periscope_up"),
          {R"(Key0=0x70,Cc,"CTRL F1")", R"(Key1=0x2E,s,"SHIFT Delete")"});
    t.add(QStringLiteral("Name=All_stop"),
          {R"(Key0=0x41,,"A")", R"(Key1=0x42,R,"B")", R"(Key2=0x43,cs,"CTRL SHIFT C")",
           R"(Key3=0x24,n,"Home")", R"(Key4=0x60,m,"NumPad 0")", R"(Key5=0x7B,,"F12")"});
    return t.table();
}

QStringList expectedLines(const QString &ctrl, const QString &del, const QString &home)
{
    const QString rule(57, u'_');
    return {
        "   COMMAND LIST",
        "   ============",
        "",
        "File: C:/Games/SHIII/data/Cfg/commands_en.cfg",
        "",
        rule,
        "",
        " Command: Fire torpedo",
        " --------",
        "<NONE>",
        "",
        rule,
        "",
        " Command: Periscope up",
        " --------",
        "Keymap 1: (Crew) " + ctrl + "F1 (x70)",
        "Keymap 2: SHIFT " + del + " (x2E)",
        "",
        rule,
        "",
        " Command: All stop",
        " --------",
        "Keymap 1: A (x41)",
        "Keymap 2: (Repeat) B (x42)",
        "Keymap 3: " + ctrl + "SHIFT C (x43)",
        "Keymap 4: " + home + " (x24)",
        "Keymap 5: NumPad 0 (x60)",
        "Keymap 6: F12 (x7B)",
        "",
    };
}

TEST(CommandList, writesEveryCommandWithItsSlotTexts_perNationality)
{
    struct Case
    {
        Nationality nationality;
        const char *ctrl, *del, *home;
    };
    for (const Case &c : {Case{Nationality::US, "CTRL ", "Delete", "Home"},
                          Case{Nationality::German, "STRG ", "Entf", "Pos1"}}) {
        SCOPED_TRACE(static_cast<int>(c.nationality));
        TestSupport::TempFolder state;
        const QString path = state.file(QStringLiteral("CommandList.txt"));
        // A longer list from before is replaced, not appended to.
        TestSupport::writeBytes(path, QByteArray(5000, 'x'));

        ASSERT_TRUE(CommandList::write(path, fixture(), FilePath, c.nationality));

        EXPECT_EQ(TestSupport::readBytes(path),
                  TestSupport::crlf(expectedLines(c.ctrl, c.del, c.home)));
    }
}

TEST(CommandList, linesPastTheSixth_followTheSlotsNumberedOn)
{
    TestTable t;
    QStringList eight;
    for (int slot = 0; slot < 6; ++slot)
        eight << QStringLiteral("Key%1=0x%2,,\"x\"").arg(slot).arg(0x31 + slot, 0, 16);
    eight << QStringLiteral("Key6=0x70,Cc,\"CTRL F1\"") << QStringLiteral("Key7=0x2E,s,\"x\"");
    t.add(QStringLiteral("Name=Eight_keys"), eight);
    t.add(QStringLiteral("Name=After"));

    const QStringList lines = CommandList::compose(t.table(), FilePath, Nationality::US);
    const QString rule(57, u'_');
    EXPECT_EQ(lines.mid(5),
              (QStringList{rule, "", " Command: Eight keys", " --------", "Keymap 1: 1 (x31)",
                           "Keymap 2: 2 (x32)", "Keymap 3: 3 (x33)", "Keymap 4: 4 (x34)",
                           "Keymap 5: 5 (x35)", "Keymap 6: 6 (x36)",
                           "Keymap 7: (Crew) CTRL F1 (x70)", "Keymap 8: SHIFT Delete (x2E)", "",
                           rule, "", " Command: After", " --------", "<NONE>", ""}));
}

TEST(CommandList, withoutCommands_holdsTheHeaderOnly)
{
    EXPECT_EQ(CommandList::compose(CommandTable(), QString(), Nationality::US),
              QStringList({"   COMMAND LIST", "   ============", "", "File: ", ""}));
}

TEST(CommandList, writeIntoAFolderThatIsAFile_reportsThePlatformError)
{
    TestSupport::TempFolder state;
    const QString notAFolder = state.file(QStringLiteral("plain"));
    TestSupport::writeBytes(notAFolder, "x");

    const FileResult result = CommandList::write(notAFolder + QStringLiteral("/CommandList.txt"),
                                                 fixture(), FilePath, Nationality::US);

    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.isEmpty());
}

} // namespace
