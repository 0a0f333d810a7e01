#pragma once

#include <QImage>
#include <QString>

// Reading background pictures. Plain 24-bit BMP files, the kind the program
// ships and the common kind of background file, are copied row by row, which
// is several times faster than the general image reader that every other
// picture goes through. A file that cannot be read gives a null image.
namespace PictureFile {

// The most pixels a picture may have: far beyond any screen, while a header
// that claims more is refused before its pixels are allocated.
inline constexpr qint64 MaxPixels = qint64(64) * 1024 * 1024;

// Reads the picture. On failure the image is null and failure, when given,
// says why in words for the user. Anything but a regular file is refused
// unopened, and a picture whose header claims more pixels than MaxPixels, or
// more bytes than the file holds, before its pixels are read.
QImage read(const QString &path, QString *failure = nullptr);

} // namespace PictureFile
