#include "model/commandlist.h"

#include "app/variables.h"
#include "model/keycodec.h"
#include "model/keynames.h"
#include "model/textfile.h"

namespace CommandList {

namespace {

const std::optional<QString> &slotAt(const LineList *slot, int row)
{
    static const std::optional<QString> empty;
    return row < slot->size() ? slot->at(row) : empty;
}

} // namespace

Table currentTable()
{
    return Table{Variables::filePath,
                 KeyStates::LBlist,
                 {&Variables::KeyLine0, &Variables::KeyLine1, &Variables::KeyLine2,
                  &Variables::KeyLine3, &Variables::KeyLine4, &Variables::KeyLine5},
                 KeyStates::IndexCount};
}

QStringList compose(const Table &table, int nationality)
{
    QStringList lines{QStringLiteral("   COMMAND LIST"), QStringLiteral("   ============"), QString(),
                      QStringLiteral("File: ") + table.filePath, QString()};
    const QString rule(57, u'_');
    for (int row = 0; row < table.count; ++row) {
        lines << rule << QString()
              << QStringLiteral(" Command: ") + (row < table.names.size() ? table.names.at(row) : QString())
              << QStringLiteral(" --------");
        if (!slotAt(table.keyLines[0], row))
            lines << QStringLiteral("<NONE>");
        for (int slot = 0; slot < 6; ++slot) {
            const std::optional<QString> &line = slotAt(table.keyLines[slot], row);
            if (!line)
                continue;
            const KeyEntry entry = KeyCodec::decode(*line);
            lines << QStringLiteral("Keymap %1: ").arg(slot + 1)
                         + KeyNames::keyText(entry.code, entry.crew, entry.repeat, entry.ctrl,
                                             entry.shift, nationality);
        }
        lines << QString();
    }
    return lines;
}

FileResult write(const QString &path)
{
    return TextFile::writeLines(path, compose(currentTable(), KeyStates::Nationality));
}

} // namespace CommandList
