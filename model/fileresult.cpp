#include "model/fileresult.h"

#include <QDir>

QString FileResult::describe(const QString &path, const QString &error)
{
    if (path.isEmpty())
        return error;
    return QDir::toNativeSeparators(path) + QLatin1String(": ") + error;
}
