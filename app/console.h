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
