/*
 * Translates between the separate slot lists in Variables, plus the overflow in ExtraKeys, and one
 * ordered list per command. Removing a line reads that list, edits it and writes it all back, so
 * lines shift across the slot boundary without special handling. The data is shared global state,
 * so slots, overflow and KeyCount have to change together.
 */
#include "model/commandkeys.h"

#include "app/keystates.h"
#include "app/variables.h"

namespace CommandKeys {

namespace {

// The six slot lists are separate, so each must reach command. ExtraKeys is left out because the
// callers cope when it is shorter.
bool holds(int command)
{
    if (command < 0)
        return false;
    for (int slot = 0; slot < 6; ++slot) {
        if (command >= Variables::KeyLine(slot).size())
            return false;
    }
    return true;
}

} // namespace

QStringList keyLines(int command)
{
    QStringList lines;
    if (!holds(command))
        return lines;
    for (int slot = 0; slot < 6; ++slot) {
        if (const std::optional<QString> &line = std::as_const(Variables::KeyLine(slot))[command])
            lines.append(*line);
    }
    if (command < Variables::ExtraKeys.size())
        lines.append(std::as_const(Variables::ExtraKeys)[command]);
    return lines;
}

void setKeyLines(int command, const QStringList &lines)
{
    if (!holds(command))
        return;
    // Counted before the loop overwrites the slots that keyLines reads. Going from 7 lines to 5
    // lowers KeyCount by 2.
    const qsizetype before = keyLines(command).size();
    for (int slot = 0; slot < 6; ++slot) {
        Variables::KeyLine(slot)[command] =
            slot < lines.size() ? std::optional<QString>(lines.at(slot)) : std::nullopt;
    }
    // ExtraKeys stays one entry per command; a table built without it (an
    // older read that failed half-way) grows to reach this command.
    if (lines.size() > 6 || command < Variables::ExtraKeys.size()) {
        while (Variables::ExtraKeys.size() <= command)
            Variables::ExtraKeys.append(QStringList());
        Variables::ExtraKeys[command] = lines.size() > 6 ? lines.mid(6) : QStringList();
    }
    KeyStates::KeyCount += static_cast<int>(lines.size() - before);
}

bool removeKeyLine(int command, int position)
{
    QStringList lines = keyLines(command);
    if (position < 0 || position >= lines.size())
        return false;
    lines.removeAt(position);
    setKeyLines(command, lines);
    return true;
}

} // namespace CommandKeys
