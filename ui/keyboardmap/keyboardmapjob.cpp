#include "ui/keyboardmap/keyboardmap.h"

#include "model/commandfile.h"
#include "model/virtualstore.h"

#include <QTextStream>

namespace KeyboardMap {

int runJob(const QString &file, const QString &out, QTextStream &err)
{
    CommandTable table;
    if (const FileResult result = CommandFile::read(file, table); !result) {
        err << "tolvane: can't read the command file " << result.error << Qt::endl;
        return 2;
    }
    // The game may read a per-user copy instead of this file.
    if (const QString note = VirtualStore::systemNotice(file); !note.isEmpty())
        err << note << Qt::endl;
    // A US keyboard whatever the settings say, as --shared-keys names its
    // keys: the pages must not depend on the machine that drew them.
    const Sheet sheet{Nationality::US, file, QDate::currentDate(), holdingsOf(table)};
    if (const FileResult result = writePdf(sheet, out); !result) {
        err << "tolvane: can't write the keyboard map " << result.error << Qt::endl;
        return 2;
    }
    return 0;
}

} // namespace KeyboardMap
