#include "cli/commandline.h"

#include "model/combinationindex.h"
#include "model/commandfile.h"
#include "model/sharedkeys.h"
#include "model/virtualstore.h"

#include <QStringList>
#include <QTextStream>

namespace CommandLine {

int sharedKeys(const QString &file, bool sameContext, QTextStream &out, QTextStream &err)
{
    CommandTable table;
    if (const FileResult result = CommandFile::read(file, table); !result) {
        err << "tolvane: can't read the command file " << result.error << '\n';
        err.flush();
        return 2;
    }
    // The game may read a per-user copy instead of this file.
    if (const QString note = VirtualStore::systemNotice(file); !note.isEmpty())
        err << note << Qt::endl;

    CombinationIndex index;
    index.build(table);
    // The US names, whatever the settings say: the output is meant for
    // scripts and for comparing files, so it must not depend on the machine.
    for (const SharedKeys::Shared &shared : SharedKeys::overview(table, index, sameContext)) {
        out << Combination::text(shared.combination, Nationality::US);
        for (const int command : shared.commands)
            out << '\t' << table.displayName(command);
        out << '\n';
    }
    out.flush();
    return 0;
}

} // namespace CommandLine
