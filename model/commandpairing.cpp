/*
 * Compares two command sets and works out what taking key lines from one to the other would do.
 * The pairs that differ feed takeOver, whose changes newlySharedBy then weighs against an index of
 * the present table; closestFirst ranks candidates for commands left without a partner. Commands
 * are passed around as indexes into their own set, so an index from one side means nothing on the
 * other. The inputs are only read: the results are new lists for the caller to apply.
 */
#include "model/commandpairing.h"

#include "model/combinationindex.h"
#include "model/commandfile.h"
#include "model/contexts.h"
#include "model/sharedkeymaps.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <numeric>
#include <vector>

namespace CommandPairing {

namespace {

// Names are compared by their beginning only: a malformed Name line of a
// hundred thousand characters must not make a choice list take minutes.
constexpr qsizetype ComparedLength = 200;

// The single-letter insertions, removals and replacements that turn a into b.
int editDistance(QStringView a, QStringView b)
{
    // One row is enough: row[j] is the cost of turning the letters of a handled so far into the
    // first j letters of b. For "ab" against "b" the row goes from 0,1 to 1,1 to 2,1, so the
    // distance is 1.
    std::vector<int> row(static_cast<size_t>(b.size()) + 1);
    std::iota(row.begin(), row.end(), 0);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        // Keeps the previous row's value one place to the left, which row[j - 1] no longer holds
        // once it has been overwritten.
        int diagonal = row[0];
        row[0] = static_cast<int>(i);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const auto at = static_cast<size_t>(j);
            const int above = row[at];
            row[at] =
                std::min({above + 1, row[at - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row.back();
}

qsizetype commonBeginning(QStringView a, QStringView b)
{
    const qsizetype length = std::min(a.size(), b.size());
    qsizetype i = 0;
    while (i < length && a[i] == b[i])
        ++i;
    return i;
}

} // namespace

QString pairingKey(const QString &nameLine)
{
    // A hand-edited or modded file often carries blanks after the name (or
    // after the equals sign) that the game ignores; they must not keep two
    // commands apart. The line itself is never changed.
    constexpr qsizetype Prefix = 5; // "Name="
    // first() and sliced() need the five characters to be there, so a shorter line is its own key.
    // Only the ends are trimmed: "Name= Fire  all " gives "Name=Fire  all", with the inner blanks
    // kept.
    if (nameLine.size() <= Prefix)
        return nameLine;
    return nameLine.first(Prefix) + nameLine.sliced(Prefix).trimmed();
}

bool sameKeyLines(const QStringList &a, const QStringList &b)
{
    qsizetype i = 0;
    qsizetype j = 0;
    // Both sides skip to their next key line before each comparison. The lists match only if they
    // run out in the same round, and the whole text counts, so "Key0=x" and "Key1=x" differ.
    for (;;) {
        while (i < a.size() && !CommandFile::isKeyLine(a[i]))
            ++i;
        while (j < b.size() && !CommandFile::isKeyLine(b[j]))
            ++j;
        if (i == a.size() || j == b.size())
            return i == a.size() && j == b.size();
        if (a[i++] != b[j++])
            return false;
    }
}

Result pair(const CommandSet &here, const CommandSet &there)
{
    // The commands of there by Name line, each list in file order; a
    // command is taken from the front of its list when it finds a partner.
    struct Queue
    {
        QList<int> commands;
        qsizetype next = 0;
    };
    QHash<QString, Queue> byName;
    byName.reserve(there.size());
    for (qsizetype i = 0; i < there.size(); ++i) {
        if (const std::optional<QString> &name = there.names.at(i))
            byName[pairingKey(*name)].commands.append(static_cast<int>(i));
    }

    Result result;
    QList<bool> partnered(there.size(), false);
    for (qsizetype i = 0; i < here.size(); ++i) {
        const std::optional<QString> &name = here.names.at(i);
        const auto found = name ? byName.find(pairingKey(*name)) : byName.end();
        if (found == byName.end() || found->next >= found->commands.size()) {
            result.onlyHere.append(static_cast<int>(i));
            continue;
        }
        // Moving next on uses the partner up, so no command is paired twice. With two equal names
        // here and one there, the first pairs and the second ends in onlyHere.
        const int partner = found->commands.at(found->next++);
        partnered[partner] = true;
        ++result.paired;
        if (!sameKeyLines(here.keyLines.at(i), there.keyLines.at(partner)))
            result.differing.append({static_cast<int>(i), partner});
    }
    for (qsizetype i = 0; i < there.size(); ++i) {
        if (!partnered.at(i))
            result.onlyThere.append(static_cast<int>(i));
    }
    return result;
}

QList<KeyLinesChange> takeOver(const CommandSet &here, const CommandSet &there,
                               const QList<Pair> &pairs)
{
    QList<KeyLinesChange> changes;
    changes.reserve(pairs.size());
    for (const Pair &p : pairs) {
        const QStringList &own = here.keyLines.at(p.here);
        const QStringList &theirs = there.keyLines.at(p.there);
        QStringList lines;
        lines.reserve(std::max(own.size(), theirs.size()));
        qsizetype next = 0;
        // Hands out the partner's key lines one by one, passing over its other lines, and gives
        // null at the end. Both loops below share next, so the second carries on where the first
        // stopped.
        const auto nextKey = [&theirs, &next]() -> const QString * {
            while (next < theirs.size() && !CommandFile::isKeyLine(theirs[next]))
                ++next;
            return next < theirs.size() ? &theirs[next++] : nullptr;
        };
        // With own lines key, note, key and partner keys x, y, z the result is x, note, y, z. With
        // x alone it is x, note: an own key line without a counterpart is dropped. The numbers in
        // the taken lines are not adjusted here.
        for (const QString &line : own) {
            if (!CommandFile::isKeyLine(line))
                lines.append(line);
            else if (const QString *taken = nextKey())
                lines.append(*taken);
        }
        while (const QString *taken = nextKey())
            lines.append(*taken);
        changes.append({p.here, own, lines});
    }
    return changes;
}

QList<int> closestFirst(const CommandSet &set, const QList<int> &candidates, const QString &name)
{
    struct Rank
    {
        int distance = 0;
        qsizetype common = 0;
        int command = -1;
    };
    // Both names are cut to the same length, which limits the distance table to about 200 by 200
    // steps for each candidate.
    const QString wanted = name.left(ComparedLength).toCaseFolded();
    std::vector<Rank> ranks;
    ranks.reserve(static_cast<size_t>(candidates.size()));
    for (const int command : candidates) {
        const QString other = set.displayNames.value(command).left(ComparedLength).toCaseFolded();
        ranks.push_back({editDistance(wanted, other), commonBeginning(wanted, other), command});
    }
    // The sort must be stable to keep the given order among full ties. For "fire", both "fira" and
    // "hire" are one edit away, but "fira" comes first with three common letters against none.
    std::stable_sort(ranks.begin(), ranks.end(), [](const Rank &a, const Rank &b) {
        return a.distance != b.distance ? a.distance < b.distance : a.common > b.common;
    });
    QList<int> result;
    result.reserve(candidates.size());
    for (const Rank &rank : ranks)
        result.append(rank.command);
    return result;
}

QList<quint32> newlyShared(const CommandTable &table, const CombinationIndex &index,
                           const QList<KeyLinesChange> &changes)
{
    QList<quint32> result;
    for (const NewlyShared &shared : newlySharedBy(table, index, changes))
        result.append(shared.combination);
    return result;
}

QList<NewlyShared> newlySharedBy(const CommandTable &table, const CombinationIndex &index,
                                 const QList<KeyLinesChange> &changes)
{
    // Only a combination among the new lines can become shared: two
    // commands that keep their lines held it together before as well.
    QSet<int> changed;
    QList<quint32> order;
    QHash<quint32, QList<int>> newHolders; // each changed command once
    for (const KeyLinesChange &change : changes) {
        changed.insert(change.command);
        for (const QString &line : change.after) {
            const KeyEntry entry = KeyCodec::decode(line);
            if (entry.code == 0)
                continue;
            // The first lookup creates an empty list, and that emptiness marks a combination not
            // seen before. Its place is recorded in order because a QHash keeps no order of
            // insertion.
            QList<int> &holders = newHolders[Combination::of(entry)];
            if (holders.isEmpty())
                order.append(Combination::of(entry));
            // Looking at the last holder is enough as long as a command has only one entry in
            // changes, since its lines are then handled in one run.
            if (holders.isEmpty() || holders.constLast() != change.command)
                holders.append(change.command);
        }
    }

    Contexts::Cache contexts(table);
    const auto holder = [&contexts](int command) {
        return SharedKeyMaps::Holder{command, 0, {}, contexts.of(command), false};
    };
    QList<NewlyShared> result;
    for (const quint32 combination : std::as_const(order)) {
        SharedKeyMaps::Row before;
        SharedKeyMaps::Row after;
        int previous = -1;
        for (const KeyHolder &held : index.holders(combination)) {
            // A command may hold a combination on several lines. Comparing with the previous one
            // drops the repeats only when they stand next to each other in the index.
            if (held.command == previous)
                continue;
            previous = held.command;
            before.holders.append(holder(held.command));
            // A changed command counts here only for before; whether it still holds the
            // combination is decided by its new lines, added below. If command 2 keeps its lines
            // and command 7 gains the combination, before has 2 and after has 2 and 7.
            if (!changed.contains(held.command))
                after.holders.append(holder(held.command));
        }
        for (const int command : newHolders.value(combination))
            after.holders.append(holder(command));
        SharedKeyMaps::markMeetings(after);
        if (!after.clash)
            continue;
        SharedKeyMaps::markMeetings(before);
        // One clash before is enough to leave the combination out, even if the changes add a
        // further command to it.
        if (before.clash)
            continue;
        NewlyShared shared{combination, {}};
        for (const SharedKeyMaps::Holder &held : std::as_const(after.holders)) {
            if (held.meetsAnother)
                shared.commands.append(held.command);
        }
        // The unchanged holders were added first and the changed ones after them, so file order
        // has to be restored.
        std::sort(shared.commands.begin(), shared.commands.end());
        result.append(shared);
    }
    return result;
}

} // namespace CommandPairing
