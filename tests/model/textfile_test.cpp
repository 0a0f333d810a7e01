#include "model/textfile.h"
#include "testsupport.h"

#include <gtest/gtest.h>

TEST(TextFile, splitsAtCrLfAndCrLf)
{
    const QStringList lines = TextFile::splitLines(u"a\r\nb\nc\rd\r\n\r\ne");
    EXPECT_EQ(lines, (QStringList{"a", "b", "c", "d", "", "e"}));
}

TEST(TextFile, writeThenRead_roundTripWithoutBom)
{
    TestSupport::TempFolder state;
    const QString path = state.file("t.txt");
    ASSERT_TRUE(TextFile::writeLines(path, {"1.3", "\u00C4x", ""}).ok);
    EXPECT_EQ(TestSupport::readBytes(path), QByteArray("1.3\r\n\xC3\x84x\r\n\r\n"));
    QStringList lines;
    ASSERT_TRUE(TextFile::readLines(path, lines).ok);
    EXPECT_EQ(lines, (QStringList{"1.3", "\u00C4x", ""}));
}

TEST(TextFile, readHonoursByteOrderMark)
{
    TestSupport::TempFolder state;
    const QString path = state.file("bom.txt");
    TestSupport::writeBytes(path, QByteArray("\xEF\xBB\xBF[Cmd1]\r\n"));
    QStringList lines;
    ASSERT_TRUE(TextFile::readLines(path, lines).ok);
    EXPECT_EQ(lines, QStringList{"[Cmd1]"});
}

TEST(TextFile, missingFile_reportsPlatformError)
{
    TestSupport::TempFolder state;
    QStringList lines;
    const FileResult result = TextFile::readLines(state.file("nope.txt"), lines);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.isEmpty());
}
