#include "settingssupport.h"
#include "ui/main/builtinpicture.h"

#include <gtest/gtest.h>

namespace {

QByteArray pam(int width, int height, int depth, int maxValue, const QByteArray &samples)
{
    return "P7\nWIDTH " + QByteArray::number(width) + "\nHEIGHT " + QByteArray::number(height)
        + "\nDEPTH " + QByteArray::number(depth) + "\nMAXVAL " + QByteArray::number(maxValue)
        + (depth == 4 ? "\nTUPLTYPE RGB_ALPHA" : "\nTUPLTYPE RGB") + "\nENDHDR\n" + samples;
}

} // namespace

TEST(BuiltInPicture, readsRgbAndRgbAlphaSamplesInPlace)
{
    TestSupport::CleanState state;
    // Two pixels per row, two rows: each sample differs, so a swapped channel
    // or row shows.
    const QString rgb = state.file(QStringLiteral("rgb.pam"));
    TestSupport::writeBytes(
        rgb, pam(2, 2, 3, 255, QByteArray("\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c", 12)));
    const QImage opaque = BuiltInPicture::read(rgb);
    ASSERT_EQ(opaque.size(), QSize(2, 2));
    EXPECT_EQ(opaque.format(), QImage::Format_RGB32);
    EXPECT_EQ(opaque.pixel(0, 0), qRgb(1, 2, 3));
    EXPECT_EQ(opaque.pixel(1, 0), qRgb(4, 5, 6));
    EXPECT_EQ(opaque.pixel(0, 1), qRgb(7, 8, 9));
    EXPECT_EQ(opaque.pixel(1, 1), qRgb(10, 11, 12));

    const QString rgba = state.file(QStringLiteral("rgba.pam"));
    TestSupport::writeBytes(rgba,
                            pam(2, 1, 4, 255, QByteArray("\xff\x00\x00\xff\x00\x00\xff\x00", 8)));
    const QImage clear = BuiltInPicture::read(rgba);
    ASSERT_EQ(clear.size(), QSize(2, 1));
    EXPECT_EQ(clear.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(clear.pixel(0, 0), qRgba(255, 0, 0, 255));
    EXPECT_EQ(qAlpha(clear.pixel(1, 0)), 0);
}

TEST(BuiltInPicture, otherFiles_giveNullImage)
{
    TestSupport::CleanState state;
    const QByteArray six(6, '\x10');
    const struct
    {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"not a PAM", "P6\n2 1\n255\n" + six},
        {"16-bit samples", pam(1, 1, 3, 65535, six)},
        {"grey samples", pam(2, 1, 1, 255, six)},
        {"samples cut short", pam(2, 2, 3, 255, six)},
        {"no header end", QByteArray("P7\nWIDTH 1\nHEIGHT 1\nDEPTH 3\nMAXVAL 255\n") + six},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = state.file(QStringLiteral("p.pam"));
        TestSupport::writeBytes(path, c.bytes);
        EXPECT_TRUE(BuiltInPicture::read(path).isNull());
    }
    EXPECT_TRUE(BuiltInPicture::read(state.file(QStringLiteral("missing.pam"))).isNull());
}

TEST(BuiltInPicture, shippedPictures_read)
{
    const QImage icon = BuiltInPicture::read(QStringLiteral(":/pictures/tolvane.pam"));
    ASSERT_EQ(icon.size(), QSize(64, 64));
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0); // the rounded corner lets the desktop through
    EXPECT_EQ(qAlpha(icon.pixel(32, 32)), 255);

    const QImage face = BuiltInPicture::read(QStringLiteral(":/pictures/buttonface.pam"));
    ASSERT_EQ(face.size(), QSize(250, 20));
    EXPECT_GT(qGray(face.pixel(0, 0)), qGray(face.pixel(0, 19))); // lit from above
}
