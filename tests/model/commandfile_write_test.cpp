#include "app/keystates.h"
#include "app/variables.h"
#include "model/commandfile.h"
#include "model/textfile.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>

#include <functional>

#include <gtest/gtest.h>

namespace {

using Line = std::optional<QString>;
const Line null = std::nullopt;

// Appends one command to the table the way the reader would.
void addCommand(const QString &header, const Line &name, const QList<Line> &keys = {},
                const QStringList &extra = {})
{
    Variables::CmdKey.append(header);
    Variables::NameItem.append(name);
    Variables::Ctxt.append(QStringLiteral("Ctxt=1"));
    Variables::MnID.append(null);
    KeyStates::strItm.append(null);
    for (int slot = 0; slot < 6; ++slot)
        Variables::KeyLine(slot).append(slot < keys.size() ? keys[slot] : null);
    Variables::ExtraKeys.append(extra);
    Variables::PageItem.append(null);
    Variables::GoBack.append(null);
    KeyStates::LBlist.append(QString());
    KeyStates::IndexCount += 1;
}

// The lines the writer gives for the commands alone, without preamble and trailer.
QStringList composedCommands()
{
    QStringList lines;
    EXPECT_TRUE(CommandFile::compose(lines).ok);
    return lines.mid(28, lines.size() - 28 - 3);
}

} // namespace

TEST(CommandFileWrite, fixture_isWrittenByteForByte_andASecondSaveIsIdentical)
{
    TestSupport::CleanState state;
    const QString path = state.file("commands_en.cfg");
    const QByteArray original = TestSupport::readBytes(TestSupport::fixture("small_commands.cfg"));
    TestSupport::writeBytes(path, original);
    ASSERT_TRUE(CommandFile::read(path).ok);

    KeyStates::ModifiedState = true;
    ASSERT_TRUE(CommandFile::write(path).ok);
    const QByteArray expected =
        TestSupport::readBytes(TestSupport::fixture("small_commands_saved.cfg"));
    EXPECT_EQ(TestSupport::readBytes(path), expected);
    EXPECT_EQ(TestSupport::readBytes(state.file("commands_en.bak")), original);
    EXPECT_FALSE(KeyStates::ModifiedState);

    ASSERT_TRUE(CommandFile::write(path).ok);
    EXPECT_EQ(TestSupport::readBytes(path), expected);
    EXPECT_EQ(TestSupport::readBytes(state.file("commands_en.bak")), expected);
}

TEST(CommandFileWrite, example_savesUnchangedAndReadsBackTheSameTable)
{
    TestSupport::CleanState state;
    const QString path = state.file("commands_en.cfg");
    const QByteArray example =
        TestSupport::readBytes(QStringLiteral(TOLVANE_EXAMPLES "/commands_en.cfg"));
    ASSERT_FALSE(example.isEmpty());
    TestSupport::writeBytes(path, example);
    ASSERT_TRUE(CommandFile::read(path).ok);
    EXPECT_GE(KeyStates::IndexCount, 400);
    const QStringList names = KeyStates::LBlist;
    const LineList slot5 = Variables::KeyLine5;

    ASSERT_TRUE(CommandFile::write(path).ok);
    // The example is laid out the way the program saves, so nothing changes.
    EXPECT_EQ(TestSupport::readBytes(path), example);

    Variables::clearTable();
    KeyStates::IndexCount = 0;
    KeyStates::KeyCount = 0;
    ASSERT_TRUE(CommandFile::read(path).ok);
    EXPECT_EQ(KeyStates::LBlist, names);
    EXPECT_EQ(Variables::KeyLine5, slot5);
}

TEST(CommandFileWrite, keyLimitLine_isKeyCountPlus25UpTo500)
{
    const std::pair<int, int> cases[] = {{0, 25}, {100, 125}, {474, 499}, {475, 500}, {900, 500}};
    for (const auto &[keyCount, limit] : cases) {
        TestSupport::CleanState state;
        KeyStates::KeyCount = keyCount;
        QStringList lines;
        ASSERT_TRUE(CommandFile::compose(lines).ok);
        ASSERT_EQ(lines.size(), 31); // preamble and trailer only
        EXPECT_EQ(
            lines[17],
            QStringLiteral("MaxKeyCommandsNb=%1; Keys number shoud be smaller than this value "
                           "(in order to accelerate the loading)")
                .arg(limit));
    }
}

