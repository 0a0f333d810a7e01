#include "model/commandsearch.h"

#include <algorithm>

int CommandSearch::startRow(int searchPos, bool afterMatch)
{
    if (searchPos > 0 || (afterMatch && searchPos == 0))
        return searchPos + 1;
    return 0;
}

CommandSearch::Step CommandSearch::step(const QStringList &names, int count, int start,
                                        const QString &text)
{
    // The count may exceed the names when the table is inconsistent; never
    // read past either.
    const int end = std::min<qsizetype>(count, names.size());
    Step result;
    for (int row = std::max(start, 0); row < end; ++row) {
        // Compared without copying each name into lower case: one click
        // scans up to the whole list.
        if (names.at(row).contains(text, Qt::CaseInsensitive)) {
            result.row = row;
            break;
        }
    }
    result.complete = result.row < 0 || result.row == end - 1;
    return result;
}
