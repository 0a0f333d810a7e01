#include "model/commandfile.h"

#include "app/keystates.h"
#include "app/variables.h"
#include "model/textfile.h"

#include <QDir>
#include <QFile>

#include <array>

namespace {

// A line shorter than this is kept as empty text; the name prefix ("Name=")
// has the same length.
constexpr qsizetype MinLineLength = 5;

QString describe(const QString &path, const QString &error)
{
    if (path.isEmpty())
        return error;
    return QDir::toNativeSeparators(path) + QLatin1String(": ") + error;
}

QString stored(const QString &line)
{
    return line.size() < MinLineLength ? QString() : line;
}

QString displayName(const QString &nameLine)
{
    QString name = nameLine;
    name.replace(u'_', u' ');
    return name.mid(MinLineLength);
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

    void take(const QString &line)
    {
        const char16_t kind = line.isEmpty() ? u'\0' : line.front().unicode();
        switch (kind) {
        case u'N': keepFirst(name, line); break;
        case u'C': keepFirst(ctxt, line); break;
        case u'M': keepFirst(mnid, line); break;
        case u'S': keepFirst(str, line); break;
        case u'P': keepFirst(page, line); break;
        case u'G': keepFirst(goBack, line); break;
        case u'K':
            if (keyLines < 6)
                keys[static_cast<size_t>(keyLines)] = stored(line);
            else
                extraKeys.append(stored(line));
            ++keyLines;
            break;
        default: break; // comments, blank lines and anything else are not kept
        }
    }

    static void keepFirst(std::optional<QString> &slot, const QString &line)
    {
        if (!slot)
            slot = stored(line);
    }

    void appendToTable() const
    {
        Variables::CmdKey.append(header);
        Variables::NameItem.append(name);
        Variables::Ctxt.append(ctxt);
        Variables::MnID.append(mnid);
        KeyStates::strItm.append(str);
        for (int slot = 0; slot < 6; ++slot)
            Variables::KeyLine(slot).append(keys[static_cast<size_t>(slot)]);
        Variables::ExtraKeys.append(extraKeys);
        Variables::PageItem.append(page);
        Variables::GoBack.append(goBack);
        KeyStates::LBlist.append(name ? displayName(*name) : QString());
        KeyStates::KeyCount += keyLines;
        KeyStates::IndexCount += 1;
    }
};

FileResult readLines(const QString &path, QStringList &lines)
{
    const FileResult result = TextFile::readLines(path, lines);
    if (!result)
        return FileResult::failure(describe(path, result.error));
    return result;
}

// The index of the first command header: the third line that begins with "[",
// or an earlier line that is exactly "[Cmd1]". -1 when the file has none.
qsizetype firstHeader(const QStringList &lines)
{
    int headers = -3;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i];
        if (line.startsWith(u'[') && ++headers == 0)
            return i;
        if (line == QLatin1String("[Cmd1]"))
            return i;
    }
    return -1;
}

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
        {"[Cmd150]", {Underscores38, QStringLiteral(";MANEUVER OFFICER (CHIEF HELMSMAN)"), QString()}},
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

