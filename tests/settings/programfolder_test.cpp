#include "settingssupport.h"

#include "settings/colorfile.h"
#include "settings/preferences.h"
#include "settings/programfolder.h"
#include "settings/settingsfile.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A program installed under prefix/bin with its data in prefix/share/tolvane,
// and the user's own folders, all in one temporary folder.
class Installed : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("usr/bin")));
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("usr/share/tolvane")));
        ProgramFolder::setOverride(bin());
        ProgramFolder::setUserFolders(config(), documents());
    }
    void TearDown() override
    {
        ProgramFolder::setUserFolders(QString(), QString());
        ProgramFolder::setOverride(QString());
    }

    QString bin() const { return root.filePath(QStringLiteral("usr/bin")); }
    QString data() const { return root.filePath(QStringLiteral("usr/share/tolvane")); }
    QString config() const { return root.filePath(QStringLiteral("home/.config/tolvane")); }
    QString documents() const { return root.filePath(QStringLiteral("home/Documents")); }

    TestSupport::CleanState state;
    QTemporaryDir root;
};

} // namespace

TEST(ProgramFolderPortable, aWritableFolderKeepsEveryOwnFileBesideTheProgram)
{
    TestSupport::CleanState state;
    EXPECT_TRUE(ProgramFolder::isPortable());
    EXPECT_EQ(SettingsFile::path(), state.file(QStringLiteral("Tolvane.cfg")));
    EXPECT_EQ(ColorFile::path(), state.file(QStringLiteral("FormColors.cfg")));
    EXPECT_EQ(Preferences::path(), state.file(QStringLiteral("Tolvane.ini")));
    EXPECT_EQ(ProgramFolder::listFile(QStringLiteral("/CommandList.txt")),
              state.file(QStringLiteral("CommandList.txt")));
}

TEST(ProgramFolderPortable, aFolderNobodyMayWriteToSendsTheFilesToTheUser)
{
    TestSupport::CleanState state;
    QTemporaryDir user;
    const QString program = state.file(QStringLiteral("program"));
    ASSERT_TRUE(QDir().mkpath(program));
    ASSERT_TRUE(QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner));
    // Whoever may write anyway (the superuser) keeps the portable way.
    // The superuser writes into read-only folders all the same; not even it
    // creates files in /proc.
    QString folder = program;
    if (QFile(program + QStringLiteral("/probe")).open(QIODevice::WriteOnly)) {
        if (!QFileInfo(QStringLiteral("/proc/self")).exists())
            GTEST_SKIP() << "no folder here is read-only for this user";
        folder = QStringLiteral("/proc");
    }
    ProgramFolder::setOverride(folder);
    ProgramFolder::setUserFolders(user.filePath(QStringLiteral("config")),
                                  user.filePath(QStringLiteral("docs")));
    const auto restore = qScopeGuard([&program] {
        ProgramFolder::setUserFolders(QString(), QString());
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });

    EXPECT_FALSE(ProgramFolder::isPortable());
    EXPECT_EQ(SettingsFile::path(), user.filePath(QStringLiteral("config/Tolvane.cfg")));
    EXPECT_EQ(ProgramFolder::listFolder(), user.filePath(QStringLiteral("docs")));
}

TEST_F(Installed, settingsColoursAndPreferencesGoToTheConfigFolder_theListToTheDocuments)
{
    EXPECT_FALSE(ProgramFolder::isPortable());
    EXPECT_EQ(SettingsFile::path(), config() + QStringLiteral("/Tolvane.cfg"));
    EXPECT_EQ(ColorFile::path(), config() + QStringLiteral("/FormColors.cfg"));
    EXPECT_EQ(Preferences::path(), config() + QStringLiteral("/Tolvane.ini"));
    EXPECT_EQ(ProgramFolder::listFile(QStringLiteral("/CommandList.txt")),
              documents() + QStringLiteral("/CommandList.txt"));
    // Both folders are made on first use, so the first write succeeds.
    EXPECT_TRUE(QFileInfo(config()).isDir());
    EXPECT_TRUE(QFileInfo(documents()).isDir());
}

TEST_F(Installed, settingsOfAnEarlierPortableUseAreTakenOverOnce_neverOverOwnOnes)
{
    const QByteArray portable =
        TestSupport::crlf({"1.3", "/games/commands_en.cfg", "2", "True", ""});
    TestSupport::writeBytes(bin() + QStringLiteral("/Tolvane.cfg"), portable);
    TestSupport::writeBytes(bin() + QStringLiteral("/Tolvane.ini"),
                            "[SharedKeys]\nSameContextOnly=true\n");
    ASSERT_TRUE(QDir().mkpath(config()));
    const QByteArray ownColours = "1.3\r\nmine\r\n";
    TestSupport::writeBytes(config() + QStringLiteral("/FormColors.cfg"), ownColours);
    TestSupport::writeBytes(bin() + QStringLiteral("/FormColors.cfg"), "1.3\r\nportable\r\n");

    EXPECT_EQ(TestSupport::readBytes(SettingsFile::path()), portable);
    EXPECT_TRUE(Preferences::sameContextOnly());
    EXPECT_EQ(TestSupport::readBytes(ColorFile::path()), ownColours);

    // Once the user's folder is in use, the program folder is not read again.
    QFile::remove(config() + QStringLiteral("/Tolvane.cfg"));
    EXPECT_FALSE(QFile::exists(SettingsFile::path()));
}

TEST_F(Installed, defaultBackgroundIsLookedForBesideTheProgramFirst_thenInTheDataFolder)
{
    const QString beside = bin() + QStringLiteral("/Tolvane.bmp");
    const QString installed = data() + QStringLiteral("/Tolvane.bmp");
    // Neither there: the path beside the program, which the failure names.
    EXPECT_EQ(ProgramFolder::defaultBackground(), beside);
    TestSupport::writeBytes(installed, "BM");
    EXPECT_EQ(ProgramFolder::defaultBackground(), installed);
    TestSupport::writeBytes(beside, "BM");
    EXPECT_EQ(ProgramFolder::defaultBackground(), beside);
}
