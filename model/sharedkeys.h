#pragma once

#include "model/keycodec.h"

#include <QStringList>

// The Key Selector's work on the command table, free of widgets: finding the
// other commands that use a key combination, and removing it from them.
// Both read the six KeyLine lists of Variables for commands 0 to
// KeyStates::IndexCount - 1 and never touch the key state.
namespace SharedKeys {

struct Hits
{
    // The names of the first hits, in file and slot order, at most the limit
    // given; a command holding the combination twice is named twice.
    QStringList names;
    // Every hit counted, including those past the limit that fall in the same
    // command as the last shown one; commands after that are not visited.
    int count = 0;
};

// Looks for entries whose key code, Control and Shift equal those of
// combination, skipping the command editedIndex. Repeat, Crew, n and m play
// no part. The name of a command is its Name line less its first five
// characters ("Name="), so underscores stay as in the file.
Hits find(const KeyEntry &combination, int editedIndex, int limit = 3);

// Removes every matching entry from every command but editedIndex; the later
// entries of a command move up so its slots stay packed. Returns the number of
// entries removed.
int clear(const KeyEntry &combination, int editedIndex);

// A command's name for a shared line: its Name line less "Name=".
QString commandName(int index);

} // namespace SharedKeys
