#pragma once

// The peak memory of a piece of work, measured in a child process.

#include <QFile>
#include <QList>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

inline long residentKb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : -1;
}

// How far the resident memory rises above where it stood while work runs,
// in kilobytes. Measured in a child process, whose high-water mark starts at
// what it has at the fork, so nothing the benchmark did before counts.
template<typename Work>
long peakGrowthKb(Work work)
{
    int fds[2];
    if (pipe(fds) != 0)
        return -1;
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        const long before = residentKb();
        work();
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        const long growth = usage.ru_maxrss - before;
        const bool sent = write(fds[1], &growth, sizeof growth) == sizeof growth;
        _exit(sent ? 0 : 1);
    }
    close(fds[1]);
    long growth = -1;
    if (child < 0 || read(fds[0], &growth, sizeof growth) != sizeof growth)
        growth = -1;
    close(fds[0]);
    if (child > 0)
        waitpid(child, nullptr, 0);
    return growth;
}

} // namespace
