#include "model/commandfile.h"

#include "app/keystates.h"
#include "app/variables.h"
#include "model/safesave.h"
#include "model/textencoding.h"
#include "model/textfile.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

// A line shorter than this is kept as empty text; the name prefix ("Name=")
// has the same length.
constexpr qsizetype MinLineLength = 5;

// The text of a line. Only the bytes of a file read as UTF-16 can hold a lone
// surrogate, so only its lines take the slower way that keeps one.
QString lineText(QByteArrayView line, bool fromUtf16)
{
    return fromUtf16 ? TextEncoding::lineText(line) : QString::fromUtf8(line);
}

// The line as the table keeps it. Only kept lines are decoded; a line of fewer
// bytes than the limit has fewer characters too.
QString stored(QByteArrayView line, bool fromUtf16)
{
    if (line.size() < MinLineLength)
        return {};
    QString text = lineText(line, fromUtf16);
    return text.size() < MinLineLength ? QString() : text;
}

QString displayName(const QString &nameLine)
{
    QString name = nameLine.mid(MinLineLength);
    name.replace(u'_', u' ');
    return name;
}

// One command section as it is read, before it joins the command table. Only
// the first line of each kind counts, so every list of the table gets exactly
// one entry per command even from a section that repeats or lacks a kind.
struct Section
{
    // A header is kept whole, however short: written back as an empty line it
    // would join its command to the one before at the next reading.
    Section(QByteArrayView headerLine, bool fromUtf16)
        : header(lineText(headerLine, fromUtf16))
        , fromUtf16(fromUtf16)
    {}

    QString header;
    bool fromUtf16;
    std::optional<QString> name;
    std::optional<QString> ctxt;
    std::optional<QString> mnid;
    std::optional<QString> str;
    std::optional<QString> page;
    std::optional<QString> goBack;
    std::array<std::optional<QString>, 6> keys;
    int keyLines = 0;
    QStringList extraKeys;

    void take(QByteArrayView line)
    {
        switch (line.isEmpty() ? '\0' : line.front()) {
        case 'N': keepFirst(name, line); break;
        case 'C': keepFirst(ctxt, line); break;
        case 'M': keepFirst(mnid, line); break;
        case 'S': keepFirst(str, line); break;
        case 'P': keepFirst(page, line); break;
        case 'G': keepFirst(goBack, line); break;
        case 'K':
            if (keyLines < 6)
                keys[static_cast<size_t>(keyLines)] = stored(line, fromUtf16);
            else
                extraKeys.append(stored(line, fromUtf16));
            ++keyLines;
            break;
        default: break; // comments, blank lines and anything else are not kept
        }
    }

    void keepFirst(std::optional<QString> &slot, QByteArrayView line) const
    {
        if (!slot)
            slot = stored(line, fromUtf16);
    }

    // Moves the section into the table; the section is spent afterwards.
    void moveToTable()
    {
        KeyStates::LBlist.append(name ? displayName(*name) : QString());
        Variables::CmdKey.append(std::move(header));
        Variables::NameItem.append(std::move(name));
        Variables::Ctxt.append(std::move(ctxt));
        Variables::MnID.append(std::move(mnid));
        KeyStates::strItm.append(std::move(str));
        for (int slot = 0; slot < 6; ++slot)
            Variables::KeyLine(slot).append(std::move(keys[static_cast<size_t>(slot)]));
        Variables::ExtraKeys.append(std::move(extraKeys));
        Variables::PageItem.append(std::move(page));
        Variables::GoBack.append(std::move(goBack));
        KeyStates::KeyCount += keyLines;
        KeyStates::IndexCount += 1;
    }
};

const QString Underscores38 = QStringLiteral(";______________________________________");
const QString Underscores18 = QStringLiteral(";__________________");
const QString Hyphens19 = QStringLiteral(";-------------------");

