#include "fuzz/checks.h"
#include "fuzz/scratch.h"

#include "app/formcolors.h"
#include "app/keystates.h"
#include "app/programfolder.h"
#include "app/variables.h"
#include "model/colorfile.h"
#include "model/commandfile.h"
#include "model/keycodec.h"
#include "model/keynames.h"
#include "model/settingsfile.h"

#include <QFile>

#include <array>
#include <memory>

namespace {

QString quoted(const std::optional<QString> &line)
{
    return line ? QLatin1Char('"') + *line + QLatin1Char('"') : QStringLiteral("null");
}

// The command table as the reader leaves it, one record per command.
struct Command
{
    QString header;
    std::optional<QString> name, ctxt, mnid, str, page, goBack;
    QStringList keys; // every key line in file order: the six slots, then the extra ones
    QString listName;

    bool operator==(const Command &) const = default;
};

struct Table
{
    QList<Command> commands;
    int keyCount = 0;
};

QString captureTable(Table &table)
{
    const int count = KeyStates::IndexCount;
    const std::array<qsizetype, 14> sizes = {
        Variables::CmdKey.size(),   Variables::NameItem.size(), Variables::Ctxt.size(),
        Variables::MnID.size(),     KeyStates::strItm.size(),   Variables::KeyLine0.size(),
        Variables::KeyLine1.size(), Variables::KeyLine2.size(), Variables::KeyLine3.size(),
        Variables::KeyLine4.size(), Variables::KeyLine5.size(), Variables::PageItem.size(),
        Variables::GoBack.size(),   KeyStates::LBlist.size()};
    for (size_t i = 0; i < sizes.size(); ++i) {
        if (sizes[i] != count)
            return QStringLiteral("list %1 of the command table holds %2 entries for %3 commands")
                .arg(i)
                .arg(sizes[i])
                .arg(count);
    }
    if (Variables::ExtraKeys.size() != count)
        return QStringLiteral("ExtraKeys holds %1 entries for %2 commands")
            .arg(Variables::ExtraKeys.size())
            .arg(count);

    table.keyCount = KeyStates::KeyCount;
    table.commands.clear();
    for (int i = 0; i < count; ++i) {
        Command command;
        command.header = Variables::CmdKey[i];
        command.name = Variables::NameItem[i];
        command.ctxt = Variables::Ctxt[i];
        command.mnid = Variables::MnID[i];
        command.str = KeyStates::strItm[i];
        command.page = Variables::PageItem[i];
        command.goBack = Variables::GoBack[i];
        bool gap = false;
        for (int slot = 0; slot < 6; ++slot) {
            const std::optional<QString> &key = Variables::KeyLine(slot)[i];
            if (key && gap)
                return QStringLiteral("command %1 has key slot %2 filled after an empty one")
                    .arg(i)
                    .arg(slot);
            if (key)
                command.keys.append(*key);
            else
                gap = true;
        }
        if (gap && !Variables::ExtraKeys[i].isEmpty())
            return QStringLiteral("command %1 has extra keys but free slots").arg(i);
        command.keys += Variables::ExtraKeys[i];
        command.listName = KeyStates::LBlist[i];
        table.commands.append(std::move(command));
    }
    return {};
}

// What a second reading gives back: a line stored as empty text is written as
// a blank line, which the reader skips, so the line is gone and the key lines
// after it move up.
Table withoutEmptyLines(Table table)
{
    auto drop = [](std::optional<QString> &line) {
        if (line && line->isEmpty())
            line.reset();
    };
    for (Command &command : table.commands) {
        drop(command.name);
        drop(command.ctxt);
        drop(command.mnid);
        drop(command.str);
        drop(command.page);
        drop(command.goBack);
        table.keyCount -= int(command.keys.removeAll(QString()));
    }
    return table;
}

QString describeDifference(const Table &expected, const Table &actual)
{
    if (expected.commands.size() != actual.commands.size())
        return QStringLiteral("%1 commands were written, %2 read back")
            .arg(expected.commands.size())
            .arg(actual.commands.size());
    if (expected.keyCount != actual.keyCount)
        return QStringLiteral("KeyCount %1 was written, %2 read back")
            .arg(expected.keyCount)
            .arg(actual.keyCount);
    for (qsizetype i = 0; i < expected.commands.size(); ++i) {
        const Command &e = expected.commands[i];
        const Command &a = actual.commands[i];
        if (e == a)
            continue;
        QString text = QStringLiteral("command %1 differs after the round trip:").arg(i);
        auto field = [&text](const char *name, const QString &was, const QString &is) {
            if (was != is)
                text += QStringLiteral(" %1 %2 -> %3;").arg(QLatin1String(name), was, is);
        };
        field("header", e.header, a.header);
        field("Name", quoted(e.name), quoted(a.name));
        field("Ctxt", quoted(e.ctxt), quoted(a.ctxt));
        field("MnID", quoted(e.mnid), quoted(a.mnid));
        field("Str", quoted(e.str), quoted(a.str));
        field("Page", quoted(e.page), quoted(a.page));
        field("G", quoted(e.goBack), quoted(a.goBack));
        field("keys", e.keys.join(QLatin1Char('|')), a.keys.join(QLatin1Char('|')));
        field("list name", e.listName, a.listName);
        return text;
    }
    return {};
}

} // namespace

