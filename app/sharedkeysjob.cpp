#include "app/commandline.h"

#include <QTextStream>

namespace CommandLine {

int sharedKeys(const QString &file, bool sameContext, QTextStream &out, QTextStream &err)
{
    Q_UNUSED(file);
    Q_UNUSED(sameContext);
    Q_UNUSED(out);
    err << "tolvane: --shared-keys is not built yet" << Qt::endl;
    return 2;
}

} // namespace CommandLine
