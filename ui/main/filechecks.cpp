#include "ui/main/filechecks.h"

#include "ui/common/uitext.h"

#include <QDir>

namespace {

std::optional<FileChecks::Platform> &overridden()
{
    static std::optional<FileChecks::Platform> platform;
    return platform;
}

QString native(const QString &path) { return QDir::toNativeSeparators(path); }

} // namespace

FileChecks::Platform FileChecks::platform()
{
    return overridden() ? *overridden() : systemPlatform();
}

FileChecks::Override::Override(Platform platform) { overridden() = std::move(platform); }

FileChecks::Override::~Override() { overridden().reset(); }

QString FileChecks::waysOut(const Platform &platform)
{
    return uiText(platform.windows ? TextId::ReadOnlyWaysWindows : TextId::ReadOnlyWaysOther);
}

std::optional<FileChecks::ReadOnlyNotice> FileChecks::readOnlyNotice(const QString &file,
                                                                     const Platform &platform)
{
    const QString problem = platform.folderProblem ? platform.folderProblem(file) : QString();
    if (problem.isEmpty())
        return std::nullopt;
    ReadOnlyNotice notice;
    notice.title = uiText(TextId::ReadOnlyTitle);
    notice.offerRestart = bool(platform.restartElevated);
    notice.text = uiText(TextId::ReadOnlyFolder).arg(native(file), problem) + QStringLiteral("\n\n")
        + waysOut(platform);
    if (notice.offerRestart)
        notice.text += QStringLiteral("\n\n") + uiText(TextId::ReadOnlyRestart);
    return notice;
}

QString FileChecks::virtualStoreQuestion(const QString &file, const QString &copy)
{
    return uiText(TextId::VirtualStoreQuestion).arg(native(file), native(copy));
}

QString FileChecks::virtualStoreTitle() { return uiText(TextId::VirtualStoreTitle); }

QString FileChecks::statusText(const QString &file, bool readOnly)
{
    const QString shown = native(file);
    return readOnly ? shown + QStringLiteral(" (") + uiText(TextId::ReadOnlyMarker) + u')' : shown;
}
