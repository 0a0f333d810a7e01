#include "fuzz/checks.h"
#include "fuzz/scratch.h"

#include "model/combinationindex.h"
#include "model/commandtable.h"
#include "model/contexts.h"
#include "model/sharedkeymaps.h"
#include "model/sharedkeys.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace {

// The contexts of the table's commands, each Ctxt line parsed once.
using ContextCache = Contexts::Cache;

// One key line of the table that holds a key, decoded on its own.
struct Line
{
    KeyHolder holder;
    KeyEntry entry;
};

// Every key line that holds a key (code not 0), in file order.
std::vector<Line> keyLinesOfTable(const CommandTable &table)
{
    std::vector<Line> result;
    for (int command = 0; command < table.count(); ++command) {
        const QStringList &lines = table.keys(command);
        for (int position = 0; position < lines.size(); ++position) {
            const KeyEntry entry = KeyCodec::decode(lines.at(position));
            if (entry.code != 0)
                result.push_back({{command, position}, entry});
        }
    }
    return result;
}

KeyEntry entryOf(quint32 combination)
{
    KeyEntry entry;
    entry.code = Combination::code(combination);
    entry.ctrl = Combination::ctrl(combination);
    entry.shift = Combination::shift(combination);
    return entry;
}

// The holding commands, each once, in file order (holders come in file order).
QList<int> commandsOf(const QList<KeyHolder> &holders)
{
    QList<int> commands;
    for (const KeyHolder &holder : holders) {
        if (commands.isEmpty() || commands.constLast() != holder.command)
            commands.append(holder.command);
    }
    return commands;
}

QString combinationText(quint32 combination)
{
    return QStringLiteral("0x%1").arg(combination, 0, 16);
}

// Every holder the index gives for a combination, compared with a scan of all
// key lines for that combination; and no key line left out of the index.
QString compareHolders(const CombinationIndex &index, const std::vector<Line> &lines)
{
    qsizetype indexed = 0;
    int previousFirst = -1;
    const QList<quint32> &combinations = index.combinations();
    for (const quint32 combination : combinations) {
        const KeyEntry wanted = entryOf(combination);
        QList<KeyHolder> expected;
        int first = -1;
        for (size_t i = 0; i < lines.size(); ++i) {
            if (!lines[i].entry.sameCombination(wanted))
                continue;
            if (expected.isEmpty())
                first = int(i);
            expected.append(lines[i].holder);
        }
        const QList<KeyHolder> &holders = index.holders(combination);
        if (holders != expected)
            return QStringLiteral(
                       "the index gives %1 holders of %2, the key lines hold it %3 times")
                .arg(holders.size())
                .arg(combinationText(combination))
                .arg(expected.size());
        if (holders.isEmpty())
            return QStringLiteral("the index lists %1, which nobody holds")
                .arg(combinationText(combination));
        // The order of first appearance: each first holder comes later in the file.
        if (first <= previousFirst)
            return QStringLiteral("%1 is out of the order of first appearance")
                .arg(combinationText(combination));
        previousFirst = first;
        indexed += holders.size();
    }
    if (indexed != qsizetype(lines.size()))
        return QStringLiteral("the index holds %1 key lines of the %2 that hold a key")
            .arg(indexed)
            .arg(lines.size());
    if (!index.holders(Combination::of(0, false, false)).isEmpty())
        return QStringLiteral("key code 0 has holders");

    QList<quint32> shared;
    for (const quint32 combination : combinations) {
        if (commandsOf(index.holders(combination)).size() > 1)
            shared.append(combination);
    }
    if (index.shared() != shared)
        return QStringLiteral("the index shares %1 combinations, %2 are held by two commands")
            .arg(index.shared().size())
            .arg(shared.size());
    return {};
}

// Whether two commands meet in a context, the plain way: the sorted lists of
// their indexes have an element in common (nullopt: every context).
bool meet(const Contexts::Set &x, const Contexts::Set &y)
{
    if (!x || !y)
        return true;
    for (qsizetype i = 0, j = 0; i < x->size() && j < y->size();) {
        if (x->at(i) == y->at(j))
            return true;
        x->at(i) < y->at(j) ? ++i : ++j;
    }
    return false;
}

