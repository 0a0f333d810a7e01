// tolvane --shared-keys run as the real program, with no display of any
// kind, as a mod maker's script or CI job would run it.

#include "headless.h"
#include "settingssupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(SharedKeysCommandLine, printsEveryCombinationHeldByTwoCommands_byteExact)
{
    QTemporaryDir folder;
    const QString file = TestSupport::fixture(QStringLiteral("shared_keys.cfg"));
    struct Case
    {
        QStringList options;
        const char *expected;
    };
    for (const Case &c :
         {Case{{}, "shared_keys.txt"},
          Case{{QStringLiteral("--same-context")}, "shared_keys_same_context.txt"}}) {
        SCOPED_TRACE(c.expected);
        const HeadlessRun run = runHeadless(folder.path(),
                                            QStringList{QStringLiteral("--shared-keys")} + c.options
                                                + QStringList{file});
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.out,
                  TestSupport::readBytes(TestSupport::fixture(QString::fromLatin1(c.expected))));
        EXPECT_EQ(run.err, QByteArray());
    }
    // A job without a window leaves no settings behind.
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

TEST(SharedKeysCommandLine, unreadableFile_exitsWithTwoAndSaysWhy)
{
    QTemporaryDir folder;
    const QString missing = folder.filePath(QStringLiteral("commands_xx.cfg"));
    const HeadlessRun run = runHeadless(folder.path(), {QStringLiteral("--shared-keys"), missing});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.out.isEmpty());
    const QString err = QString::fromUtf8(run.err);
    EXPECT_TRUE(err.startsWith(QStringLiteral("tolvane: can't read the command file ")))
        << err.toStdString();
    EXPECT_TRUE(err.contains(missing)) << err.toStdString();
    EXPECT_TRUE(err.endsWith(u'\n'));

    // A file that holds no command is no command file either.
    TestSupport::writeBytes(missing, "just some text\r\n");
    EXPECT_EQ(runHeadless(folder.path(), {QStringLiteral("--shared-keys"), missing}).exitCode, 2);
}
