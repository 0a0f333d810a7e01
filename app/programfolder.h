#pragma once

#include <QString>

// The folder of the executable, where the program keeps its own files
// (settings, colours, default background, printable list).
namespace ProgramFolder {

QString path();

// Tests point the program at a temporary folder; an empty path restores the
// executable's folder.
void setOverride(const QString &folder);

// The program folder with a name that starts with "/" appended, the way every
// file of the program is named ("/Tolvane.cfg", "/FormColors.cfg", ...).
inline QString file(const QString &slashName) { return path() + slashName; }

} // namespace ProgramFolder
