#pragma once

#include "app/keystates.h"
#include "model/fileresult.h"

#include <array>

// The printable command list: every command's display name followed by the
// slot texts of its keymaps, as a plain text file.
namespace CommandList {

// What the list is made of: the command file's path, the display names, the
// six slot lists of the command table and the key lines past the sixth.
struct Table
{
    const QString &filePath;
    const QStringList &names;
    std::array<const LineList *, 6> keyLines;      // slot 0 to 5
    int count;                                     // number of commands to list
    const QList<QStringList> *extraKeys = nullptr; // past the sixth, per command; none when null
};

// The command table as the holders have it.
Table currentTable();

// The lines of the list, key names in the given keyboard nationality. The
// lines past the sixth follow the six slots in the same form, numbered on
// ("Keymap 7: ").
QStringList compose(const Table &table, int nationality);

// Writes the list of the current table in the current nationality to path
// (replacing it, never appending).
FileResult write(const QString &path);

} // namespace CommandList
