#include "settings/programfolder.h"

#include <QDir>

bool ProgramFolder::isInSystemProgramsFolder(const QString &folder)
{
    // Writing there takes an administrator; one who runs the program must
    // not leave settings behind that only the administrator's runs find.
    const QString inside = QDir::cleanPath(QDir::fromNativeSeparators(folder)) + QLatin1Char('/');
    QStringList programFolders;
    for (const char *variable : {"ProgramFiles", "ProgramFiles(x86)", "ProgramW6432"})
        programFolders.append(qEnvironmentVariable(variable));
    // The user's own programs folder, where the installer puts the program:
    // its uninstaller takes the folder away, so the settings live elsewhere.
    const QString local = qEnvironmentVariable("LOCALAPPDATA");
    if (!local.isEmpty())
        programFolders.append(local + QStringLiteral("/Programs"));
    for (const QString &programs : programFolders) {
        if (programs.isEmpty())
            continue;
        const QString prefix =
            QDir::cleanPath(QDir::fromNativeSeparators(programs)) + QLatin1Char('/');
        if (inside.startsWith(prefix, Qt::CaseInsensitive))
            return true;
    }
    return false;
}
