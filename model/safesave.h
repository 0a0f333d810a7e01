#pragma once

#include "model/fileresult.h"

#include <QByteArray>
#include <QString>

namespace SafeSave {

// Replaces the file at path with bytes and keeps its previous content at
// backup. At every moment a complete copy of the previous content is on the
// disk, and only a save that succeeds leaves a new backup: a failed one
// leaves both the file and the earlier backup as they were. The backup is a
// regular file with the file's permission bits, whatever stood at its name
// (a symbolic link is replaced, never followed). A file with more than one
// name (hard links) is written in place so that every name sees the new
// content; a symbolic link to the file stays a link and its target is saved.
// A file that is not there yet is simply created; there is nothing to back up.
FileResult replace(const QString &path, const QString &backup, const QByteArray &bytes);

} // namespace SafeSave
