#include "model/sharedkeys.h"

#include "app/variables.h"

#include <algorithm>
#include <array>
#include <utility>

namespace SharedKeys {

namespace {

std::array<LineList *, 6> slotLists()
{
    return {&Variables::KeyLine0, &Variables::KeyLine1, &Variables::KeyLine2,
            &Variables::KeyLine3, &Variables::KeyLine4, &Variables::KeyLine5};
}

// The commands that every slot list has an entry for; a table that is shorter
// than its count claims is visited only as far as it goes.
int commandCount(const std::array<LineList *, 6> &lists)
{
    qsizetype count = std::max(KeyStates::IndexCount, 0);
    for (const LineList *list : lists)
        count = std::min(count, list->size());
    return static_cast<int>(count);
}

bool matches(const std::optional<QString> &line, const KeyEntry &combination)
{
    // Each entry is decoded on a clean record, so flags of one entry never
    // carry over to the next.
    return line && KeyCodec::decode(*line).sameCombination(combination);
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

Hits find(const KeyEntry &combination, int editedIndex, int limit)
{
    const auto lists = slotLists();
    const int count = commandCount(lists);
    Hits hits;
    for (int i = 0; i < count && hits.count < limit; ++i) {
        if (i == editedIndex)
            continue;
        for (const LineList *list : lists) {
            if (!matches(list->at(i), combination))
                continue;
            if (hits.count < limit)
                hits.names.append(commandName(i));
            ++hits.count;
        }
    }
    return hits;
}

int clear(const KeyEntry &combination, int editedIndex)
{
    const auto lists = slotLists();
    const int count = commandCount(lists);
    int removed = 0;
    for (int i = 0; i < count; ++i) {
        if (i == editedIndex)
            continue;
        int slot = 0;
        while (slot < 6) {
            if (!matches(std::as_const(*lists[slot]).at(i), combination)) {
                ++slot;
                continue;
            }
            // The later entries move up one slot; the one that lands here is
            // examined next.
            for (int later = slot; later < 5; ++later)
                (*lists[later])[i] = std::move((*lists[later + 1])[i]);
            (*lists[5])[i] = std::nullopt;
            ++removed;
        }
    }
    return removed;
}

} // namespace SharedKeys
