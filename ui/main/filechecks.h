#pragma once

#include "model/virtualstore.h"

#include <QString>
#include <functional>
#include <optional>

// What the main window checks right after reading a command file, before the
// user changes anything: whether the game reads a per-user copy of it
// instead (Windows' VirtualStore), and whether a save could succeed in its
// folder. What the system answers comes through Platform, which tests replace.
namespace FileChecks {

struct Platform
{
    // Why no file can be created beside the file; empty when one can.
    std::function<QString(const QString &file)> folderProblem;
    VirtualStore::Folders virtualStore;
    // The ways out that fit: Windows' protected folders and administrator
    // rights, or a plain folder permission.
    bool windows = false;
    // Starts the program again with administrator rights on file; true when
    // it started. Empty where there is no such thing (or it has them already).
    std::function<bool(const QString &file)> restartElevated;
};

// The running system's (filechecks_win.cpp, filechecks_unix.cpp).
Platform systemPlatform();

// The one in force: the system's, or a test's while its Override lives.
Platform platform();

class Override
{
public:
    explicit Override(Platform platform);
    ~Override();
    Override(const Override &) = delete;
    Override &operator=(const Override &) = delete;
};

// The box shown after reading when the folder refuses a save.
struct ReadOnlyNotice
{
    QString title;
    QString text;
    // The box asks whether to restart as administrator (Yes/No) instead of
    // only telling (OK).
    bool offerRestart = false;
};

// The notice for file, or none when a save could succeed in its folder.
std::optional<ReadOnlyNotice> readOnlyNotice(const QString &file, const Platform &platform);

// The ways out of a folder that refuses a save, as the platform has them.
QString waysOut(const Platform &platform);

// The question offering the copy the game reads in place of file.
QString virtualStoreQuestion(const QString &file, const QString &copy);
QString virtualStoreTitle();

// The status bar's text for the file: its path, marked while it can't be saved.
QString statusText(const QString &file, bool readOnly);

} // namespace FileChecks
