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
                 KeyStates::IndexCount,
                 &Variables::ExtraKeys};
}

QStringList compose(const Table &table, int nationality)
{
    QStringList lines{QStringLiteral("   COMMAND LIST"), QStringLiteral("   ============"),
                      QString(), QStringLiteral("File: ") + table.filePath, QString()};
    const QString rule(57, u'_');
    for (int row = 0; row < table.count; ++row) {
        lines << rule << QString()
              << QStringLiteral(" Command: ")
                + (row < table.names.size() ? table.names.at(row) : QString())
              << QStringLiteral(" --------");
        if (!slotAt(table.keyLines[0], row))
            lines << QStringLiteral("<NONE>");
        const auto keymap = [&](int number, QStringView line) {
            const KeyEntry entry = KeyCodec::decode(line);
            lines << QStringLiteral("Keymap %1: ").arg(number)
                    + KeyNames::keyText(entry.code, entry.crew, entry.repeat, entry.ctrl,
                                        entry.shift, nationality);
        };
        for (int slot = 0; slot < 6; ++slot) {
            if (const std::optional<QString> &line = slotAt(table.keyLines[slot], row))
                keymap(slot + 1, *line);
        }
        if (table.extraKeys && row < table.extraKeys->size()) {
            int number = 7;
            for (const QString &line : table.extraKeys->at(row))
                keymap(number++, line);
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
