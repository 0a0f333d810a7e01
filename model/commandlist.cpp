/*
 * Builds the whole list in memory first and then hands it to the text writer in one go; composing
 * touches no file. The command file's path serves twice: it is printed in the heading, and it
 * tells the output check which files must not be overwritten.
 */
#include "model/commandlist.h"

#include "model/keycodec.h"
#include "model/keynames.h"
#include "model/outputcheck.h"
#include "model/textfile.h"

namespace CommandList {

QStringList compose(const CommandTable &table, const QString &filePath, Nationality nationality)
{
    QStringList lines{QStringLiteral("   COMMAND LIST"), QStringLiteral("   ============"),
                      QString(), QStringLiteral("File: ") + filePath, QString()};
    const QString rule(57, u'_');
    for (int command = 0; command < table.count(); ++command) {
        lines << rule << QString() << QStringLiteral(" Command: ") + table.displayName(command)
              << QStringLiteral(" --------");
        const QStringList &keys = table.keys(command);
        if (keys.isEmpty())
            lines << QStringLiteral("<NONE>");
        for (qsizetype position = 0; position < keys.size(); ++position) {
            // The text is built from the decoded fields, so the number shown is the position in
            // the list, not the one written in the key line.
            const KeyEntry entry = KeyCodec::decode(keys.at(position));
            lines << QStringLiteral("Keymap %1: ").arg(position + 1)
                    + KeyNames::keyText(entry.code, entry.crew, entry.repeat, entry.ctrl,
                                        entry.shift, nationality);
        }
        lines << QString();
    }
    return lines;
}

FileResult write(const QString &path, const CommandTable &table, const QString &filePath,
                 Nationality nationality)
{
    // This has to come before the write, which replaces what stands at path. A refusal is returned
    // as it is, and the list is never composed.
    if (const FileResult result = OutputCheck::check(path, OutputCheck::inputsOf(filePath));
        !result)
        return result;
    return TextFile::writeLines(path, compose(table, filePath, nationality));
}

} // namespace CommandList
