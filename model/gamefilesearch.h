#pragma once

#include "model/virtualstore.h"

#include <QList>
#include <QString>
#include <QStringList>

// Looks for the game's command files (commands_??.cfg) where the game is
// usually installed: Steam libraries and their Proton prefixes, Wine
// prefixes, the game folders of Lutris and Heroic and, on Windows, the Steam
// folder and the game folders the registry names and the program folders. The search is bounded in
// depth and in the number of folder entries it reads, follows a symbolic link only to a folder it
// has not been in yet, and only reports: it opens nothing.
namespace GameFileSearch {

struct Limits
{
    // Folder levels below a place before a game folder is met.
    int placeDepth = 4;
    // Folder levels below a game folder (data/Cfg and the like).
    int gameDepth = 3;
    // Folder entries read in all, over every place.
    int entries = 20000;
};

// What the search starts from; taken from the running system by
// fromSystem(), made up by tests.
struct Environment
{
    QString home;
    QString winePrefix;
    // Windows: the program folders and the usual game folders of the drive.
    QStringList windowsFolders;
    // Windows: Steam's folder as the registry has it.
    QStringList steamFolders;
    // Windows: the game's folders as its installers recorded them.
    QStringList gameFolders;
    // Windows: where the per-user copies the game reads are kept.
    VirtualStore::Folders virtualStore;
};

Environment fromSystem();

// Adds what only the platform knows: Windows' folders and registry
// (gamefilesearch_win.cpp); nothing elsewhere (gamefilesearch_unix.cpp).
void addSystemFolders(Environment &environment);

// The Steam libraries of a Steam folder: itself and every "path" entry of
// its libraryfolders.vdf.
QStringList steamLibraries(const QString &steamFolder);

// The folders the search walks, in the order it walks them: Steam game
// folders, the drive_c of every Wine and Proton prefix, the Lutris and
// Heroic game folders, the Windows folders. Only folders that exist, each
// once.
QStringList places(const Environment &environment);

// A command file found. A copy that Windows keeps for the user in place of
// a file under Program Files names that file in copyOf: the game, run
// without administrator rights, reads the copy.
struct Found
{
    QString path;
    QString copyOf;
};

// The command files found, each once, the first found first; an existing
// VirtualStore copy of one comes just before it, marked.
QList<Found> findMarked(const Environment &environment, const Limits &limits = {});

// The paths of findMarked.
QStringList find(const Environment &environment, const Limits &limits = {});

// True for a name the dialog's pattern commands_??.cfg accepts, in any
// letter case (the game's own files are named Commands_en.cfg).
bool isCommandFileName(const QString &name);

// Where a folder that holds command files comes from, as a player tells
// his copies apart: the store that installed the game, or the copy Windows
// keeps in the user's VirtualStore of a file the game wrote under Program
// Files. Told by the path alone.
enum class Origin { VirtualStore, Steam, Gog, Ubisoft, Other };
Origin originOf(const QString &folder);

// The name of the game's own folder in a path ("Silent Hunter III"), the
// nearest one to the end; empty when the path has none.
QString gameFolderOf(const QString &folder);

// True for a name that looks like the game's own: "Silent Hunter III",
// "SilentHunterIII", "silent-hunter-3", "SH3".
bool isGameFolderName(const QString &name);

} // namespace GameFileSearch
