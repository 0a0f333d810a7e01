#include "ui/keyboardmap/keyboardmap.h"

#include "model/combinationindex.h"
#include "model/commandtable.h"
#include "model/sharedkeymaps.h"

#include <QSet>

namespace KeyboardMap {

QList<Holding> holdingsOf(const CommandTable &table)
{
    CombinationIndex index;
    index.build(table);
    QSet<quint32> clashes;
    for (const SharedKeyMaps::Row &row : SharedKeyMaps::rowsInFileOrder(table, index, false)) {
        if (row.clash)
            clashes.insert(row.combination);
    }
    QList<Holding> holdings;
    holdings.reserve(index.combinations().size());
    for (const quint32 combination : index.combinations()) {
        Holding holding{Combination::code(combination),
                        Combination::ctrl(combination),
                        Combination::shift(combination),
                        {},
                        clashes.contains(combination)};
        int previous = -1;
        // Holders come grouped by command: a command holding the
        // combination twice is named once.
        for (const KeyHolder &holder : index.holders(combination)) {
            if (holder.command != previous)
                holding.names.append(table.displayName(holder.command));
            previous = holder.command;
        }
        holdings.append(std::move(holding));
    }
    return holdings;
}

} // namespace KeyboardMap
