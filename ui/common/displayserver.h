#pragma once

#include <QByteArray>

// Whether the window system the program would open its window on is there.
// Qt's own start aborts the process (exit 134) when the display it is told
// of does not answer; asking first lets the program say so and exit cleanly.
namespace DisplayServer {

// What the environment names: DISPLAY, WAYLAND_DISPLAY, XDG_RUNTIME_DIR.
struct Names
{
    QByteArray x11;
    QByteArray wayland;
    QByteArray runtimeDir;
};

Names fromEnvironment();

// True when a display is named and its server takes a connection: the
// Wayland compositor's socket or the X server's (local socket or TCP port).
// Always true where the system has one display of its own (Windows).
bool reachable(const Names &names);

} // namespace DisplayServer
