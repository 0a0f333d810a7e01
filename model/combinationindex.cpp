#include "model/combinationindex.h"

#include "model/commandtable.h"
#include "model/keynames.h"

QString Combination::text(quint32 combination, Nationality nationality)
{
    return KeyNames::keyText(code(combination), false, false, ctrl(combination), shift(combination),
                             nationality);
}

void CombinationIndex::build(const CommandTable &table)
{
    m_holders.clear();
    m_order.clear();
    const int count = int(table.count());
    for (int command = 0; command < count; ++command) {
        const QStringList &lines = table.keys(command);
        for (int position = 0; position < lines.size(); ++position) {
            const KeyEntry entry = KeyCodec::decode(lines.at(position));
            if (entry.code == 0)
                continue;
            const quint32 combination = Combination::of(entry);
            QList<KeyHolder> &list = m_holders[combination];
            if (list.isEmpty())
                m_order.append(combination);
            list.append({command, position});
        }
    }
}

const QList<KeyHolder> &CombinationIndex::holders(quint32 combination) const
{
    static const QList<KeyHolder> none;
    const auto it = m_holders.constFind(combination);
    return it == m_holders.cend() ? none : *it;
}

QList<quint32> CombinationIndex::shared() const
{
    QList<quint32> result;
    for (const quint32 combination : m_order) {
        const QList<KeyHolder> &list = *m_holders.constFind(combination);
        // Holders come in command order, so a second command shows up as a
        // change of command along the list.
        for (qsizetype i = 1; i < list.size(); ++i) {
            if (list.at(i).command != list.at(0).command) {
                result.append(combination);
                break;
            }
        }
    }
    return result;
}
