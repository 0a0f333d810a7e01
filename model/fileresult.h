#pragma once

#include <QString>

// Outcome of a file operation. On failure, error carries the platform's own
// description of what went wrong (QFile::errorString() and the like), ready to
// be shown to the user as it stands.
struct FileResult
{
    bool ok = true;
    QString error;

    static FileResult success() { return {}; }
    static FileResult failure(const QString &error) { return {false, error}; }
    explicit operator bool() const { return ok; }
};
