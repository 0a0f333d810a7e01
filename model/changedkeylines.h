#pragma once

#include "model/commandkeys.h"
#include "model/keycodec.h"

#include <QList>
#include <functional>

// Records what a change of the command table did to the key lines of the
// commands it may touch, so the change can be undone without a copy of the
// table.
namespace ChangedKeyLines {

// The commands other than except that hold the combination (key code,
// Control, Shift) in any of their key lines, the lines past the sixth
// included, in command order.
QList<int> holding(const KeyEntry &combination, int except);

// Runs change, then returns, for each of the candidates whose key lines
// differ afterwards, its lines before and after, in the order of candidates.
// A change that touches a command outside candidates goes unrecorded.
QList<KeyLinesChange> around(const QList<int> &candidates, const std::function<void()> &change);

} // namespace ChangedKeyLines
