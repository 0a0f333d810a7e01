#pragma once

#include "model/commandset.h"
#include "model/commandtable.h"

#include <QList>

class CombinationIndex;

// Pairs the commands of two command files by their Name line (the whole
// line, compared exactly but for white space around the name): the k-th
// command with a given Name line on one side pairs with the k-th command with
// that line on the other. A command with no Name line has no partner.
namespace CommandPairing {

// What two Name lines must have in common to pair: the line with the white
// space around the name after its first five characters ("Name=") left out.
QString pairingKey(const QString &nameLine);

struct Pair
{
    int here = -1;  // command of the first set
    int there = -1; // its partner in the second set
};

struct Result
{
    // Paired commands whose key lines differ, in the order of the first set.
    // Only lines a save can number count: a line that begins with "K" but is
    // no key line (a note, a line cut short) is no key to take over.
    QList<Pair> differing;
    // How many paired commands there are in all, differing or not.
    qsizetype paired = 0;
    // Commands without a partner, each in the order of its own set.
    QList<int> onlyHere;
    QList<int> onlyThere;
};

Result pair(const CommandSet &here, const CommandSet &there);

// True when the two lists hold the same key lines, the lines that are no key
// lines left out.
bool sameKeyLines(const QStringList &a, const QStringList &b);

// The changes that give each differing command of here the key lines its
// partner holds there, in the order of the pairs. The partner's key lines
// take the places of here's own in order, the rest after them; a line of
// here that is no key line stays where it is, one of there is not taken.
QList<KeyLinesChange> takeOver(const CommandSet &here, const CommandSet &there,
                               const QList<Pair> &pairs);

// The candidates (commands of set) ordered by how close their display names
// are to name, for pairing by hand a command a mod renamed: the fewest
// single-letter edits first, case ignored; among equals the longer common
// beginning first, then in the order given.
QList<int> closestFirst(const CommandSet &set, const QList<int> &candidates, const QString &name);

// The key combinations that the changes would leave held by two commands
// meeting in a context (Contexts), where no two such commands held them
// before; in the order they first appear in the changes' new key lines.
// index is built from table, whose key lines are the changes' before.
QList<quint32> newlyShared(const CommandTable &table, const CombinationIndex &index,
                           const QList<KeyLinesChange> &changes);

// The same combinations, each with the commands that would then hold it and
// meet another of them in a context, in file order.
struct NewlyShared
{
    quint32 combination = 0;
    QList<int> commands;
};
QList<NewlyShared> newlySharedBy(const CommandTable &table, const CombinationIndex &index,
                                 const QList<KeyLinesChange> &changes);

} // namespace CommandPairing
