// The installed program (cmake --install into a temporary prefix) started in
// a private X server: it keeps its settings in the user's folders, since it
// may not write beside itself, and opens the file named on its command line.

#include "testsupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// Xvfb on a display number it picks itself, for the life of the object.
class Display
{
public:
    Display()
    {
        m_server.start(QStringLiteral("Xvfb"),
                       {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
        if (!m_server.waitForStarted(5000))
            return;
        QByteArray printed;
        while (!printed.contains('\n') && m_server.waitForReadyRead(10000))
            printed += m_server.readAllStandardOutput();
        bool ok = false;
        const int number = printed.trimmed().toInt(&ok);
        if (ok)
            m_name = QStringLiteral(":%1").arg(number);
    }
    ~Display()
    {
        if (m_server.state() != QProcess::NotRunning) {
            m_server.terminate();
            if (!m_server.waitForFinished(5000)) {
                m_server.kill();
                m_server.waitForFinished();
            }
        }
    }
    bool ok() const { return !m_name.isEmpty(); }
    QString name() const { return m_name; }

    QString xdotool(const QStringList &arguments, int timeoutMs = 15000) const
    {
        QProcess tool;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), m_name);
        tool.setProcessEnvironment(env);
        tool.start(QStringLiteral("xdotool"), arguments);
        if (!tool.waitForFinished(timeoutMs)) {
            tool.kill();
            tool.waitForFinished();
            return {};
        }
        return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
    }

private:
    QString m_name;
    QProcess m_server;
};

struct Window
{
    QString id;
    int x = 0, y = 0, width = 0, height = 0;
};

class InstalledE2E : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(display.ok()) << "no Xvfb could be started";
        QProcess install;
        install.setProcessChannelMode(QProcess::MergedChannels);
        install.start(QStringLiteral("cmake"),
                      {"--install", QStringLiteral(TOLVANE_BINARY_DIR), "--prefix", prefix()});
        ASSERT_TRUE(install.waitForFinished(120000));
        ASSERT_EQ(install.exitCode(), 0) << install.readAll().toStdString();
        ASSERT_TRUE(
            QFile::copy(QStringLiteral(TOLVANE_EXAMPLES "/commands_en.cfg"), commandPath()));
        QFile::setPermissions(commandPath(), QFile::ReadOwner | QFile::WriteOwner);
        ASSERT_TRUE(QDir().mkpath(home()));
    }

    void TearDown() override
    {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished();
        }
        setWritable(true); // so that the temporary folder can go
    }

    QString prefix() const { return root.filePath(QStringLiteral("usr")); }
    QString bin() const { return prefix() + QStringLiteral("/bin"); }
    QString home() const { return root.filePath(QStringLiteral("home")); }
    QString userSettings() const { return home() + QStringLiteral("/.config/tolvane/Tolvane.cfg"); }
    QString commandPath() const { return root.filePath(QStringLiteral("commands_en.cfg")); }

    // The installed tree as a package leaves it: nobody but root writes there.
    void setWritable(bool writable)
    {
        QDirIterator entries(prefix(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                             QDirIterator::Subdirectories);
        QStringList paths{prefix()};
        while (entries.hasNext())
            paths << entries.next();
        for (const QString &path : paths) {
            QFile::Permissions permissions = QFile::permissions(path);
            if (writable)
                permissions |= QFile::WriteOwner;
            else
                permissions &=
                    ~(QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup | QFile::WriteOther);
            QFile::setPermissions(path, permissions);
        }
    }

    void start(const QStringList &arguments)
    {
        setWritable(false);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display.name());
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.insert(QStringLiteral("HOME"), home());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home() + QStringLiteral("/.config"));
        env.remove(QStringLiteral("WINEPREFIX"));
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        // Started from elsewhere, as a menu entry would: the working folder
        // is not the program's.
        program.setWorkingDirectory(home());
        program.start(bin() + QStringLiteral("/tolvane"), arguments);
        ASSERT_TRUE(program.waitForStarted(10000));
        main = waitForWindow(QStringLiteral("Tolvane Version"));
        ASSERT_FALSE(main.id.isEmpty()) << "the main window did not appear";
    }

    Window waitForWindow(const QString &title)
    {
        const QString id = display.xdotool({"search", "--sync", "--onlyvisible", "--name", title})
                               .section(QLatin1Char('\n'), 0, 0);
        Window window;
        window.id = id;
        if (id.isEmpty())
            return window;
        for (const QString &line :
             display.xdotool({"getwindowgeometry", "--shell", id}).split('\n')) {
            const int value = line.section('=', 1).toInt();
            if (line.startsWith("X="))
                window.x = value;
            else if (line.startsWith("Y="))
                window.y = value;
            else if (line.startsWith("WIDTH="))
                window.width = value;
            else if (line.startsWith("HEIGHT="))
                window.height = value;
        }
        return window;
    }

    // Titles of the visible windows that contain the text, now.
    bool windowShown(const QString &title) const
    {
        return !display.xdotool({"search", "--onlyvisible", "--name", title}).isEmpty();
    }

    void clickMain(int x, int y)
    {
        const int top = main.y + main.height - 606;
        display.xdotool(
            {"mousemove", "--sync", QString::number(main.x + x), QString::number(top + y)});
        display.xdotool({"click", "1"});
        QThread::msleep(250);
    }

    void keys(const QStringList &names)
    {
        for (const QString &name : names) {
            display.xdotool({"key", name});
            QThread::msleep(200);
        }
    }

    void exitAndWait()
    {
        clickMain(602 + 46, 552 + 11); // Exit
        ASSERT_TRUE(program.waitForFinished(15000)) << "the program did not end";
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
    }

    Display display;
    QTemporaryDir root;
    QProcess program;
    Window main;
};

