#include "model/diskfile.h"

#include "model/temporarynames.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray native(const QString &path) { return QFile::encodeName(path); }

QString systemError(int error) { return qt_error_string(error); }

// Writes all of bytes at offset 0, going on after short writes and signals.
bool writeAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = pwrite(fd, bytes.constData() + done, size_t(bytes.size() - done), done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        done += n;
    }
    return true;
}

// The file behind fd holds exactly size bytes, on the disk.
bool syncedAtSize(int fd, qsizetype size)
{
    if (fsync(fd) != 0)
        return false;
    struct stat info
    {};
    if (fstat(fd, &info) != 0)
        return false;
    if (info.st_size != size) {
        errno = EIO;
        return false;
    }
    return true;
}

} // namespace

DiskFile::Status DiskFile::status(const QString &path)
{
    struct stat info
    {};
    if (lstat(native(path).constData(), &info) != 0)
        return {};
    Status status;
    status.links = int(info.st_nlink);
    if (S_ISREG(info.st_mode))
        status.kind = Status::Kind::Regular;
    else if (S_ISDIR(info.st_mode))
        status.kind = Status::Kind::Folder;
    else if (S_ISLNK(info.st_mode))
        status.kind = Status::Kind::Link;
    else
        status.kind = Status::Kind::Other;
    return status;
}

DiskFile::Identity DiskFile::identity(const QString &path)
{
    struct stat info
    {};
    if (stat(native(path).constData(), &info) != 0)
        return {};
    Identity identity;
    if (S_ISREG(info.st_mode))
        identity.kind = Status::Kind::Regular;
    else if (S_ISDIR(info.st_mode))
        identity.kind = Status::Kind::Folder;
    else
        identity.kind = Status::Kind::Other;
    identity.device = quint64(info.st_dev);
    identity.file = quint64(info.st_ino);
    return identity;
}

QString DiskFile::writeProblem(const QString &path)
{
    if (access(native(path).constData(), W_OK) == 0)
        return {};
    return systemError(errno);
}

namespace {

// Hidden, as the folder's other dot files are.
constexpr QLatin1String Lead(".tolvane-");

// True while a process of that id runs on this system (EPERM: it runs, as
// somebody else).
bool processRuns(qint64 process)
{
    if (process <= 0 || process != qint64(pid_t(process)))
        return false;
    return kill(pid_t(process), 0) == 0 || errno == EPERM;
}

} // namespace

QString DiskFile::temporaryName(const QString &folder, const QString &owner)
{
    return TemporaryNames::make(folder, Lead, owner, qint64(getpid()),
                                QRandomGenerator::global()->generate64());
}

// A temporary of a save that is still running must stay, or that save fails.
// Its process id is in the name: a process that is gone can't come back for
// its files. An id that belongs to a living process may be reused (in a
// container the program often runs as the same small id every time), so such
// a temporary goes only once it has not changed for an hour, far longer than
// any save keeps one: a save writes it, syncs it and renames it within
// seconds. The time is the later of the content's and the name's last change
// (a hard link, as the earlier backup's second name is, changes the latter).
// A save running on another machine or in another process namespace, with an
// id this system can't see, is the one case this can get wrong; such a save
// then fails with the system's message and its file stays as it was.
void DiskFile::removeStaleTemporaries(const QString &folder, const QString &owner,
                                      const QDateTime &now)
{
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        const qint64 process = TemporaryNames::processOf(name, Lead, owner, Qt::CaseSensitive);
        if (process < 0)
            continue;
        const QString path = folder + u'/' + name;
        struct stat info
        {};
        if (lstat(native(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
            continue;
        const qint64 changed = std::max<qint64>(info.st_mtime, info.st_ctime);
        if (processRuns(process) && now.toSecsSinceEpoch() - changed < 3600)
            continue;
        unlink(native(path).constData());
    }
}

void DiskFile::ignoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

FileResult DiskFile::writeTemporary(const QString &folder, const QString &owner,
                                    const QString &like, const QByteArray &bytes, QString &tempPath)
{
    struct stat model
    {};
    const bool copyModel = !like.isEmpty() && stat(native(like).constData(), &model) == 0;
    int fd = -1;
    QString name;
    // A name somebody else took meanwhile is simply passed over.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        name = temporaryName(folder, owner);
        // Private until it has its final permission bits; a brand-new file
        // gets what the umask gives any new file.
        fd = open(native(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                  copyModel ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST)
            return FileResult::failure(systemError(errno));
    }
    if (fd < 0)
        return FileResult::failure(systemError(EEXIST));

    bool ok = true;
    if (copyModel) {
        // The owner is kept where the system lets us (as root, say); a file
        // that changes hands on a save would lock its owner out.
        if ((model.st_uid != geteuid() || model.st_gid != getegid())
            && fchown(fd, model.st_uid, model.st_gid) != 0) {
            // Not allowed: the file is ours, as any file we create would be.
        }
        ok = fchmod(fd, model.st_mode & 07777) == 0;
    }
    ok = ok && writeAll(fd, bytes) && syncedAtSize(fd, bytes.size());
    const int error = errno;
    if (close(fd) != 0 && ok)
        return FileResult::failure(systemError(errno));
    if (!ok) {
        unlink(native(name).constData());
        return FileResult::failure(systemError(error));
    }
    tempPath = name;
    return FileResult::success();
}

FileResult DiskFile::rename(const QString &from, const QString &to)
{
    if (::rename(native(from).constData(), native(to).constData()) != 0)
        return FileResult::failure(systemError(errno));
    return FileResult::success();
}

FileResult DiskFile::hardLink(const QString &existing, const QString &newName)
{
    // linkat without AT_SYMLINK_FOLLOW names the entry itself, never a link's target.
    if (linkat(AT_FDCWD, native(existing).constData(), AT_FDCWD, native(newName).constData(), 0)
        != 0)
        return FileResult::failure(systemError(errno));
    return FileResult::success();
}

FileResult DiskFile::overwrite(const QString &path, const QByteArray &bytes)
{
    const int fd = open(native(path).constData(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return FileResult::failure(systemError(errno));
    const bool ok =
        writeAll(fd, bytes) && ftruncate(fd, bytes.size()) == 0 && syncedAtSize(fd, bytes.size());
    const int error = errno;
    if (close(fd) != 0 && ok)
        return FileResult::failure(systemError(errno));
    return ok ? FileResult::success() : FileResult::failure(systemError(error));
}

FileResult DiskFile::syncFolder(const QString &folder)
{
    const int fd = open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return FileResult::failure(systemError(errno));
    // Some file systems can't sync a folder at all (EINVAL); their renames
    // are as safe as they get.
    const bool ok = fsync(fd) == 0 || errno == EINVAL;
    const int error = errno;
    close(fd);
    return ok ? FileResult::success() : FileResult::failure(systemError(error));
}

void DiskFile::remove(const QString &path) { unlink(native(path).constData()); }
