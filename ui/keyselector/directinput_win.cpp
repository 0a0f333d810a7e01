#include "ui/keyselector/directinput_native.h"

#include <QKeyEvent>

namespace DirectInput::Native {

namespace {

// Virtual-key codes from WinUser.h.
constexpr quint32 VkShift = 0x10;
constexpr quint32 VkControl = 0x11;
constexpr quint32 VkMenu = 0x12;
constexpr quint32 VkLeftShift = 0xA0;
constexpr quint32 VkRightShift = 0xA1;
constexpr quint32 VkLeftControl = 0xA2;
constexpr quint32 VkRightControl = 0xA3;
constexpr quint32 VkLeftMenu = 0xA4;
constexpr quint32 VkRightMenu = 0xA5;
// A key an input method is working on, and a character sent without a key.
constexpr quint32 VkProcessKey = 0xE5;
constexpr quint32 VkPacket = 0xE7;
// The keyboard driver's "no key" (some laptop and media keys).
constexpr quint32 VkNone = 0xFF;

} // namespace

quint16 code(const QKeyEvent &event, Nationality)
{
    // The event carries the code the file stores. The left and right
    // modifier keys are one key to the file; Enter and the number pad's Enter
    // are both VK_RETURN (only the extended bit, not kept, tells them apart).
    const quint32 key = event.nativeVirtualKey();
    switch (key) {
    case VkLeftShift:
    case VkRightShift: return VkShift;
    case VkLeftControl:
    case VkRightControl: return VkControl;
    case VkLeftMenu:
    case VkRightMenu: return VkMenu;
    case VkProcessKey:
    case VkPacket:
    case VkNone: return 0;
    default: return key < VkNone ? static_cast<quint16>(key) : 0;
    }
}

bool isAltGrControl(quint64 controlPressTime, const QKeyEvent &altPress)
{
    return altPress.timestamp() == controlPressTime;
}

} // namespace DirectInput::Native