// Whether each holding command meets another one in a context, by comparing
// every pair of holding commands; Contexts::share must say the same of each
// pair compared.
QString meetings(const QList<int> &commands, const std::vector<Contexts::Set> &contexts,
                 QList<bool> &meets)
{
    std::vector<Contexts::Set> sorted;
    for (const int command : commands) {
        sorted.push_back(contexts[size_t(command)]);
        if (sorted.back())
            std::sort(sorted.back()->begin(), sorted.back()->end());
    }
    meets = QList<bool>(commands.size(), false);
    for (qsizetype i = 0; i < commands.size(); ++i) {
        const Contexts::Set &own = contexts[size_t(commands[i])];
        for (qsizetype j = 0; j < commands.size() && !meets[i]; ++j) {
            if (i == j)
                continue;
            const Contexts::Set &other = contexts[size_t(commands[j])];
            meets[i] = meet(sorted[size_t(i)], sorted[size_t(j)]);
            if (Contexts::share(own, other) != meets[i])
                return QStringLiteral("Contexts::share says commands %1 and %2 %3 in a context")
                    .arg(commands[i])
                    .arg(commands[j])
                    .arg(meets[i] ? QStringLiteral("do not meet") : QStringLiteral("meet"));
        }
    }
    return {};
}

// The overview's rows, with and without same-context sharing, against the
// holders and a pairwise Contexts::share of their commands.
QString compareRows(const CommandTable &table, const CombinationIndex &index,
                    const std::vector<Contexts::Set> &contexts)
{
    const QList<quint32> shared = index.shared();
    const QList<SharedKeyMaps::Row> all = SharedKeyMaps::rowsInFileOrder(table, index, false);
    const QList<SharedKeyMaps::Row> clashes = SharedKeyMaps::rowsInFileOrder(table, index, true);
    const QList<SharedKeys::Shared> overview = SharedKeys::overview(table, index, false);
    const QList<SharedKeys::Shared> overviewClashes = SharedKeys::overview(table, index, true);
    if (all.size() != shared.size() || overview.size() != shared.size())
        return QStringLiteral("%1 rows and %2 overview entries for %3 shared combinations")
            .arg(all.size())
            .arg(overview.size())
            .arg(shared.size());

    qsizetype clash = 0;
    for (qsizetype r = 0; r < shared.size(); ++r) {
        const quint32 combination = shared[r];
        const QString name = combinationText(combination);
        const QList<KeyHolder> &holders = index.holders(combination);
        const QList<int> commands = commandsOf(holders);
        const SharedKeyMaps::Row &row = all[r];
        if (row.combination != combination || overview[r].combination != combination)
            return QStringLiteral("row %1 is not %2").arg(r).arg(name);
        if (overview[r].commands != commands)
            return QStringLiteral("the overview names other commands for %1").arg(name);
        if (row.holders.size() != holders.size())
            return QStringLiteral("the row of %1 has %2 holders, the index %3")
                .arg(name)
                .arg(row.holders.size())
                .arg(holders.size());

        QList<bool> meets;
        if (QString error = meetings(commands, contexts, meets); !error.isEmpty())
            return error;
        QList<int> meeting;
        for (qsizetype i = 0; i < commands.size(); ++i) {
            if (meets[i])
                meeting.append(commands[i]);
        }
        QList<KeyHolder> meetingHolders;
        for (qsizetype h = 0; h < holders.size(); ++h) {
            const SharedKeyMaps::Holder &holder = row.holders[h];
            if (holder.command != holders[h].command || holder.position != holders[h].position)
                return QStringLiteral("holder %1 of %2 differs from the index").arg(h).arg(name);
            if (holder.contexts != contexts[size_t(holder.command)])
                return QStringLiteral("command %1 has other contexts in the row of %2")
                    .arg(holder.command)
                    .arg(name);
            if (holder.meetsAnother != meeting.contains(holder.command))
                return QStringLiteral("command %1 %2 another holder of %3 in a context")
                    .arg(holder.command)
                    .arg(holder.meetsAnother ? QStringLiteral("is said to meet")
                                             : QStringLiteral("is said not to meet"))
                    .arg(name);
            if (holder.meetsAnother)
                meetingHolders.append(holders[h]);
        }
        if (row.clash != !meeting.isEmpty())
            return QStringLiteral("the row of %1 is wrongly marked as a clash or not").arg(name);
        if (!row.clash)
            continue;

        // With same-context sharing only, the clash and only its meeting holders.
        if (clash >= clashes.size() || clash >= overviewClashes.size())
            return QStringLiteral("the clash of %1 is missing with same-context sharing").arg(name);
        const SharedKeyMaps::Row &kept = clashes[clash];
        QList<KeyHolder> keptHolders;
        for (const SharedKeyMaps::Holder &holder : kept.holders)
            keptHolders.append({holder.command, holder.position});
        if (kept.combination != combination || keptHolders != meetingHolders)
            return QStringLiteral("with same-context sharing the row of %1 differs").arg(name);
        if (overviewClashes[clash].combination != combination
            || overviewClashes[clash].commands != meeting)
            return QStringLiteral("with same-context sharing the overview of %1 differs").arg(name);
        ++clash;
    }
    if (clash != clashes.size() || clash != overviewClashes.size())
        return QStringLiteral("%1 clashes, %2 rows with same-context sharing")
            .arg(clash)
            .arg(clashes.size());

    return {};
}

