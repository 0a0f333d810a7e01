#include "model/commandpairing.h"

#include <QHash>

namespace CommandPairing {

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
            byName[*name].commands.append(static_cast<int>(i));
    }

    Result result;
    QList<bool> partnered(there.size(), false);
    for (qsizetype i = 0; i < here.size(); ++i) {
        const std::optional<QString> &name = here.names.at(i);
        const auto found = name ? byName.find(*name) : byName.end();
        if (found == byName.end() || found->next >= found->commands.size()) {
            result.onlyHere.append(static_cast<int>(i));
            continue;
        }
        const int partner = found->commands.at(found->next++);
        partnered[partner] = true;
        ++result.paired;
        if (here.keyLines.at(i) != there.keyLines.at(partner))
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
    for (const Pair &p : pairs)
        changes.append({p.here, here.keyLines.at(p.here), there.keyLines.at(p.there)});
    return changes;
}

} // namespace CommandPairing
