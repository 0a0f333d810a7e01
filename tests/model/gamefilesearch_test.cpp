#include "testsupport.h"

#include "model/gamefilesearch.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A made-up home with the game in the places players have it: a second
// Steam library named in libraryfolders.vdf, a Proton prefix, the Wine
// prefix, a WINEPREFIX elsewhere, a Heroic prefix, a Lutris prefix outside
// the home, and links that lead in circles.
class FakeHome : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        steam = path(QStringLiteral("home/.local/share/Steam"));
        library2 = path(QStringLiteral("disk2/SteamLibrary"));
        mkdir(steam + QStringLiteral("/steamapps/common"));
        mkdir(home() + QStringLiteral("/.steam"));
        // Steam's own link, which must not make the library count twice.
        ASSERT_TRUE(QFile::link(steam, home() + QStringLiteral("/.steam/steam")));
        write(
            steam + QStringLiteral("/steamapps/libraryfolders.vdf"),
            QStringLiteral(
                "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"%1\"\n"
                "\t\t\"label\"\t\t\"\"\n\t\t\"apps\"\n\t\t{\n\t\t\t\"228980\"\t\t\"0\"\n\t\t}\n\t}\n"
                "\t\"1\"\n\t{\n\t\t\"path\"\t\t\"%2\"\n\t}\n}\n")
                .arg(steam, library2)
                .toUtf8());

        expected = {
            // Steam, Windows build of the game run through Proton.
            file(library2
                 + QStringLiteral("/steamapps/common/Silent Hunter III/data/Cfg/Commands_en.cfg")),
            file(steam
                 + QStringLiteral("/steamapps/compatdata/228980/pfx/drive_c/users/steamuser/"
                                  "Documents/SH3/data/cfg/commands_de.cfg")),
            file(home()
                 + QStringLiteral("/.wine/drive_c/Program Files (x86)/Ubisoft/SilentHunterIII/"
                                  "data/Cfg/commands_en.cfg")),
            file(path(QStringLiteral("prefixes/sh3/drive_c/GOG Games/Silent Hunter 3/data/Cfg/"
                                     "commands_fr.cfg"))),
            file(home()
                 + QStringLiteral("/Games/Heroic/Prefixes/Silent Hunter III/pfx/drive_c/"
                                  "Program Files/Silent Hunter III/commands_it.cfg")),
            // Lutris, with the prefix named in its game settings.
            file(path(QStringLiteral("lutris/sh3/drive_c/Program Files/Ubisoft/Silent Hunter III/"
                                     "data/Cfg/commands_pl.cfg"))),
        };
        write(home() + QStringLiteral("/.config/lutris/games/silent-hunter-iii-1702.yml"),
              QStringLiteral(
                  "game:\n  exe: %1/drive_c/Program Files/Ubisoft/Silent Hunter III/sh3.exe\n"
                  "  prefix: %1\nsystem: {}\n")
                  .arg(path(QStringLiteral("lutris/sh3")))
                  .toUtf8());
        // Names the dialog's pattern does not take.
        file(library2
             + QStringLiteral("/steamapps/common/Silent Hunter III/data/Cfg/commands_eng.cfg"));
        file(library2
             + QStringLiteral("/steamapps/common/Silent Hunter III/data/Cfg/commands_en.cfg.bak"));
        file(library2 + QStringLiteral("/steamapps/common/Silent Hunter III/data/Cfg/Main.cfg"));
        // Loops: a link to its own folder and one back to the top.
        ASSERT_TRUE(QFile::link(
            QStringLiteral("."),
            library2 + QStringLiteral("/steamapps/common/Silent Hunter III/data/self")));
        ASSERT_TRUE(
            QFile::link(home() + QStringLiteral("/.wine/drive_c"),
                        home() + QStringLiteral("/.wine/drive_c/Program Files (x86)/back")));
    }

    QString path(const QString &relative) const { return root.filePath(relative); }
    QString home() const { return path(QStringLiteral("home")); }
    GameFileSearch::Environment environment() const
    {
        GameFileSearch::Environment environment;
        environment.home = home();
        environment.winePrefix = path(QStringLiteral("prefixes/sh3"));
        return environment;
    }

    static void mkdir(const QString &folder) { ASSERT_TRUE(QDir().mkpath(folder)); }
    static void write(const QString &name, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(name).absolutePath());
        TestSupport::writeBytes(name, bytes);
    }
    static QString file(const QString &name)
    {
        write(name, "[Cmd1]\r\n");
        return QFileInfo(name).canonicalFilePath();
    }
    static QStringList sorted(QStringList list)
    {
        list.sort();
        return list;
    }

    QTemporaryDir root;
    QString steam;
    QString library2;
    QStringList expected;
};

} // namespace

TEST_F(FakeHome, findsEveryCommandFileOnce_inSteamProtonWineLutrisAndHeroic)
{
    QStringList found = GameFileSearch::find(environment());
    for (QString &name : found)
        name = QFileInfo(name).canonicalFilePath();
    EXPECT_EQ(sorted(found).join(u'\n').toStdString(), sorted(expected).join(u'\n').toStdString());
}

