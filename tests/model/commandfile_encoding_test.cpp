#include "model/commandfile.h"
#include "model/commandtable.h"
#include "model/keycodec.h"
#include "model/textencoding.h"
#include "testsupport.h"

#include <gtest/gtest.h>

using TextEncoding::Encoding;

namespace {

constexpr int German = 2;

// The file's lines as bytes, split at CR LF in the file's own encoding.
QList<QByteArray> byteLines(QByteArray bytes, Encoding encoding)
{
    const bool wide = encoding == Encoding::Utf16LE || encoding == Encoding::Utf16BE;
    const QByteArray end = encoding == Encoding::Utf16LE ? QByteArray("\r\0\n\0", 4)
        : encoding == Encoding::Utf16BE                  ? QByteArray("\0\r\0\n", 4)
                                                         : QByteArray("\r\n");
    if (wide)
        bytes.remove(0, 2);
    QList<QByteArray> lines;
    qsizetype start = 0;
    for (qsizetype at = bytes.indexOf(end); at >= 0; at = bytes.indexOf(end, start)) {
        // A CR LF inside UTF-16 must start on a character boundary.
        if (wide && at % 2 != 0) {
            at = bytes.indexOf(end, at + 1);
            if (at < 0)
                break;
        }
        lines.append(bytes.mid(start, at - start));
        start = at + end.size();
    }
    lines.append(bytes.mid(start));
    return lines;
}

QByteArray encoded(const QString &line, Encoding encoding)
{
    TextEncoding::LineWriter writer(encoding);
    writer.append(line);
    QByteArray bytes = writer.take();
    bytes.remove(0, TextEncoding::mark(encoding).size());
    bytes.chop(encoding == Encoding::Utf16LE || encoding == Encoding::Utf16BE ? 4 : 2);
    return bytes;
}

int commandWithName(const CommandTable &table, const QString &name)
{
    return int(table.displayNames().indexOf(name));
}

// What the main window does when the Key Selector is closed with OK on a slot.
void assignKey(CommandTable &table, int command, int slot, quint16 code)
{
    QStringList keys = table.keys(command);
    const QString entry = KeyCodec::build(slot, KeyEntry{code}, German);
    if (slot < keys.size())
        keys[slot] = entry;
    else
        keys.append(entry);
    table.setKeys(command, keys);
}

CommandTable readFile(const QString &path)
{
    CommandTable table;
    EXPECT_TRUE(CommandFile::read(path, table).ok);
    return table;
}

struct EncodedFixture
{
    const char *file;
    Encoding encoding;
};

class CommandFileEncoding : public ::testing::TestWithParam<EncodedFixture>
{};

} // namespace

TEST_P(CommandFileEncoding, unchangedSave_isByteIdentical_andAnEditedKeyChangesOnlyItsKeyLines)
{
    TestSupport::TempFolder state;
    const EncodedFixture fixture = GetParam();
    const QString path = state.file("commands_de.cfg");
    const QByteArray original = TestSupport::readBytes(TestSupport::fixture(fixture.file));
    ASSERT_FALSE(original.isEmpty());
    TestSupport::writeBytes(path, original);

    CommandTable table = readFile(path);
    EXPECT_EQ(table.encoding(), fixture.encoding);
    ASSERT_TRUE(CommandFile::write(path, table).ok);
    ASSERT_EQ(TestSupport::readBytes(path), original);

    // Replace the first key of the first command by the German "Ä" key.
    const int command = commandWithName(table, QStringLiteral("Fire Stern Tube"));
    ASSERT_GE(command, 0);
    assignKey(table, command, 0, 0xDE);
    ASSERT_TRUE(CommandFile::write(path, table).ok);

    const QList<QByteArray> before = byteLines(original, fixture.encoding);
    const QList<QByteArray> after = byteLines(TestSupport::readBytes(path), fixture.encoding);
    ASSERT_EQ(after.size(), before.size());
    // The command's key lines, and only they, change: numbered again in slot order.
    QList<QByteArray> oldLines, newLines;
    for (const char *line :
         {"Key0=0x46,,\"F\"", "Key3=0x70,Cc,\"CTRL F1\"", "Key1=0x0d,s,\"SHIFT Enter\""})
        oldLines.append(encoded(QString::fromLatin1(line), fixture.encoding));
    for (const QString &line :
         {QStringLiteral("Key0=0xDE,,\"\u00C4\""), QStringLiteral("Key1=0x70,Cc,\"CTRL F1\""),
          QStringLiteral("Key2=0x0d,s,\"SHIFT Enter\"")})
        newLines.append(encoded(line, fixture.encoding));
    QList<QByteArray> changedBefore, changedAfter;
    for (qsizetype i = 0; i < before.size(); ++i) {
        if (before[i] != after[i]) {
            changedBefore.append(before[i]);
            changedAfter.append(after[i]);
        }
    }
    EXPECT_EQ(changedBefore, oldLines);
    EXPECT_EQ(changedAfter, newLines);
    EXPECT_TRUE(TestSupport::readBytes(path).startsWith(
        TextEncoding::mark(fixture.encoding).toByteArray()));
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, CommandFileEncoding,
    ::testing::Values(EncodedFixture{"small_commands_1252.cfg", Encoding::Windows1252},
                      EncodedFixture{"small_commands_utf16le.cfg", Encoding::Utf16LE}),
    [](const auto &info) {
        return std::string(TextEncoding::name(info.param.encoding).remove(u'-').toLatin1());
    });

