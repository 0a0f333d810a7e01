#include "model/sharedkeymaps.h"

#include <QHash>
#include <algorithm>

namespace SharedKeyMaps {

void markMeetings(Row &row)
{
    // Counting the holding commands per context keeps this linear in the
    // holders, where comparing every pair would not be for a combination that
    // thousands of commands hold.
    int commands = 0;
    int everywhere = 0; // commands whose Ctxt counts as every context
    QHash<int, int> perContext;
    int previous = -1;
    for (const Holder &holder : std::as_const(row.holders)) {
        if (holder.command == previous)
            continue; // holders come grouped by command
        previous = holder.command;
        ++commands;
        if (!holder.contexts)
            ++everywhere;
        else
            for (const int context : *holder.contexts)
                ++perContext[context];
    }
    for (Holder &holder : row.holders) {
        if (!holder.contexts) {
            holder.meetsAnother = commands > 1;
        } else {
            holder.meetsAnother = everywhere > 0;
            for (const int context : *holder.contexts)
                holder.meetsAnother = holder.meetsAnother || perContext.value(context) > 1;
        }
        row.clash = row.clash || holder.meetsAnother;
    }
}

QList<Row> rowsInFileOrder(const CommandTable &table, const CombinationIndex &index,
                           bool sameContextOnly)
{
    Contexts::Cache contexts(table);
    QList<Row> result;
    const QList<quint32> shared = index.shared();
    result.reserve(shared.size());
    for (const quint32 combination : shared) {
        Row row;
        row.combination = combination;
        const QList<KeyHolder> &holders = index.holders(combination);
        row.holders.reserve(holders.size());
        for (const KeyHolder &holder : holders)
            row.holders.append({holder.command, holder.position, table.displayName(holder.command),
                                contexts.of(holder.command), false});
        markMeetings(row);
        if (sameContextOnly) {
            if (!row.clash)
                continue;
            row.holders.removeIf([](const Holder &holder) { return !holder.meetsAnother; });
        }
        result.append(std::move(row));
    }
    return result;
}

QList<Row> rows(const CommandTable &table, const CombinationIndex &index, bool sameContextOnly)
{
    QList<Row> result = rowsInFileOrder(table, index, sameContextOnly);
    std::stable_partition(result.begin(), result.end(), [](const Row &row) { return row.clash; });
    return result;
}

QString positionText(int position) { return QStringLiteral("Map %1").arg(position + 1); }

Others othersThan(const QList<KeyHolder> &holders, int editedIndex, bool sameContextOnly,
                  Contexts::Cache &contexts, int limit)
{
    Others others;
    for (const KeyHolder &holder : holders) {
        if (holder.command == editedIndex)
            continue;
        if (sameContextOnly
            && !Contexts::share(contexts.of(holder.command), contexts.of(editedIndex)))
            continue;
        if (others.first.size() < limit)
            others.first.append(holder);
        ++others.total;
    }
    return others;
}

} // namespace SharedKeyMaps
