#pragma once

#include "model/nationality.h"

#include <QtGlobal>

class QKeyEvent;

// What a key event of the platform says beyond Qt's key: directinput_win.cpp
// for Windows, directinput_unix.cpp for X11, Wayland and the rest.
namespace DirectInput::Native {

// The virtual-key code of the event's key under the keyboard nationality,
// 0 when the event names none and Qt's key has to decide.
quint16 code(const QKeyEvent &event, Nationality nationality);

// True when an Alt press is the second half of AltGr, whose first half is
// the Control press made at controlPressTime: Windows sends AltGr as a left
// Control and a right Alt with one time stamp, and that Control is no key
// the user pressed.
bool isAltGrControl(quint64 controlPressTime, const QKeyEvent &altPress);

} // namespace DirectInput::Native