TEST(CommandFileEncoding1252, readsGermanTextsAndUndefinedBytes_andNewGermanKeysAreWrittenIn1252)
{
    TestSupport::TempFolder state;
    const QString path = state.file("commands_de.cfg");
    TestSupport::writeBytes(
        path, TestSupport::readBytes(TestSupport::fixture("small_commands_1252.cfg")));
    CommandTable table = readFile(path);
    EXPECT_TRUE(
        table.displayNames().contains(QStringLiteral("Alle Maschinen Stopp \u00C4\u00DF\u20AC")));
    EXPECT_TRUE(table.displayNames().contains(
        QStringLiteral("Angriffskarte \u00F6ffnen \u0081\u008D\u008F\u0090\u009D")));

    // New entries for the German keys Ä, Ö, Ü and ß, in empty slots.
    const int command =
        commandWithName(table, QStringLiteral("Alle Maschinen Stopp \u00C4\u00DF\u20AC"));
    ASSERT_GE(command, 0);
    const QByteArray original = TestSupport::readBytes(path);
    assignKey(table, command, 0, 222);
    assignKey(table, command, 1, 192);
    assignKey(table, command, 2, 186);
    assignKey(table, command, 3, 219);
    ASSERT_TRUE(CommandFile::write(path, table).ok);

    const QByteArray saved = TestSupport::readBytes(path);
    EXPECT_TRUE(saved.contains("Name=Alle_Maschinen_Stopp_\xC4\xDF\x80\r\nCtxt=1\r\n"
                               "Key0=0xDE,,\"\xC4\"\r\nKey1=0xC0,,\"\xD6\"\r\n"
                               "Key2=0xBA,,\"\xDC\"\r\nKey3=0xDB,,\"\xDF\"\r\n"));
    // The preamble stays as it was, counts included.
    const qsizetype firstCommand = original.indexOf("[Cmd");
    EXPECT_EQ(saved.left(firstCommand), original.left(firstCommand));
    EXPECT_FALSE(TextEncoding::isValidUtf8(saved));

    // A second reading gives the same names back.
    EXPECT_EQ(readFile(path).keys(command).value(3), QStringLiteral("Key3=0xDB,,\"\u00DF\""));
}

TEST(CommandFileEncoding1252, aCharacterTheFileCannotHold_failsTheSaveAndWritesNothing)
{
    TestSupport::TempFolder state;
    const QString path = state.file("commands_de.cfg");
    const QByteArray original =
        TestSupport::readBytes(TestSupport::fixture("small_commands_1252.cfg"));
    TestSupport::writeBytes(path, original);
    TestSupport::writeBytes(state.file("commands_de.bak"), "previous backup");
    CommandTable table = readFile(path);

    // An entry that came from a UTF-8 file, say by an import.
    const int command = commandWithName(table, QStringLiteral("Fire Stern Tube"));
    table.setKeys(command, {QStringLiteral("Key0=0x46,,\"\u0424\"")});

    const FileResult result = CommandFile::write(path, table);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.contains(QStringLiteral("Windows-1252")))
        << result.error.toStdString();
    EXPECT_TRUE(result.error.contains(QStringLiteral("U+0424"))) << result.error.toStdString();
    EXPECT_TRUE(result.error.contains(QStringLiteral("Key0=0x46,,\"\u0424\"")))
        << result.error.toStdString();
    EXPECT_EQ(TestSupport::readBytes(path), original);
    EXPECT_EQ(TestSupport::readBytes(state.file("commands_de.bak")), QByteArray("previous backup"));
    EXPECT_TRUE(table.keysChanged(command));
}

TEST(CommandFileEncoding1252, encodingIsForgottenWithTheTable)
{
    TestSupport::TempFolder state;
    const QString path = state.file("commands_de.cfg");
    TestSupport::writeBytes(
        path, TestSupport::readBytes(TestSupport::fixture("small_commands_1252.cfg")));
    CommandTable table = readFile(path);
    ASSERT_EQ(table.encoding(), Encoding::Windows1252);
    table = CommandTable();
    EXPECT_EQ(table.encoding(), Encoding::Utf8);
}
