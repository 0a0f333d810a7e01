#include "model/textfile.h"

#include "model/diskfile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <cerrno>

QStringList TextFile::splitLines(QStringView text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.mid(start, i - start).toString());
        if (c == u'\r' && i + 1 < size && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < size)
        lines.append(text.mid(start).toString());
    return lines;
}

QString TextFile::decode(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

FileResult TextFile::readBytes(const QString &path, QByteArray &bytes)
{
    if (path.isEmpty())
        return FileResult::failure(QStringLiteral("Empty path name is not legal."));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return FileResult::failure(file.errorString());
    bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return FileResult::failure(file.errorString());
    return FileResult::success();
}

FileResult TextFile::readLines(const QString &path, QStringList &lines)
{
    QByteArray bytes;
    if (FileResult result = readBytes(path, bytes); !result)
        return result;
    lines = splitLines(decode(bytes));
    return FileResult::success();
}

QByteArray TextFile::encode(const QStringList &lines)
{
    QString text;
    qsizetype size = 0;
    for (const QString &line : lines)
        size += line.size() + 2;
    text.reserve(size);
    for (const QString &line : lines) {
        text += line;
        text += QLatin1String("\r\n");
    }
    return text.toUtf8();
}

namespace {

// Some failures of QSaveFile::commit() (a name too long for the temporary
// link, for one) come back as "Unknown error" although the system said why.
// A short write without any error at all is named in our own words.
QString saveError(const QSaveFile &file, int systemError)
{
    QString error = file.errorString();
    if (!error.isEmpty() && error != QLatin1String("Unknown error"))
        return error;
    if (systemError != 0)
        return qt_error_string(systemError);
    return QStringLiteral("The file could not be written completely.");
}

} // namespace

FileResult TextFile::writeBytes(const QString &path, const QByteArray &bytes)
{
    if (path.isEmpty())
        return FileResult::failure(QStringLiteral("Empty path name is not legal."));
    // QSaveFile calls every file it may not replace "not writable"; the
    // system's own words tell a read-only file system from a read-only file.
    if (QFileInfo::exists(path)) {
        if (const QString problem = DiskFile::writeProblem(path); !problem.isEmpty())
            return FileResult::failure(problem);
    }
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return FileResult::failure(saveError(file, errno));
    // commit() flushes the buffer while closing but does not look at the
    // outcome, so a file smaller than the buffer would replace the old one
    // empty or cut short on a full disk. Push everything out and check first.
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.flush()
        || file.error() != QFileDevice::NoError) {
        const QString error = saveError(file, errno);
        file.cancelWriting();
        return FileResult::failure(error);
    }
    errno = 0;
    if (!file.commit())
        return FileResult::failure(saveError(file, errno));
    return FileResult::success();
}

FileResult TextFile::writeLines(const QString &path, const QStringList &lines)
{
    return writeBytes(path, encode(lines));
}
