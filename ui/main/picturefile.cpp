#include "ui/main/picturefile.h"

#include <QFile>
#include <QImageReader>
#include <QtEndian>
#include <optional>

namespace {

// An uncompressed bottom-up or top-down 24-bit BMP. Nothing when the file is
// of another kind, and the general reader takes over; a null image when it is
// a plain BMP whose pixels are cut short. Rows are read one at a time into the
// image, so no second copy of the file is held in memory.
std::optional<QImage> readPlainBmp(QFile &file)
{
    constexpr qint64 FileHeader = 14;
    const QByteArray header = file.read(FileHeader + 40);
    if (header.size() < FileHeader + 40 || !header.startsWith("BM"))
        return std::nullopt;
    auto field = [&header]<typename T>(qsizetype offset, T) {
        return qFromLittleEndian<T>(header.constData() + offset);
    };
    const quint32 dataOffset = field(10, quint32());
    const quint32 infoSize = field(14, quint32());
    const qint32 width = field(18, qint32());
    const qint32 height = field(22, qint32());
    const quint16 planes = field(26, quint16());
    const quint16 bits = field(28, quint16());
    const quint32 compression = field(30, quint32());
    if (infoSize < 40 || planes != 1 || bits != 24 || compression != 0 || width <= 0
        || width > 32768 || height == 0 || height > 32768 || height < -32768)
        return std::nullopt;
    const int rows = height < 0 ? -height : height;
    const qint64 stride = (qint64(width) * 3 + 3) & ~qint64(3);
    if (dataOffset < FileHeader + infoSize || dataOffset + stride * rows > file.size()
        || !file.seek(dataOffset))
        return QImage();

    // Straight into the format the screen takes, so showing it converts nothing.
    QImage image(width, rows, QImage::Format_RGB32);
    if (image.isNull())
        return QImage();
    QByteArray row(stride, Qt::Uninitialized);
    for (int y = 0; y < rows; ++y) {
        if (file.read(row.data(), stride) != stride)
            return QImage();
        const auto *in = reinterpret_cast<const uchar *>(row.constData());
        auto *out = reinterpret_cast<QRgb *>(image.scanLine(height > 0 ? rows - 1 - y : y));
        for (qint32 x = 0; x < width; ++x, in += 3)
            out[x] = qRgb(in[2], in[1], in[0]);
    }
    return image;
}

} // namespace

QImage PictureFile::read(const QString &path)
{
    if (path.isEmpty())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    if (std::optional<QImage> plain = readPlainBmp(file))
        return *plain;
    if (!file.seek(0))
        return {};
    QImageReader reader(&file);
    return reader.read();
}
