// tolvane --import-keys FROM FILE run as the built program, with no display
// at all, and the files it leaves behind compared byte for byte.

#include "headless.h"
#include "settingssupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ImportKeysCommand : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        for (const char *name : {"import_from.cfg", "import_into.cfg"})
            TestSupport::writeBytes(path(name), TestSupport::readBytes(TestSupport::fixture(name)));
        original = TestSupport::readBytes(path("import_into.cfg"));
        ASSERT_FALSE(original.isEmpty());
    }

    QString path(const char *name) const { return dir.filePath(QLatin1String(name)); }

    QTemporaryDir dir;
    QByteArray original;
};

} // namespace

TEST_F(ImportKeysCommand, takesOverTheKeysAndSavesAsFileSaveDoes)
{
    const HeadlessRun run =
        runHeadless(dir.path(), {"--import-keys", "import_from.cfg", "import_into.cfg"});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The summary, then the commands not found, one a line.
    EXPECT_EQ(run.out,
              "4 commands changed, 1 commands of import_from.cfg not found\n"
              "  Removed In The Mod\n");
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    // The file as it was but for the imported key lines, and as it was in
    // the backup.
    EXPECT_EQ(TestSupport::readBytes(path("import_into.cfg")),
              TestSupport::readBytes(TestSupport::fixture("import_into_imported.cfg")));
    EXPECT_EQ(TestSupport::readBytes(path("import_into.bak")), original);

    // Run again, there is nothing left to take over: the file and the backup
    // of the file before the import stay as they are.
    const QByteArray imported = TestSupport::readBytes(path("import_into.cfg"));
    const HeadlessRun again =
        runHeadless(dir.path(), {"--import-keys", "import_from.cfg", "import_into.cfg"});
    EXPECT_EQ(again.exitCode, 0) << again.err.toStdString();
    EXPECT_EQ(again.out,
              "0 commands changed, 1 commands of import_from.cfg not found\n"
              "  Removed In The Mod\n");
    EXPECT_EQ(TestSupport::readBytes(path("import_into.cfg")), imported);
    EXPECT_EQ(TestSupport::readBytes(path("import_into.bak")), original);
}

TEST_F(ImportKeysCommand, failures_exitWithTwoAndLeaveTheFileUntouched)
{
    TestSupport::writeBytes(path("no_commands.cfg"),
                            TestSupport::crlf({"[Contexts]", "[Commands]"}));
    struct Case
    {
        const char *what;
        QStringList arguments;
        const char *named; // the file the message names
    };
    const QList<Case> cases = {
        {"FROM missing", {"--import-keys", "gone.cfg", "import_into.cfg"}, "gone.cfg"},
        {"FROM without commands",
         {"--import-keys", "no_commands.cfg", "import_into.cfg"},
         "no_commands.cfg"},
        {"FILE missing", {"--import-keys", "import_from.cfg", "gone.cfg"}, "gone.cfg"},
        {"FILE a folder", {"--import-keys", "import_from.cfg", "."}, ""},
        {"FROM and FILE one file",
         {"--import-keys", "import_into.cfg", "./import_into.cfg"},
         "import_into.cfg"},
    };
    for (const Case &c : cases) {
        const HeadlessRun run = runHeadless(dir.path(), c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.what;
        EXPECT_TRUE(run.out.isEmpty()) << c.what;
        EXPECT_TRUE(run.err.startsWith("tolvane: ")) << c.what << ": " << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(c.named)) << c.what << ": " << run.err.toStdString();
        EXPECT_EQ(TestSupport::readBytes(path("import_into.cfg")), original) << c.what;
        EXPECT_FALSE(QFile::exists(path("import_into.bak"))) << c.what;
        EXPECT_FALSE(QFile::exists(path("gone.cfg"))) << c.what;
    }

    // The save fails before a byte of FILE is written: its backup can't be
    // made where a folder of that name stands.
    ASSERT_TRUE(QDir(dir.path()).mkdir("import_into.bak"));
    const HeadlessRun run =
        runHeadless(dir.path(), {"--import-keys", "import_from.cfg", "import_into.cfg"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(run.err.contains("import_into.bak")) << run.err.toStdString();
    EXPECT_EQ(TestSupport::readBytes(path("import_into.cfg")), original);
}

TEST_F(ImportKeysCommand, namesPairWithoutTheirBlanks_andEveryCommandNotFoundIsListed)
{
    // A mod maker's file: one name with blanks after it, one with a blank
    // after the equals sign, and three commands the other file doesn't have.
    TestSupport::writeBytes(
        path("from.cfg"),
        TestSupport::crlf({"[Contexts]", "[Commands]", "[Cmd1]", "Name=Report_Log_Book  ", "Ctxt=1",
                           R"(Key0=0x4C,c,"CTRL L")", "[Cmd2]", "Name=Gone_One", "Ctxt=1", "[Cmd3]",
                           "Name= Zoom", "Ctxt=1", R"(Key0=0x5A,,"Z")", "[Cmd4]", "Name=Periskop_Ä",
                           "Ctxt=1", "[Cmd5]", "Name=Gone_Two", "Ctxt=1"}));
    TestSupport::writeBytes(
        path("into.cfg"),
        TestSupport::crlf({"[Contexts]", "[Commands]", "[Cmd1]", "Name=Zoom", "Ctxt=1", "[Cmd2]",
                           "Name=Report_Log_Book", "Ctxt=1", R"(Key0=0x4C,,"L")"}));
    const HeadlessRun run = runHeadless(dir.path(), {"--import-keys", "from.cfg", "into.cfg"});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(QString::fromUtf8(run.out),
              QStringLiteral("2 commands changed, 3 commands of from.cfg not found\n"
                             "  Gone One\n"
                             "  Periskop Ä\n"
                             "  Gone Two\n"));
    // The Name lines stay as they were; only the key lines changed.
    EXPECT_EQ(TestSupport::readBytes(path("into.cfg")),
              TestSupport::crlf({"[Contexts]", "[Commands]", "[Cmd1]", "Name=Zoom", "Ctxt=1",
                                 R"(Key0=0x5A,,"Z")", "[Cmd2]", "Name=Report_Log_Book", "Ctxt=1",
                                 R"(Key0=0x4C,c,"CTRL L")"}));
}
