#include "model/gamefilesearch_win.h"

#include "model/gamefilesearch.h"

#include <QDir>
#include <QSettings>

namespace GameFileSearch {

namespace Registry {

namespace {

// A system with thousands of programs installed still ends the search soon.
constexpr int MaxUninstallEntries = 3000;

QString folderValue(const QString &key, const QString &name)
{
    const QSettings settings(key, QSettings::NativeFormat);
    const QString value = settings.value(name).toString().trimmed();
    return value.isEmpty() ? QString() : QDir::fromNativeSeparators(QDir::cleanPath(value));
}

} // namespace

QStringList steamFolders(const Roots &roots)
{
    QStringList folders;
    for (const QString &folder :
         {folderValue(roots.currentUser + QStringLiteral("\\Valve\\Steam"),
                      QStringLiteral("SteamPath")),
          folderValue(roots.localMachine + QStringLiteral("\\WOW6432Node\\Valve\\Steam"),
                      QStringLiteral("InstallPath")),
          folderValue(roots.localMachine + QStringLiteral("\\Valve\\Steam"),
                      QStringLiteral("InstallPath"))}) {
        if (!folder.isEmpty() && !folders.contains(folder, Qt::CaseInsensitive))
            folders.append(folder);
    }
    return folders;
}

QStringList gameFolders(const Roots &roots)
{
    static const QString uninstall =
        QStringLiteral("\\Microsoft\\Windows\\CurrentVersion\\Uninstall");
    QStringList folders;
    int read = 0;
    for (const QString &key : {roots.localMachine + uninstall,
                               roots.localMachine + QStringLiteral("\\WOW6432Node") + uninstall,
                               roots.currentUser + uninstall}) {
        QSettings entries(key, QSettings::NativeFormat);
        for (const QString &entry : entries.childGroups()) {
            if (++read > MaxUninstallEntries)
                return folders;
            entries.beginGroup(entry);
            const QString name = entries.value(QStringLiteral("DisplayName")).toString();
            const QString location =
                entries.value(QStringLiteral("InstallLocation")).toString().trimmed();
            entries.endGroup();
            if (location.isEmpty() || !isGameFolderName(name))
                continue;
            const QString folder = QDir::fromNativeSeparators(QDir::cleanPath(location));
            if (!folders.contains(folder, Qt::CaseInsensitive))
                folders.append(folder);
        }
    }
    return folders;
}

} // namespace Registry

void addSystemFolders(Environment &environment)
{
    environment.steamFolders = Registry::steamFolders();
    environment.gameFolders = Registry::gameFolders();
    for (const char *variable : {"ProgramFiles(x86)", "ProgramFiles", "ProgramW6432"}) {
        const QString folder = qEnvironmentVariable(variable);
        if (!folder.isEmpty())
            environment.windowsFolders.append(QDir::fromNativeSeparators(folder));
    }
    QString drive = qEnvironmentVariable("SystemDrive");
    if (drive.isEmpty())
        drive = QStringLiteral("C:");
    for (const char *folder : {"/GOG Games", "/Games", "/Ubisoft"})
        environment.windowsFolders.append(drive + QLatin1String(folder));
}

} // namespace GameFileSearch
