#include "model/commandfile.h"

#include "model/safesave.h"
#include "model/textencoding.h"
#include "model/textfile.h"

#include <algorithm>

QString CommandFile::numbered(const QString &line, int position)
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

namespace {

// The byte that completes the last, half unit of a UTF-16 file.
char halfUnitFiller(TextEncoding::Encoding encoding, char half)
{
    const bool little = encoding == TextEncoding::Encoding::Utf16LE
        || encoding == TextEncoding::Encoding::Utf16LENoMark;
    return little && (half == '\r' || half == '\n') ? '\x01' : '\0';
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
        const Command held = m_table.command(command);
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
        // A UTF-16 file may end in half a character; new lines after it would
        // stand between the units and never be read. The missing half is
        // supplied as a zero byte, or where that would make the unit a line
        // end (the low half of a CR or LF), as 0x01: the line must stay one.
        if (!keys.isEmpty() && TextEncoding::isUtf16(m_lines.encoding()) && m_out.size() % 2 != 0)
            m_out += halfUnitFiller(m_lines.encoding(), m_out.back());
        for (qsizetype position = 0; position < keys.size(); ++position) {
            // Only the file's last line has no line end; a line after it
            // needs one.
            if (m_written > 0 && m_trailingEnd == 0)
                m_out += m_lineEnd;
            const QString line = CommandFile::numbered(keys[position], int(position));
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

// The text a reader takes from a file's bytes in an encoding.
QString textOf(QByteArrayView bytes, TextEncoding::Encoding encoding)
{
    const QByteArrayView mark = TextEncoding::mark(encoding);
    if (bytes.startsWith(mark))
        bytes = bytes.sliced(mark.size());
    return TextEncoding::decode(bytes, encoding);
}

} // namespace

FileResult CommandFile::parse(QByteArray bytes, CommandTable &table)
{
    table = CommandTable();
    const TextEncoding::Encoding encoding = TextEncoding::detect(bytes);
    FileLines lines(std::move(bytes), encoding);
    const qint32 count = qint32(lines.count());

    // The first command header is the first line that begins with "[Cmd":
    // counting sections would take a mod's extra section before the commands
    // for a command, and lose the first command of a file without
    // "[Contexts]". Only a file without any such line has its first command at
    // the third line that begins with "[", or at an earlier "[Cmd1]".
    qint32 first = -1;
    for (qint32 i = 0; i < count && first < 0; ++i) {
        if (lines.startsWith(i, "[Cmd"))
            first = i;
    }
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
    CommandTable built(std::move(lines));
    const FileLines &held = built.lines();
    built.reserve(headers);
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
        switch (held.first(i)) {
        case '[':
            built.append(std::move(section));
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
            section.keys.append(*CommandTable::storedLine(held, i));
            ++keyCount;
            break;
        default: break; // comments, blank lines and anything else stay lines of the file
        }
    }
    built.append(std::move(section));
    built.setKeyCount(keyCount);
    table = std::move(built);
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
            const QString code = QString::number(quint32(c), 16).toUpper().rightJustified(4, u'0');
            if (QChar::isSurrogate(c))
                return FileResult::failure(
                    QStringLiteral("The file is kept in %1, which cannot hold the lone UTF-16 "
                                   "surrogate U+%2 found in line %3: \"%4\". Nothing was saved; "
                                   "change that entry and save again.")
                        .arg(TextEncoding::name(table.encoding()), code,
                             QString::number(composer.badLineNumber), composer.badLine));
            return FileResult::failure(
                QStringLiteral(
                    "The file is kept in %1, which has no character \"%2\" (U+%3), found in line "
                    "%4: \"%5\". Nothing was saved; change that entry and save again.")
                    .arg(TextEncoding::name(table.encoding()), QString::fromUcs4(&c, 1), code,
                         QString::number(composer.badLineNumber), composer.badLine));
        }
    }
    if (!changed) {
        bytes = table.lines().bytes(); // the file as it was read
        return FileResult::success();
    }
    bytes = composer.take();
    // The encoding of a file without a byte-order mark is told from its bytes
    // when it is read. In a damaged file (zero bytes near its start) the new
    // key lines can tip that verdict, and the saved file would come back as
    // other text, or as no commands at all. A change between encodings that
    // give the same text (a Windows-1252 file that became plain ASCII) is fine.
    const TextEncoding::Encoding readAs = TextEncoding::detect(bytes);
    if (readAs != table.encoding() && textOf(bytes, readAs) != textOf(bytes, table.encoding()))
        return FileResult::failure(
            QStringLiteral("The file is kept in %1, but with the new key lines it would be read "
                           "as %2 and its text would change. It holds zero bytes or other damage "
                           "near its start. Nothing was saved; repair the file in a text editor "
                           "and open it again.")
                .arg(TextEncoding::name(table.encoding()), TextEncoding::name(readAs)));
    return FileResult::success();
}

FileResult CommandFile::write(const QString &path, const CommandTable &table)
{
    if (path.isEmpty())
        return FileResult::failure(QStringLiteral("No command file is open: the path is empty."));
    QByteArray bytes;
    if (const FileResult result = compose(table, bytes); !result)
        return FileResult::failure(FileResult::describe(path, result.error));
    return SafeSave::replace(path, backupPath(path), bytes);
}
