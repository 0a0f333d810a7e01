#pragma once

#include "model/textencoding.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <vector>

// The bytes of a command file as read, and where each of its lines stands in
// them. Nothing is decoded or copied until a line is asked for, so keeping
// every line costs the file's own size plus four bytes a line; a save copies
// the lines nobody changed straight from these bytes.
class FileLines
{
public:
    FileLines() = default;

    // Splits the file's bytes (byte-order mark included) into lines ending at
    // CR, LF or CR LF; UTF-16 is split by 16-bit units. A line end at the very
    // end does not start another, empty, line.
    FileLines(QByteArray bytes, TextEncoding::Encoding encoding);

    qsizetype count() const { return qsizetype(m_starts.size()); }
    TextEncoding::Encoding encoding() const { return m_encoding; }

    // Every byte of the file.
    const QByteArray &bytes() const { return m_bytes; }
    // The byte-order mark (or nothing) before the first line.
    QByteArrayView mark() const { return QByteArrayView(m_bytes).first(m_markSize); }

    // A line's bytes without its line end, and its line end (CR, LF, CR LF in
    // the file's encoding, or nothing for a last line without one).
    QByteArrayView content(qsizetype line) const;
    QByteArrayView lineEnd(qsizetype line) const;
    // Where the line starts in bytes(), and where the line after it starts
    // (its line end included).
    qsizetype start(qsizetype line) const { return m_starts[size_t(line)]; }
    qsizetype next(qsizetype line) const;

    // The line decoded, without its line end.
    QString text(qsizetype line) const;
    // The first character of the line (0 for an empty line); only ASCII is
    // told apart, which is all a line's kind depends on.
    char first(qsizetype line) const;
    // True when the line begins with the ASCII text prefix, or is exactly
    // the ASCII text.
    bool startsWith(qsizetype line, QByteArrayView prefix) const;
    bool equals(qsizetype line, QByteArrayView text) const;

    // The first line end of the file, CR LF in the file's encoding when it
    // has none.
    QByteArray firstLineEnd() const;

private:
    bool wide() const;
    // Where the line's end (or the next line, for a line without one) starts.
    qsizetype endOf(qsizetype line) const;

    QByteArray m_bytes;
    TextEncoding::Encoding m_encoding = TextEncoding::Encoding::Utf8;
    qsizetype m_markSize = 0;
    // The file is read whole into one QByteArray, so every offset fits in 32
    // bits. Where each line's text ends is found again from the next start.
    std::vector<quint32> m_starts;
};
