#include "app/commandline.h"

#include <QTextStream>

namespace CommandLine {

int importKeys(const QString &from, const QString &file, QTextStream &out, QTextStream &err)
{
    Q_UNUSED(file);
    Q_UNUSED(from);
    Q_UNUSED(out);
    err << "tolvane: --import-keys is not built yet" << Qt::endl;
    return 2;
}

} // namespace CommandLine
