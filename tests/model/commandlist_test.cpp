#include "app/keystates.h"
#include "app/programfolder.h"
#include "app/variables.h"
#include "model/commandlist.h"
#include "testsupport.h"

#include <gtest/gtest.h>

namespace {

// Three commands: none, two and six keymaps, with flags and keys whose names
// differ between the US and the German keyboard.
void loadFixture()
{
    Variables::filePath = QStringLiteral("C:/Games/SHIII/data/Cfg/commands_en.cfg");
    KeyStates::LBlist = {QStringLiteral("Fire torpedo"), QStringLiteral("Periscope up"),
                         QStringLiteral("All stop")};
    KeyStates::IndexCount = 3;
    const QList<std::array<const char *, 6>> table = {
        {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
        {R"(Key0=0x70,Cc,"CTRL F1")", R"(Key1=0x2E,s,"SHIFT Delete")", nullptr, nullptr, nullptr,
         nullptr},
        {R"(Key0=0x41,,"A")", R"(Key1=0x42,R,"B")", R"(Key2=0x43,cs,"CTRL SHIFT C")",
         R"(Key3=0x24,n,"Home")", R"(Key4=0x60,m,"NumPad 0")", R"(Key5=0x7B,,"F12")"},
    };
    for (const auto &command : table) {
        for (int slot = 0; slot < 6; ++slot) {
            Variables::KeyLine(slot).append(
                command[slot] ? std::optional<QString>(QString::fromLatin1(command[slot]))
                              : std::nullopt);
        }
    }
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
        int nationality;
        const char *ctrl, *del, *home;
    };
    for (const Case &c : {Case{0, "CTRL ", "Delete", "Home"}, Case{2, "STRG ", "Entf", "Pos1"}}) {
        SCOPED_TRACE(c.nationality);
        TestSupport::CleanState state;
        loadFixture();
        KeyStates::Nationality = c.nationality;
        const QString path = ProgramFolder::file(QStringLiteral("/CommandList.txt"));
        // A longer list from before is replaced, not appended to.
        TestSupport::writeBytes(path, QByteArray(5000, 'x'));

        ASSERT_TRUE(CommandList::write(path));

        EXPECT_EQ(TestSupport::readBytes(path),
                  TestSupport::crlf(expectedLines(c.ctrl, c.del, c.home)));
    }
}

TEST(CommandList, linesPastTheSixth_followTheSlotsNumberedOn)
{
    TestSupport::CleanState state;
    KeyStates::LBlist = {QStringLiteral("Eight keys"), QStringLiteral("After")};
    KeyStates::IndexCount = 2;
    for (int slot = 0; slot < 6; ++slot) {
        Variables::KeyLine(slot) = {
            QStringLiteral("Key%1=0x%2,,\"x\"").arg(slot).arg(0x31 + slot, 0, 16), std::nullopt};
    }
    Variables::ExtraKeys = {
        {QStringLiteral("Key6=0x70,Cc,\"CTRL F1\""), QStringLiteral("Key7=0x2E,s,\"x\"")}, {}};

    const QStringList lines = CommandList::compose(CommandList::currentTable(), 0);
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
    TestSupport::CleanState state;
    EXPECT_EQ(CommandList::compose(CommandList::currentTable(), 0),
              QStringList({"   COMMAND LIST", "   ============", "", "File: ", ""}));
}

TEST(CommandList, writeIntoAFolderThatIsAFile_reportsThePlatformError)
{
    TestSupport::CleanState state;
    const QString notAFolder = state.file(QStringLiteral("plain"));
    TestSupport::writeBytes(notAFolder, "x");

    const FileResult result = CommandList::write(notAFolder + QStringLiteral("/CommandList.txt"));

    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.isEmpty());
}

} // namespace