TEST_F(FakeHome, libraryfoldersVdfAddsTheOtherLibraries)
{
    if (!TestSupport::linksAreFollowed())
        GTEST_SKIP() << "~/.steam/steam is a link to Steam's folder";
    EXPECT_EQ(GameFileSearch::steamLibraries(home() + QStringLiteral("/.steam/steam")),
              QStringList(
                  {QFileInfo(steam).canonicalFilePath(), QFileInfo(library2).canonicalFilePath()}));
}

TEST_F(FakeHome, aLibraryFullOfOtherGamesStillGivesTheGameFirst)
{
    const QString common = library2 + QStringLiteral("/steamapps/common");
    for (int i = 0; i < 150; ++i)
        write(common + QStringLiteral("/Game %1/data/config/commands.cfg").arg(i), "x");
    // Enough to list the library and walk one game, not all of them.
    GameFileSearch::Limits limits;
    limits.entries = 200;
    const QStringList found = GameFileSearch::find(environment(), limits);
    ASSERT_FALSE(found.isEmpty());
    EXPECT_EQ(QFileInfo(found.constFirst()).canonicalFilePath(), expected.constFirst());
}

TEST_F(FakeHome, theWalkIsBoundedInDepthAndEntries)
{
    // A file deeper below a place than any game folder sits is not looked for.
    QString deep = path(QStringLiteral("prefixes/sh3/drive_c"));
    for (int level = 0; level < 12; ++level)
        deep += QStringLiteral("/level%1").arg(level);
    file(deep + QStringLiteral("/commands_xx.cfg"));
    const QStringList found = GameFileSearch::find(environment());
    for (const QString &name : found)
        EXPECT_FALSE(name.contains(QStringLiteral("level11"))) << name.toStdString();

    GameFileSearch::Limits none;
    none.entries = 0;
    EXPECT_TRUE(GameFileSearch::find(environment(), none).isEmpty());
}

TEST_F(FakeHome, aHomeWithoutGamesGivesNothing)
{
    QTemporaryDir empty;
    GameFileSearch::Environment nothing;
    nothing.home = empty.path();
    EXPECT_TRUE(GameFileSearch::places(nothing).isEmpty());
    EXPECT_TRUE(GameFileSearch::find(nothing).isEmpty());
}

TEST(GameFileSearchNames, acceptsTheDialogsPatternInAnyCase)
{
    const struct
    {
        const char *name;
        bool accepted;
    } cases[] = {
        {"commands_en.cfg", true},   {"Commands_DE.CFG", true},      {"commands_e.cfg", false},
        {"commands_eng.cfg", false}, {"commands_en.cfg.bak", false}, {"xcommands_en.cfg", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(GameFileSearch::isCommandFileName(QString::fromLatin1(c.name)), c.accepted)
            << c.name;
}

// The question's sidebar names a found folder by where it comes from; the
// VirtualStore copy of a Steam or Ubisoft install is the copy, not the store.
TEST(GameFileSearchNames, originAndGameFolderAreToldByThePath)
{
    using GameFileSearch::Origin;
    const struct
    {
        const char *folder;
        Origin origin;
        const char *game;
    } cases[] = {
        {R"(C:\Program Files (x86)\Steam\steamapps\common\Silent Hunter III\data\Cfg)",
         Origin::Steam, "Silent Hunter III"},
        {"/home/j/.local/share/Steam/steamapps/common/Silent Hunter III/data/Cfg", Origin::Steam,
         "Silent Hunter III"},
        {R"(C:\GOG Games\Silent Hunter 3\data\Cfg)", Origin::Gog, "Silent Hunter 3"},
        {R"(C:\Program Files (x86)\GOG Galaxy\Games\SH3\data\Cfg)", Origin::Gog, "SH3"},
        {R"(C:\Program Files (x86)\Ubisoft\SilentHunterIII\data\Cfg)", Origin::Ubisoft,
         "SilentHunterIII"},
        {R"(C:\Users\Jürgen\AppData\Local\VirtualStore\Program Files (x86)\Ubisoft\)"
         R"(Silent Hunter III\data\Cfg)",
         Origin::VirtualStore, "Silent Hunter III"},
        {R"(D:\Spiele\Silent Hunter III\data\Cfg)", Origin::Other, "Silent Hunter III"},
        {R"(D:\Spiele\data\Cfg)", Origin::Other, ""},
        // A store's name inside another name is no store.
        {R"(D:\Steamboat\gogo\Silent Hunter III\data\Cfg)", Origin::Other, "Silent Hunter III"},
    };
    for (const auto &c : cases) {
        const QString folder = QString::fromUtf8(c.folder);
        EXPECT_EQ(GameFileSearch::originOf(folder), c.origin) << c.folder;
        EXPECT_EQ(GameFileSearch::gameFolderOf(folder), QString::fromUtf8(c.game)) << c.folder;
    }
}
