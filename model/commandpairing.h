#pragma once

#include "model/commandset.h"
#include "model/commandtable.h"

#include <QList>

// Pairs the commands of two command files by their Name line (the whole
// line, compared exactly): the k-th command with a given Name line on one
// side pairs with the k-th command with that line on the other. A command
// with no Name line has no partner.
namespace CommandPairing {

struct Pair
{
    int here = -1;  // command of the first set
    int there = -1; // its partner in the second set
};

struct Result
{
    // Paired commands whose key lines differ, in the order of the first set.
    QList<Pair> differing;
    // How many paired commands there are in all, differing or not.
    qsizetype paired = 0;
    // Commands without a partner, each in the order of its own set.
    QList<int> onlyHere;
    QList<int> onlyThere;
};

Result pair(const CommandSet &here, const CommandSet &there);

// The changes that give each differing command of here the key lines its
// partner holds there, in the order of the pairs.
QList<KeyLinesChange> takeOver(const CommandSet &here, const CommandSet &there,
                               const QList<Pair> &pairs);

} // namespace CommandPairing
