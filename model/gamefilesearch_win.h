#pragma once

#include <QString>
#include <QStringList>

// The registry as the game-file search reads it on Windows.
namespace GameFileSearch::Registry {

// The two trees read, as QSettings names registry keys; tests point both at
// a key of their own.
struct Roots
{
    QString currentUser = QStringLiteral("HKEY_CURRENT_USER\\Software");
    QString localMachine = QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE");
};

// Steam's folder: the SteamPath of the user's Steam key, then the
// InstallPath its installer recorded (in the 32-bit view, as Steam is a
// 32-bit program).
QStringList steamFolders(const Roots &roots = {});

// The install folders of every program whose uninstall entry (what "Apps"
// and "Programs and Features" list: DisplayName, InstallLocation) names the
// game. The game's installers, Steam's and the retail discs' alike, record one.
QStringList gameFolders(const Roots &roots = {});

} // namespace GameFileSearch::Registry
