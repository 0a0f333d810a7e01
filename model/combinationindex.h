#pragma once

#include "model/keycodec.h"
#include "model/nationality.h"

#include <QHash>
#include <QList>

class CommandTable;

// Which commands hold which key combination (key code, Control, Shift),
// built in one pass over the command table. The shared-keys overview, the
// keys-in-use marks of the Key Selector and the command line all read it.
namespace Combination {

// The combination of an entry as one number: Repeat, Crew, n and m play no
// part.
inline quint32 of(quint16 code, bool ctrl, bool shift)
{
    return quint32(code) | (ctrl ? 0x10000u : 0u) | (shift ? 0x20000u : 0u);
}
inline quint32 of(const KeyEntry &entry) { return of(entry.code, entry.ctrl, entry.shift); }
inline quint16 code(quint32 combination) { return quint16(combination & 0xFFFF); }
inline bool ctrl(quint32 combination) { return combination & 0x10000u; }
inline bool shift(quint32 combination) { return combination & 0x20000u; }

// The combination as the Key Selector names it, without the Crew and Repeat
// words that play no part in it: "CTRL SHIFT P (x50)".
QString text(quint32 combination, Nationality nationality);

} // namespace Combination

// One key line that holds a combination: the command and the line's position
// among the command's key lines (0 to 5 a slot, 6 and on past the sixth).
struct KeyHolder
{
    int command = -1;
    int position = -1;
    bool operator==(const KeyHolder &) const = default;
};

class CombinationIndex
{
public:
    // Reads every key line of the table's commands (slots, then the lines
    // past the sixth). Lines whose key code is 0 hold no key and are left out.
    void build(const CommandTable &table);

    // The holders of a combination in file order (command, then position);
    // empty when nobody holds it.
    const QList<KeyHolder> &holders(quint32 combination) const;

    // Every combination held by two or more different commands, in the order
    // of its first appearance in the file.
    QList<quint32> shared() const;

    // Every combination held at all, in the order of first appearance.
    const QList<quint32> &combinations() const { return m_order; }

private:
    QHash<quint32, QList<KeyHolder>> m_holders;
    QList<quint32> m_order;
};
