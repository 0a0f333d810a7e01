#include "model/commandfile.h"
#include "modeltable.h"
#include "testsupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// Every kind of file comes back byte for byte from a save with no edit, its
// backup holding the same bytes.
TEST(CommandFileKeep, unchangedSave_writesEveryFileByteForByte)
{
    const char *const fixtures[] = {
        "kept_crlf_comments.cfg", "kept_lf_mark.cfg",     "kept_cr.cfg",
        "kept_1252.cfg",          "kept_no_line_end.cfg", "small_commands_utf16le.cfg",
        "small_commands_1252.cfg"};
    for (const char *name : fixtures) {
        SCOPED_TRACE(name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("commands_en.cfg"));
        const QByteArray original = TestSupport::readBytes(TestSupport::fixture(name));
        ASSERT_FALSE(original.isEmpty());
        TestSupport::writeBytes(path, original);
        CommandTable table;
        ASSERT_TRUE(CommandFile::read(path, table).ok);
        ASSERT_TRUE(CommandFile::write(path, table).ok);
        EXPECT_EQ(TestSupport::readBytes(path), original);
        EXPECT_EQ(TestSupport::readBytes(dir.filePath(QStringLiteral("commands_en.bak"))),
                  original);
    }
}

// Clearing Map 1 of a command holding Key0 to Key2 and then giving it a key
// on Map 3 numbers its lines Key0 to Key2 again, where the first stood; a
// command without key lines gets its new one after its Ctxt line. Nothing
// else of the file moves: comments, stray lines, the mod's context and the
// counts of the preamble stay.
TEST(CommandFileKeep, changedCommands_changeOnlyTheirKeyLines_renumberedInPlace)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("commands_en.cfg"));
    const QByteArray original =
        TestSupport::readBytes(TestSupport::fixture("kept_crlf_comments.cfg"));
    TestSupport::writeBytes(path, original);
    CommandTable table;
    ASSERT_TRUE(CommandFile::read(path, table).ok);
    ASSERT_EQ(table.count(), 4);
    const QStringList before = table.keys(0);
    EXPECT_EQ(table.displayName(1), QStringLiteral("Dive"));
    EXPECT_EQ(table.context(0), QStringLiteral("Ctxt=1,11"));

    ASSERT_TRUE(table.removeKey(0, 0));
    QStringList keys = table.keys(0);
    keys.append(QStringLiteral("Key2=0x70,,\"F1\""));
    table.setKeys(0, keys);
    table.setKeys(2, {QStringLiteral("Key0=0x5A,,\"Z\"")});
    EXPECT_EQ(table.keyCount(), 6);

    ASSERT_TRUE(CommandFile::write(path, table).ok);
    const QByteArray expected =
        TestSupport::readBytes(TestSupport::fixture("kept_crlf_comments_changed.cfg"));
    EXPECT_EQ(TestSupport::readBytes(path), expected);

    // A second save writes the same file, and its backup is the first save.
    ASSERT_TRUE(CommandFile::write(path, table).ok);
    EXPECT_EQ(TestSupport::readBytes(path), expected);
    EXPECT_EQ(TestSupport::readBytes(dir.filePath(QStringLiteral("commands_en.bak"))), expected);

    // Keys put back as they were read, after a save, give the lines as read.
    table.setKeys(0, before);
    table.setKeys(2, {});
    ASSERT_TRUE(CommandFile::write(path, table).ok);
    EXPECT_EQ(TestSupport::readBytes(path), original);
}

// Undoing back to the lines the file holds leaves nothing to replace.
TEST(CommandFileKeep, keysPutBackAsRead_countAsUnchanged)
{
    const QByteArray original =
        TestSupport::readBytes(TestSupport::fixture("kept_crlf_comments.cfg"));
    CommandTable table = parsedTable(original);
    const QStringList before = table.keys(0);
    table.setKeys(0, {});
    EXPECT_TRUE(table.keysChanged(0));
    table.setKeys(0, before);
    EXPECT_FALSE(table.keysChanged(0));
    EXPECT_EQ(composedFile(table), original);
}