QString FuzzChecks::commandFile(QByteArrayView bytes)
{
    FileResult read;
    if (QString error = FuzzScratch::readCommandFile(bytes, read); !error.isEmpty())
        return error;
    const QString path = FuzzScratch::commandFilePath();
    if (!read) {
        // A failed read may leave part of the table; writing it is still legal.
        Table partial;
        if (QString error = captureTable(partial); !error.isEmpty())
            return QStringLiteral("after a failed read: ") + error;
        return {};
    }
    Table first;
    if (QString error = captureTable(first); !error.isEmpty())
        return QStringLiteral("after the first read: ") + error;
    const TextEncoding::Encoding firstEncoding = Variables::FileEncoding;

    if (const FileResult result = CommandFile::write(path); !result)
        return QStringLiteral("writing the table failed: ") + result.error;
    Variables::clearTable();
    if (const FileResult result = CommandFile::read(path); !result)
        return QStringLiteral("the written file does not read: ") + result.error;
    Table second;
    if (QString error = captureTable(second); !error.isEmpty())
        return QStringLiteral("after the second read: ") + error;
    if (Variables::FileEncoding == firstEncoding)
        return describeDifference(withoutEmptyLines(first), second);

    // The writer drops the lines outside the commands. When those held the only
    // bytes that were not UTF-8, the saved file is valid UTF-8 and reads as
    // such, so its texts decode differently (the bytes of the command lines are
    // the same). From there on the file must round-trip in that encoding.
    const TextEncoding::Encoding secondEncoding = Variables::FileEncoding;
    if (const FileResult result = CommandFile::write(path); !result)
        return QStringLiteral("writing the re-read table failed: ") + result.error;
    Variables::clearTable();
    if (const FileResult result = CommandFile::read(path); !result)
        return QStringLiteral("the file saved again does not read: ") + result.error;
    if (Variables::FileEncoding != secondEncoding)
        return QStringLiteral("a saved file changes its encoding at every save");
    Table third;
    if (QString error = captureTable(third); !error.isEmpty())
        return QStringLiteral("after the third read: ") + error;
    return describeDifference(withoutEmptyLines(second), third);
}

QString FuzzChecks::keyEntry(QByteArrayView bytes)
{
    if (bytes.size() < 4)
        return {};
    const auto byte = [&bytes](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };

    // An entry as the program builds it: slot 0 to 5, a one-byte code, any flags,
    // any nationality (also those without names of their own).
    KeyEntry entry;
    entry.code = byte(1);
    entry.crew = byte(2) & 1;
    entry.ctrl = byte(2) & 2;
    entry.shift = byte(2) & 4;
    entry.repeat = byte(2) & 8;
    entry.n = byte(2) & 16;
    entry.m = byte(2) & 32;
    const int slot = byte(0) % 6;
    const int nationality = int(byte(3)) - 128;
    const QString built = KeyCodec::build(slot, entry, nationality);
    if (const KeyEntry back = KeyCodec::decode(built); !(back == entry))
        return QStringLiteral("the entry built as %1 decodes to code %2").arg(built).arg(back.code);

    KeyCodec::setKeyState(entry);
    KeyStates::RadioState = slot;
    KeyStates::Nationality = nationality;
    if (BuildKey(QString()) != built)
        return QStringLiteral("BuildKey differs from KeyCodec::build for %1").arg(built);

    // Arbitrary text, in a buffer of exactly its own length so that the
    // address sanitizer sees any read past its end.
    const QString text = QString::fromUtf8(bytes.sliced(4));
    const auto exact = std::make_unique<char16_t[]>(size_t(text.size()) + 1);
    std::copy(text.utf16(), text.utf16() + text.size(), exact.get());
    const QStringView line(exact.get(), text.size());
    const KeyEntry decoded = KeyCodec::decode(line);
    if (decoded.code > 0xFF)
        return QStringLiteral("two hex digits decoded to %1").arg(decoded.code);
    KeyEntry merged = entry;
    KeyCodec::decodeInto(line, merged);
    if ((entry.crew && !merged.crew) || (entry.ctrl && !merged.ctrl)
        || (entry.shift && !merged.shift) || (entry.repeat && !merged.repeat)
        || (entry.n && !merged.n) || (entry.m && !merged.m))
        return QStringLiteral("decoding %1 turned a flag off").arg(text);
    ParseKey(text);
    (void)KeyNames::keyText(decoded.code, decoded.crew, decoded.repeat, decoded.ctrl, decoded.shift,
                            nationality);

    // Any 16-bit code has a name and a hex text, whatever the nationality.
    const quint16 wide = quint16(byte(1) | (byte(2) << 8));
    if (KeyNames::hexCode(wide).isEmpty())
        return QStringLiteral("code %1 has no hex text").arg(wide);
    (void)KeyNames::keyName(wide, nationality);
    (void)KeyNames::entryLabel(wide, entry.ctrl, entry.shift, nationality);
    return {};
}

