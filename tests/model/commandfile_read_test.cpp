#include "app/keystates.h"
#include "app/variables.h"
#include "model/commandfile.h"
#include "model/textfile.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <random>

namespace {

using Line = std::optional<QString>;
const Line null = std::nullopt;

// Writes the lines with the given line end (and optional prefix bytes) and reads them.
FileResult readText(const TestSupport::CleanState &state, const QStringList &lines,
                    const QByteArray &lineEnd = "\r\n", const QByteArray &prefix = {})
{
    QByteArray bytes = prefix;
    for (const QString &line : lines)
        bytes += line.toUtf8() + lineEnd;
    const QString path = state.file("commands_en.cfg");
    TestSupport::writeBytes(path, bytes);
    return CommandFile::read(path);
}

// Every list of the command table holds one entry per command.
void expectTableInStep()
{
    const qsizetype count = KeyStates::IndexCount;
    EXPECT_EQ(Variables::CmdKey.size(), count);
    EXPECT_EQ(Variables::NameItem.size(), count);
    EXPECT_EQ(Variables::Ctxt.size(), count);
    EXPECT_EQ(Variables::MnID.size(), count);
    EXPECT_EQ(KeyStates::strItm.size(), count);
    for (int slot = 0; slot < 6; ++slot)
        EXPECT_EQ(Variables::KeyLine(slot).size(), count) << "slot " << slot;
    EXPECT_EQ(Variables::ExtraKeys.size(), count);
    EXPECT_EQ(Variables::PageItem.size(), count);
    EXPECT_EQ(Variables::GoBack.size(), count);
    EXPECT_EQ(KeyStates::LBlist.size(), count);
}

std::array<Line, 6> slotsOf(qsizetype command)
{
    std::array<Line, 6> lines;
    for (int slot = 0; slot < 6; ++slot)
        lines[static_cast<size_t>(slot)] = Variables::KeyLine(slot)[command];
    return lines;
}

} // namespace

TEST(CommandFileRead, fixture_fillsEveryListInFileOrder)
{
    TestSupport::CleanState state;
    KeyStates::ModifiedState = true;
    ASSERT_TRUE(CommandFile::read(TestSupport::fixture("small_commands.cfg")).ok);

    EXPECT_FALSE(KeyStates::ModifiedState);
    EXPECT_EQ(KeyStates::IndexCount, 5);
    EXPECT_EQ(KeyStates::KeyCount, 7);
    expectTableInStep();
    EXPECT_EQ(Variables::CmdKey,
              (QStringList{"[Cmd3]", "[Cmd7]", "[cmd70]", "[Cmd70] ", "[Cmd150]"}));
    EXPECT_EQ(KeyStates::LBlist,
              (QStringList{"Fire Stern Tube", "Open Attack Map", "Hide Chart", "Raise Periscope",
                           "All Stop \u00C4 \U0001F6A2"}));
    EXPECT_EQ(Variables::NameItem[0], Line("Name=Fire_Stern_Tube"));
    EXPECT_EQ(Variables::Ctxt[1], Line("Ctxt=1,2"));
    EXPECT_EQ(Variables::MnID, (LineList{"MnID=55", null, null, null, QString()}));
    EXPECT_EQ(KeyStates::strItm, (LineList{"Str=1201", null, null, null, null}));
    EXPECT_EQ(Variables::PageItem, (LineList{"Page=1,5001", null, null, null, null}));
    EXPECT_EQ(Variables::GoBack, (LineList{"GoBack=1", null, null, null, null}));

    // Key lines fill the slots in the order they appear, whatever their number.
    EXPECT_EQ(slotsOf(0),
              (std::array<Line, 6>{"Key0=0x46,,\"F\"", "Key3=0x70,Cc,\"CTRL F1\"",
                                   "Key1=0x0d,s,\"SHIFT Enter\"", null, null, null}));
    EXPECT_EQ(slotsOf(1), (std::array<Line, 6>{}));
    // A key line shorter than five characters still takes a slot, as empty text.
    EXPECT_EQ(slotsOf(2),
              (std::array<Line, 6>{QString(), "Key1=0x41,R,\"A\"", null, null, null, null}));
}

