#include "ui/keyselector/directinput_native.h"

#include "ui/keyselector/keytable.h"

#include <QKeyEvent>

namespace DirectInput::Native {

quint16 code(const QKeyEvent &event, Nationality nationality)
{
#ifdef Q_OS_MACOS
    // macOS scan codes are no X keycodes; Qt's key decides there.
    Q_UNUSED(event);
    Q_UNUSED(nationality);
    return 0;
#else
    // On X11 and Wayland the scan code is the X keycode, the evdev code of
    // the physical key plus 8; the on-screen keyboard's table gives the code
    // of the key with that place under the nationality.
    constexpr quint32 XKeycodeOffset = 8;
    if (event.nativeScanCode() <= XKeycodeOffset)
        return 0;
    return KeyTable::codeForPhysicalKey(event.nativeScanCode() - XKeycodeOffset, nationality);
#endif
}

// X11 and Wayland send AltGr as a key of its own (ISO_Level3_Shift).
bool isAltGrControl(quint64, const QKeyEvent &) { return false; }

} // namespace DirectInput::Native