void appendPreamble(QStringList &lines, int keyCount)
{
    const int keyLimit = std::min(keyCount + 25, 500);
    lines << QString()
          << QStringLiteral("[Contexts]")
          << QStringLiteral("ContextsNb=11; max contexts nb is 16")
          << QStringLiteral("Context0=None; default - should not be changed")
          << QStringLiteral("Context1=Game")
          << QStringLiteral("Context2=Pause")
          << QStringLiteral("Context3=Spectator")
          << QStringLiteral("Context4=Console")
          << QStringLiteral("Context5=Museum")
          << QStringLiteral("Context6=Effects")
          << QStringLiteral("Context7=Final")
          << QStringLiteral("Context8=Edit")
          << QStringLiteral("Context9=Replay")
          << QStringLiteral("Context10=ModalMsg")
          << QString()
          << QStringLiteral("[Commands]")
          << QStringLiteral("CommandsNb=500")
          << QStringLiteral("MaxKeyCommandsNb=") + QString::number(keyLimit)
                 + QStringLiteral("; Keys number shoud be smaller than this value (in order to accelerate the loading)")
          << QStringLiteral(";Name = command name -> will be translated in command index")
          << QStringLiteral(";Ctxt = command context(s) as indexes -> see [Contexts] section")
          << QStringLiteral(";MnID = menu item id associated with this command")
          << QStringLiteral(";Str  = string id (from en_menu.txt) associated with this command")
          << QStringLiteral(";KeyX = an entry containing <key_code>,<flags chars>,<help text id>; flags chars "
                            "could be C=executed by the crew, R=repeat key, c=with control, s=with shift, "
                            "m=only when mouse is captured (enabled), n=only when mouse is not captured (enabled)")
          << QStringLiteral(";Page = <page_id>,<title_id>; associated page (only for user commands) and a title "
                            "if is necessary")
          << QString()
          << Underscores38
          << QStringLiteral(";USER COMMANDS")
          << QString();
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
            return QStringLiteral("The command table is incomplete: %1 holds %2 entries for %3 commands.")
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
        return FileResult::failure(describe(path, source.errorString()));
    const QByteArray bytes = source.readAll();
    if (source.error() != QFileDevice::NoError)
        return FileResult::failure(describe(path, source.errorString()));

    const QString target = CommandFile::backupPath(path);
    if (const FileResult result = TextFile::writeBytes(target, bytes); !result)
        return FileResult::failure(describe(target, result.error));
    return FileResult::success();
}

} // namespace

FileResult CommandFile::read(const QString &path)
{
    KeyStates::ModifiedState = false;

    QStringList lines;
    if (const FileResult result = readLines(path, lines); !result)
        return result;

    const qsizetype first = firstHeader(lines);
    if (first < 0)
        return FileResult::failure(describe(
            path, QStringLiteral("The file ends before its first command header, so it holds no commands.")));

    Section section;
    section.header = stored(lines[first]);
    for (qsizetype i = first + 1; i < lines.size(); ++i) {
        const QString &line = lines[i];
        if (line.startsWith(u'[')) {
            section.appendToTable();
            section = Section();
            section.header = stored(line);
        } else {
            section.take(line);
        }
    }
    section.appendToTable();
    return FileResult::success();
}

FileResult CommandFile::compose(QStringList &lines)
{
    const int count = KeyStates::IndexCount;
    if (const QString error = shortList(count); !error.isEmpty())
        return FileResult::failure(error);

    lines.clear();
    lines.reserve(31 + qsizetype(count) * 8);
    appendPreamble(lines, KeyStates::KeyCount);

    auto appendIfPresent = [&lines](const std::optional<QString> &line) {
        if (line)
            lines.append(*line);
    };
    for (qsizetype i = 0; i < count; ++i) {
        const QString &header = Variables::CmdKey[i];
        lines.append(groupComment(header));
        lines.append(header);
        lines.append(Variables::NameItem[i].value_or(QString()));
        lines.append(Variables::Ctxt[i].value_or(QString()));
        appendIfPresent(Variables::MnID[i]);
        appendIfPresent(KeyStates::strItm[i]);
        for (int slot = 0; slot < 6; ++slot)
            appendIfPresent(Variables::KeyLine(slot)[i]);
        // A table filled without the reader may lack the extra keys; that
        // simply means the command has none.
        if (i < Variables::ExtraKeys.size())
            lines.append(Variables::ExtraKeys[i]);
        appendIfPresent(Variables::PageItem[i]);
        appendIfPresent(Variables::GoBack[i]);
        lines.append(QString());
    }

    lines << Underscores38 << QString()
          << QStringLiteral(";don't forget to increase <CommandsNb> from [Commands] section when add new "
                            "commands at the end");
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

    QStringList lines;
    if (const FileResult result = compose(lines); !result)
        return result;
    if (const FileResult result = backUp(path); !result)
        return result;
    if (const FileResult result = TextFile::writeLines(path, lines); !result)
        return FileResult::failure(describe(path, result.error));

    KeyStates::ModifiedState = false;
    return FileResult::success();
}