// Where the new key lines go, and which line end they take.
TEST(CommandFileKeep, newKeyLines_standInPlace_withTheHeadersLineEnd)
{
    const QString key = QStringLiteral("Key5=0x41,,\"A\"");
    struct Case
    {
        const char *name;
        QByteArray file;
        QStringList keys;
        QByteArray expected;
    };
    const QByteArray head = "[Contexts]\r\n[Commands]\r\n";
    const Case cases[] = {
        {"no Name, Ctxt, MnID or Str line: right after the header",
         head + "[Cmd1]\r\n;note\r\nPage=1\r\n",
         {key},
         head + "[Cmd1]\r\nKey0=0x41,,\"A\"\r\n;note\r\nPage=1\r\n"},
        {"after the last of Name, Ctxt, MnID and Str",
         head + "[Cmd1]\r\nStr=1\r\nName=A\r\nPage=1\r\nMnID=2\r\nG=1\r\n",
         {key},
         head + "[Cmd1]\r\nStr=1\r\nName=A\r\nPage=1\r\nMnID=2\r\nKey0=0x41,,\"A\"\r\nG=1\r\n"},
        {"the header's line end, not the others'",
         head + "[Cmd1]\nName=A\r\nKey0=0x42,,\"B\"\r\n",
         {key, key},
         head + "[Cmd1]\nName=A\r\nKey0=0x41,,\"A\"\nKey1=0x41,,\"A\"\n"},
        {"lines past the sixth numbered on",
         head + "[Cmd1]\r\nName=A\r\n",
         {key, key, key, key, key, key, key},
         head
             + "[Cmd1]\r\nName=A\r\nKey0=0x41,,\"A\"\r\nKey1=0x41,,\"A\"\r\nKey2=0x41,,\"A\"\r\n"
               "Key3=0x41,,\"A\"\r\nKey4=0x41,,\"A\"\r\nKey5=0x41,,\"A\"\r\nKey6=0x41,,\"A\"\r\n"},
        {"every key cleared: the lines go, the others stay",
         head + "[Cmd1]\r\nKey0=0x42,,\"B\"\r\n;x\r\nKey1=0x43,,\"C\"\r\n[Cmd2]\r\n",
         {},
         head + "[Cmd1]\r\n;x\r\n[Cmd2]\r\n"},
        {"a file without a line end at its end still has none",
         head + "[Cmd1]\r\nName=A\r\nKey0=0x42,,\"B\"",
         {key, key},
         head + "[Cmd1]\r\nName=A\r\nKey0=0x41,,\"A\"\r\nKey1=0x41,,\"A\""},
        {"... also when its last key line goes",
         head + "[Cmd1]\r\nName=A\r\nKey0=0x42,,\"B\"",
         {},
         head + "[Cmd1]\r\nName=A"},
        {"... and when the last line was the header",
         head + "[Cmd1]",
         {key},
         head + "[Cmd1]\r\nKey0=0x41,,\"A\""},
        {"a line that is not Key, digits and = keeps its text",
         head + "[Cmd1]\r\n",
         {QStringLiteral("Kx=1"), QStringLiteral("Key=0x41")},
         head + "[Cmd1]\r\nKx=1\r\nKey1=0x41\r\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CommandTable table = parsedTable(c.file);
        ASSERT_GE(table.count(), 1);
        table.setKeys(0, c.keys);
        EXPECT_EQ(composedFile(table), c.expected);
    }
}

// A Windows-1252 file gets its new lines in Windows-1252; a character it
// cannot hold fails the save, naming the line, before anything is written.
TEST(CommandFileKeep, windows1252_newLinesIn1252_orTheSaveFailsNamingTheLine)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("commands_de.cfg"));
    const QByteArray original = TestSupport::readBytes(TestSupport::fixture("kept_1252.cfg"));
    TestSupport::writeBytes(path, original);
    CommandTable table;
    ASSERT_TRUE(CommandFile::read(path, table).ok);
    EXPECT_EQ(table.encoding(), TextEncoding::Encoding::Windows1252);
    EXPECT_EQ(table.displayName(0), QStringLiteral("Geschwindigkeit erh\u00f6hen"));

    table.setKeys(1, {QStringLiteral("Key0=0xDC,,\"\u00dc\"")});
    QByteArray bytes;
    ASSERT_TRUE(CommandFile::compose(table, bytes).ok);
    EXPECT_TRUE(bytes.contains("Key0=0xDC,,\"\xdc\"\r\n"));

    table.setKeys(1, {QStringLiteral("Key0=0x41,,\"\u4e00\"")});
    const FileResult result = CommandFile::write(path, table);
    ASSERT_FALSE(result.ok);
    EXPECT_TRUE(result.error.contains(QStringLiteral("line 16"))) << result.error.toStdString();
    EXPECT_EQ(TestSupport::readBytes(path), original);
}