// The comment lines written before a command whose header is exactly one of these.
QStringList groupComment(const QString &header)
{
    struct Group
    {
        const char *header;
        QStringList lines;
    };
    static const std::array<Group, 12> groups = {{
        {"[Cmd7]", {Underscores38, QString()}},
        {"[Cmd70]", {Hyphens19, QString()}},
        {"[Cmd120]", {Hyphens19, QString()}},
        {"[Cmd150]",
         {Underscores38, QStringLiteral(";MANEUVER OFFICER (CHIEF HELMSMAN)"), QString()}},
        {"[Cmd160]", {Underscores18, QString()}},
        {"[Cmd180]", {Underscores18, QString()}},
        {"[Cmd190]", {Underscores18, QString()}},
        {"[Cmd250]", {Underscores38, QStringLiteral(";NAVIGATION OFFICER"), QString()}},
        {"[Cmd300]", {Underscores38, QStringLiteral(";WEAPONS OFFICER"), QString()}},
        {"[Cmd400]", {Underscores38, QStringLiteral(";WATCH OFFICER"), QString()}},
        {"[Cmd450]", {Underscores38, QStringLiteral(";RADIO OPERATOR"), QString()}},
        {"[Cmd480]", {Underscores38, QStringLiteral(";SONAR OPERATOR"), QString()}},
    }};
    // Every group header starts "[Cmd" and is at most 8 characters long, which
    // rules out nearly every command cheaply.
    if (header.size() > 8 || !header.startsWith(QLatin1String("[Cmd")))
        return {};
    for (const Group &group : groups) {
        if (header == QLatin1String(group.header))
            return group.lines;
    }
    return {};
}

// The preamble, the same in every file but for the key limit on line 18.
const QStringList &preamble()
{
    static const QStringList lines =
        QStringList()
        << QString() << QStringLiteral("[Contexts]")
        << QStringLiteral("ContextsNb=11; max contexts nb is 16")
        << QStringLiteral("Context0=None; default - should not be changed")
        << QStringLiteral("Context1=Game") << QStringLiteral("Context2=Pause")
        << QStringLiteral("Context3=Spectator") << QStringLiteral("Context4=Console")
        << QStringLiteral("Context5=Museum") << QStringLiteral("Context6=Effects")
        << QStringLiteral("Context7=Final") << QStringLiteral("Context8=Edit")
        << QStringLiteral("Context9=Replay") << QStringLiteral("Context10=ModalMsg") << QString()
        << QStringLiteral("[Commands]") << QStringLiteral("CommandsNb=500")
        << QString() // the key limit line
        << QStringLiteral(";Name = command name -> will be translated in command index")
        << QStringLiteral(";Ctxt = command context(s) as indexes -> see [Contexts] section")
        << QStringLiteral(";MnID = menu item id associated with this command")
        << QStringLiteral(";Str  = string id (from en_menu.txt) associated with this command")
        << QStringLiteral(
               ";KeyX = an entry containing <key_code>,<flags chars>,<help text id>; flags chars "
               "could be C=executed by the crew, R=repeat key, c=with control, s=with shift, "
               "m=only when mouse is captured (enabled), n=only when mouse is not captured (enabled)")
        << QStringLiteral(
               ";Page = <page_id>,<title_id>; associated page (only for user commands) and a title "
               "if is necessary")
        << QString() << Underscores38 << QStringLiteral(";USER COMMANDS") << QString();
    return lines;
}

constexpr qsizetype KeyLimitLine = 17; // line 18, counted from 0

QString keyLimitLine(int keyCount)
{
    return QStringLiteral("MaxKeyCommandsNb=") + QString::number(std::min(keyCount + 25, 500))
        + QStringLiteral(
               "; Keys number shoud be smaller than this value (in order to accelerate the loading)");
}

const QString Trailer = QStringLiteral(
    ";don't forget to increase <CommandsNb> from [Commands] section when add new commands at the end");

