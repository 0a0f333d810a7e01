#include "model/sharedkeys.h"

#include "app/variables.h"
#include "model/contexts.h"
#include "model/sharedkeymaps.h"

#include <utility>

namespace SharedKeys {

namespace {

bool matches(QStringView line, const KeyEntry &combination)
{
    // Each line is decoded on a clean record, so flags of one line never
    // carry over to the next.
    return KeyCodec::decode(line).sameCombination(combination);
}

// How many key lines of command hold the combination: the slots, then the
// lines past the sixth. Reads the lists in place; most commands hold nothing,
// and the check runs on every key the user picks.
int matchCount(int command, const KeyEntry &combination)
{
    int count = 0;
    for (int slot = 0; slot < 6; ++slot) {
        const LineList &lines = Variables::KeyLine(slot);
        if (command < lines.size()) {
            const std::optional<QString> &line = lines.at(command);
            if (line && matches(*line, combination))
                ++count;
        }
    }
    if (command < Variables::ExtraKeys.size()) {
        for (const QString &line : Variables::ExtraKeys.at(command)) {
            if (matches(line, combination))
                ++count;
        }
    }
    return count;
}

} // namespace

QString commandName(int index)
{
    if (index < 0 || index >= Variables::NameItem.size())
        return {};
    const std::optional<QString> &line = std::as_const(Variables::NameItem)[index];
    if (!line || line->size() <= 5)
        return {};
    return line->mid(5);
}

Hits find(const KeyEntry &combination, int editedIndex, int limit, bool sameContext,
          Contexts::Cache *contexts)
{
    Contexts::Cache own;
    Contexts::Cache &cache = contexts ? *contexts : own;
    const int count = KeyStates::IndexCount;
    Hits hits;
    for (int i = 0; i < count && hits.count < limit; ++i) {
        if (i == editedIndex)
            continue;
        const int held = matchCount(i, combination);
        if (held == 0)
            continue;
        QString name = commandName(i);
        if (sameContext) {
            const Contexts::Set &theirs = cache.of(i);
            if (!Contexts::share(cache.of(editedIndex), theirs))
                continue;
            name += QStringLiteral(" (") + Contexts::names(theirs) + u')';
        }
        for (int k = 0; k < held; ++k) {
            if (hits.count < limit)
                hits.names.append(name);
            ++hits.count;
        }
    }
    return hits;
}

QList<KeyLinesChange> clearing(const KeyEntry &combination, int editedIndex, bool sameContext,
                               Contexts::Cache *contexts)
{
    Contexts::Cache own;
    Contexts::Cache &cache = contexts ? *contexts : own;
    const int count = KeyStates::IndexCount;
    QList<KeyLinesChange> changes;
    for (int i = 0; i < count; ++i) {
        if (i == editedIndex || matchCount(i, combination) == 0)
            continue;
        if (sameContext && !Contexts::share(cache.of(editedIndex), cache.of(i)))
            continue;
        KeyLinesChange change{i, CommandKeys::keyLines(i), {}};
        for (const QString &line : std::as_const(change.before)) {
            if (!matches(line, combination))
                change.after.append(line);
        }
        changes.append(std::move(change));
    }
    return changes;
}

Cleared clear(const KeyEntry &combination, int editedIndex, bool sameContext,
              Contexts::Cache *contexts)
{
    Cleared cleared;
    cleared.changes = clearing(combination, editedIndex, sameContext, contexts);
    for (const KeyLinesChange &change : std::as_const(cleared.changes)) {
        CommandKeys::setKeyLines(change.command, change.after);
        cleared.removed += static_cast<int>(change.before.size() - change.after.size());
    }
    return cleared;
}

QList<Shared> overview(const CombinationIndex &index, bool sameContext)
{
    QList<Shared> result;
    for (const SharedKeyMaps::Row &row : SharedKeyMaps::rowsInFileOrder(index, sameContext)) {
        Shared shared{row.combination, {}};
        for (const SharedKeyMaps::Holder &holder : row.holders) {
            // Holders come in file order, so a command's second line follows
            // its first.
            if (shared.commands.isEmpty() || shared.commands.constLast() != holder.command)
                shared.commands.append(holder.command);
        }
        result.append(std::move(shared));
    }
    return result;
}

} // namespace SharedKeys
