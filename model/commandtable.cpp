#include "model/commandtable.h"

namespace {

// A line shorter than this is kept as empty text; the name prefix ("Name=")
// has the same length.
constexpr qsizetype MinLineLength = 5;

} // namespace

CommandTable::CommandTable(FileLines lines, QList<Command> commands, int keyCount)
    : m_lines(std::move(lines))
    , m_commands(std::move(commands))
    , m_keyCount(keyCount)
{}

std::optional<QString> CommandTable::storedLine(const FileLines &lines, qint32 line)
{
    if (line < 0 || line >= lines.count())
        return std::nullopt;
    // Fewer bytes than the limit is fewer characters too; only longer lines
    // are decoded.
    if (lines.content(line).size() < MinLineLength)
        return QString();
    QString text = lines.text(line);
    return text.size() < MinLineLength ? QString() : text;
}

QString CommandTable::header(int command) const
{
    // A header is kept whole, however short.
    return holds(command) ? m_lines.text(m_commands.at(command).header) : QString();
}

std::optional<QString> CommandTable::name(int command) const
{
    return holds(command) ? line(m_commands.at(command).name) : std::nullopt;
}

std::optional<QString> CommandTable::context(int command) const
{
    return holds(command) ? line(m_commands.at(command).context) : std::nullopt;
}

QString CommandTable::displayName(int command) const
{
    const std::optional<QString> nameLine = name(command);
    if (!nameLine)
        return {};
    QString display = nameLine->mid(MinLineLength);
    display.replace(u'_', u' ');
    return display;
}

QStringList CommandTable::displayNames() const
{
    QStringList names;
    names.reserve(m_commands.size());
    for (int command = 0; command < m_commands.size(); ++command)
        names.append(displayName(command));
    return names;
}

const QStringList &CommandTable::keys(int command) const
{
    static const QStringList none;
    return holds(command) ? m_commands.at(command).keys : none;
}

void CommandTable::setKeys(int command, const QStringList &keys)
{
    if (!holds(command))
        return;
    Command &held = m_commands[command];
    m_keyCount += int(keys.size() - held.keys.size());
    held.keys = keys;
    held.keysReplaced = true;
}

bool CommandTable::removeKey(int command, int position)
{
    QStringList lines = keys(command);
    if (position < 0 || position >= lines.size())
        return false;
    lines.removeAt(position);
    setKeys(command, lines);
    return true;
}

qsizetype CommandTable::sectionEnd(int command) const
{
    return command + 1 < m_commands.size() ? qsizetype(m_commands.at(command + 1).header)
                                           : m_lines.count();
}

QStringList CommandTable::keysInFile(int command) const
{
    QStringList lines;
    if (!holds(command))
        return lines;
    const qsizetype end = sectionEnd(command);
    for (qsizetype i = m_commands.at(command).header + 1; i < end; ++i) {
        if (m_lines.first(i) == 'K')
            lines.append(*line(qint32(i)));
    }
    return lines;
}

bool CommandTable::keysChanged(int command) const
{
    if (!holds(command) || !m_commands.at(command).keysReplaced)
        return false;
    return m_commands.at(command).keys != keysInFile(command);
}
