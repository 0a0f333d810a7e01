#include "model/gamefilesearch.h"

#include "model/filecheck.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <deque>

namespace GameFileSearch {

namespace {

// Each folder once, under its real path, so that the links Steam makes
// (~/.steam/steam -> ~/.local/share/Steam) give no second copy.
class FolderSet
{
public:
    void add(const QString &folder)
    {
        const QString real = QFileInfo(folder).canonicalFilePath();
        if (real.isEmpty() || !QFileInfo(real).isDir() || m_seen.contains(real))
            return;
        m_seen.insert(real);
        m_folders.append(real);
    }
    const QStringList &folders() const { return m_folders; }

private:
    QSet<QString> m_seen;
    QStringList m_folders;
};

QStringList subfolders(const QString &folder)
{
    return QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

QString readSmallText(const QString &path)
{
    QFile file(path);
    // Configuration files of a few kilobytes; anything far larger is not one,
    // nor is a FIFO, whose opening would wait for a writer.
    if (!FileCheck::regularFile(path) || file.size() > qint64(1024) * 1024
        || !file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// The drive_c of a Wine prefix, or of a Proton prefix (which keeps the
// Wine prefix in pfx/).
void addPrefix(FolderSet &set, const QString &prefix)
{
    if (prefix.isEmpty())
        return;
    for (const QString &drive :
         {prefix + QStringLiteral("/drive_c"), prefix + QStringLiteral("/pfx/drive_c")}) {
        if (QFileInfo(drive).isDir())
            set.add(drive);
    }
}

// A folder that launchers fill with one folder per game: a game's folder
// that is a prefix is searched from its drive_c, any other as it is.
void addGamesFolder(FolderSet &prefixes, FolderSet &games, const QString &folder)
{
    if (!QFileInfo(folder).isDir())
        return;
    for (const QString &name : subfolders(folder)) {
        const QString game = folder + QLatin1Char('/') + name;
        if (QFileInfo(game + QStringLiteral("/drive_c")).isDir()
            || QFileInfo(game + QStringLiteral("/pfx/drive_c")).isDir())
            addPrefix(prefixes, game);
        else
            games.add(game);
    }
}

// Values of one key in the settings files of a launcher (YAML or JSON):
// prefix: /path, "winePrefix": "/path".
QStringList configValues(const QString &folder, const QString &key)
{
    QStringList values;
    const QRegularExpression line(QStringLiteral("\"?%1\"?\\s*:\\s*\"?([^\"\\n]+?)\"?\\s*,?\\s*$")
                                      .arg(QRegularExpression::escape(key)),
                                  QRegularExpression::MultilineOption);
    QDirIterator files(folder, {QStringLiteral("*.yml"), QStringLiteral("*.json")}, QDir::Files);
    int count = 0;
    while (files.hasNext() && count++ < 500) {
        const QString text = readSmallText(files.next());
        for (auto match = line.globalMatch(text); match.hasNext();)
            values.append(match.next().captured(1).trimmed());
    }
    return values;
}

class Walker
{
public:
    explicit Walker(const Limits &limits)
        : m_limits(limits)
    {}

    void walk(const QString &place)
    {
        struct Step
        {
            QString folder;
            int depth; // levels still allowed below this folder
            bool inGame;
        };
        std::deque<Step> queue{{place, m_limits.placeDepth, false}};
        while (!queue.empty() && m_read < m_limits.entries) {
            const Step step = queue.front();
            queue.pop_front();
            // A folder is walked again only when it is reached with more
            // levels to go than before, inside a game folder or outside one
            // (a prefix may first be met as a game's subfolder, too deep to
            // be searched through). Through a link loop the levels only
            // shrink, so every loop ends.
            const QString real = QFileInfo(step.folder).canonicalFilePath();
            if (real.isEmpty())
                continue;
            const QString key = (step.inGame ? QLatin1Char('g') : QLatin1Char('p')) + real;
            if (const auto seen = m_visited.constFind(key);
                seen != m_visited.constEnd() && *seen >= step.depth)
                continue;
            m_visited.insert(key, step.depth);

            QDirIterator entries(step.folder, QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot);
            while (entries.hasNext() && m_read < m_limits.entries) {
                entries.next();
                ++m_read;
                const QFileInfo entry = entries.fileInfo();
                const QString name = entry.fileName();
                if (entry.isFile()) {
                    if (isCommandFileName(name))
                        addFound(entry);
                    continue;
                }
                if (!entry.isDir() || step.depth <= 0)
                    continue;
                // Windows' own folder in a prefix holds thousands of files
                // and never the game.
                if (!step.inGame
                    && name.compare(QLatin1String("windows"), Qt::CaseInsensitive) == 0)
                    continue;
                if (!step.inGame && isGameFolderName(name)) {
                    // The game's folder goes first, before the budget is
                    // spent on the other games of the library.
                    queue.push_front({entry.filePath(), m_limits.gameDepth, true});
                } else if (step.inGame) {
                    // And so do its own subfolders.
                    queue.push_front({entry.filePath(), step.depth - 1, true});
                } else {
                    queue.push_back({entry.filePath(), step.depth - 1, step.inGame});
                }
            }
        }
    }

    const QStringList &found() const { return m_found; }

private:
    void addFound(const QFileInfo &file)
    {
        const QString real = file.canonicalFilePath();
        if (real.isEmpty() || m_foundReal.contains(real))
            return;
        m_foundReal.insert(real);
        m_found.append(QDir::cleanPath(file.absoluteFilePath()));
    }

    Limits m_limits;
    int m_read = 0;
    QHash<QString, int> m_visited;
    QSet<QString> m_foundReal;
    QStringList m_found;
};

} // namespace

bool isGameFolderName(const QString &name)
{
    QString plain;
    for (const QChar c : name) {
        if (c.isLetterOrNumber())
            plain += c.toLower();
    }
    return plain.contains(QLatin1String("silenthunter")) || plain == QLatin1String("sh3")
        || plain == QLatin1String("shiii");
}

namespace {

// A path's folder names, split at either slash: the tests and the registry
// give Windows paths on every system.
QStringList pathParts(const QString &folder)
{
    return QString(folder).replace(u'\\', u'/').split(u'/', Qt::SkipEmptyParts);
}

} // namespace

Origin originOf(const QString &folder)
{
    const QStringList parts = pathParts(folder.toLower());
    const auto has = [&parts](const char *part) { return parts.contains(QLatin1String(part)); };
    // VirtualStore first: its copy lies under a path that names the store
    // of the game it copies.
    if (has("virtualstore"))
        return Origin::VirtualStore;
    if (has("steamapps"))
        return Origin::Steam;
    // "GOG Games", "GOG Galaxy", "GOG.com".
    for (const QString &part : parts) {
        if (part == QLatin1String("gog") || part.startsWith(QLatin1String("gog "))
            || part.startsWith(QLatin1String("gog.")))
            return Origin::Gog;
    }
    if (has("ubisoft") || has("ubisoft game launcher"))
        return Origin::Ubisoft;
    return Origin::Other;
}

QString gameFolderOf(const QString &folder)
{
    const QStringList parts = pathParts(folder);
    // The innermost folder that names the game is the game's own.
    for (qsizetype i = parts.size() - 1; i >= 0; --i) {
        if (isGameFolderName(parts[i]))
            return parts[i];
    }
    return {};
}

bool isCommandFileName(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("^commands_..\\.cfg$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern.match(name).hasMatch();
}

Environment fromSystem()
{
    Environment environment;
    environment.home = QDir::homePath();
    environment.winePrefix = qEnvironmentVariable("WINEPREFIX");
    addSystemFolders(environment);
    environment.virtualStore = VirtualStore::fromSystem();
    return environment;
}

QStringList steamLibraries(const QString &steamFolder)
{
    FolderSet libraries;
    libraries.add(steamFolder);
    // "path"		"/home/me/SteamLibrary", with the backslashes of Windows
    // paths doubled.
    static const QRegularExpression entry(QStringLiteral("\"path\"\\s+\"((?:[^\"\\\\]|\\\\.)*)\""),
                                          QRegularExpression::CaseInsensitiveOption);
    for (const QString &vdf : {steamFolder + QStringLiteral("/steamapps/libraryfolders.vdf"),
                               steamFolder + QStringLiteral("/config/libraryfolders.vdf")}) {
        const QString text = readSmallText(vdf);
        for (auto match = entry.globalMatch(text); match.hasNext();) {
            QString path = match.next().captured(1);
            path.replace(QLatin1String("\\\\"), QLatin1String("\\"));
            libraries.add(QDir::fromNativeSeparators(path));
        }
    }
    return libraries.folders();
}

QStringList places(const Environment &environment)
{
    const QString home = environment.home;
    FolderSet steamFolders;
    if (!home.isEmpty()) {
        for (const char *folder : {"/.steam/steam", "/.steam/root", "/.local/share/Steam",
                                   "/.var/app/com.valvesoftware.Steam/.local/share/Steam",
                                   "/snap/steam/common/.local/share/Steam"})
            steamFolders.add(home + QLatin1String(folder));
    }
    for (const QString &folder : environment.steamFolders)
        steamFolders.add(folder);
    for (const QString &folder : environment.windowsFolders)
        steamFolders.add(folder + QStringLiteral("/Steam"));

    FolderSet games;
    FolderSet prefixes;
    FolderSet libraries;
    for (const QString &steam : steamFolders.folders()) {
        for (const QString &library : steamLibraries(steam))
            libraries.add(library);
    }
    for (const QString &library : libraries.folders()) {
        games.add(library + QStringLiteral("/steamapps/common"));
        const QString compat = library + QStringLiteral("/steamapps/compatdata");
        for (const QString &app : subfolders(compat))
            addPrefix(prefixes, compat + QLatin1Char('/') + app);
    }

    addPrefix(prefixes, environment.winePrefix);
    if (!home.isEmpty()) {
        addPrefix(prefixes, home + QStringLiteral("/.wine"));
        // Lutris: its game settings name each game's prefix and folder.
        for (const QString &folder : {home + QStringLiteral("/.config/lutris/games"),
                                      home + QStringLiteral("/.local/share/lutris/games")}) {
            for (const QString &prefix : configValues(folder, QStringLiteral("prefix")))
                addPrefix(prefixes, prefix);
            for (const QString &path : configValues(folder, QStringLiteral("game_path")))
                games.add(path);
        }
        // Heroic: its game settings name each game's prefix.
        for (const QString &prefix :
             configValues(home + QStringLiteral("/.config/heroic/GamesConfig"),
                          QStringLiteral("winePrefix")))
            addPrefix(prefixes, prefix);
        // The default game folders of Lutris and Heroic, and Bottles' prefixes.
        addGamesFolder(prefixes, games, home + QStringLiteral("/Games/Heroic/Prefixes"));
        addGamesFolder(prefixes, games, home + QStringLiteral("/Games/Heroic"));
        addGamesFolder(prefixes, games, home + QStringLiteral("/Games"));
        addGamesFolder(prefixes, games, home + QStringLiteral("/.local/share/bottles/bottles"));
    }
    for (const QString &folder : environment.gameFolders)
        games.add(folder);
    for (const QString &folder : environment.windowsFolders)
        games.add(folder);

    FolderSet all;
    for (const QString &folder : games.folders())
        all.add(folder);
    for (const QString &folder : prefixes.folders())
        all.add(folder);
    return all.folders();
}

QList<Found> findMarked(const Environment &environment, const Limits &limits)
{
    Walker walker(limits);
    for (const QString &place : places(environment))
        walker.walk(place);
    QList<Found> found;
    QStringList listed;
    const auto add = [&found, &listed](const QString &path, const QString &copyOf) {
        if (listed.contains(path, Qt::CaseInsensitive))
            return;
        listed.append(path);
        found.append({path, copyOf});
    };
    for (const QString &file : walker.found()) {
        if (const QString copy = VirtualStore::existingCopy(file, environment.virtualStore);
            !copy.isEmpty())
            add(copy, file);
        add(file, QString());
    }
    return found;
}

QStringList find(const Environment &environment, const Limits &limits)
{
    QStringList paths;
    for (const Found &file : findMarked(environment, limits))
        paths.append(file.path);
    return paths;
}

} // namespace GameFileSearch