TEST(CommandFileRead, firstCommandHeader_isFirstCmdLine_elseThirdBracketLineOrAnEarlierCmd1)
{
    struct Case
    {
        const char *what;
        QStringList lines;
        QStringList headers;
    };
    const Case cases[] = {
        {"third bracket line",
         {"[Contexts]", "x=1", "[Commands]", "[Cmd5]", "Name=First_One"},
         {"[Cmd5]"}},
        {"[Cmd1] after one section",
         {"[Contexts]", "[Cmd1]", "Name=First_One", "[Cmd2]"},
         {"[Cmd1]", "[Cmd2]"}},
        {"[Cmd1] first of all", {"[Cmd1]", "Name=First_One"}, {"[Cmd1]"}},
        {"[Cmd1] as the third", {"[A1]", "[B1]", "[Cmd1]", "Name=First_One"}, {"[Cmd1]"}},
        {"lines before the preamble",
         {"", ";x", "Name=Not_A_Command", "[One]", "[Two]", "[Three]", "Key0=0x41,,\"A\""},
         {"[Three]"}},
        {"a different case is no [Cmd1]", {"[cmd1]", "[Commands]", "[Cmd9]"}, {"[Cmd9]"}},
        {"[Cmd0] in a file without [Contexts]",
         {"[Commands]", "CommandsNb=2", "[Cmd0]", "Name=Zero", "[Cmd1]", "Name=One"},
         {"[Cmd0]", "[Cmd1]"}},
        {"a mod's section before [Contexts]",
         {"[ModInfo]", "[Contexts]", "Context1=Game", "[Commands]", "CommandsNb=500", "[Cmd1]",
          "Name=One", "Ctxt=1"},
         {"[Cmd1]"}},
        {"the game's own preamble", {"", "[Contexts]", "[Commands]", ";x", "[Cmd1]"}, {"[Cmd1]"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TestSupport::CleanState state;
        ASSERT_TRUE(readText(state, c.lines).ok);
        EXPECT_EQ(Variables::CmdKey, c.headers);
        EXPECT_EQ(KeyStates::IndexCount, c.headers.size());
        expectTableInStep();
    }
}

TEST(CommandFileRead, firstCommandOfAFileWithoutContexts_survivesASave)
{
    TestSupport::CleanState state;
    const QStringList lines = {"[Commands]", "[Cmd0]",   "Name=Zero", "Ctxt=1",
                               "[Cmd1]",     "Name=One", "Ctxt=2"};
    ASSERT_TRUE(readText(state, lines).ok);
    const QString path = state.file("commands_en.cfg");
    ASSERT_TRUE(CommandFile::write(path).ok);
    EXPECT_TRUE(TestSupport::readBytes(path).contains("\r\n[Cmd0]\r\nName=Zero\r\nCtxt=1\r\n"));

    Variables::clearTable();
    ASSERT_TRUE(CommandFile::read(path).ok);
    EXPECT_EQ(Variables::CmdKey, (QStringList{"[Cmd0]", "[Cmd1]"}));
    EXPECT_EQ(Variables::Ctxt, (LineList{"Ctxt=1", "Ctxt=2"}));
}

TEST(CommandFileRead, everyLineEnd_andByteOrderMark_giveTheSameTable)
{
    const QStringList lines = {"[Contexts]",
                               "[Commands]",
                               "[Cmd1]",
                               "Name=Dive_Now",
                               "Ctxt=1",
                               "Key0=0x44,c,\"CTRL D\"",
                               "",
                               "[Cmd2]",
                               "Name=Surf\u00E4ce",
                               "Ctxt=1"};
    struct Case
    {
        const char *what;
        QByteArray lineEnd;
        QByteArray prefix;
    };
    const Case cases[] = {
        {"CR LF", "\r\n", {}},
        {"LF", "\n", {}},
        {"CR", "\r", {}},
        {"BOM and CR LF", "\r\n", "\xEF\xBB\xBF"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TestSupport::CleanState state;
        ASSERT_TRUE(readText(state, lines, c.lineEnd, c.prefix).ok);
        EXPECT_EQ(Variables::CmdKey, (QStringList{"[Cmd1]", "[Cmd2]"}));
        EXPECT_EQ(KeyStates::LBlist, (QStringList{"Dive Now", "Surf\u00E4ce"}));
        EXPECT_EQ(Variables::KeyLine0, (LineList{"Key0=0x44,c,\"CTRL D\"", null}));
        EXPECT_EQ(KeyStates::KeyCount, 1);
    }
}

TEST(CommandFileRead, failures_reportTextKeepTableAndClearModified)
{
    struct Case
    {
        const char *what;
        std::optional<QStringList> lines; // nullopt: no file at all
        QString path;                     // used instead of the temporary file when set
    };
    const Case cases[] = {
        {"missing file", std::nullopt, {}},
        {"empty path", std::nullopt, QStringLiteral("")},
        {"empty file", QStringList{}, {}},
        {"two bracket lines only",
         QStringList{"[Contexts]", "Context0=None", "[Commands]", "Name=Never_Read"},
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TestSupport::CleanState state;
        QString path = state.file("commands_en.cfg");
        if (c.lines)
            TestSupport::writeBytes(path, TestSupport::crlf(*c.lines));
        if (!c.path.isNull())
            path = c.path;
        KeyStates::ModifiedState = true;
        const FileResult result = CommandFile::read(path);
        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(result.error.isEmpty());
        EXPECT_FALSE(KeyStates::ModifiedState);
        EXPECT_EQ(KeyStates::IndexCount, 0);
        EXPECT_EQ(KeyStates::KeyCount, 0);
        EXPECT_TRUE(Variables::CmdKey.isEmpty());
        EXPECT_TRUE(KeyStates::LBlist.isEmpty());
    }
}

TEST(CommandFileRead, endsBeforeFirstHeader_saysSoInItsOwnWords)
{
    TestSupport::CleanState state;
    const FileResult result = readText(state, {"[Contexts]", "[Commands]"});
    ASSERT_FALSE(result.ok);
    EXPECT_TRUE(result.error.contains("ends before its first command header"))
        << result.error.toStdString();
    EXPECT_TRUE(result.error.contains("commands_en.cfg")) << result.error.toStdString();
}

TEST(CommandFileRead, appendsToWhatTheTableAlreadyHolds)
{
    TestSupport::CleanState state;
    ASSERT_TRUE(CommandFile::read(TestSupport::fixture("small_commands.cfg")).ok);
    ASSERT_TRUE(CommandFile::read(TestSupport::fixture("small_commands.cfg")).ok);
    EXPECT_EQ(KeyStates::IndexCount, 10);
    EXPECT_EQ(KeyStates::KeyCount, 14);
    expectTableInStep();
}

TEST(CommandFileRead, keyLinesPastTheSixth_areCountedAndKeptInOrder)
{
    TestSupport::CleanState state;
    QStringList lines = {"[Cmd1]", "Name=Many_Keys", "Ctxt=1"};
    for (int i = 0; i < 8; ++i)
        lines << QStringLiteral("Key%1=0x%2,,\"x\"").arg(i).arg(0x41 + i, 0, 16);
    lines << "[Cmd2]"
          << "Name=Few_Keys"
          << "Ctxt=1"
          << "Key0=0x70,,\"F1\"";
    ASSERT_TRUE(readText(state, lines).ok);

    EXPECT_EQ(KeyStates::KeyCount, 9);
    expectTableInStep();
    EXPECT_EQ(Variables::KeyLine5[0], Line("Key5=0x46,,\"x\""));
    EXPECT_EQ(Variables::ExtraKeys,
              (QList<QStringList>{{"Key6=0x47,,\"x\"", "Key7=0x48,,\"x\""}, {}}));
}

TEST(CommandFileRead, shortNameLine_givesEmptyNameAndReadsOn)
{
    TestSupport::CleanState state;
    ASSERT_TRUE(
        readText(state, {"[Cmd1]", "Name", "Ctxt=1", "[Cmd2]", "Name=", "[Cmd3]", "Name=Last_One"})
            .ok);
    EXPECT_EQ(KeyStates::IndexCount, 3);
    expectTableInStep();
    EXPECT_EQ(Variables::NameItem, (LineList{QString(), "Name=", "Name=Last_One"}));
    EXPECT_EQ(KeyStates::LBlist, (QStringList{"", "", "Last One"}));
}

TEST(CommandFileRead, missingOrRepeatedKinds_keepOneEntryPerCommand)
{
    TestSupport::CleanState state;
    ASSERT_TRUE(readText(state,
                         {"[Cmd1]", "Key0=0x41,,\"A\"",                    // no Name, no Ctxt
                          "[Cmd2]", "Name=First_Name", "Name=Second_Name", // repeated kinds
                          "Ctxt=1", "Ctxt=2", "MnID=1", "MnID=2", "Str=11", "Str=12", "Page=1,2",
                          "Page=3,4", "GoBack=1", "Go=2"})
                    .ok);
    EXPECT_EQ(KeyStates::IndexCount, 2);
    expectTableInStep();
    EXPECT_EQ(Variables::NameItem, (LineList{null, "Name=First_Name"}));
    EXPECT_EQ(Variables::Ctxt, (LineList{null, "Ctxt=1"}));
    EXPECT_EQ(KeyStates::LBlist, (QStringList{"", "First Name"}));
    EXPECT_EQ(Variables::MnID, (LineList{null, "MnID=1"}));
    EXPECT_EQ(KeyStates::strItm, (LineList{null, "Str=11"}));
    EXPECT_EQ(Variables::PageItem, (LineList{null, "Page=1,2"}));
    EXPECT_EQ(Variables::GoBack, (LineList{null, "GoBack=1"}));
}

TEST(CommandFileRead, linesOfNoKind_areIgnoredAndShortLinesStoredEmpty)
{
    TestSupport::CleanState state;
    ASSERT_TRUE(readText(state,
                         {"[Cmd1]", "", ";Name=Commented_Out", "name=lower_case", "9Name=digit",
                          " Name=Indented", "Name=Real_One", "Ctxt", "Str", "Page=", "G"})
                    .ok);
    EXPECT_EQ(Variables::NameItem, (LineList{"Name=Real_One"}));
    EXPECT_EQ(Variables::Ctxt, (LineList{QString()}));
    EXPECT_EQ(KeyStates::strItm, (LineList{QString()}));
    EXPECT_EQ(Variables::PageItem, (LineList{"Page="}));
    EXPECT_EQ(Variables::GoBack, (LineList{QString()}));
    EXPECT_EQ(KeyStates::KeyCount, 0);
}

TEST(CommandFileRead, shortHeader_isKeptWhole_soASaveKeepsItsCommandApart)
{
    TestSupport::CleanState state;
    ASSERT_TRUE(readText(state,
                         {"[Cmd1]", "Name=First", "Ctxt=1", "Key0=0x41,,\"A\"", "[C]",
                          "Name=Second", "Ctxt=1", "Key0=0x42,,\"B\""})
                    .ok);
    EXPECT_EQ(Variables::CmdKey, (QStringList{"[Cmd1]", "[C]"}));

    const QString path = state.file("commands_en.cfg");
    ASSERT_TRUE(CommandFile::write(path).ok);
    Variables::clearTable();
    KeyStates::IndexCount = 0;
    KeyStates::KeyCount = 0;
    ASSERT_TRUE(CommandFile::read(path).ok);
    EXPECT_EQ(KeyStates::IndexCount, 2);
    EXPECT_EQ(KeyStates::LBlist, (QStringList{"First", "Second"}));
    EXPECT_EQ(Variables::KeyLine0, (LineList{"Key0=0x41,,\"A\"", "Key0=0x42,,\"B\""}));
    EXPECT_EQ(Variables::KeyLine1, (LineList{null, null}));
}

// Damaged files of every sort: each must read without a crash into a table
// whose lists stay in step, and a save of it must read back with as many commands.
TEST(CommandFileRead, mutatedExample_keepsTheTableInStep_andSurvivesASave)
{
    TestSupport::CleanState state;
    const QByteArray example =
        TestSupport::readBytes(QStringLiteral(TOLVANE_EXAMPLES "/commands_en.cfg"));
    ASSERT_FALSE(example.isEmpty());
    const QString path = state.file("commands_en.cfg");
    const QByteArray pieces[] = {
        "[",    "\r",   "\n",           QByteArray(1, '\0'), "K",      "N",           "C",
        "\xFF", "\xC3", "\xEF\xBB\xBF", "\n[Cmd150]\n",      "\n[C\n", "\nKey9=0x\n", "\nName\n"};
    std::mt19937 random(1234); // fixed, so every run tries the same files
    auto below = [&random](qsizetype n) { return n <= 0 ? 0 : qsizetype(random() % quint32(n)); };

    for (int round = 0; round < 150; ++round) {
        QByteArray bytes = example;
        for (int change = 1 + int(below(12)); change > 0; --change) {
            const qsizetype at = below(bytes.size() + 1);
            switch (below(6)) {
            case 0: bytes.insert(at, pieces[below(std::size(pieces))]); break;
            case 1:
                if (at < bytes.size())
                    bytes[at] = char(random());
                break;
            case 2: bytes.remove(at, below(300)); break;
            case 3: bytes.truncate(at); break;
            case 4: bytes.insert(at, QByteArray(below(70000), 'K')); break;
            default:
                for (int i = int(below(40)); i > 0; --i)
                    bytes.insert(at, char(random()));
                break;
            }
        }
        SCOPED_TRACE("round " + std::to_string(round));
        Variables::clearTable();
        KeyStates::IndexCount = 0;
        KeyStates::KeyCount = 0;
        TestSupport::writeBytes(path, bytes);
        if (!CommandFile::read(path).ok)
            continue; // no command header left; what was read is checked elsewhere
        expectTableInStep();

        const int commands = KeyStates::IndexCount;
        ASSERT_TRUE(CommandFile::write(path).ok);
        Variables::clearTable();
        KeyStates::IndexCount = 0;
        KeyStates::KeyCount = 0;
        ASSERT_TRUE(CommandFile::read(path).ok);
        EXPECT_EQ(KeyStates::IndexCount, commands);
        expectTableInStep();
    }
}

// What is no regular file is refused before it is opened: a FIFO would wait
// for a writer for ever, and /dev/zero would grow the table until memory runs
// out. A file beyond the largest command file is refused before it is read.
// Without the checks this test hangs or aborts.
TEST(CommandFileRead, fifoDeviceFolderAndOversizedFile_areRefusedUnread)
{
    TestSupport::CleanState state;
    const QString fifo = state.file("fifo.cfg");
    TestSupport::makeFifo(fifo);
    const QString folder = state.file("folder.cfg");
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString huge = state.file("huge.cfg");
    {
        // Sparse: no room on the disk is taken.
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(TextFile::MaxFileSize + 1));
    }
    const std::pair<QString, const char *> cases[] = {
        {fifo, "not a file"},
        {QStringLiteral("/dev/zero"), "not a file"},
        {folder, "folder"},
        {huge, "larger than 64 MB"},
    };
    for (const auto &[path, says] : cases) {
        SCOPED_TRACE(path.toStdString());
        const FileResult result = CommandFile::read(path);
        ASSERT_FALSE(result.ok);
        EXPECT_TRUE(result.error.contains(says)) << result.error.toStdString();
        EXPECT_TRUE(result.error.contains(QDir::toNativeSeparators(path)))
            << result.error.toStdString();
        EXPECT_EQ(KeyStates::IndexCount, 0);
    }
}
