#pragma once

// The built program run from a console where no window can open, as a mod
// maker's script or a CI job runs its command-line jobs.

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace {

struct HeadlessRun
{
    int exitCode = -1; // -1: it crashed or did not end
    QByteArray out;
    QByteArray err;
};

// standardOutput: a file to send the program's standard output to instead
// of reading it (run.out stays empty).
inline HeadlessRun runHeadless(const QString &folder, const QStringList &arguments,
                               const QString &standardOutput = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without these Qt can reach no window system at all, so a job that asks
    // for one fails here.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));

    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    if (!standardOutput.isEmpty())
        process.setStandardOutputFile(standardOutput);
    process.start(QStringLiteral(TOLVANE_BINARY_DIR "/tolvane"), arguments);
    HeadlessRun run;
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    if (process.exitStatus() == QProcess::NormalExit)
        run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

} // namespace
