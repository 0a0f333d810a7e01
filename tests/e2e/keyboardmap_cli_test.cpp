// tolvane --keyboard-map run as the real program with no display of any kind,
// its PDF read back by poppler.

#include "headless.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The commands of the fixture by the layer that they hold their keys on, in
// the order of the pages. Some stand on their keys, some at the foot of the
// page: a crowded key, a key the keyboard does not have (the arrows).
const QStringList layers[] = {
    {"Surface Now", "Rudder Hard Left"},
    {"Crash Dive", "Museum Zoom", "Fire Torpedo", "Bow Planes Up", "Crowd Alpha", "Crowd Bravo",
     "Crowd Charlie", "Crowd Delta", "Crowd Echo", "Crowd Foxtrot", "Crowd Golf"},
    {"Silent Running"},
    {"Blow Tanks"},
};

} // namespace

TEST(KeyboardMapCommandLine, writesAPagePerLayer_eachHoldingItsOwnCommandsOnly)
{
    QTemporaryDir folder;
    const QString out = folder.filePath(QStringLiteral("map.pdf"));
    const HeadlessRun run =
        runHeadless(folder.path(),
                    {QStringLiteral("--keyboard-map"),
                     TestSupport::fixture(QStringLiteral("keyboard_map.cfg")), out});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
    ASSERT_EQ(TestSupport::pdfPages(out), 4);
    // A job without a window leaves nothing else behind.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"map.pdf"});

    const char *titles[] = {"Keyboard map: Plain", "Keyboard map: Ctrl", "Keyboard map: Shift",
                            "Keyboard map: Ctrl+Shift"};
    for (int page = 0; page < 4; ++page) {
        SCOPED_TRACE(titles[page]);
        const QString text = TestSupport::pdfPageText(out, page + 1);
        EXPECT_TRUE(text.contains(QLatin1String(titles[page]))) << text.toStdString();
        for (int layer = 0; layer < 4; ++layer) {
            for (const QString &name : layers[layer])
                EXPECT_EQ(text.contains(name), layer == page) << name.toStdString();
        }
    }
}

TEST(KeyboardMapCommandLine, unreadableFileOrUnwritableOut_exitsWithTwoAndSaysWhy)
{
    QTemporaryDir folder;
    const QString good = TestSupport::fixture(QStringLiteral("keyboard_map.cfg"));
    const QString missing = folder.filePath(QStringLiteral("commands_xx.cfg"));
    const QString noFolder = folder.filePath(QStringLiteral("no-such-folder/map.pdf"));
    struct Case
    {
        QString file;
        QString out;
        QString message;
        QString names;
    };
    for (const Case &c : {
             Case{missing, folder.filePath(QStringLiteral("map.pdf")),
                  QStringLiteral("tolvane: can't read the command file "), missing},
             Case{good, noFolder, QStringLiteral("tolvane: can't write the keyboard map "),
                  QDir::toNativeSeparators(noFolder)},
         }) {
        SCOPED_TRACE(c.message.toStdString());
        const HeadlessRun run =
            runHeadless(folder.path(), {QStringLiteral("--keyboard-map"), c.file, c.out});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.out.isEmpty());
        const QString err = QString::fromUtf8(run.err);
        EXPECT_TRUE(err.contains(c.message)) << err.toStdString();
        EXPECT_TRUE(err.contains(c.names)) << err.toStdString();
        EXPECT_FALSE(QFile::exists(c.out));
    }
    // Without OUT it is a mistake in the arguments.
    EXPECT_EQ(runHeadless(folder.path(), {QStringLiteral("--keyboard-map"), good}).exitCode, 2);
}
