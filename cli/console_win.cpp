#include "cli/console.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace {

// The parent's console while attached.
bool attached = false;

// A stream redirected to a file or a pipe, or given by a parent that has
// one (Wine started from a terminal), is kept as it is.
bool hasStream(DWORD which)
{
    HANDLE handle = GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE
        && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

HANDLE handleOf(FILE *stream) { return reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream))); }

bool isConsole(HANDLE handle)
{
    DWORD mode = 0;
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode);
}

// Text for a console, taken as UTF-8 and handed on as UTF-16: a console
// shows that the same in every code page, where bytes would be read in the
// console's code page (850 shows "Horchgerät" as "Horchger├ñt"). A letter
// split between two writes is kept until its second half comes.
class ConsoleDevice : public QIODevice
{
public:
    explicit ConsoleDevice(HANDLE console)
        : m_console(console)
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

protected:
    qint64 readData(char *, qint64) override { return -1; }

    qint64 writeData(const char *data, qint64 size) override
    {
        const QString text = m_decoder.decode(QByteArrayView(data, size));
        const auto *next = reinterpret_cast<const wchar_t *>(text.utf16());
        qsizetype left = text.size();
        while (left > 0) {
            DWORD written = 0;
            const auto chunk = static_cast<DWORD>(std::min<qsizetype>(left, 8192));
            if (!WriteConsoleW(m_console, next, chunk, &written, nullptr) || written == 0) {
                setErrorString(qt_error_string(static_cast<int>(GetLastError())));
                return -1;
            }
            next += written;
            left -= written;
        }
        return size;
    }

private:
    HANDLE m_console;
    QStringDecoder m_decoder{QStringDecoder::Utf8};
};

// A file or a pipe gets the bytes as the program writes them, as on Linux:
// UTF-8, lines ending in LF, so a script that compares or parses the output
// sees the same on both.
std::unique_ptr<QIODevice> openStream(FILE *stream)
{
    const HANDLE handle = handleOf(stream);
    if (isConsole(handle))
        return std::make_unique<ConsoleDevice>(handle);
    _setmode(_fileno(stream), _O_BINARY);
    auto file = std::make_unique<QFile>();
    if (!file->open(stream, QIODevice::WriteOnly))
        return nullptr;
    return file;
}

} // namespace

ConsoleAttachment::ConsoleAttachment()
{
    const bool out = hasStream(STD_OUTPUT_HANDLE);
    const bool err = hasStream(STD_ERROR_HANDLE);
    // Started from Explorer there is no console to attach to, and nothing
    // to print to: the text is lost, the exit code still tells.
    if (!(out && err) && AttachConsole(ATTACH_PARENT_PROCESS)) {
        attached = true;
        if (!out)
            std::freopen("CONOUT$", "w", stdout);
        if (!err)
            std::freopen("CONOUT$", "w", stderr);
    }
    m_output = openStream(stdout);
    m_errors = openStream(stderr);
}

ConsoleAttachment::~ConsoleAttachment()
{
    m_output.reset();
    m_errors.reset();
    if (!attached)
        return;
    std::fflush(stdout);
    std::fflush(stderr);
    FreeConsole();
    attached = false;
}

bool drawingNeedsOffscreenPlatform() { return false; }
