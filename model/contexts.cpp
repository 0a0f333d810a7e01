#include "model/contexts.h"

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
    for (const QStringView token : values.split(u',')) {
        for (const QStringView part : token.split(u' ', Qt::SkipEmptyParts)) {
            const QStringView trimmed = part.trimmed();
            if (trimmed.isEmpty())
                continue;
            bool ok = false;
            const int index = trimmed.toInt(&ok);
            if (!ok || index < 0 || trimmed.startsWith(u'+'))
                return std::nullopt;
            if (!indexes.contains(index))
                indexes.append(index);
        }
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

QString name(int index)
{
    static const std::array<const char *, 11> known = {
        "None", "Game", "Pause", "Spectator", "Console", "Museum",
        "Effects", "Final", "Edit", "Replay", "ModalMsg"};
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
