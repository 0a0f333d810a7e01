#include "model/contexts.h"

#include "model/commandtable.h"

#include <QSet>
#include <QStringList>
#include <algorithm>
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

const Names &Cache::names()
{
    if (!m_names)
        m_names = Names::of(m_table);
    return *m_names;
}

namespace {

// The index of a "ContextN=Name" line and its name; nullopt for any other
// line (ContextsNb=, a comment, an index that is not plain digits or has no
// name). Blanks around the key and the name do not count, nor the key's case.
std::optional<std::pair<int, QString>> namedContext(const QString &line)
{
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0)
        return std::nullopt;
    const QStringView key = QStringView(line).first(equals).trimmed();
    const QLatin1StringView word("Context");
    if (!key.startsWith(word, Qt::CaseInsensitive) || key.size() == word.size()
        || key.size() > word.size() + 9)
        return std::nullopt;
    for (const QChar c : key.sliced(word.size())) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    const QString name = line.sliced(equals + 1).trimmed();
    if (name.isEmpty())
        return std::nullopt;
    return std::pair{key.sliced(word.size()).toInt(), name};
}

} // namespace

Names Names::of(const CommandTable &table)
{
    const FileLines &lines = table.lines();
    // The section lies before the first command; a table without commands
    // names nothing worth a look.
    const qsizetype end = table.count() > 0 ? std::max(table.command(0).header, 0) : 0;
    Names result;
    bool inContexts = false;
    for (qsizetype i = 0; i < end; ++i) {
        if (lines.first(i) == '[') {
            inContexts = lines.text(i).trimmed().compare(u"[Contexts]", Qt::CaseInsensitive) == 0;
            continue;
        }
        if (!inContexts)
            continue;
        // The first line for an index names it, as readers of such sections
        // take the first of two equal keys.
        const auto named = namedContext(lines.text(i));
        if (named && !result.m_named.contains(named->first))
            result.m_named.insert(named->first, named->second);
    }
    return result;
}

QString Names::name(int index) const
{
    const auto found = m_named.constFind(index);
    return found != m_named.cend() ? *found : Contexts::name(index);
}

QString Names::names(const Set &set) const
{
    if (!set)
        return QStringLiteral("All");
    QStringList result;
    for (const int index : *set)
        result.append(name(index));
    return result.join(QStringLiteral(", "));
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

QString names(const Set &set) { return Names().names(set); }

} // namespace Contexts
