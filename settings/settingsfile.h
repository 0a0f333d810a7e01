#pragma once

#include "model/fileresult.h"

#include <QStringList>

// The program's own settings, "/Tolvane.cfg" in the program folder: version
// stamp, command-file path, keyboard nationality, background on, background path.
namespace SettingsFile {

QString path();

// The longest line read from the settings file: room for any path, while a
// file grown to any size costs no more to read than five such lines.
inline constexpr qsizetype MaxLineBytes = qsizetype(64) * 1024;

// Deletes the settings file and the colour file when their first line is not
// the version stamp. Returns the failures met (each a text for the user); a
// file that could not be checked is kept.
[[nodiscard]] QStringList validateFiles();

// Reads lines 2 to 5 into Options::commandFile, Options::nationality,
// Options::background and Options::backgroundPath. Missing lines give their
// defaults; a line that cannot be converted stops the reading there, keeping
// the fields read so far.
FileResult read();

// Writes the five lines from the current fields, replacing the file. A path
// with a line break in it is written as an empty line, never split in two,
// and so is one longer than MaxLineBytes, which the reader would refuse.
FileResult write();

} // namespace SettingsFile
