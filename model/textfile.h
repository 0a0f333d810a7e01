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

// Reads the whole file into lines.
FileResult readLines(const QString &path, QStringList &lines);

// Joins lines, CR LF after each, as UTF-8 bytes.
QByteArray encode(const QStringList &lines);

// Writes the bytes to path, replacing the file only once the whole content is
// on disk (QSaveFile): on failure the previous file is left as it was.
FileResult writeBytes(const QString &path, const QByteArray &bytes);

// Writes the lines to path, replacing the file only once the whole content is
// on disk (QSaveFile): on failure the previous file is left as it was.
FileResult writeLines(const QString &path, const QStringList &lines);

} // namespace TextFile
