#include "app/keystates.h"
#include "app/variables.h"
#include "testtable.h"
#include "model/commandfile.h"
#include "model/commandset.h"
#include "testsupport.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// A copy of everything the reader could change, to see that it did not.
struct Snapshot
{
    QStringList cmdKey = Variables::CmdKey;
    LineList names = Variables::NameItem;
    QList<LineList> keySlots = {Variables::KeyLine0, Variables::KeyLine1, Variables::KeyLine2,
                                Variables::KeyLine3, Variables::KeyLine4, Variables::KeyLine5};
    QList<QStringList> extra = Variables::ExtraKeys;
    LineList strItm = KeyStates::strItm;
    QStringList lbList = KeyStates::LBlist;
    int indexCount = KeyStates::IndexCount;
    int keyCount = KeyStates::KeyCount;
    bool modified = KeyStates::ModifiedState;

    bool operator==(const Snapshot &) const = default;
};

QStringList sixKeys()
{
    QStringList lines;
    for (const char *hex : {"30", "31", "32", "33", "34", "35"})
        lines << TestTable::key(hex);
    return lines;
}

// Two commands, the second with a key line past the sixth, and unsaved changes.
void openTable()
{
    TestTable::add(QStringLiteral("Name=Open_Table"), {TestTable::key("41")});
    TestTable::add(QStringLiteral("Name=Second"), sixKeys());
    Variables::ExtraKeys[1] = {QStringLiteral("Key6=0x42,,\"B\"")};
    KeyStates::KeyCount += 1;
    KeyStates::ModifiedState = true;
}

} // namespace

TEST(CommandSet, read_givesNamesAndKeyLinesAndLeavesTheOpenTableAlone)
{
    TestSupport::CleanState state;
    openTable();
    const Snapshot before;

    // Eight key lines: the two past the sixth come last, in file order.
    QStringList lines = {"[Contexts]",       "[Commands]", "[Cmd1]",    "Name=Fire_Tube", "Ctxt=1",
                         "Key0=0x46,,\"F\"", "[Cmd2]",     "Name=Many", "Ctxt=1"};
    QStringList many;
    for (int i = 0; i < 8; ++i)
        many << QStringLiteral("Key%1=0x%2,,\"x\"").arg(i).arg(0x30 + i, 2, 16);
    lines << many << "[Cmd3]"
          << "Name=No_Keys"
          << "Ctxt=1";
    TestSupport::writeBytes(state.file("commands_de.cfg"), TestSupport::crlf(lines));

    CommandSet set;
    ASSERT_TRUE(CommandSet::read(state.file("commands_de.cfg"), set).ok);
    EXPECT_EQ(set.size(), 3);
    EXPECT_EQ(set.names, (LineList{"Name=Fire_Tube", "Name=Many", "Name=No_Keys"}));
    EXPECT_EQ(set.displayNames, (QStringList{"Fire Tube", "Many", "No Keys"}));
    EXPECT_EQ(set.keyLines, (QList<QStringList>{{"Key0=0x46,,\"F\""}, many, {}}));

    EXPECT_TRUE(Snapshot() == before);
}

TEST(CommandSet, failedRead_givesAnEmptySetAndLeavesTheOpenTableAlone)
{
    TestSupport::CleanState state;
    openTable();
    const Snapshot before;

    // A missing file, and one that breaks off before its first command
    // after the reader has begun filling the holders.
    TestSupport::writeBytes(state.file("broken.cfg"), TestSupport::crlf({"[Contexts]", "Name=x"}));
    for (const QString &path : {state.file("missing.cfg"), state.file("broken.cfg")}) {
        CommandSet set;
        set.names.append(QStringLiteral("Name=stale"));
        const FileResult result = CommandSet::read(path, set);
        EXPECT_FALSE(result.ok) << path.toStdString();
        EXPECT_TRUE(result.error.contains(QFileInfo(path).fileName()))
            << result.error.toStdString();
        EXPECT_EQ(set.size(), 0);
        EXPECT_TRUE(Snapshot() == before) << path.toStdString();
    }
}

TEST(CommandSet, fromTable_takesTheKeyLinesPastTheSixth)
{
    TestSupport::CleanState state;
    openTable();
    const CommandSet set = CommandSet::fromTable();
    EXPECT_EQ(set.names, (LineList{"Name=Open_Table", "Name=Second"}));
    EXPECT_EQ(set.displayNames, (QStringList{"Open Table", "Second"}));
    EXPECT_EQ(set.keyLines,
              (QList<QStringList>{{TestTable::key("41")}, sixKeys() << "Key6=0x42,,\"B\""}));
}

TEST(CommandSet, readingAnotherFile_doesNotChangeHowTheOpenFileIsSaved)
{
    // Whatever the reader notes about the file it read (its encoding, say)
    // belongs to the open file; a save after a look at another file must
    // give the bytes a save without it gives.
    TestSupport::CleanState state;
    QByteArray open = TestSupport::crlf(
        {"[Contexts]", "[Commands]", "[Cmd1]", "Name=Fire_Tube", "Ctxt=1", "Key0=0x46,,\"F\""});
    open.replace("Fire_Tube", "F\xC4hre_Tube"); // Windows-1252, not UTF-8
    const QByteArray other = "\xEF\xBB\xBF"
        + TestSupport::crlf({"[Contexts]", "[Commands]", "[Cmd1]", "Name=Fire_Tube", "Ctxt=1"});
    TestSupport::writeBytes(state.file("commands_en.cfg"), open);
    TestSupport::writeBytes(state.file("commands_de.cfg"), other);

    QByteArray saved[2];
    for (int lookAtOther = 0; lookAtOther < 2; ++lookAtOther) {
        Variables::clearTable();
        KeyStates::IndexCount = 0;
        KeyStates::KeyCount = 0;
        const QString path = state.file(QStringLiteral("saved%1.cfg").arg(lookAtOther));
        TestSupport::writeBytes(path, open);
        ASSERT_TRUE(CommandFile::read(path).ok);
        if (lookAtOther) {
            CommandSet set;
            ASSERT_TRUE(CommandSet::read(state.file("commands_de.cfg"), set).ok);
        }
        ASSERT_TRUE(CommandFile::write(path).ok);
        saved[lookAtOther] = TestSupport::readBytes(path);
    }
    EXPECT_EQ(saved[1], saved[0]);
}
