#pragma once

#include <QString>

// Where the program keeps its own files.
//
// A copy of the program in a folder the user can write to (a portable copy,
// or the build folder) keeps its settings, colours and printable list beside
// itself, as it always has. An installed program (its data folder
// ../share/tolvane exists beside bin/, or its folder is read-only) keeps
// them in the user's own folders instead: the configuration folder for the
// settings, colours and preferences, the documents folder for the list. On
// Windows a program under the Program Files folders, or under the user's own
// programs folder (%LOCALAPPDATA%\Programs, where the installer puts it),
// counts as installed.
namespace ProgramFolder {

// The folder of the executable.
QString path();

// Tests point the program at a temporary folder; an empty path restores the
// executable's folder.
void setOverride(const QString &folder);

// The program folder with a name that starts with "/" appended, the way every
// file of the program is named ("/Tolvane.cfg", "/FormColors.cfg", ...).
inline QString file(const QString &slashName) { return path() + slashName; }

// True when the program's own files live in the program folder.
bool isPortable();

// True for a folder in the system's folder of installed programs (Windows'
// Program Files folders); never elsewhere (programfolder_unix.cpp).
bool isInSystemProgramsFolder(const QString &folder);

// The folder of the settings, colours and preferences: the program folder,
// or the user's configuration folder. The first time the user's folder is
// used, settings left in the program folder by an earlier portable use are
// copied into it, so they are not lost.
QString settingsFolder();
inline QString settingsFile(const QString &slashName) { return settingsFolder() + slashName; }

// The folder of the printable list: the program folder, or the user's
// documents folder.
QString listFolder();
inline QString listFile(const QString &slashName) { return listFolder() + slashName; }

// The user's documents folder (the configuration folder where the system
// names none), whether or not the program is portable.
QString documentsFolder();

// The data folder of an installed program: ../share/tolvane from bin/.
QString installedDataFolder();

// The default background picture: beside the program first, then in the
// installed data folder. When neither has it, the path beside the program,
// so that the failure names the program folder.
QString defaultBackground();

// Tests point the user's configuration and documents folders at temporary
// folders; empty paths restore the platform's folders.
void setUserFolders(const QString &config, const QString &documents);

} // namespace ProgramFolder
