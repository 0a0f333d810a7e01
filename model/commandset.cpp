#include "model/commandset.h"

#include "model/commandfile.h"

CommandSet CommandSet::of(const CommandTable &table)
{
    CommandSet set;
    const qsizetype count = table.count();
    set.names.reserve(count);
    set.keyLines.reserve(count);
    set.displayNames.reserve(count);
    for (int i = 0; i < count; ++i) {
        set.names.append(table.name(i));
        set.keyLines.append(table.keys(i));
        set.displayNames.append(table.displayName(i));
    }
    return set;
}

FileResult CommandSet::read(const QString &path, CommandSet &set)
{
    set = CommandSet();
    CommandTable table;
    const FileResult result = CommandFile::read(path, table);
    if (result)
        set = of(table);
    return result;
}
