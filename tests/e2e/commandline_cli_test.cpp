// The built program started from a console without a display: what it says
// when it can't open its window, and when what a job prints can't be written.

#include "headless.h"
#include "testsupport.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(CommandLine, noDisplay_saysSoInOneLineAndExitsWithOne)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("commands_en.cfg"));
    TestSupport::writeBytes(file,
                            TestSupport::readBytes(TestSupport::fixture("small_commands.cfg")));
    for (const QStringList &arguments : {QStringList{}, QStringList{file}}) {
        SCOPED_TRACE(arguments.size());
        const HeadlessRun run = runHeadless(folder.path(), arguments);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err,
                  "tolvane: no display to open the window on (use --help for the "
                  "command-line jobs)\n");
        EXPECT_TRUE(run.out.isEmpty());
    }
}

TEST(CommandLine, displayThatDoesNotAnswer_isNoDisplay_andExitsWithOne)
{
    QTemporaryDir folder;
    // A socket's name left behind by a compositor that is gone.
    TestSupport::writeBytes(folder.filePath(QStringLiteral("wayland-stale")), "");
    struct Case
    {
        const char *display;
        const char *wayland;
    };
    // Display numbers and sockets nobody serves; a name that is no display.
    const Case cases[] = {
        {":987", nullptr},          {":987.0", nullptr},        {"unix:987", nullptr},
        {"localhost:987", nullptr}, {"not-a-display", nullptr}, {nullptr, "wayland-987"},
        {":987", "wayland-987"},    {nullptr, "wayland-stale"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.display ? c.display : "-") + " "
                     + (c.wayland ? c.wayland : "-"));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.path());
        if (c.display)
            environment.insert(QStringLiteral("DISPLAY"), QLatin1String(c.display));
        if (c.wayland)
            environment.insert(QStringLiteral("WAYLAND_DISPLAY"), QLatin1String(c.wayland));
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(folder.path());
        const HeadlessRun run =
            runToEnd(process, QStringLiteral(TOLVANE_BINARY_DIR "/tolvane"), {});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err,
                  "tolvane: no display to open the window on (use --help for the "
                  "command-line jobs)\n");
    }
}

TEST(CommandLine, standardOutputThatCannotBeWritten_failsEveryJobThatPrints)
{
    if (!QFile::exists(QStringLiteral("/dev/full")))
        GTEST_SKIP() << "no /dev/full here";
    QTemporaryDir folder;
    for (const char *name : {"import_from.cfg", "import_into.cfg"})
        TestSupport::writeBytes(folder.filePath(QLatin1String(name)),
                                TestSupport::readBytes(TestSupport::fixture(name)));
    const QStringList jobs[] = {
        {QStringLiteral("--shared-keys"), TestSupport::fixture("shared_keys.cfg")},
        {QStringLiteral("--import-keys"), QStringLiteral("import_from.cfg"),
         QStringLiteral("import_into.cfg")},
        {QStringLiteral("--help")},
        {QStringLiteral("--version")},
    };
    for (const QStringList &job : jobs) {
        SCOPED_TRACE(job.constFirst().toStdString());
        const HeadlessRun run = runHeadless(folder.path(), job, QStringLiteral("/dev/full"));
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.err.startsWith("tolvane: can't write to standard output: "))
            << run.err.toStdString();
        EXPECT_TRUE(run.err.endsWith('\n'));
    }
}

TEST(CommandLine, help_fitsAnEightyColumnConsoleWithoutWrapping)
{
    // A line of 80 characters fills the row, and the console then starts an
    // empty one after it.
    QTemporaryDir folder;
    const HeadlessRun run = runHeadless(folder.path(), {QStringLiteral("--help")});
    EXPECT_EQ(run.exitCode, 0);
    const QStringList lines = QString::fromUtf8(run.out).split(u'\n');
    ASSERT_GT(lines.size(), 10);
    for (const QString &line : lines)
        EXPECT_LT(line.size(), 80) << line.size() << ": " << line.toStdString();
    // Every option is still there, wrapped rather than cut.
    const QString text = QString::fromUtf8(run.out).simplified();
    for (const char *words :
         {"--shared-keys Print every key combination that two or more commands of FILE share",
          "--keyboard-map", "--import-keys <FROM>", "--same-context", "--version", "--help"})
        EXPECT_TRUE(text.contains(QLatin1String(words))) << words;
}
