#pragma once

#include "model/nationality.h"

#include <QString>

// Names of Windows virtual-key codes for the three keyboard nationalities
// and the texts composed from a key and its flags.
namespace KeyNames {

inline const QString Unknown = QStringLiteral("<UNKNOWN>");

// The display name of a key code; empty for code 0 (no key). A code whose
// name would be a control character is named by its code ("0x12").
QString keyName(quint16 code, Nationality nationality);

// The code in upper-case hexadecimal, at least two digits ("05", "70", "1A2").
QString hexCode(quint16 code);

// "CTRL " (US, UK), "STRG " (German), nothing for any other nationality.
QString ctrlWord(Nationality nationality);

// The text of a slot and of the Key Selector's display:
// "(Crew) ", "(Repeat) ", the Control word, "SHIFT ", then the key name and
// " (x" hex ")" unless the code is 0.
QString keyText(quint16 code, bool crew, bool repeat, bool ctrl, bool shift,
                Nationality nationality);

// The help text of a key entry built by the program: the Control word,
// "SHIFT ", then the key name; no Crew, Repeat or hex code.
QString entryLabel(quint16 code, bool ctrl, bool shift, Nationality nationality);

} // namespace KeyNames
