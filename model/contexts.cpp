#include "model/contexts.h"

#include "model/commandtable.h"

#include <QStringList>
#include <array>

namespace Contexts {

Set parse(const std::optional<QString> &ctxtLine)
{
    if (!ctxtLine)
        return std::nullopt;
    const qsizetype equals = ctxtLine->indexOf(u'=');
    if (equals < 0)
        return std::nullopt;
    QList<int> indexes;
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
        if (!indexes.contains(index))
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
    for (const int index : *a) {
        if (b->contains(index))
            return true;
    }
    return false;
}

Set ofCommand(const CommandTable &table, int command) { return parse(table.context(command)); }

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
