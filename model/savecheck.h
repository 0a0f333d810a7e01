#pragma once

#include <QString>

// Whether a save of a file could succeed where it lies, asked right after
// reading it, so that the user learns it before making any change.
namespace SaveCheck {

// Why no file can be created beside path (a protected or read-only folder),
// in the system's words; empty when one can. A temporary file is created and
// removed to find out, as a save would create its new file there.
QString folderProblem(const QString &path);

} // namespace SaveCheck
