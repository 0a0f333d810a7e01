#include "settings/programfolder.h"

// An install on Linux is told by its data folder (../share/tolvane), which
// every prefix has, not by where the prefix is.
bool ProgramFolder::isInSystemProgramsFolder(const QString &) { return false; }
