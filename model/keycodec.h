#pragma once

#include "model/nationality.h"

#include <QString>

// One decoded key entry: the key code and the six flags of a "Key" line.
struct KeyEntry
{
    quint16 code = 0;
    bool ctrl = false;   // c
    bool shift = false;  // s
    bool repeat = false; // R
    bool crew = false;   // C
    bool n = false;      // only when the mouse is not captured
    bool m = false;      // only when the mouse is captured

    bool operator==(const KeyEntry &) const = default;

    // Two entries share a combination when key, Control and Shift agree;
    // Repeat, Crew, n and m play no part.
    bool sameCombination(const KeyEntry &other) const
    {
        return code == other.code && ctrl == other.ctrl && shift == other.shift;
    }
};

// Key entries look like Key2=0x70,Cc,"CTRL F1": the code is read from the two
// characters at positions 7 and 8, the flag letters from position 10 up to the
// next comma.
namespace KeyCodec {

// 16 times the value of the first character plus the value of the second;
// a character that is not a hex digit, or is missing, counts as 0.
quint16 hexToDec(QStringView hex);

// Sets entry.code from the line and turns on each flag the line names; flags
// the line does not name keep their values. Never reads past the end of a
// short or malformed line, and ignores characters that are no flag letter.
void decodeInto(QStringView line, KeyEntry &entry);

// The entry decoded from a clear state.
KeyEntry decode(QStringView line);

// A new key entry for the slot, its help text the entry label in quotes.
QString build(int slot, const KeyEntry &entry, Nationality nationality);

} // namespace KeyCodec
