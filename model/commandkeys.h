#pragma once

#include <QList>
#include <QStringList>

// A command's key lines as one ordered list: its six slots (packed, so the
// filled ones come first) followed by the lines past the sixth that
// Variables::ExtraKeys keeps. Undo, import, the shared-key checks and the
// clearing all work on this list, so a line past the sixth is a key like any
// other and moves up into the sixth slot when an earlier one goes.
namespace CommandKeys {

// The key lines of command, in order; empty for a command the table does not
// hold.
QStringList keyLines(int command);

// Replaces the key lines of command: the first six go into the slots, the
// rest past the sixth. KeyStates::KeyCount follows the difference. Does
// nothing for a command the table does not hold.
void setKeyLines(int command, const QStringList &lines);

// Removes the key line at position (0 to 5 a slot, 6 and on past the sixth);
// the later ones move up. Returns false when there is no such line.
bool removeKeyLine(int command, int position);

} // namespace CommandKeys

// One command's key lines before and after a change of the table: what an
// undo step stores, and what an import or a restore applies.
struct KeyLinesChange
{
    int command = -1;
    QStringList before;
    QStringList after;
};
