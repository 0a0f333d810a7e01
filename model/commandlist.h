#pragma once

#include "model/commandtable.h"
#include "model/fileresult.h"
#include "model/nationality.h"

#include <QStringList>

// The printable command list: every command's display name followed by the
// slot texts of its keymaps, as a plain text file.
namespace CommandList {

// The lines of the list for the table of the command file at filePath, key
// names in the given keyboard nationality. The lines past the sixth follow
// the six slots in the same form, numbered on ("Keymap 7: ").
QStringList compose(const CommandTable &table, const QString &filePath, Nationality nationality);

// Writes that list to path (replacing it, never appending). A path that is
// the command file, its backup, a device or a pipe is refused (OutputCheck).
FileResult write(const QString &path, const CommandTable &table, const QString &filePath,
                 Nationality nationality);

} // namespace CommandList
