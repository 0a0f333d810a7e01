#include "ui/main/picturefile.h"

#include <QFile>
#include <QImageReader>
#include <QtEndian>
#include <algorithm>
#include <optional>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

// Every byte of a new picture is written at once, so its pages are asked of
// the system in one call instead of one fault each: a background picture is
// some 400 pages, and each first touch of a page costs a trip into the kernel
// (on a virtual machine, into the host as well).
void prefault(QImage &image)
{
#if defined(Q_OS_LINUX) && defined(MADV_POPULATE_WRITE)
    const auto page = quintptr(sysconf(_SC_PAGESIZE));
    const auto start = quintptr(image.bits()) & ~(page - 1);
    const auto end = quintptr(image.bits()) + quintptr(image.sizeInBytes());
    // Older kernels refuse the request; the pages then come one fault at a time.
    // The page start is only an address for the kernel, never read through here.
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    madvise(reinterpret_cast<void *>(start), end - start, MADV_POPULATE_WRITE);
#else
    Q_UNUSED(image);
#endif
}

// One stored row (blue, green, red per pixel) into the screen's format. Four
// bytes read as a little-endian number already are the pixel as 0x??RRGGBB;
// the fourth byte, the next pixel's blue, is masked off.
// The last pixel is taken byte by byte, since its fourth byte may lie past the
// end of the data.
void convertRow(const uchar *in, QRgb *out, qint32 width)
{
    qint32 x = 0;
    for (; x + 1 < width; ++x, in += 3)
        out[x] = 0xff000000u | (qFromLittleEndian<quint32>(in) & 0x00ffffffu);
    out[x] = qRgb(in[2], in[1], in[0]);
}

// An uncompressed bottom-up or top-down 24-bit BMP. Nothing when the file is
// of another kind, and the general reader takes over; a null image when it is
// a plain BMP whose pixels are cut short. The pixels are read in blocks of
// rows, few enough system calls for a large picture while only one block of
// the file is held in memory besides the image.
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
    prefault(image);
    const int rowsPerBlock = int(std::clamp<qint64>((qint64(64) * 1024) / stride, 1, rows));
    QByteArray block(stride * rowsPerBlock, Qt::Uninitialized);
    uchar *const pixels = image.bits();
    const qsizetype bytesPerLine = image.bytesPerLine();
    for (int y = 0; y < rows; y += rowsPerBlock) {
        const int count = qMin(rowsPerBlock, rows - y);
        if (file.read(block.data(), stride * count) != stride * count)
            return QImage();
        for (int k = 0; k < count; ++k) {
            const int row = y + k;
            const auto *in = reinterpret_cast<const uchar *>(block.constData()) + stride * k;
            auto *out = reinterpret_cast<QRgb *>(
                pixels + bytesPerLine * (height > 0 ? rows - 1 - row : row));
            convertRow(in, out, width);
        }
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
