#pragma once

#include "model/fileresult.h"

#include <QString>

// Looks at what a path names before anything opens it for reading. Opening a
// FIFO waits for a writer that may never come, a device such as /dev/zero
// never ends, and neither is a file the program or the player wrote.
namespace FileCheck {

// Success for a regular file (a link to one included) and for a path where
// nothing is, so that opening it gives the system's own "no such file"; a
// failure naming the kind of thing for a folder, a device, a pipe or a socket.
FileResult regularFile(const QString &path);

} // namespace FileCheck
