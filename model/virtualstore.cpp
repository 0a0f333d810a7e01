#include "model/virtualstore.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Windows paths with either separator, on any system: the rule is the same
// wherever it is tested.
QString clean(QString path) { return QDir::cleanPath(path.replace(u'\\', u'/')); }

bool hasDrive(const QString &path)
{
    return path.size() >= 3 && path.at(0).isLetter() && path.at(1) == u':' && path.at(2) == u'/';
}

bool liesUnder(const QString &path, QString folder)
{
    if (folder.isEmpty())
        return false;
    if (!folder.endsWith(u'/'))
        folder += u'/';
    // Windows names are the same in any letter case.
    return path.size() > folder.size() && path.startsWith(folder, Qt::CaseInsensitive);
}

} // namespace

QString VirtualStore::copyPath(const QString &path, const Folders &folders)
{
    const QString file = clean(path);
    const QString localAppData = clean(folders.localAppData);
    if (!hasDrive(file) || localAppData.isEmpty() || localAppData == u'.')
        return {};
    for (const QString &folder : folders.protectedFolders) {
        const QString protectedFolder = clean(folder);
        if (hasDrive(protectedFolder) && liesUnder(file, protectedFolder))
            return localAppData + QStringLiteral("/VirtualStore/") + file.mid(3);
    }
    return {};
}

QString VirtualStore::existingCopy(const QString &path, const Folders &folders)
{
    const QString copy = copyPath(path, folders);
    return !copy.isEmpty() && QFileInfo(copy).isFile() ? copy : QString();
}

QString VirtualStore::noticeLine(const QString &file, const QString &copy)
{
    return QStringLiteral("tolvane: Windows keeps a copy of %1 for this user, %2; the game reads "
                          "that copy when it is not run as administrator")
        .arg(QDir::toNativeSeparators(file), QDir::toNativeSeparators(copy));
}

QString VirtualStore::systemNotice(const QString &file)
{
    const QString copy = existingCopy(QFileInfo(file).absoluteFilePath(), fromSystem());
    return copy.isEmpty() ? QString() : noticeLine(file, copy);
}
