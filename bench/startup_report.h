#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>

// Watches a widget until its first paint has been done, then prints the
// wall-clock time (CLOCK_REALTIME, nanoseconds), the processor time used so
// far (user + system, all threads) and the process's peak resident memory,
// and quits the application.
class StartupReport : public QObject
{
public:
    explicit StartupReport(QWidget *watched)
        : m_watched(watched)
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (object == m_watched && event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            // Report once the paint that is under way has reached the screen.
            QTimer::singleShot(0, this, [] {
                timespec now{};
                clock_gettime(CLOCK_REALTIME, &now);
                rusage usage{};
                getrusage(RUSAGE_SELF, &usage);
                const long long cpuUs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000LL
                    + usage.ru_utime.tv_usec + usage.ru_stime.tv_usec;
                std::printf("shown_ns=%lld\ncpu_us=%lld\npeak_kb=%lld\n",
                            static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec, cpuUs,
                            peakKilobytes());
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    static long long peakKilobytes()
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("VmHWM:"))
                return line.mid(6).trimmed().split(' ').value(0).toLongLong();
        }
        return -1;
    }

    QWidget *m_watched;
    bool m_done = false;
};