// Hands every line of the file for the current table to put(), in order. The
// table has been checked to hold at least KeyStates::IndexCount entries.
template<typename Put>
void forEachFileLine(Put &&put)
{
    const QStringList &fixed = preamble();
    for (qsizetype i = 0; i < fixed.size(); ++i)
        put(i == KeyLimitLine ? keyLimitLine(KeyStates::KeyCount) : fixed[i]);

    const QString empty;
    auto lineIfPresent = [&put](const std::optional<QString> &entry) {
        if (entry)
            put(*entry);
    };
    const qsizetype count = KeyStates::IndexCount;
    for (qsizetype i = 0; i < count; ++i) {
        const QString &header = Variables::CmdKey[i];
        for (const QString &comment : groupComment(header))
            put(comment);
        put(header);
        put(Variables::NameItem[i] ? *Variables::NameItem[i] : empty);
        put(Variables::Ctxt[i] ? *Variables::Ctxt[i] : empty);
        lineIfPresent(Variables::MnID[i]);
        lineIfPresent(KeyStates::strItm[i]);
        for (int slot = 0; slot < 6; ++slot)
            lineIfPresent(Variables::KeyLine(slot)[i]);
        // A table filled without the reader may lack the extra keys; that
        // simply means the command has none.
        if (i < Variables::ExtraKeys.size()) {
            for (const QString &key : Variables::ExtraKeys[i])
                put(key);
        }
        lineIfPresent(Variables::PageItem[i]);
        lineIfPresent(Variables::GoBack[i]);
        put(empty);
    }

    put(Underscores38);
    put(empty);
    put(Trailer);
}

// The file in the encoding it was read in, CR LF after every line, encoded
// in one pass without an intermediate list of lines. Fails when a line holds
// a character the encoding cannot hold (only Windows-1252 can lack one):
// writing a stand-in instead would change the file without a word.
FileResult encodedFile(QByteArray &bytes)
{
    const TextEncoding::Encoding encoding = Variables::FileEncoding;
    // A first guess below a typical file's size; the buffer doubles as needed.
    TextEncoding::LineWriter writer(encoding, 4096 + qsizetype(KeyStates::IndexCount) * 64);
    QString badLine;
    forEachFileLine([&](const QString &line) {
        writer.append(line);
        if (!writer.ok() && badLine.isNull())
            badLine = line;
    });
    if (!writer.ok()) {
        const char32_t c = writer.badCharacter();
        const QString code = QString::number(quint32(c), 16).toUpper().rightJustified(4, u'0');
        if (QChar::isSurrogate(c))
            return FileResult::failure(
                QStringLiteral("The file is kept in %1, which cannot hold the lone UTF-16 "
                               "surrogate U+%2 found in line %3: \"%4\". Nothing was saved; "
                               "change that entry and save again.")
                    .arg(TextEncoding::name(encoding), code, QString::number(writer.badLine()),
                         badLine));
        return FileResult::failure(
            QStringLiteral(
                "The file is kept in %1, which has no character \"%2\" (U+%3), found in line %4: "
                "\"%5\". Nothing was saved; change that entry and save again.")
                .arg(TextEncoding::name(encoding), QString::fromUcs4(&c, 1), code,
                     QString::number(writer.badLine()), badLine));
    }
    bytes = writer.take();
    return FileResult::success();
}

// Names the first list of the table that holds fewer entries than there are commands.
QString shortList(int count)
{
    struct Named
    {
        const char *name;
        qsizetype size;
    };
    const std::array<Named, 13> lists = {{
        {"CmdKey", Variables::CmdKey.size()},
        {"NameItem", Variables::NameItem.size()},
        {"Ctxt", Variables::Ctxt.size()},
        {"MnID", Variables::MnID.size()},
        {"strItm", KeyStates::strItm.size()},
        {"KeyLine0", Variables::KeyLine0.size()},
        {"KeyLine1", Variables::KeyLine1.size()},
        {"KeyLine2", Variables::KeyLine2.size()},
        {"KeyLine3", Variables::KeyLine3.size()},
        {"KeyLine4", Variables::KeyLine4.size()},
        {"KeyLine5", Variables::KeyLine5.size()},
        {"PageItem", Variables::PageItem.size()},
        {"GoBack", Variables::GoBack.size()},
    }};
    for (const Named &list : lists) {
        if (list.size < count)
            return QStringLiteral(
                       "The command table is incomplete: %1 holds %2 entries for %3 commands.")
                .arg(QLatin1String(list.name))
                .arg(list.size)
                .arg(count);
    }
    return {};
}

} // namespace

