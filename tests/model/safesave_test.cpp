// What a save does to the names around the game file: its backup, links to
// it, and their permission bits.

#include "model/commandfile.h"
#include "modeltable.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

const QByteArray OldGame = "[Contexts]\r\n[Commands]\r\n[Cmd1]\r\nName=Old\r\n";

struct stat lstatOf(const QString &path)
{
    struct stat info
    {};
    EXPECT_EQ(lstat(QFile::encodeName(path).constData(), &info), 0) << path.toStdString();
    return info;
}

// The table the tests save: the old game file with a new key.
CommandTable &table()
{
    static CommandTable held;
    return held;
}

// Sets up that table, and gives the bytes a save of it writes.
QByteArray newGame(const TestSupport::TempFolder &)
{
    EXPECT_TRUE(CommandFile::parse(OldGame, table()).ok);
    table().setKeys(0, {TestTable::key("41")});
    QByteArray bytes;
    EXPECT_TRUE(CommandFile::compose(table(), bytes).ok);
    return bytes;
}

} // namespace

TEST(SafeSave, aPlantedBackupLink_isReplacedByARegularFile_andItsTargetIsUntouched)
{
    TestSupport::TempFolder state;
    const QByteArray expected = newGame(state);
    const QString game = state.file("commands_en.cfg");
    const QString backup = state.file("commands_en.bak");
    const QString victim = state.file("victim.txt");
    TestSupport::writeBytes(game, OldGame);
    TestSupport::writeBytes(victim, "the victim\r\n");
    ASSERT_TRUE(QFile::link(victim, backup));

    ASSERT_TRUE(CommandFile::write(game, table()).ok);

    EXPECT_EQ(TestSupport::readBytes(victim), QByteArray("the victim\r\n"));
    EXPECT_TRUE(S_ISREG(lstatOf(backup).st_mode));
    EXPECT_EQ(TestSupport::readBytes(backup), OldGame);
    EXPECT_EQ(TestSupport::readBytes(game), expected);
}

TEST(SafeSave, otherNamesOfTheGameFile_keepPointingAtIt)
{
    // A mod manager deploys the game file as a hard link or a symbolic link
    // to its own copy; after a save that copy holds the new content.
    for (const bool hard : {true, false}) {
        SCOPED_TRACE(hard ? "hard link" : "symbolic link");
        TestSupport::TempFolder state;
        const QByteArray expected = newGame(state);
        ASSERT_TRUE(QDir(state.folder()).mkdir("mods"));
        const QString copy = state.file("mods/commands_en.cfg");
        const QString game = state.file("commands_en.cfg");
        TestSupport::writeBytes(copy, OldGame);
        if (hard)
            ASSERT_EQ(
                link(QFile::encodeName(copy).constData(), QFile::encodeName(game).constData()), 0);
        else
            ASSERT_TRUE(QFile::link(copy, game));
        const ino_t inode = lstatOf(copy).st_ino;

        ASSERT_TRUE(CommandFile::write(game, table()).ok);

        EXPECT_EQ(TestSupport::readBytes(game), expected);
        EXPECT_EQ(TestSupport::readBytes(copy), expected);
        if (hard) {
            EXPECT_EQ(lstatOf(copy).st_ino, inode);
            EXPECT_EQ(lstatOf(game).st_ino, inode);
            EXPECT_EQ(lstatOf(copy).st_nlink, 2u);
        } else {
            EXPECT_TRUE(S_ISLNK(lstatOf(game).st_mode));
        }
        // The backup is a file of its own beside the name the player uses.
        EXPECT_EQ(TestSupport::readBytes(state.file("commands_en.bak")), OldGame);
        EXPECT_NE(lstatOf(state.file("commands_en.bak")).st_ino, lstatOf(copy).st_ino);
        EXPECT_EQ(QDir(state.folder()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                  (QStringList{"commands_en.bak", "commands_en.cfg"}));
    }
}

TEST(SafeSave, backupAndFile_keepTheFilesPermissionBits)
{
    TestSupport::TempFolder state;
    const QByteArray expected = newGame(state);
    const QString game = state.file("commands_en.cfg");
    const QString backup = state.file("commands_en.bak");
    const mode_t umaskBefore = umask(0022);
    for (const mode_t mode : {mode_t(0600), mode_t(0664), mode_t(0640)}) {
        SCOPED_TRACE(mode);
        TestSupport::writeBytes(game, OldGame);
        ASSERT_EQ(chmod(QFile::encodeName(game).constData(), mode), 0);
        TestSupport::writeBytes(backup, "an earlier backup\r\n");
        ASSERT_EQ(chmod(QFile::encodeName(backup).constData(), 0644), 0);

        ASSERT_TRUE(CommandFile::write(game, table()).ok);

        EXPECT_EQ(TestSupport::readBytes(game), expected);
        EXPECT_EQ(lstatOf(game).st_mode & 07777, mode);
        EXPECT_EQ(lstatOf(backup).st_mode & 07777, mode);
    }
    umask(umaskBefore);
}
