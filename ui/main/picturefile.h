#pragma once

#include <QImage>
#include <QString>

// Reading background pictures. Plain 24-bit BMP files, the kind the program
// ships and the common kind of background file, are copied row by row, which
// is several times faster than the general image reader that every other
// picture goes through. A file that cannot be read gives a null image.
namespace PictureFile {

QImage read(const QString &path);

} // namespace PictureFile
