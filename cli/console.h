#pragma once

#include <QIODevice>

#include <memory>

// Gives the command-line jobs somewhere to print. On Windows a program built
// for the window subsystem starts without standard streams unless they were
// redirected: while an attachment lives, the streams that have nowhere to go
// print to the console of the program that started this one (cmd, a batch
// file). Elsewhere the streams are always there.
//
// The jobs write their text, UTF-8, to output() and errors(). A stream that
// goes to a file or a pipe gets those bytes as they are. On Windows a stream
// that is a console gets the text through the console's own wide-character
// call instead, so that names and paths read right whatever the console's
// code page is (Horchgerät, C:\Users\Jürgen).
class ConsoleAttachment
{
public:
    ConsoleAttachment();
    // Gives the console back on Windows.
    ~ConsoleAttachment();
    ConsoleAttachment(const ConsoleAttachment &) = delete;
    ConsoleAttachment &operator=(const ConsoleAttachment &) = delete;

    QIODevice *output() const { return m_output.get(); }
    QIODevice *errors() const { return m_errors.get(); }

private:
    std::unique_ptr<QIODevice> m_output;
    std::unique_ptr<QIODevice> m_errors;
};

// True where a job that draws pages needs Qt's offscreen platform to run
// without a display (X11, Wayland). Windows draws with its own platform,
// which needs no display and has the system's fonts; offscreen Qt there
// would have none.
bool drawingNeedsOffscreenPlatform();
