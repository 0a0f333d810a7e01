// The Shared Key Maps window of the built program in a private X server,
// driven from the keyboard with xdotool: the clearing it does must reach the
// saved file.

#include "testsupport.h"

#include "app/keystates.h"
#include "app/variables.h"
#include "model/commandfile.h"
#include "model/textfile.h"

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
        m_server.terminate();
        if (!m_server.waitForFinished(5000)) {
            m_server.kill();
            m_server.waitForFinished();
        }
    }

    bool ok() const { return !m_name.isEmpty(); }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), m_name);
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        return env;
    }

    QString xdotool(const QStringList &arguments) const
    {
        QProcess tool;
        tool.setProcessEnvironment(environment());
        tool.start(QStringLiteral("xdotool"), arguments);
        if (!tool.waitForFinished(15000)) {
            tool.kill();
            tool.waitForFinished();
            return {};
        }
        return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
    }

    // Waits for a visible window whose title contains the text; its id.
    QString waitForWindow(const QString &title) const
    {
        return xdotool({"search", "--sync", "--onlyvisible", "--name", title}).section('\n', 0, 0);
    }

    void keys(const QStringList &names) const
    {
        for (const QString &name : names) {
            xdotool({"key", name});
            QThread::msleep(250);
        }
    }

private:
    QString m_name;
    QProcess m_server;
};

TEST(SharedKeysE2E, clearAHolderFromTheOverviewByKeyboardAndSave)
{
    Display display;
    ASSERT_TRUE(display.ok()) << "no Xvfb could be started";
    QTemporaryDir folder;
    const QString commands = folder.filePath("commands_en.cfg");
    ASSERT_TRUE(
        QFile::copy(QStringLiteral(TOLVANE_BINARY_DIR "/tolvane"), folder.filePath("tolvane")));
    QFile::setPermissions(folder.filePath("tolvane"),
                          QFile::permissions(QStringLiteral(TOLVANE_BINARY_DIR "/tolvane")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TOLVANE_BINARY_DIR "/Tolvane.bmp"),
                            folder.filePath("Tolvane.bmp")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TOLVANE_EXAMPLES "/commands_en.cfg"), commands));
    QFile::setPermissions(commands, QFile::ReadOwner | QFile::WriteOwner);
    const QByteArray original = TestSupport::readBytes(commands);
    TestSupport::writeBytes(folder.filePath("Tolvane.cfg"),
                            TestSupport::crlf({"1.3", commands, "0", "True", ""}));

    QProcess program;
    program.setProcessEnvironment(display.environment());
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(folder.filePath("tolvane"), {});
    ASSERT_TRUE(program.waitForStarted(10000));
    const QString main = display.waitForWindow("Tolvane Version");
    ASSERT_FALSE(main.isEmpty()) << "the main window did not appear";
    display.xdotool({"windowfocus", "--sync", main});

    // Edit, Shared Key Maps...: the entry after Find...
    display.keys({"alt+e", "Down", "Return"});
    ASSERT_FALSE(display.waitForWindow("Shared Key Maps").isEmpty()) << "the overview did not open";
    QThread::msleep(300);
    // The first combination of the sample file is SHIFT S, and its first
    // holder Lock Depth Gauge's Map 1.
    display.keys({"Down", "Delete"});
    ASSERT_FALSE(display.waitForWindow("Clear Shared Key Map").isEmpty()) << "no question";
    QThread::msleep(200);
    display.keys({"y", "Escape"});

    // Exit with the main window's button, by keyboard: save on the way out.
    display.xdotool({"windowfocus", "--sync", main});
    display.keys({"alt+f", "Up", "Return"});
    ASSERT_FALSE(display.waitForWindow("Save before Exit").isEmpty());
    QThread::msleep(200);
    display.keys({"y"});
    ASSERT_FALSE(display.waitForWindow("File Save").isEmpty());
    QThread::msleep(200);
    display.keys({"Return"});
    ASSERT_TRUE(program.waitForFinished(15000)) << "the program did not end";
    EXPECT_EQ(program.exitCode(), 0);

    // What it must have written: Lock Depth Gauge without its first key map.
    QByteArray expected;
    {
        TestSupport::CleanState clean;
        const QString copy = clean.file("commands_en.cfg");
        TestSupport::writeBytes(copy, original);
        ASSERT_TRUE(CommandFile::read(copy));
        ASSERT_EQ(KeyStates::LBlist.at(0), "Lock Depth Gauge");
        for (int j = 0; j < 5; ++j)
            Variables::KeyLine(j)[0] = Variables::KeyLine(j + 1)[0];
        Variables::KeyLine(5)[0] = std::nullopt;
        --KeyStates::KeyCount;
        QStringList lines;
        ASSERT_TRUE(CommandFile::compose(lines));
        expected = TextFile::encode(lines);
    }
    EXPECT_EQ(TestSupport::readBytes(commands), expected);
    EXPECT_EQ(TestSupport::readBytes(folder.filePath("commands_en.bak")), original);
}

} // namespace