TEST(CommandFileWrite, nullEntriesAreSkipped_emptyTextIsAnEmptyLine)
{
    TestSupport::CleanState state;
    addCommand("[Cmd1]", "Name=Two_Keys", {"Key0=0x41,,\"A\"", "Key1=0x42,,\"B\""});
    addCommand("[Cmd2]", null, {QString()});
    EXPECT_EQ(composedCommands(),
              (QStringList{"[Cmd1]", "Name=Two_Keys", "Ctxt=1", "Key0=0x41,,\"A\"",
                           "Key1=0x42,,\"B\"", "", "[Cmd2]", "", "Ctxt=1", "", ""}));
}

TEST(CommandFileWrite, linesGoInTheWritersOrder_extraKeysRightAfterTheSixthSlot)
{
    TestSupport::CleanState state;
    QList<Line> keys;
    for (int slot = 0; slot < 6; ++slot)
        keys << QStringLiteral("Key%1=0x4%1,,\"%1\"").arg(slot);
    addCommand("[Cmd1]", "Name=Full", keys, {"Key6=0x46,,\"6\"", "Key7=0x47,,\"7\""});
    Variables::MnID[0] = "MnID=3";
    KeyStates::strItm[0] = "Str=4";
    Variables::PageItem[0] = "Page=5,6";
    Variables::GoBack[0] = "GoBack=7";
    EXPECT_EQ(composedCommands(),
              (QStringList{"[Cmd1]", "Name=Full", "Ctxt=1", "MnID=3", "Str=4", "Key0=0x40,,\"0\"",
                           "Key1=0x41,,\"1\"", "Key2=0x42,,\"2\"", "Key3=0x43,,\"3\"",
                           "Key4=0x44,,\"4\"", "Key5=0x45,,\"5\"", "Key6=0x46,,\"6\"",
                           "Key7=0x47,,\"7\"", "Page=5,6", "GoBack=7", ""}));
}

TEST(CommandFileWrite, groupComments_onlyBeforeExactHeaders)
{
    TestSupport::CleanState state;
    const QString underscores38 = ";" + QString(38, u'_');
    const QString underscores18 = ";" + QString(18, u'_');
    const QString hyphens19 = ";" + QString(19, u'-');
    const std::pair<QString, QStringList> cases[] = {
        {"[Cmd7]", {underscores38, ""}},
        {"[Cmd70]", {hyphens19, ""}},
        {"[Cmd120]", {hyphens19, ""}},
        {"[Cmd150]", {underscores38, ";MANEUVER OFFICER (CHIEF HELMSMAN)", ""}},
        {"[Cmd160]", {underscores18, ""}},
        {"[Cmd180]", {underscores18, ""}},
        {"[Cmd190]", {underscores18, ""}},
        {"[Cmd250]", {underscores38, ";NAVIGATION OFFICER", ""}},
        {"[Cmd300]", {underscores38, ";WEAPONS OFFICER", ""}},
        {"[Cmd400]", {underscores38, ";WATCH OFFICER", ""}},
        {"[Cmd450]", {underscores38, ";RADIO OPERATOR", ""}},
        {"[Cmd480]", {underscores38, ";SONAR OPERATOR", ""}},
        {"[cmd7]", {}},
        {"[Cmd7] ", {}},
        {"[Cmd71]", {}},
        {"[Cmd1500]", {}},
    };
    for (const auto &[header, comment] : cases) {
        SCOPED_TRACE(header.toStdString());
        Variables::clearTable();
        KeyStates::IndexCount = 0;
        addCommand(header, "Name=Some_Command");
        EXPECT_EQ(composedCommands(),
                  (comment + QStringList{header, "Name=Some_Command", "Ctxt=1", ""}));
    }
}

