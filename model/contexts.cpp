#include "model/contexts.h"

#include "model/commandtable.h"

#include <QSet>
#include <QStringList>
#include <array>

namespace Contexts {

namespace {

// The indexes met so far. The game's contexts are a dozen small numbers, held
// in one word; any other number goes to a hash, so a line of a hundred
// thousand indexes is still read in one pass.
class Seen
{
public:
    // True when the index is new.
    bool insert(int index)
    {
        if (index >= 0 && index < 64) {
            const quint64 bit = quint64(1) << index;
            const bool added = !(m_small & bit);
            m_small |= bit;
            return added;
        }
        const qsizetype before = m_large.size();
        m_large.insert(index);
        return m_large.size() != before;
    }

    bool contains(int index) const
    {
        if (index >= 0 && index < 64)
            return m_small & (quint64(1) << index);
        return m_large.contains(index);
    }

private:
    quint64 m_small = 0;
    QSet<int> m_large;
};

} // namespace

Set parse(const std::optional<QString> &ctxtLine)
{
    if (!ctxtLine)
        return std::nullopt;
    const qsizetype equals = ctxtLine->indexOf(u'=');
    if (equals < 0)
        return std::nullopt;
    QList<int> indexes;
    Seen seen;
    const QStringView values = QStringView(*ctxtLine).mid(equals + 1);
    // Commas and any blanks (a tab too, as hand-edited files have them)
    // separate the indexes; a run of separators counts as one.
    qsizetype start = 0;
    const auto take = [&](qsizetype end) {
        const QStringView token = values.sliced(start, end - start);
        start = end + 1;
        if (token.isEmpty())
            return true;
        // Only plain decimal digits: toInt would also take "+1" or " 1".
        for (const QChar c : token) {
            if (c < u'0' || c > u'9')
                return false;
        }
        bool ok = false;
        const int index = token.toInt(&ok);
        if (!ok)
            return false;
        if (seen.insert(index))
            indexes.append(index);
        return true;
    };
    for (qsizetype i = 0; i <= values.size(); ++i) {
        if (i < values.size() && values.at(i) != u',' && !values.at(i).isSpace())
            continue;
        if (!take(i))
            return std::nullopt;
    }
    if (indexes.isEmpty())
        return std::nullopt;
    return indexes;
}

bool share(const Set &a, const Set &b)
{
    if (!a || !b)
        return true;
    const QList<int> &fewer = a->size() <= b->size() ? *a : *b;
    const QList<int> &more = a->size() <= b->size() ? *b : *a;
    Seen seen;
    for (const int index : fewer)
        seen.insert(index);
    for (const int index : more) {
        if (seen.contains(index))
            return true;
    }
    return false;
}

Set ofCommand(const CommandTable &table, int command) { return parse(table.context(command)); }

const Set &Cache::of(int command)
{
    static const Set every;
    if (!m_table.holds(command))
        return every;
    auto it = m_sets.find(command);
    if (it == m_sets.end())
        it = m_sets.emplace(command, ofCommand(m_table, command)).first;
    return it->second;
}

QString name(int index)
{
    static const std::array<const char *, 11> known = {"None",    "Game",   "Pause",   "Spectator",
                                                       "Console", "Museum", "Effects", "Final",
                                                       "Edit",    "Replay", "ModalMsg"};
    if (index >= 0 && index < static_cast<int>(known.size()))
        return QString::fromLatin1(known[static_cast<size_t>(index)]);
    return QStringLiteral("Context %1").arg(index);
}

QString names(const Set &set)
{
    if (!set)
        return QStringLiteral("All");
    QStringList result;
    for (const int index : *set)
        result.append(name(index));
    return result.join(QStringLiteral(", "));
}

} // namespace Contexts