TEST_F(InstalledE2E, readOnlyInstall_keepsTheSettingsInTheUsersConfigFolder)
{
    // Settings left beside the program by a portable copy are taken over.
    const QByteArray portable = TestSupport::crlf({"1.3", commandPath(), "0", "True", ""});
    TestSupport::writeBytes(bin() + QStringLiteral("/Tolvane.cfg"), portable);
    start({});
    EXPECT_FALSE(windowShown(QStringLiteral("Select path"))) << "asked for the command file";

    // Options, Keyboard Nationality, German.
    display.xdotool({"windowfocus", "--sync", main.id});
    keys({"alt+o", "Down", "Down", "Down", "Right", "Down", "Down", "Return"});
    exitAndWait();

    EXPECT_EQ(TestSupport::readBytes(userSettings()),
              TestSupport::crlf({"1.3", commandPath(), "2", "True", ""}));
    EXPECT_TRUE(QFile::exists(home() + QStringLiteral("/.config/tolvane/FormColors.cfg")));
    EXPECT_EQ(TestSupport::readBytes(bin() + QStringLiteral("/Tolvane.cfg")), portable);
    QStringList besideTheProgram = QDir(bin()).entryList(QDir::Files | QDir::Hidden);
    besideTheProgram.sort();
    EXPECT_EQ(besideTheProgram.join(' ').toStdString(), "Tolvane.cfg tolvane");
}

TEST_F(InstalledE2E, fileOnTheCommandLine_isOpenedWithoutAQuestion)
{
    start({commandPath()});
    EXPECT_FALSE(windowShown(QStringLiteral("Select path"))) << "asked for the command file";
    EXPECT_FALSE(windowShown(QStringLiteral("Runtime Error"))) << "the file was not read";

    // The first command of the file, in the Key Selector's title.
    clickMain(40, 88 + 7);
    clickMain(16 + 100, 8 + 12); // Edit Current Key Map
    const Window selector = waitForWindow(QStringLiteral("Lock Depth Gauge"));
    ASSERT_FALSE(selector.id.isEmpty()) << "the command file was not loaded";
    const int top = selector.y + selector.height - 404;
    display.xdotool({"mousemove", "--sync", QString::number(selector.x + 496 + 48),
                     QString::number(top + 368 + 11)});
    display.xdotool({"click", "1"}); // Cancel
    QThread::msleep(250);
    exitAndWait();
    EXPECT_EQ(TestSupport::readBytes(userSettings()).split('\n').value(1),
              commandPath().toUtf8() + "\r");
}

} // namespace
