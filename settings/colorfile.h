#pragma once

#include "model/fileresult.h"

// The colour file, "/FormColors.cfg" in the program folder: the version stamp
// and the 48 components of FormColors, one per line.
namespace ColorFile {

QString path();

// Fills FormColors from the colour file, creating it with the defaults first
// when it does not exist. A missing line reads as 0; a line that is not a
// number in the signed 16-bit range stops the reading there.
FileResult readColors();

// Writes the current FormColors, replacing the file.
FileResult writeColors();

// Writes the default colours, replacing the file; FormColors is not changed.
FileResult writeDefaultColors();

} // namespace ColorFile
