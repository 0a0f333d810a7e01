#include "settings/programfolder.h"

#include <QDir>

bool ProgramFolder::isInSystemProgramsFolder(const QString &folder)
{
    // Writing there takes an administrator; one who runs the program must
    // not leave settings behind that only the administrator's runs find.
    const QString inside = QDir::cleanPath(QDir::fromNativeSeparators(folder)) + QLatin1Char('/');
    for (const char *variable : {"ProgramFiles", "ProgramFiles(x86)", "ProgramW6432"}) {
        const QString programs = qEnvironmentVariable(variable);
        if (programs.isEmpty())
            continue;
        const QString prefix =
            QDir::cleanPath(QDir::fromNativeSeparators(programs)) + QLatin1Char('/');
        if (inside.startsWith(prefix, Qt::CaseInsensitive))
            return true;
    }
    return false;
}
