#pragma once

#include "model/fileresult.h"

#include <QString>
#include <QStringList>

// Whether a file the program makes (a keyboard map, a picture, the printable
// list) may be written at a name. Such a file must never land on the file it
// was made from or on that file's backup, however the name is spelled and
// whether it reaches them through a link; and it must never replace or pour
// into a device, a pipe or a folder.
namespace OutputCheck {

// The files an output made from the command file at commandFile must leave
// alone: the file itself and its backup. Empty for an empty name.
QStringList inputsOf(const QString &commandFile);

// Success when out may be written: nothing is there yet, or a regular file
// (a link to one included) that is none of inputs. Otherwise a failure that
// names out and says why it is refused. Files are compared by identity,
// never by the spelling of their names.
FileResult check(const QString &out, const QStringList &inputs);

} // namespace OutputCheck
