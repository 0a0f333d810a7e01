#include "model/changedkeylines.h"

#include "app/keystates.h"
#include "app/variables.h"

#include <algorithm>

namespace ChangedKeyLines {

namespace {

bool holds(const QString &line, const KeyEntry &combination)
{
    return KeyCodec::decode(line).sameCombination(combination);
}

} // namespace

QList<int> holding(const KeyEntry &combination, int except)
{
    QList<int> commands;
    qsizetype count = std::max(KeyStates::IndexCount, 0);
    for (int slot = 0; slot < 6; ++slot)
        count = std::min(count, Variables::KeyLine(slot).size());
    const QList<QStringList> &extra = Variables::ExtraKeys;
    // Read straight from the lists: building each command's line list would
    // cost an allocation per command on a table of any size.
    for (int command = 0; command < count; ++command) {
        if (command == except)
            continue;
        bool found = false;
        for (int slot = 0; slot < 6 && !found; ++slot) {
            const std::optional<QString> &line = std::as_const(Variables::KeyLine(slot))[command];
            found = line && holds(*line, combination);
        }
        if (!found && command < extra.size()) {
            for (const QString &line : extra.at(command)) {
                if ((found = holds(line, combination)))
                    break;
            }
        }
        if (found)
            commands.append(command);
    }
    return commands;
}

QList<KeyLinesChange> around(const QList<int> &candidates, const std::function<void()> &change)
{
    QList<KeyLinesChange> changes;
    changes.reserve(candidates.size());
    for (const int command : candidates)
        changes.append({command, CommandKeys::keyLines(command), {}});
    change();
    for (KeyLinesChange &recorded : changes)
        recorded.after = CommandKeys::keyLines(recorded.command);
    changes.removeIf([](const KeyLinesChange &recorded) { return recorded.before == recorded.after; });
    return changes;
}

} // namespace ChangedKeyLines
