#include "testsupport.h"

#include <QFile>
#include <stdexcept>
#include <sys/stat.h>

bool TestSupport::makeFifo(const QString &path)
{
    if (mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
        throw std::runtime_error("cannot make a FIFO at " + path.toStdString());
    return true;
}

bool TestSupport::canRunPoppler() { return true; }
