#include "model/virtualstore.h"

#include <QDir>

#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

namespace {

// The folder as the system names it now (a moved or localised Program Files
// included); empty when the system has none.
QString knownFolder(REFKNOWNFOLDERID id)
{
    PWSTR path = nullptr;
    QString folder;
    if (SUCCEEDED(SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &path)) && path)
        folder = QDir::fromNativeSeparators(QString::fromWCharArray(path));
    CoTaskMemFree(path);
    return folder;
}

} // namespace

VirtualStore::Folders VirtualStore::fromSystem()
{
    Folders folders;
    for (const KNOWNFOLDERID &id :
         {FOLDERID_ProgramFilesX86, FOLDERID_ProgramFiles, FOLDERID_Windows}) {
        const QString folder = knownFolder(id);
        if (!folder.isEmpty() && !folders.protectedFolders.contains(folder, Qt::CaseInsensitive))
            folders.protectedFolders.append(folder);
    }
    folders.localAppData = knownFolder(FOLDERID_LocalAppData);
    return folders;
}
