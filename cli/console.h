#pragma once

// Gives the command-line jobs somewhere to print. On Windows a program built
// for the window subsystem starts without standard streams unless they were
// redirected: while an attachment lives, the streams that have nowhere to go
// print to the console of the program that started this one (cmd, a batch
// file), in UTF-8. Elsewhere the streams are always there and this does nothing.
class ConsoleAttachment
{
public:
    ConsoleAttachment();
    // Gives the console back on Windows; does nothing elsewhere.
    // NOLINTNEXTLINE(performance-trivially-destructible)
    ~ConsoleAttachment();
    ConsoleAttachment(const ConsoleAttachment &) = delete;
    ConsoleAttachment &operator=(const ConsoleAttachment &) = delete;
};

// True where a job that draws pages needs Qt's offscreen platform to run
// without a display (X11, Wayland). Windows draws with its own platform,
// which needs no display and has the system's fonts; offscreen Qt there
// would have none.
bool drawingNeedsOffscreenPlatform();
