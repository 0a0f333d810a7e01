#include "ui/common/displayserver.h"

#include <QtGlobal>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <netdb.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Connects a stream socket to the address; true when something listens.
bool answers(const sockaddr *address, socklen_t length, int family)
{
    const int socket = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    int result;
    do {
        result = ::connect(socket, address, length);
    } while (result < 0 && errno == EINTR);
    ::close(socket);
    return result == 0;
}

// A local socket by path; abstract: in Linux's abstract name space, where X
// servers listen besides the file (a leading zero byte instead of the file).
bool localAnswers(const QByteArray &path, bool abstract = false)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const qsizetype offset = abstract ? 1 : 0;
    if (path.isEmpty() || path.size() + offset >= qsizetype(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path + offset, path.constData(), std::size_t(path.size()));
    const auto length =
        socklen_t(offsetof(sockaddr_un, sun_path) + offset + path.size() + (abstract ? 0 : 1));
    return answers(reinterpret_cast<const sockaddr *>(&address), length, AF_UNIX);
}

bool tcpAnswers(const QByteArray &host, int port)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *found = nullptr;
    if (::getaddrinfo(host.constData(), QByteArray::number(port).constData(), &hints, &found) != 0)
        return false;
    bool ok = false;
    for (const addrinfo *a = found; a && !ok; a = a->ai_next)
        ok = answers(a->ai_addr, a->ai_addrlen, a->ai_family);
    ::freeaddrinfo(found);
    return ok;
}

bool waylandAnswers(const DisplayServer::Names &names)
{
    if (names.wayland.isEmpty())
        return false;
    if (names.wayland.startsWith('/'))
        return localAnswers(names.wayland);
    if (names.runtimeDir.isEmpty())
        return false;
    return localAnswers(names.runtimeDir + '/' + names.wayland);
}

// DISPLAY is [protocol/][host]:number[.screen]; a host other than none or
// "unix" is reached over TCP at port 6000 + number, as X clients do.
bool x11Answers(const QByteArray &display)
{
    const qsizetype colon = display.lastIndexOf(':');
    if (colon < 0)
        return false;
    QByteArray host = display.left(colon);
    QByteArray protocol;
    if (const qsizetype slash = host.indexOf('/'); slash >= 0 && !host.startsWith('/')) {
        protocol = host.left(slash);
        host = host.mid(slash + 1);
    }
    const QByteArray rest = display.mid(colon + 1);
    const QByteArray digits = rest.left(rest.indexOf('.') < 0 ? rest.size() : rest.indexOf('.'));
    bool isNumber = false;
    const int number = digits.toInt(&isNumber);
    if (!isNumber || number < 0 || number > 59535)
        return false;
    // A full socket path before the number (launchd's style).
    if (host.startsWith('/'))
        return localAnswers(display) || localAnswers(host);
    const bool local = (host.isEmpty() || host == "unix") && protocol != "tcp" && protocol != "inet"
        && protocol != "inet6";
    if (!local)
        return tcpAnswers(host.isEmpty() ? QByteArray("localhost") : host, 6000 + number);
    const QByteArray path = "/tmp/.X11-unix/X" + QByteArray::number(number);
#ifdef __linux__
    if (localAnswers(path, true))
        return true;
#endif
    return localAnswers(path);
}

} // namespace

DisplayServer::Names DisplayServer::fromEnvironment()
{
    return {qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY"), qgetenv("XDG_RUNTIME_DIR")};
}

bool DisplayServer::reachable(const Names &names)
{
    return waylandAnswers(names) || (!names.x11.isEmpty() && x11Answers(names.x11));
}