FileResult CommandFile::read(const QString &path)
{
    KeyStates::ModifiedState = false;

    QByteArray bytes;
    if (const FileResult result = TextFile::readBytes(path, bytes); !result)
        return FileResult::failure(FileResult::describe(path, result.error));
    // The lines are split and kept as UTF-8 bytes; a file in another encoding
    // is turned into UTF-8 first, and remembered for the writing.
    Variables::FileEncoding = TextEncoding::detect(bytes);
    if (Variables::FileEncoding != TextEncoding::Encoding::Utf8)
        bytes = TextEncoding::toUtf8(bytes, Variables::FileEncoding);

    // The first command header is the first line that begins with "[Cmd":
    // counting sections would take a mod's extra section before the commands
    // for a command, and lose the first command of a file without
    // "[Contexts]". Only a file without any such line has its first command at
    // the third line that begins with "[", or at an earlier "[Cmd1]".
    const bool cmdHeaders = bytes.startsWith("[Cmd") || bytes.startsWith("\xEF\xBB\xBF[Cmd")
        || bytes.contains("\n[Cmd") || bytes.contains("\r[Cmd");
    const bool fromUtf16 = TextEncoding::isUtf16(Variables::FileEncoding);
    int headers = -3;
    std::optional<Section> section; // none while in the preamble
    TextFile::forEachLine(bytes, [&](QByteArrayView line) {
        const bool header = line.startsWith('[');
        if (!section) {
            if (cmdHeaders ? line.startsWith("[Cmd")
                           : (header && ++headers == 0) || line == "[Cmd1]")
                section.emplace(line, fromUtf16);
            return;
        }
        if (header) {
            section->moveToTable();
            section.emplace(line, fromUtf16);
        } else {
            section->take(line);
        }
    });
    if (!section)
        return FileResult::failure(FileResult::describe(
            path,
            QStringLiteral(
                "The file ends before its first command header, so it holds no commands.")));
    section->moveToTable();
    return FileResult::success();
}

FileResult CommandFile::compose(QStringList &lines)
{
    if (const QString error = shortList(KeyStates::IndexCount); !error.isEmpty())
        return FileResult::failure(error);
    lines.clear();
    lines.reserve(31 + qsizetype(KeyStates::IndexCount) * 8);
    forEachFileLine([&lines](const QString &line) { lines.append(line); });
    return FileResult::success();
}

QString CommandFile::backupPath(const QString &path)
{
    qsizetype nameStart = path.lastIndexOf(u'/') + 1;
#ifdef Q_OS_WIN
    nameStart = std::max(nameStart, path.lastIndexOf(u'\\') + 1);
#endif
    QString name = path.mid(nameStart);
    if (name.contains(QLatin1String(".cfg")))
        name.replace(QLatin1String(".cfg"), QLatin1String(".bak"));
    else
        name += QLatin1String(".bak");
    return path.left(nameStart) + name;
}

FileResult CommandFile::write(const QString &path)
{
    if (path.isEmpty())
        return FileResult::failure(QStringLiteral("No command file is open: the path is empty."));

    if (const QString error = shortList(KeyStates::IndexCount); !error.isEmpty())
        return FileResult::failure(error);
    QByteArray bytes;
    if (const FileResult result = encodedFile(bytes); !result)
        return FileResult::failure(FileResult::describe(path, result.error));
    if (const FileResult result = SafeSave::replace(path, backupPath(path), bytes); !result)
        return result;

    KeyStates::ModifiedState = false;
    return FileResult::success();
}
