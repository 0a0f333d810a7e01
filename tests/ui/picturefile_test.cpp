#include "settingssupport.h"
#include "ui/main/picturefile.h"

#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtEndian>
#include <cstring>
#include <gtest/gtest.h>

namespace {

// A picture whose every pixel differs, so a swapped channel, a flipped row or a
// misplaced row end shows.
QImage pattern(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 37 % 256, y * 53 % 256, (x + y) * 11 % 256));
    }
    return image;
}

QByteArray bmpBytes(const QImage &image)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.bmp"));
    image.save(path, "BMP");
    return TestSupport::readBytes(path);
}

} // namespace

TEST(PictureFile, readsPlainAndOtherBmpsLikeTheImageReader)
{
    TestSupport::CleanState state;
    struct Case
    {
        const char *name;
        QImage image;
    };
    const Case cases[] = {
        {"24-bit, rows padded", pattern(5, 3)},
        {"24-bit, no padding", pattern(8, 2)},
        {"8-bit palette", pattern(6, 4).convertToFormat(QImage::Format_Indexed8)},
        {"32-bit", pattern(3, 3).convertToFormat(QImage::Format_ARGB32)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = state.file(QStringLiteral("picture.bmp"));
        TestSupport::writeBytes(path, bmpBytes(c.image));
        const QImage read = PictureFile::read(path);
        const QImage expected = QImageReader(path).read();
        ASSERT_FALSE(read.isNull());
        EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32),
                  expected.convertToFormat(QImage::Format_RGB32));
    }
}

TEST(PictureFile, topDownBmp_keepsRowOrder)
{
    TestSupport::CleanState state;
    const QImage image = pattern(4, 3);
    QByteArray bytes = bmpBytes(image);
    ASSERT_EQ(bytes.mid(28, 2), QByteArray("\x18\x00", 2));
    // Negative height: rows run from the top; reverse the stored rows to match.
    const qint32 height = -3;
    memcpy(bytes.data() + 22, &height, 4);
    const int offset = qFromLittleEndian<quint32>(bytes.constData() + 10);
    const qsizetype stride = 12;
    QByteArray rows = bytes.mid(offset);
    for (int y = 0; y < 3; ++y)
        bytes.replace(offset + y * stride, stride, rows.mid((2 - y) * stride, stride));
    TestSupport::writeBytes(state.file(QStringLiteral("top.bmp")), bytes);
    EXPECT_EQ(PictureFile::read(state.file(QStringLiteral("top.bmp"))), image);
}

TEST(PictureFile, unreadableFiles_giveNullImage)
{
    TestSupport::CleanState state;
    QByteArray truncated = bmpBytes(pattern(20, 20));
    truncated.chop(100);
    TestSupport::writeBytes(state.file(QStringLiteral("cut.bmp")), truncated);
    TestSupport::writeBytes(state.file(QStringLiteral("text.bmp")), "not a picture");
    for (const QString &path :
         {QString(), state.file(QStringLiteral("missing.bmp")),
          state.file(QStringLiteral("cut.bmp")), state.file(QStringLiteral("text.bmp"))}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_TRUE(PictureFile::read(path).isNull());
    }
}

// The header is held against the file and the pixel limit before anything is
// decoded: a sparse file of a few kilobytes on disk that claims 32768 x 32768
// pixels once cost gigabytes and many seconds. Each refusal says why.
TEST(PictureFile, hostileFiles_areRefusedBeforeDecoding_sayingWhy)
{
    TestSupport::CleanState state;
    const QString fifo = state.file(QStringLiteral("fifo.bmp"));
    if (!TestSupport::makeFifo(fifo))
        GTEST_SKIP() << "the file system has no FIFOs";

    const QString huge = state.file(QStringLiteral("huge.bmp"));
    {
        QByteArray header = bmpBytes(pattern(2, 2)).left(54);
        const qint64 side = 32768;
        const qint64 size = 54 + side * side * 3;
        qToLittleEndian<quint32>(quint32(size), header.data() + 2);
        qToLittleEndian<qint32>(qint32(side), header.data() + 18);
        qToLittleEndian<qint32>(qint32(side), header.data() + 22);
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(header), header.size());
        ASSERT_TRUE(file.resize(size)); // sparse: the pixels take no room on the disk
    }

    QByteArray cut = bmpBytes(pattern(20, 20));
    cut.chop(100);
    const QString truncated = state.file(QStringLiteral("cut.bmp"));
    TestSupport::writeBytes(truncated, cut);

    const std::pair<QString, const char *> cases[] = {
        {fifo, "a pipe"},
        {state.folder(), "folder"},
        {huge, "32768 x 32768 pixels, more than the 64 megapixels"},
        {truncated, "claims 1254 bytes, more than the 1154 bytes the file holds"},
        {state.file(QStringLiteral("missing.bmp")), "No such file"},
    };
    for (const auto &[path, says] : cases) {
        SCOPED_TRACE(path.toStdString());
        QString failure;
        EXPECT_TRUE(PictureFile::read(path, &failure).isNull());
        EXPECT_TRUE(failure.contains(says)) << failure.toStdString();
    }
}
