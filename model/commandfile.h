#pragma once

#include "model/commandtable.h"
#include "model/fileresult.h"

#include <QByteArray>
#include <QString>

// The game's command file: reading it into a command table that keeps every
// line of the file, and writing the table back so that only what changed
// changes.
namespace CommandFile {

// Reads the command file at path into table, which then holds every line of
// the file as read (its byte-order mark, encoding and line ends included)
// and a command for each section. The encoding is UTF-16 after a UTF-16
// byte-order mark or when the file's start is UTF-16 without one, UTF-8 when
// the bytes are valid UTF-8, else Windows-1252. The first command starts at
// the first line that begins with "[Cmd". On failure table is empty.
FileResult read(const QString &path, CommandTable &table);

// The same from the bytes of a file.
FileResult parse(QByteArray bytes, CommandTable &table);

// The file for table: the lines as read, byte for byte, but for the key
// lines of every command whose keys differ from the file's. Those change in
// place: a line that stays as read keeps its bytes; between such lines, the
// new lines take the places of the old ones in order (each keeping its own
// line end), an old line left over goes where it stands, and a new line left
// over goes after the last old one before it (at the end: after the
// command's last key line; in a command without one, right after the last
// Name, Ctxt, MnID or Str line, or the header, with the header's line end).
// Key lines are numbered Key0, Key1, ... in order; a line that begins with
// "K" but is no key line is never renumbered, and keeps its bytes as read.
// Fails, writing nothing, when a new line holds a character the file's
// encoding cannot hold.
FileResult compose(const CommandTable &table, QByteArray &bytes);

// A key line numbered for its position among the command's key lines, as a
// save writes it: "Key3=0x41,c,..." as the first becomes "Key0=0x41,c,...".
// A line that is not "Key", digits and "=" keeps its text.
QString numbered(const QString &line, int position);

// True for a line a save can number: "Key", digits (or none) and "=". The
// reader takes every line that begins with "K" for a key line; the others
// (a note such as "Kommentar: ...", or a key line cut short) are kept as
// they stand.
bool isKeyLine(QStringView line);

// Where the backup of the command file at path goes: ".cfg" in the file name
// becomes ".bak"; a name without ".cfg" gets ".bak" appended.
QString backupPath(const QString &path);

// Replaces the file at path with the file for table, keeping its previous
// content as the backup (SafeSave::replace): a failed save leaves the file
// and the earlier backup as they were. A file that is not there (any more)
// has nothing to back up and is simply written. The table stays on the
// lines it was read from: what changed is measured from the reading, so a
// later save of the same keys writes the same file, and keys put back as
// they were read give the lines as they were read.
FileResult write(const QString &path, const CommandTable &table);

} // namespace CommandFile
