#include "settings/programfolder.h"

#include "settings/options.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {

struct State
{
    QString programOverride;
    QString configOverride;
    QString documentsOverride;
    // Probing writes a file, so the answer is kept per folder.
    QHash<QString, bool> writable;
    // User folders into which the portable settings have been looked for.
    QSet<QString> adopted;
};

State &state()
{
    static State s;
    return s;
}

// Tried rather than read from the permission bits: those say nothing about
// a read-only mount, ACLs or a folder that the system protects.
bool canWrite(const QString &folder)
{
    auto found = state().writable.constFind(folder);
    if (found != state().writable.constEnd())
        return *found;
    QTemporaryFile probe(folder + QStringLiteral("/.tolvane-write-test-XXXXXX"));
    const bool ok = probe.open();
    state().writable.insert(folder, ok);
    return ok;
}

QString userConfigFolder()
{
    if (!state().configOverride.isEmpty())
        return state().configOverride;
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

QString userDocumentsFolder()
{
    if (!state().documentsOverride.isEmpty())
        return state().documentsOverride;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? userConfigFolder() : documents;
}

// The files the program writes in its settings folder.
const QStringList &settingsNames()
{
    static const QStringList names{QStringLiteral("/Tolvane.cfg"),
                                   QStringLiteral("/FormColors.cfg"),
                                   QStringLiteral("/Tolvane.ini")};
    return names;
}

void adoptPortableSettings(const QString &userFolder)
{
    if (state().adopted.contains(userFolder))
        return;
    state().adopted.insert(userFolder);
    // A failure here surfaces where the file is read or written, with the
    // system's reason.
    QDir().mkpath(userFolder);
    for (const QString &name : settingsNames()) {
        const QString mine = userFolder + name;
        const QString portable = ProgramFolder::file(name);
        if (!QFileInfo::exists(mine) && QFileInfo::exists(portable))
            QFile::copy(portable, mine);
    }
}

} // namespace

QString ProgramFolder::path()
{
    if (!state().programOverride.isEmpty())
        return state().programOverride;
    return QCoreApplication::applicationDirPath();
}

void ProgramFolder::setOverride(const QString &folder)
{
    state().programOverride = folder;
    state().writable.clear();
    state().adopted.clear();
}

void ProgramFolder::setUserFolders(const QString &config, const QString &documents)
{
    state().configOverride = config;
    state().documentsOverride = documents;
    state().adopted.clear();
}

QString ProgramFolder::installedDataFolder()
{
    return QDir::cleanPath(path() + QStringLiteral("/../share/tolvane"));
}

bool ProgramFolder::isPortable()
{
    // An installed program never writes beside itself, even when run by
    // someone who could (root, or an install into the user's own prefix).
    if (QFileInfo(installedDataFolder()).isDir() || isInSystemProgramsFolder(path()))
        return false;
    return canWrite(path());
}

QString ProgramFolder::settingsFolder()
{
    if (isPortable())
        return path();
    const QString folder = userConfigFolder();
    adoptPortableSettings(folder);
    return folder;
}

QString ProgramFolder::listFolder()
{
    if (isPortable())
        return path();
    const QString folder = userDocumentsFolder();
    QDir().mkpath(folder);
    return folder;
}

QString ProgramFolder::documentsFolder() { return userDocumentsFolder(); }

QString ProgramFolder::defaultBackground()
{
    const QString beside = file(DefaultBackgroundName);
    if (QFileInfo::exists(beside))
        return beside;
    const QString installed = installedDataFolder() + DefaultBackgroundName;
    if (QFileInfo::exists(installed))
        return installed;
    return beside;
}
