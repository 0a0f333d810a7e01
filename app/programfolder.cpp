#include "app/programfolder.h"

#include <QCoreApplication>

namespace {
QString &overridden()
{
    static QString folder;
    return folder;
}
} // namespace

QString ProgramFolder::path()
{
    if (!overridden().isEmpty())
        return overridden();
    return QCoreApplication::applicationDirPath();
}

void ProgramFolder::setOverride(const QString &folder)
{
    overridden() = folder;
}
