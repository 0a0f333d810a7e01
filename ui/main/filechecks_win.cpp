#include "ui/main/filechecks.h"

#include "model/savecheck.h"

#include <QCoreApplication>
#include <QDir>

#include <windows.h>

#include <shellapi.h>

namespace {

// True when the program already runs with administrator rights: asking
// again would change nothing.
bool elevated()
{
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
        return false;
    TOKEN_ELEVATION elevation{};
    DWORD size = 0;
    const bool ok = GetTokenInformation(token, TokenElevation, &elevation, sizeof elevation, &size);
    CloseHandle(token);
    return ok && elevation.TokenIsElevated != 0;
}

// Our own program again, through the consent prompt of User Account
// Control, on the same file; false when it did not start (the user said no).
bool restartElevated(const QString &file)
{
    const std::wstring program =
        QDir::toNativeSeparators(QCoreApplication::applicationFilePath()).toStdWString();
    // A Windows path holds no quotes, so quoting it keeps its spaces together.
    const std::wstring argument = L"\"" + QDir::toNativeSeparators(file).toStdWString() + L"\"";
    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = SEE_MASK_NOASYNC;
    info.lpVerb = L"runas";
    info.lpFile = program.c_str();
    info.lpParameters = argument.c_str();
    info.nShow = SW_SHOWNORMAL;
    return ShellExecuteExW(&info) != FALSE;
}

} // namespace

FileChecks::Platform FileChecks::systemPlatform()
{
    Platform platform;
    platform.folderProblem = SaveCheck::folderProblem;
    platform.virtualStore = VirtualStore::fromSystem();
    platform.windows = true;
    if (!elevated())
        platform.restartElevated = restartElevated;
    return platform;
}
