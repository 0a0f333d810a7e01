#include "ui/keyboardmap/keyboardmap.h"

#include "model/combinationindex.h"
#include "model/commandtable.h"
#include "model/sharedkeymaps.h"

#include <QHash>

namespace KeyboardMap {

QList<Holding> holdingsOf(const CommandTable &table)
{
    CombinationIndex index;
    index.build(table);
    Contexts::Cache contexts(table);
    // Each command's name made once and shared by every key it holds; only
    // the commands holding keys get one.
    QHash<int, QString> names;
    QList<Holding> holdings;
    holdings.reserve(index.combinations().size());
    for (const quint32 combination : index.combinations()) {
        Holding holding{Combination::code(combination),
                        Combination::ctrl(combination),
                        Combination::shift(combination),
                        {},
                        SharedKeyMaps::clash(index.holders(combination), contexts)};
        int previous = -1;
        // Holders come grouped by command: a command holding the
        // combination twice is named once.
        for (const KeyHolder &holder : index.holders(combination)) {
            if (holder.command != previous) {
                auto name = names.find(holder.command);
                if (name == names.end())
                    name = names.insert(holder.command, table.displayName(holder.command));
                holding.names.append(*name);
            }
            previous = holder.command;
        }
        holdings.append(std::move(holding));
    }
    return holdings;
}

} // namespace KeyboardMap
