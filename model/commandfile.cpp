#include "model/commandfile.h"

#include "app/keystates.h"
#include "app/variables.h"
#include "model/textencoding.h"
#include "model/textfile.h"

#include <QFile>

#include <algorithm>
#include <array>

namespace {

// A line shorter than this is kept as empty text; the name prefix ("Name=")
// has the same length.
constexpr qsizetype MinLineLength = 5;

// The line as the table keeps it. Only kept lines are decoded; a line of fewer
// bytes than the limit has fewer characters too.
QString stored(QByteArrayView line)
{
    if (line.size() < MinLineLength)
        return {};
    QString text = QString::fromUtf8(line);
    return text.size() < MinLineLength ? QString() : text;
}

// A header is kept whole, however short: written back as an empty line it
// would join its command to the one before at the next reading.
QString headerLine(QByteArrayView line) { return QString::fromUtf8(line); }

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
    QString header;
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
                keys[static_cast<size_t>(keyLines)] = stored(line);
            else
                extraKeys.append(stored(line));
            ++keyLines;
            break;
        default: break; // comments, blank lines and anything else are not kept
        }
    }

    static void keepFirst(std::optional<QString> &slot, QByteArrayView line)
    {
        if (!slot)
            slot = stored(line);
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
        return FileResult::failure(
            QStringLiteral(
                "The file is kept in %1, which has no character \"%2\" (U+%3), found in line %4: "
                "\"%5\". Nothing was saved; change that entry and save again.")
                .arg(TextEncoding::name(encoding), QString::fromUcs4(&c, 1),
                     QString::number(quint32(c), 16).toUpper().rightJustified(4, u'0'),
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

// Copies the file to its backup. The backup is itself replaced atomically, so
// an earlier backup is never left half overwritten.
FileResult backUp(const QString &path)
{
    QFile source(path);
    if (!source.exists())
        return FileResult::success(); // nothing there yet that could be lost
    if (!source.open(QIODevice::ReadOnly))
        return FileResult::failure(FileResult::describe(path, source.errorString()));
    const QByteArray bytes = source.readAll();
    if (source.error() != QFileDevice::NoError)
        return FileResult::failure(FileResult::describe(path, source.errorString()));

    const QString target = CommandFile::backupPath(path);
    if (const FileResult result = TextFile::writeBytes(target, bytes); !result)
        return FileResult::failure(FileResult::describe(target, result.error));
    return FileResult::success();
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

    // Before the first command header: count the lines that begin with "[";
    // the third of them, or an earlier "[Cmd1]", is that header.
    int headers = -3;
    bool inPreamble = true;
    Section section;
    TextFile::forEachLine(bytes, [&](QByteArrayView line) {
        const bool header = line.startsWith('[');
        if (inPreamble) {
            if ((header && ++headers == 0) || line == "[Cmd1]") {
                inPreamble = false;
                section.header = headerLine(line);
            }
            return;
        }
        if (header) {
            section.moveToTable();
            section = Section();
            section.header = headerLine(line);
        } else {
            section.take(line);
        }
    });
    if (inPreamble)
        return FileResult::failure(FileResult::describe(
            path,
            QStringLiteral(
                "The file ends before its first command header, so it holds no commands.")));
    section.moveToTable();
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
    if (const FileResult result = backUp(path); !result)
        return result;
    if (const FileResult result = TextFile::writeBytes(path, bytes); !result)
        return FileResult::failure(FileResult::describe(path, result.error));

    KeyStates::ModifiedState = false;
    return FileResult::success();
}

namespace {

// A key line numbered for its position: "Key3=0x41,c,..." as the first line
// becomes "Key0=0x41,c,...". A line that is not "Key", digits and "=" keeps
// its text.
QString numbered(const QString &line, int position)
{
    if (!line.startsWith(QLatin1String("Key")))
        return line;
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0)
        return line;
    for (qsizetype i = 3; i < equals; ++i) {
        if (line[i] < u'0' || line[i] > u'9')
            return line;
    }
    return QStringLiteral("Key") + QString::number(position) + line.mid(equals);
}

// The file for a table, put together from runs of the lines as read and the
// new key lines of the commands that changed.
class Composer
{
public:
    explicit Composer(const CommandTable &table)
        : m_table(table)
        , m_lines(table.lines())
    {
        m_out.reserve(m_lines.bytes().size() + 4096);
        m_out += m_lines.mark().toByteArray();
    }

    // The lines as read from the next one not yet written up to end.
    void copyUpTo(qsizetype end)
    {
        if (end <= m_next)
            return;
        const qsizetype from = m_lines.start(m_next);
        const qsizetype to = end < m_lines.count() ? m_lines.start(end) : m_lines.bytes().size();
        m_out += QByteArrayView(m_lines.bytes()).sliced(from, to - from);
        m_written += end - m_next;
        m_trailingEnd = m_lines.lineEnd(end - 1).size();
        m_next = end;
    }

    // The section of a command whose keys changed: every line as read but
    // for the key lines, which the new ones replace.
    bool replaceKeys(int command)
    {
        const Command &held = m_table.command(command);
        const qsizetype end = m_table.sectionEnd(command);
        qsizetype firstKey = -1;
        qsizetype after = held.header;
        for (qsizetype i = held.header + 1; i < end; ++i) {
            const char kind = m_lines.first(i);
            if (kind == 'K') {
                firstKey = i;
                break;
            }
            if (kind == 'N' || kind == 'C' || kind == 'M' || kind == 'S')
                after = i;
        }
        m_lineEnd = m_lines.lineEnd(held.header).toByteArray();
        if (m_lineEnd.isEmpty())
            m_lineEnd = m_lines.firstLineEnd();
        copyUpTo(held.header);
        for (qsizetype i = held.header; i < end; ++i) {
            if (i == firstKey && !writeKeys(m_table.keys(command)))
                return false;
            if (m_lines.first(i) != 'K') {
                copyLine(i);
                if (firstKey < 0 && i == after && !writeKeys(m_table.keys(command)))
                    return false;
            }
        }
        m_next = end;
        return true;
    }

    // The bytes; a file that ended without a line end still does.
    QByteArray take()
    {
        copyUpTo(m_lines.count());
        const qsizetype count = m_lines.count();
        if (count > 0 && m_lines.lineEnd(count - 1).isEmpty())
            m_out.chop(m_trailingEnd);
        return std::move(m_out);
    }

    // The first new line the encoding could not hold, and where.
    char32_t badCharacter = 0;
    qsizetype badLineNumber = 0;
    QString badLine;

private:
    void copyLine(qsizetype line)
    {
        m_out += m_lines.content(line);
        const QByteArrayView end = m_lines.lineEnd(line);
        m_out += end;
        m_trailingEnd = end.size();
        ++m_written;
    }

    bool writeKeys(const QStringList &keys)
    {
        for (qsizetype position = 0; position < keys.size(); ++position) {
            // Only the file's last line has no line end; a line after it
            // needs one.
            if (m_written > 0 && m_trailingEnd == 0)
                m_out += m_lineEnd;
            const QString line = numbered(keys[position], int(position));
            if (const char32_t bad = TextEncoding::encodeInto(line, m_lines.encoding(), m_out)) {
                badCharacter = bad;
                badLineNumber = m_written + 1;
                badLine = line;
                return false;
            }
            m_out += m_lineEnd;
            m_trailingEnd = m_lineEnd.size();
            ++m_written;
        }
        return true;
    }

    const CommandTable &m_table;
    const FileLines &m_lines;
    QByteArray m_out;
    QByteArray m_lineEnd;
    qsizetype m_next = 0;        // the first line as read not yet written
    qsizetype m_written = 0;     // lines written so far
    qsizetype m_trailingEnd = 0; // the size of the line end last written
};

} // namespace

FileResult CommandFile::parse(QByteArray bytes, CommandTable &table)
{
    table = CommandTable();
    const TextEncoding::Encoding encoding = TextEncoding::detect(bytes);
    FileLines lines(std::move(bytes), encoding);
    const qint32 count = qint32(lines.count());

    // Before the first command header: count the lines that begin with "[";
    // the third of them, or an earlier "[Cmd1]", is that header.
    qint32 first = -1;
    int brackets = -3;
    for (qint32 i = 0; i < count && first < 0; ++i) {
        if ((lines.first(i) == '[' && ++brackets == 0) || lines.equals(i, "[Cmd1]"))
            first = i;
    }
    if (first < 0)
        return FileResult::failure(QStringLiteral(
            "The file ends before its first command header, so it holds no commands."));

    qsizetype headers = 1;
    for (qint32 i = first + 1; i < count; ++i)
        headers += lines.first(i) == '[' ? 1 : 0;
    QList<Command> commands;
    commands.reserve(headers);
    int keyCount = 0;
    Command section;
    section.header = first;
    // Only the first line of each kind counts, so a section that repeats a
    // kind still gives one command.
    const auto keepFirst = [](qint32 &kind, qint32 line) {
        if (kind < 0)
            kind = line;
    };
    for (qint32 i = first + 1; i < count; ++i) {
        switch (lines.first(i)) {
        case '[':
            commands.append(std::move(section));
            section = Command();
            section.header = i;
            break;
        case 'N': keepFirst(section.name, i); break;
        case 'C': keepFirst(section.context, i); break;
        case 'M': keepFirst(section.menuId, i); break;
        case 'S': keepFirst(section.stringId, i); break;
        case 'P': keepFirst(section.page, i); break;
        case 'G': keepFirst(section.back, i); break;
        case 'K':
            section.keys.append(*CommandTable::storedLine(lines, i));
            ++keyCount;
            break;
        default: break; // comments, blank lines and anything else stay lines of the file
        }
    }
    commands.append(std::move(section));
    table = CommandTable(std::move(lines), std::move(commands), keyCount);
    return FileResult::success();
}

FileResult CommandFile::read(const QString &path, CommandTable &table)
{
    table = CommandTable();
    QByteArray bytes;
    if (const FileResult result = TextFile::readBytes(path, bytes); !result)
        return FileResult::failure(FileResult::describe(path, result.error));
    if (const FileResult result = parse(std::move(bytes), table); !result)
        return FileResult::failure(FileResult::describe(path, result.error));
    return FileResult::success();
}

FileResult CommandFile::compose(const CommandTable &table, QByteArray &bytes)
{
    Composer composer(table);
    bool changed = false;
    for (int command = 0; command < table.count(); ++command) {
        if (!table.keysChanged(command))
            continue;
        changed = true;
        if (!composer.replaceKeys(command)) {
            const char32_t c = composer.badCharacter;
            return FileResult::failure(
                QStringLiteral(
                    "The file is kept in %1, which has no character \"%2\" (U+%3), found in line "
                    "%4: \"%5\". Nothing was saved; change that entry and save again.")
                    .arg(TextEncoding::name(table.encoding()), QString::fromUcs4(&c, 1),
                         QString::number(quint32(c), 16).toUpper().rightJustified(4, u'0'),
                         QString::number(composer.badLineNumber), composer.badLine));
        }
    }
    // Nothing changed: the file as it was read.
    bytes = changed ? composer.take() : table.lines().bytes();
    return FileResult::success();
}

FileResult CommandFile::write(const QString &path, CommandTable &table)
{
    if (path.isEmpty())
        return FileResult::failure(QStringLiteral("No command file is open: the path is empty."));
    QByteArray bytes;
    if (const FileResult result = compose(table, bytes); !result)
        return FileResult::failure(FileResult::describe(path, result.error));
    if (const FileResult result = backUp(path); !result)
        return result;
    if (const FileResult result = TextFile::writeBytes(path, bytes); !result)
        return FileResult::failure(FileResult::describe(path, result.error));

    // The table now stands on the file as written. The key count is a
    // running counter and is not recounted.
    CommandTable written;
    if (parse(bytes, written)) {
        written.setKeyCount(table.keyCount());
        table = std::move(written);
    }
    return FileResult::success();
}
