#include "model/commandlist.h"
#include "model/outputcheck.h"
#include "modeltable.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QByteArray Commands = "[Cmd1]\r\nName=Surface\r\nCtxt=1\r\n";
const QByteArray Backup = "[Cmd1]\r\nName=Dive\r\nCtxt=1\r\n";
const QByteArray Other = "an older map\r\n";

// A command file with its backup and an unrelated file beside it.
class OutputCheckTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestSupport::writeBytes(cfg(), Commands);
        TestSupport::writeBytes(bak(), Backup);
        TestSupport::writeBytes(other(), Other);
        ASSERT_TRUE(QDir(dir.folder()).mkdir(QStringLiteral("maps")));
    }
    QString cfg() const { return dir.file(QStringLiteral("commands_en.cfg")); }
    QString bak() const { return dir.file(QStringLiteral("commands_en.bak")); }
    QString other() const { return dir.file(QStringLiteral("old-map.pdf")); }
    QString file(const char *name) const { return dir.file(QLatin1String(name)); }

    TestSupport::TempFolder dir;
};

TEST_F(OutputCheckTest, refusesTheInputsByAnyNameAndWhatIsNoFile_allowsNewAndOtherFiles)
{
    enum class Needs { Nothing, Links, Fifos };
    struct Case
    {
        const char *what;
        Needs needs;
        // The output's name, with what stands there made; empty where the
        // file system can't make it.
        std::function<QString()> make;
        bool allowed;
        QString alsoNamed; // besides the output's own name
    };
    const Case cases[] = {
        {"the command file", Needs::Nothing, [&] { return cfg(); }, false, cfg()},
        {"the backup", Needs::Nothing, [&] { return bak(); }, false, bak()},
        {"the command file spelled another way", Needs::Nothing,
         [&] { return dir.folder() + QStringLiteral("/maps/../commands_en.cfg"); }, false, cfg()},
        {"a link to the command file", Needs::Links,
         [&] {
             QFile::link(cfg(), file("map.pdf"));
             return file("map.pdf");
         },
         false, cfg()},
        {"a link to the backup", Needs::Links,
         [&] {
             QFile::link(bak(), file("map.pdf"));
             return file("map.pdf");
         },
         false, bak()},
        {"a link to nothing",
         Needs::Links,
         [&] {
             QFile::link(file("gone.pdf"), file("map.pdf"));
             return file("map.pdf");
         },
         false,
         {}},
        {"a FIFO",
         Needs::Fifos,
         [&] { return TestSupport::makeFifo(file("map.pdf")) ? file("map.pdf") : QString(); },
         false,
         {}},
        {"a folder", Needs::Nothing, [&] { return file("maps"); }, false, {}},
#ifdef Q_OS_WIN
        {"a device", Needs::Nothing, [] { return QStringLiteral("NUL"); }, false, {}},
#else
        {"a device", Needs::Nothing, [] { return QStringLiteral("/dev/null"); }, false, {}},
#endif
        {"a link to another regular file",
         Needs::Links,
         [&] {
             QFile::link(other(), file("map.pdf"));
             return file("map.pdf");
         },
         true,
         {}},
        {"another regular file", Needs::Nothing, [&] { return other(); }, true, {}},
        {"a new file", Needs::Nothing, [&] { return file("maps/map.pdf"); }, true, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(file("map.pdf"));
        if (c.needs == Needs::Links && !TestSupport::linksAreFollowed())
            continue;
        const QString out = c.make();
        if (out.isEmpty()) // no FIFOs on this file system
            continue;
        const FileResult result = OutputCheck::check(out, OutputCheck::inputsOf(cfg()));
        EXPECT_EQ(result.ok, c.allowed) << result.error.toStdString();
        if (c.allowed)
            continue;
        EXPECT_TRUE(result.error.contains(QDir::toNativeSeparators(out)))
            << result.error.toStdString();
        if (!c.alsoNamed.isEmpty()) {
            EXPECT_TRUE(result.error.contains(QDir::toNativeSeparators(c.alsoNamed)))
                << result.error.toStdString();
        }
    }
    EXPECT_EQ(TestSupport::readBytes(cfg()), Commands);
    EXPECT_EQ(TestSupport::readBytes(bak()), Backup);
}

TEST_F(OutputCheckTest, withoutACommandFile_onlyTheKindOfTheOutputCounts)
{
    EXPECT_TRUE(OutputCheck::inputsOf(QString()).isEmpty());
    EXPECT_TRUE(OutputCheck::check(cfg(), {}));
    EXPECT_FALSE(OutputCheck::check(QString(), {}));
}

TEST_F(OutputCheckTest, listOntoTheCommandFileOrItsBackup_isRefusedAndLeavesThemAlone)
{
    TestTable t;
    t.add(QStringLiteral("Name=Surface"), {R"(Key0=0x41,,"A")"});
    for (const QString &out : {cfg(), bak()}) {
        SCOPED_TRACE(out.toStdString());
        const FileResult result = CommandList::write(out, t.table(), cfg(), Nationality::US);
        EXPECT_FALSE(result);
        EXPECT_TRUE(result.error.contains(QDir::toNativeSeparators(out)));
    }
    EXPECT_EQ(TestSupport::readBytes(cfg()), Commands);
    EXPECT_EQ(TestSupport::readBytes(bak()), Backup);

    // A link to a file that is none of them is written through and stays a link.
    if (!TestSupport::linksAreFollowed())
        return;
    ASSERT_TRUE(QFile::link(other(), file("CommandList.txt")));
    ASSERT_TRUE(CommandList::write(file("CommandList.txt"), t.table(), cfg(), Nationality::US));
    EXPECT_TRUE(QFileInfo(file("CommandList.txt")).isSymLink());
    EXPECT_TRUE(TestSupport::readBytes(other()).startsWith("   COMMAND LIST\r\n"));
}

} // namespace