// The Key Selector's look-up for the command that holds a shared combination
// first: the others it names, with and without same-context sharing.
QString compareLookUp(const CommandTable &table, quint32 combination, const CombinationIndex &index,
                      const std::vector<Contexts::Set> &contexts)
{
    const QList<KeyHolder> &holders = index.holders(combination);
    const int edited = holders.constFirst().command;
    ContextCache cache(table);
    for (const bool sameContext : {false, true}) {
        int expected = 0;
        for (const KeyHolder &holder : holders) {
            if (holder.command != edited
                && (!sameContext
                    || Contexts::share(contexts[size_t(edited)], contexts[size_t(holder.command)])))
                ++expected;
        }
        const SharedKeys::Hits hits =
            SharedKeys::find(table, entryOf(combination), edited, INT_MAX, sameContext);
        const SharedKeyMaps::Others others =
            SharedKeyMaps::othersThan(holders, edited, sameContext, cache, INT_MAX);
        if (hits.count != expected || others.total != expected)
            return QStringLiteral(
                       "for command %1, %2 is held %3 times elsewhere; find says %4, othersThan %5")
                .arg(edited)
                .arg(combinationText(combination))
                .arg(expected)
                .arg(hits.count)
                .arg(others.total);
    }
    return {};
}

// Clearing a shared combination from every command but the first holder
// leaves it to that command alone and every other combination to its holders.
QString compareClearing(CommandTable &table, quint32 combination, const CombinationIndex &before)
{
    const QList<KeyHolder> &holders = before.holders(combination);
    const int edited = holders.constFirst().command;
    const int keyCount = table.keyCount();
    const SharedKeys::Cleared cleared = SharedKeys::clear(table, entryOf(combination), edited);
    const auto others = std::count_if(holders.begin(), holders.end(),
                                      [&](const KeyHolder &h) { return h.command != edited; });
    if (cleared.removed != others || table.keyCount() != keyCount - others)
        return QStringLiteral(
                   "clearing %1 removed %2 lines and lowered KeyCount by %3 for %4 holders")
            .arg(combinationText(combination))
            .arg(cleared.removed)
            .arg(keyCount - table.keyCount())
            .arg(others);

    CombinationIndex after;
    after.build(table);
    for (const KeyHolder &holder : after.holders(combination)) {
        if (holder.command != edited)
            return QStringLiteral("command %1 still holds %2 after the clearing")
                .arg(holder.command)
                .arg(combinationText(combination));
    }
    for (const quint32 other : before.combinations()) {
        if (other == combination)
            continue;
        QList<int> was;
        for (const KeyHolder &holder : before.holders(other))
            was.append(holder.command);
        QList<int> is;
        for (const KeyHolder &holder : after.holders(other))
            is.append(holder.command);
        if (was != is)
            return QStringLiteral("clearing %1 changed the holders of %2")
                .arg(combinationText(combination), combinationText(other));
    }
    return {};
}

} // namespace

QString FuzzChecks::sharedKeys(QByteArrayView bytes)
{
    // A failed read leaves an empty table; the index takes that too.
    CommandTable table;
    FileResult read;
    if (QString error = FuzzScratch::readCommandFile(bytes, table, read); !error.isEmpty())
        return error;

    std::vector<Contexts::Set> contexts;
    contexts.reserve(size_t(table.count()));
    ContextCache cache(table);
    for (int command = 0; command < table.count(); ++command) {
        contexts.push_back(Contexts::parse(table.context(command)));
        if (Contexts::ofCommand(table, command) != contexts.back()
            || cache.of(command) != contexts.back())
            return QStringLiteral("the contexts of command %1 differ between readings")
                .arg(command);
        if (const Contexts::Set &set = contexts.back()) {
            QList<int> indexes = *set;
            std::sort(indexes.begin(), indexes.end());
            if ((!indexes.isEmpty() && indexes.constFirst() < 0)
                || std::adjacent_find(indexes.cbegin(), indexes.cend()) != indexes.cend())
                return QStringLiteral("command %1 has a context twice or below 0").arg(command);
        }
    }

    CombinationIndex index;
    index.build(table);
    const std::vector<Line> lines = keyLinesOfTable(table);
    if (QString error = compareHolders(index, lines); !error.isEmpty())
        return error;
    if (QString error = compareRows(table, index, contexts); !error.isEmpty())
        return error;
    const QList<quint32> shared = index.shared();
    if (shared.isEmpty())
        return {};
    // The first and the last are enough: each look-up reads the whole table.
    for (const quint32 combination : {shared.constFirst(), shared.constLast()}) {
        if (QString error = compareLookUp(table, combination, index, contexts); !error.isEmpty())
            return error;
    }
    return compareClearing(table, shared.constFirst(), index);
}
