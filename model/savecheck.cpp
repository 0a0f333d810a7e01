#include "model/savecheck.h"

#include "model/diskfile.h"

#include <QFileInfo>

QString SaveCheck::folderProblem(const QString &path)
{
    const QFileInfo file(path);
    QString temporary;
    const FileResult result =
        DiskFile::writeTemporary(file.absolutePath(), file.absoluteFilePath(), {}, temporary);
    if (!result)
        return result.error;
    DiskFile::remove(temporary);
    return {};
}
