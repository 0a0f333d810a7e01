#include "model/savecheck.h"

#include "model/diskfile.h"

#include <QFileInfo>

QString SaveCheck::folderProblem(const QString &path)
{
    const QFileInfo file(path);
    QString temporary;
    const QString owner = file.absoluteFilePath();
    const FileResult result =
        DiskFile::writeTemporary(file.absolutePath(), owner, owner, {}, temporary);
    if (!result)
        return result.error;
    DiskFile::remove(temporary);
    return {};
}
