#pragma once

#include <QStringList>

// The search over the display names of the commands behind Edit, "Find...".
namespace CommandSearch {

// The row where the next scan starts. afterMatch tells whether searchPos
// holds the row of the last match: only then does the scan go on after it.
// Without it, row 0 would mean both "from the top" and "matched row 0", and
// a match in the first row would be found again and again.
int startRow(int searchPos, bool afterMatch);

struct Step
{
    int row = -1;          // the matching row, -1 when none was found
    bool complete = false; // the scan reached the end: no match, or one in the last row
};

// Looks for text in names[start], names[start + 1], ... up to the first
// count names, ignoring letter case; text is used as it stands otherwise
// (blanks count, no wildcards).
Step step(const QStringList &names, int count, int start, const QString &text);

} // namespace CommandSearch
