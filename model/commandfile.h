#pragma once

#include "model/fileresult.h"

#include <QStringList>

// The game's command file: reading it into the command table (Variables and
// the two lists of KeyStates) and writing the table back in the game's layout.
namespace CommandFile {

// Appends the commands of the file at path to the command table and adds to
// KeyStates::IndexCount and KeyStates::KeyCount. The caller empties the table
// first. On failure what was read before it stays in the table. Either way
// KeyStates::ModifiedState becomes false. The file's encoding (UTF-16 after a
// UTF-16 byte-order mark or when its start is UTF-16 without one, UTF-8 when
// its bytes are valid UTF-8, else Windows-1252) goes to
// Variables::FileEncoding. The first command starts at the first line that
// begins with "[Cmd".
FileResult read(const QString &path);

// The whole file the writer produces for the current table, line by line.
// Fails, naming the list, when a list is shorter than KeyStates::IndexCount.
FileResult compose(QStringList &lines);

// Where the backup of the command file at path goes: ".cfg" in the file name
// becomes ".bak"; a name without ".cfg" gets ".bak" appended.
QString backupPath(const QString &path);

// Replaces the file at path with the table, keeping its previous content as
// the backup (SafeSave::replace): a failed save leaves the file and the
// earlier backup as they were. A file that is not there (any more) has
// nothing to back up and is simply written. The file is encoded in
// Variables::FileEncoding; a character that encoding cannot hold fails the
// save before anything is written. On success KeyStates::ModifiedState
// becomes false.
FileResult write(const QString &path);

} // namespace CommandFile
