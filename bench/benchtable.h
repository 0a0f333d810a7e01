#pragma once

#include "model/commandfile.h"
#include "model/commandtable.h"

#include <QStringList>

// A command table as the reader gives it, from the lines of the command
// sections of a generated command file.
inline CommandTable tableOf(const QStringList &sections)
{
    QByteArray bytes = "[Contexts]\r\n[Commands]\r\n";
    for (const QString &line : sections)
        bytes += line.toUtf8() + "\r\n";
    CommandTable table;
    (void)CommandFile::parse(bytes, table);
    return table;
}
