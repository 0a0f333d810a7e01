#pragma once

#include <QImage>
#include <QString>

// The small pictures compiled into the program (the icon, the button face).
// They are stored as uncompressed PAM, the Netpbm "P7" format with 8-bit
// samples, and read here directly: a PNG would go through QImageReader, which
// on its first use loads every image-format plugin there is, a cost larger
// than all the rest of the start-up's picture work together.
namespace BuiltInPicture {

// The picture at path, in the format the screen takes (RGB32 for RGB,
// premultiplied ARGB32 for RGB_ALPHA); a null image when the file is missing
// or is not a PAM of three or four 8-bit samples per pixel.
QImage read(const QString &path);

} // namespace BuiltInPicture
