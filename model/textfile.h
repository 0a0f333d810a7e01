#pragma once

#include "model/fileresult.h"

#include <QByteArray>
#include <QStringList>

// Text files the way the program and the game use them: read as UTF-8 with an
// optional byte-order mark, lines ending at CR, LF or CR LF; written as UTF-8
// without a byte-order mark, CR LF after every line.
namespace TextFile {

// Splits decoded text into lines. A line end at the very end of the text does
// not start another (empty) line.
QStringList splitLines(QStringView text);

// Decodes bytes as UTF-8, dropping a leading byte-order mark.
QString decode(const QByteArray &bytes);

// Calls visit(QByteArrayView) for every line of UTF-8 bytes, without its line
// end and without a leading byte-order mark. CR and LF are single bytes that
// never occur inside a multi-byte UTF-8 sequence, so splitting the bytes gives
// the same lines as splitting the decoded text, and a reader can decode only
// the lines it keeps.
template<typename Visit>
void forEachLine(QByteArrayView bytes, Visit &&visit)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    const char *const begin = bytes.data();
    const qsizetype size = bytes.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char c = begin[i];
        if (c != '\r' && c != '\n')
            continue;
        visit(QByteArrayView(begin + start, i - start));
        if (c == '\r' && i + 1 < size && begin[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < size)
        visit(QByteArrayView(begin + start, size - start));
}

// The largest file readBytes takes: twice what a command file of a million
// commands needs.
inline constexpr qint64 MaxFileSize = qint64(64) * 1024 * 1024;

// Reads the whole file as it is on disk. Anything but a regular file is
// refused before it is opened (FileCheck), and so is a file of more than
// maxSize bytes, before a byte of it is read.
FileResult readBytes(const QString &path, QByteArray &bytes, qint64 maxSize = MaxFileSize);

// The first lines of a small file of the program's own, decoded as readLines
// does. Only what those lines can take is read, so a file that has grown to
// any size costs no more than one of the right size.
struct Head
{
    QStringList lines; // at most the number asked for; fewer when the file ends
    // The index of the first line longer than the bound, at which the lines
    // stop; -1 when there is none.
    qsizetype overlong = -1;
};
FileResult readHead(const QString &path, qsizetype maxLines, qsizetype maxLineBytes, Head &head);

// The failure text for an overlong line of readHead, numbered from 1.
QString overlongLine(qsizetype number, qsizetype maxLineBytes);

// Reads the whole file into lines.
FileResult readLines(const QString &path, QStringList &lines);

// Joins lines, CR LF after each, as UTF-8 bytes.
QByteArray encode(const QStringList &lines);

// Writes the bytes to path, replacing the file only once the whole content is
// on disk (QSaveFile): a short or failed write, a full disk or a file-size
// limit included, leaves the previous file exactly as it was and comes back
// with the system's own description of the failure (a read-only file system
// is named as such). Every file the program writes goes through here but the
// command file, which keeps a backup (SafeSave).
FileResult writeBytes(const QString &path, const QByteArray &bytes);

// Writes the lines to path, replacing the file only once the whole content is
// on disk (QSaveFile): on failure the previous file is left as it was.
FileResult writeLines(const QString &path, const QStringList &lines);

} // namespace TextFile
