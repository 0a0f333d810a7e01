#pragma once

#include <QString>

// Outcome of a file operation. On failure, error carries the platform's own
// description of what went wrong (QFile::errorString() and the like), ready to
// be shown to the user as it stands. A caller must look at it: dropping one
// would hide a failed read or save from the user.
struct [[nodiscard]] FileResult
{
    bool ok = true;
    QString error;

    static FileResult success() { return {}; }
    static FileResult failure(const QString &error) { return {false, error}; }
    explicit operator bool() const { return ok; }

    // The error prefixed with the file it concerns, in the system's own
    // spelling of the path ("C:\Games\...\commands_en.cfg: Permission denied").
    // Without a path the error stands alone.
    static QString describe(const QString &path, const QString &error);
};
