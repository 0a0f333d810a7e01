#pragma once

#include <QString>
#include <QStringList>

// Windows gives a 32-bit program without a manifest, run without
// administrator rights, a per-user copy of what it writes under Program Files
// and the Windows folder: %LOCALAPPDATA%\VirtualStore\ followed by the path
// without its drive. Once that copy exists the game reads it, and changes to
// the real file have no effect in the game. These functions tell which copy
// stands for a file; the folders come from the system (virtualstore_win.cpp)
// or, elsewhere, are none (virtualstore_unix.cpp).
namespace VirtualStore {

struct Folders
{
    // The folders Windows redirects: Program Files (both) and Windows.
    QStringList protectedFolders;
    // The user's %LOCALAPPDATA%.
    QString localAppData;
};

// The system's folders; none where there is no such redirection.
Folders fromSystem();

// The path of the copy Windows substitutes for path, with forward slashes;
// empty when path lies under none of the protected folders (or has no drive).
QString copyPath(const QString &path, const Folders &folders);

// copyPath when that copy exists as a file, else empty.
QString existingCopy(const QString &path, const Folders &folders);

// The line a command-line job prints on standard error about file and its copy.
QString noticeLine(const QString &file, const QString &copy);

// noticeLine for file when the system keeps a copy of it, else empty.
QString systemNotice(const QString &file);

} // namespace VirtualStore
