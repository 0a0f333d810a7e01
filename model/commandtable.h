#pragma once

#include "model/filelines.h"

#include <QList>
#include <QStringList>

#include <optional>

// One command of the command file: where its lines stand among the file's
// lines, and its key lines as the table holds them now. The other lines are
// read from the file when asked for, so a command costs little more than its
// own text.
struct Command
{
    // Line numbers among the file's lines; -1 for a kind of line the command
    // does not have. Only the first line of each kind counts.
    qint32 header = -1;
    qint32 name = -1;
    qint32 context = -1;
    qint32 menuId = -1;   // MnID
    qint32 stringId = -1; // Str
    qint32 page = -1;
    qint32 back = -1; // the line beginning with G
    // True once the key lines were replaced after the file was read; a save
    // then compares them with the file's own.
    bool keysReplaced = false;
    // The slots (packed: the filled ones first) followed by the key lines
    // past the sixth, in file order as read.
    QStringList keys;
};

// The command table over the lines of the file it was read from: a view of
// those lines, each command knowing which of them are its own. Saving writes
// the lines back as they were read, but for the key lines of the commands
// whose keys changed.
class CommandTable
{
public:
    CommandTable() = default;
    CommandTable(FileLines lines, QList<Command> commands, int keyCount);

    qsizetype count() const { return m_commands.size(); }
    bool holds(int command) const { return command >= 0 && command < m_commands.size(); }
    const Command &command(int command) const { return m_commands.at(command); }
    const QList<Command> &commands() const { return m_commands; }
    const FileLines &lines() const { return m_lines; }
    TextEncoding::Encoding encoding() const { return m_lines.encoding(); }

    // A line of the file as the table keeps it: the whole line without its
    // line end, empty text for a line shorter than five characters, nullopt
    // for -1 (no such line).
    std::optional<QString> line(qint32 line) const { return storedLine(m_lines, line); }
    static std::optional<QString> storedLine(const FileLines &lines, qint32 line);

    // The lines of a command; nullopt for a command the table does not hold.
    QString header(int command) const;
    std::optional<QString> name(int command) const;
    std::optional<QString> context(int command) const;
    // The Name line less its first five characters, every "_" a blank.
    QString displayName(int command) const;
    // The display names of every command, in order.
    QStringList displayNames() const;

    // The key lines of a command (slots, then past the sixth); empty for a
    // command the table does not hold.
    const QStringList &keys(int command) const;
    // Replaces them; the key count follows the difference. Does nothing for
    // a command the table does not hold.
    void setKeys(int command, const QStringList &keys);
    // Removes the key line at position; the later ones move up. False when
    // there is no such line.
    bool removeKey(int command, int position);
    // The key lines the file holds for the command.
    QStringList keysInFile(int command) const;
    // True when the key lines differ from the file's.
    bool keysChanged(int command) const;

    // The number of key entries: counted by the reader, then a running
    // counter that follows every change, never recounted.
    int keyCount() const { return m_keyCount; }
    void setKeyCount(int count) { m_keyCount = count; }

    // The lines of a command's section: from its header up to the next
    // header (or the end of the file).
    qsizetype sectionEnd(int command) const;

private:
    FileLines m_lines;
    QList<Command> m_commands;
    int m_keyCount = 0;
};

// One command's key lines before and after a change of the table: what an
// undo step stores, and what an import or a restore applies.
struct KeyLinesChange
{
    int command = -1;
    QStringList before;
    QStringList after;
};
