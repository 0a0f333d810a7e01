#pragma once

#include "model/commandfile.h"
#include "model/commandtable.h"

#include <QStringList>
#include <optional>

#include <gtest/gtest.h>

// The table of the command file at path, or of a file's bytes; the test
// fails when it does not read.
inline CommandTable readTable(const QString &path)
{
    CommandTable table;
    const FileResult result = CommandFile::read(path, table);
    EXPECT_TRUE(result.ok) << result.error.toStdString();
    return table;
}

inline CommandTable parsedTable(const QByteArray &bytes)
{
    CommandTable table;
    const FileResult result = CommandFile::parse(bytes, table);
    EXPECT_TRUE(result.ok) << result.error.toStdString();
    return table;
}

// What a save of the table writes.
inline QByteArray composedFile(const CommandTable &table)
{
    QByteArray bytes;
    const FileResult result = CommandFile::compose(table, bytes);
    EXPECT_TRUE(result.ok) << result.error.toStdString();
    return bytes;
}

// Builds a command table the way the reader gives it: from the text of a
// command file holding the commands added.
class TestTable
{
public:
    // Adds a command with the Name line name (nullopt for none), its key
    // lines in slot order (those past the sixth after them) and its Ctxt
    // line; returns its number.
    int add(const std::optional<QString> &name, const QStringList &keys = {},
            const QString &context = QStringLiteral("Ctxt=0"))
    {
        m_lines << QStringLiteral("[Cmd%1]").arg(m_count + 1);
        if (name)
            m_lines << *name;
        m_lines << context << keys << QString();
        return m_count++;
    }

    int count() const { return m_count; }

    // The file: two preamble sections, then the commands, CR LF line ends.
    QByteArray file() const
    {
        QByteArray bytes = "[Contexts]\r\nContext1=Game\r\n[Commands]\r\nCommandsNb=500\r\n";
        for (const QString &line : m_lines)
            bytes += line.toUtf8() + "\r\n";
        return bytes;
    }

    CommandTable table() const
    {
        CommandTable table;
        if (m_count > 0)
            (void)CommandFile::parse(file(), table);
        return table;
    }

    // A key entry for slot 0 with the code in hex and the flag letters.
    static QString key(const char *hex, const char *flags = "")
    {
        return QStringLiteral("Key0=0x%1,%2,\"x\"").arg(QLatin1String(hex), QLatin1String(flags));
    }

    // The six slots of command index, an empty one shown as "-".
    static QStringList slotLines(const CommandTable &table, int index)
    {
        QStringList result;
        const QStringList &keys = table.keys(index);
        for (int slot = 0; slot < 6; ++slot)
            result.append(slot < keys.size() ? keys.at(slot) : QStringLiteral("-"));
        return result;
    }

private:
    QStringList m_lines;
    int m_count = 0;
};
