#include "cli/console.h"

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace {

// The parent's console while attached, and its code page to give back.
bool attached = false;
UINT parentCodePage = 0;

// A stream redirected to a file or a pipe, or given by a parent that has
// one (Wine started from a terminal), is kept as it is.
bool hasStream(DWORD which)
{
    HANDLE handle = GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE
        && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

// The bytes as the program writes them, as on Linux: lines end in LF, and
// a script that compares or parses the output sees the same on both.
void binary(FILE *stream) { _setmode(_fileno(stream), _O_BINARY); }

} // namespace

ConsoleAttachment::ConsoleAttachment()
{
    const bool out = hasStream(STD_OUTPUT_HANDLE);
    const bool err = hasStream(STD_ERROR_HANDLE);
    // Started from Explorer there is no console to attach to, and nothing
    // to print to: the text is lost, the exit code still tells.
    if (!(out && err) && AttachConsole(ATTACH_PARENT_PROCESS)) {
        attached = true;
        // Paths and messages are printed as UTF-8 (C:\Users\Jürgen\...).
        parentCodePage = GetConsoleOutputCP();
        SetConsoleOutputCP(CP_UTF8);
        if (!out)
            std::freopen("CONOUT$", "w", stdout);
        if (!err)
            std::freopen("CONOUT$", "w", stderr);
    }
    binary(stdout);
    binary(stderr);
}

ConsoleAttachment::~ConsoleAttachment()
{
    if (!attached)
        return;
    std::fflush(stdout);
    std::fflush(stderr);
    SetConsoleOutputCP(parentCodePage);
    FreeConsole();
    attached = false;
}

bool drawingNeedsOffscreenPlatform() { return false; }
