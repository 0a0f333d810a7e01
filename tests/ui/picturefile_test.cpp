#include "settingssupport.h"
#include "ui/main/picturefile.h"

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
