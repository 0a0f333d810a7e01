#pragma once

#include "model/combinationindex.h"
#include "model/commandtable.h"
#include "model/contexts.h"

#include <QList>
#include <QString>

// The rows of the Shared Key Maps overview: every combination that two or
// more commands hold, with its holders and whether they meet in a context.
// Built from a CombinationIndex, so the whole table is read once.
namespace SharedKeyMaps {

struct Holder
{
    int command = -1;
    int position = -1;         // 0 to 5 a slot, 6 and on a key line past the sixth
    QString name;              // the display name, as the command list shows it
    Contexts::Set contexts;    // nullopt: every context
    bool meetsAnother = false; // shares a context with another holding command
};

struct Row
{
    quint32 combination = 0;
    QList<Holder> holders; // file order
    bool clash = false;    // two of the holding commands share a context
};

// Every combination two or more commands hold, in the order of its first
// appearance in the file. With sameContextOnly, only the clashes, and in them
// only the holders that meet another holder.
QList<Row> rowsInFileOrder(const CommandTable &table, const CombinationIndex &index,
                           bool sameContextOnly);

// The overview's rows: the same, clashes first.
QList<Row> rows(const CommandTable &table, const CombinationIndex &index, bool sameContextOnly);

// Sets meetsAnother of each holder of row (holders grouped by command) that
// shares a context with another holding command, and clash when any does.
void markMeetings(Row &row);

// True when two of the commands among holders (grouped by command) share a
// context: the clash of the combination's row, without the row.
bool clash(const QList<KeyHolder> &holders, Contexts::Cache &contexts);

// "Map 3" for a slot, "Map 7" for a line past the sixth: the key lines are
// numbered on from the six slots in every window.
QString positionText(int position);

// The holders of a combination other than the command editedIndex, and, when
// sameContextOnly, only those sharing a context with it. At most limit of
// them are returned; total counts them all.
struct Others
{
    QList<KeyHolder> first;
    int total = 0;
};
Others othersThan(const QList<KeyHolder> &holders, int editedIndex, bool sameContextOnly,
                  Contexts::Cache &contexts, int limit);

} // namespace SharedKeyMaps
