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
    // Once per command, not per holder: a command holding the combination
    // on thousands of lines with thousands of contexts would otherwise cost
    // their product.
    bool meets = false;
    previous = -1;
    for (Holder &holder : row.holders) {
        if (holder.command != previous) {
            previous = holder.command;
            if (!holder.contexts) {
                meets = commands > 1;
            } else {
                meets = everywhere > 0;
                // Read through a const list: the holders of a command share one
                // list, which a non-const loop would copy for each of them.
                for (const int context : std::as_const(*holder.contexts)) {
                    if (meets)
                        break;
                    meets = perContext.value(context) > 1;
                }
            }
        }
        holder.meetsAnother = meets;
        row.clash = row.clash || meets;
    }
}

bool clash(const QList<KeyHolder> &holders, Contexts::Cache &contexts)
{
    Row row;
    int previous = -1;
    for (const KeyHolder &holder : holders) {
        // One holder a command is all a clash depends on.
        if (holder.command != previous)
            row.holders.append({holder.command, holder.position, {}, contexts.of(holder.command)});
        previous = holder.command;
    }
    if (row.holders.size() < 2)
        return false;
    markMeetings(row);
    return row.clash;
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
        // A command's lines share its name and contexts rather than copy them.
        QString name;
        int named = -1;
        for (const KeyHolder &holder : holders) {
            if (holder.command != named) {
                name = table.displayName(holder.command);
                named = holder.command;
            }
            row.holders.append(
                {holder.command, holder.position, name, contexts.of(holder.command), false});
        }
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
    // Holders come grouped by command; a command's verdict holds for all its lines.
    int judged = -1;
    bool meets = true;
    for (const KeyHolder &holder : holders) {
        if (holder.command == editedIndex)
            continue;
        if (sameContextOnly && holder.command != judged) {
            judged = holder.command;
            meets = Contexts::share(contexts.of(holder.command), contexts.of(editedIndex));
        }
        if (sameContextOnly && !meets)
            continue;
        if (others.first.size() < limit)
            others.first.append(holder);
        ++others.total;
    }
    return others;
}

} // namespace SharedKeyMaps