QString FuzzChecks::settingsFile(QByteArrayView bytes)
{
    ProgramFolder::setOverride(FuzzScratch::folder());
    QFile::remove(ColorFile::path());
    if (!FuzzScratch::writeFile(SettingsFile::path(), bytes))
        return QStringLiteral("cannot write the input to %1").arg(SettingsFile::path());

    KeyStates::reset();
    Variables::reset();
    (void)SettingsFile::validateFiles();
    if (!QFile::exists(SettingsFile::path()) || !SettingsFile::read())
        return {};

    const QString filePath = Variables::filePath;
    const int nationality = KeyStates::Nationality;
    const bool background = KeyStates::Background;
    const QString backPath = KeyStates::BackPath;
    if (const FileResult result = SettingsFile::write(); !result)
        return QStringLiteral("writing the settings failed: ") + result.error;

    KeyStates::reset();
    Variables::reset();
    KeyStates::Background = !background;
    if (const QStringList failures = SettingsFile::validateFiles(); !failures.isEmpty())
        return QStringLiteral("the written settings do not validate: ") + failures.join(u' ');
    if (!QFile::exists(SettingsFile::path()))
        return QStringLiteral("the written settings were deleted as out of date");
    if (const FileResult result = SettingsFile::read(); !result)
        return QStringLiteral("the written settings do not read: ") + result.error;
    if (Variables::filePath != filePath || KeyStates::Nationality != nationality
        || KeyStates::Background != background || KeyStates::BackPath != backPath)
        return QStringLiteral(
                   "the settings differ after the round trip: \"%1\" %2 %3 \"%4\" -> \"%5\" %6 %7 \"%8\"")
            .arg(filePath)
            .arg(nationality)
            .arg(background)
            .arg(backPath, Variables::filePath)
            .arg(KeyStates::Nationality)
            .arg(KeyStates::Background)
            .arg(KeyStates::BackPath);
    return {};
}

QString FuzzChecks::colorFile(QByteArrayView bytes)
{
    ProgramFolder::setOverride(FuzzScratch::folder());
    QFile::remove(SettingsFile::path());
    if (!FuzzScratch::writeFile(ColorFile::path(), bytes))
        return QStringLiteral("cannot write the input to %1").arg(ColorFile::path());

    KeyStates::reset();
    FormColors::reset();
    // The start-up order: out-of-date files go first, then a missing colour
    // file is created with the defaults.
    (void)SettingsFile::validateFiles();
    if (!ColorFile::readColors())
        return {};

    std::array<int, FormColors::ComponentCount> values{};
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = *FormColors::fields()[i];
    if (const FileResult result = ColorFile::writeColors(); !result)
        return QStringLiteral("writing the colours failed: ") + result.error;

    FormColors::reset();
    if (const FileResult result = ColorFile::readColors(); !result)
        return QStringLiteral("the written colours do not read: ") + result.error;
    for (size_t i = 0; i < values.size(); ++i) {
        if (*FormColors::fields()[i] != values[i])
            return QStringLiteral("colour component %1 was %2, reads back as %3")
                .arg(i)
                .arg(values[i])
                .arg(*FormColors::fields()[i]);
    }
    return {};
}
