#pragma once

#include "model/fileresult.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

// The few file-system operations a save needs beyond QFile: looking at a name
// without following it, link counts, syncing, and renaming over a name. One
// source file per platform implements them (diskfile_unix.cpp, diskfile_win.cpp);
// failures come back with the system's own description.
namespace DiskFile {

struct Status
{
    enum class Kind { Missing, Regular, Folder, Link, Other };
    Kind kind = Kind::Missing;
    // Names the file has; a hard-linked file has more than one.
    int links = 0;
};

// What is at path itself: a symbolic link is reported as a link, never followed.
Status status(const QString &path);

// What path names after following every link, and which file that is: the
// device (volume) and the number the system tells it from every other file
// on that device by. Two names of one file, however spelled and whether by
// a link or a hard link, give equal identities. A name where nothing is, a
// link to nothing included, gives kind Missing.
struct Identity
{
    Status::Kind kind = Status::Kind::Missing; // never Link
    quint64 device = 0;
    quint64 file = 0;
    bool sameFile(const Identity &other) const
    {
        return kind != Status::Kind::Missing && other.kind != Status::Kind::Missing
            && device == other.device && file == other.file;
    }
};
Identity identity(const QString &path);

// Why the existing file at path can't be written, in the system's words (a
// read-only file system is named as such); empty when it can be.
QString writeProblem(const QString &path);

// Creates a file of a fresh name in folder holding bytes, synced to the disk
// and checked complete, and sets tempPath to it. The name marks it as a
// temporary file of owner (temporaryName). It takes the permission bits
// (and, where allowed, the owner) of the file at like; with like empty,
// those of a new file. On failure nothing is left behind.
FileResult writeTemporary(const QString &folder, const QString &owner, const QString &like,
                          const QByteArray &bytes, QString &tempPath);

// A fresh, unused name in folder for a temporary file that a save of the file
// owner makes; nothing is created. The name carries owner's file name and the
// id of this process, so that a later save can tell its leftovers from
// anything else in the folder.
QString temporaryName(const QString &folder, const QString &owner);

// Removes from folder the temporary files of owner (named by temporaryName)
// that a save which ended without cleaning up (killed, a power cut) left
// behind: those whose process is gone, and those of a living process (a
// reused id) unchanged for an hour. Anything else, other files' temporaries
// included, stays. now stands for the present time.
void removeStaleTemporaries(const QString &folder, const QString &owner,
                            const QDateTime &now = QDateTime::currentDateTimeUtc());

// A write past the file-size limit (ulimit -f) fails with EFBIG instead of
// ending the program, so that a save can put back what it began to change.
// Does nothing where there is no such signal.
void ignoreFileSizeSignal();

// Renames from to to, replacing whatever to names. A symbolic link at to is
// itself replaced, never followed.
FileResult rename(const QString &from, const QString &to);

// Gives the regular file at existing a second name.
FileResult hardLink(const QString &existing, const QString &newName);

// Writes bytes over the file at path in place, so every other name of it
// sees them, cuts it to their length and syncs it to the disk.
FileResult overwrite(const QString &path, const QByteArray &bytes);

// Makes the renames within folder survive a power loss.
FileResult syncFolder(const QString &folder);

// Removes the file at path, if it can.
void remove(const QString &path);

} // namespace DiskFile