TEST(CommandFileWrite, backupPath_changesOnlyTheFileName)
{
    const std::pair<QString, QString> cases[] = {
        {"/games/sh3/commands_en.cfg", "/games/sh3/commands_en.bak"},
        {"/games/old.cfg/commands_de.cfg", "/games/old.cfg/commands_de.bak"},
        {"/games/sh3/commands.cfg.cfg", "/games/sh3/commands.bak.bak"},
        {"/games/sh3/commands_en", "/games/sh3/commands_en.bak"},
        {"/games/sh3/commands_en.CFG", "/games/sh3/commands_en.CFG.bak"},
        {"commands_en.cfg", "commands_en.bak"},
    };
    for (const auto &[path, backup] : cases)
        EXPECT_EQ(CommandFile::backupPath(path), backup) << path.toStdString();
}

TEST(CommandFileWrite, missingGameFile_isWrittenWithoutBackup)
{
    TestSupport::CleanState state;
    addCommand("[Cmd1]", "Name=Alone");
    const QString path = state.file("commands_en.cfg");
    ASSERT_TRUE(CommandFile::write(path).ok);
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_FALSE(QFile::exists(state.file("commands_en.bak")));
}

TEST(CommandFileWrite, failures_leaveTheGameFileAsItWas)
{
    struct Case
    {
        const char *what;
        std::function<QString(const TestSupport::CleanState &)>
            setUp; // returns the path to save to
    };
    const QByteArray before = "[Cmd1]\r\nName=Before\r\n";
    const Case cases[] = {
        {"backup path is a folder",
         [&](const TestSupport::CleanState &s) {
             const QString path = s.file("commands_en.cfg");
             TestSupport::writeBytes(path, before);
             QDir(s.folder()).mkdir("commands_en.bak");
             return path;
         }},
        {"game file is a folder",
         [&](const TestSupport::CleanState &s) {
             QDir(s.folder()).mkdir("commands_en.cfg");
             return s.file("commands_en.cfg");
         }},
        {"parent is a regular file",
         [&](const TestSupport::CleanState &s) {
             TestSupport::writeBytes(s.file("notafolder"), before);
             return s.file("notafolder/commands_en.cfg");
         }},
        {"table shorter than its count",
         [&](const TestSupport::CleanState &s) {
             const QString path = s.file("commands_en.cfg");
             TestSupport::writeBytes(path, before);
             KeyStates::IndexCount += 1;
             return path;
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TestSupport::CleanState state;
        addCommand("[Cmd1]", "Name=After");
        const QString path = c.setUp(state);
        const QByteArray bytesBefore = TestSupport::readBytes(path);
        const QStringList filesBefore =
            QDir(state.folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        KeyStates::ModifiedState = true;

        const FileResult result = CommandFile::write(path);
        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(result.error.isEmpty());
        EXPECT_TRUE(KeyStates::ModifiedState);
        EXPECT_EQ(TestSupport::readBytes(path), bytesBefore);
        EXPECT_EQ(
            QDir(state.folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            filesBefore);
    }
}

TEST(CommandFileWrite, shortList_isNamedInTheFailure)
{
    TestSupport::CleanState state;
    addCommand("[Cmd1]", "Name=One");
    addCommand("[Cmd2]", "Name=Two");
    Variables::KeyLine3.removeLast();
    QStringList lines;
    const FileResult result = CommandFile::compose(lines);
    ASSERT_FALSE(result.ok);
    EXPECT_TRUE(result.error.contains("KeyLine3")) << result.error.toStdString();
}

TEST(CommandFileWrite, existingBackup_isReplacedByThePreviousFile)
{
    TestSupport::CleanState state;
    const QString path = state.file("commands_en.cfg");
    TestSupport::writeBytes(path, "previous\r\n");
    TestSupport::writeBytes(state.file("commands_en.bak"),
                            "a much older backup that is longer\r\n");
    addCommand("[Cmd1]", "Name=One");
    ASSERT_TRUE(CommandFile::write(path).ok);
    EXPECT_EQ(TestSupport::readBytes(state.file("commands_en.bak")), QByteArray("previous\r\n"));
}
