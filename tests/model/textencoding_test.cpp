#include "model/textencoding.h"

#include <QList>

#include <gtest/gtest.h>

using TextEncoding::Encoding;

TEST(TextEncoding, isValidUtf8_acceptsWellFormedAndRejectsEveryMalformedKind)
{
    struct Case
    {
        const char *what;
        QByteArray bytes;
        bool valid;
    };
    const QList<Case> cases = {
        {"empty", "", true},
        {"ASCII longer than a block", "Key0=0x46,,\"F\"\r\nKey1=0x41,R,\"A\"", true},
        {"two bytes", "\xC3\x84", true},
        {"three bytes", "\xE2\x82\xAC", true},
        {"four bytes", "\xF0\x9F\x9A\xA2", true},
        {"highest code point", "\xF4\x8F\xBF\xBF", true},
        {"multi-byte after a full ASCII block", "abcdefgh\xC3\xA4z", true},
        {"lone continuation byte", "abc\x80", false},
        {"continuation after a complete sequence", "\xC3\x84\x84", false},
        {"overlong two bytes (C0)", "\xC0\x80", false},
        {"overlong two bytes (C1)", "\xC1\xBF", false},
        {"overlong three bytes", "\xE0\x80\xAF", false},
        {"overlong four bytes", "\xF0\x80\x80\xAF", false},
        {"surrogate", "\xED\xA0\x80", false},
        {"above U+10FFFF", "\xF4\x90\x80\x80", false},
        {"lead byte F5", "\xF5\x80\x80\x80", false},
        {"lead byte FF", "\xFF", false},
        {"truncated two bytes at the end", "abc\xC3", false},
        {"truncated three bytes at the end", "abc\xE2\x82", false},
        {"truncated four bytes at the end", "abcdefgh\xF0\x9F\x9A", false},
        {"sequence broken by ASCII", "\xE2\x82x", false},
        {"Windows-1252 German", "Name=Stopp_\xC4", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TextEncoding::isValidUtf8(c.bytes), c.valid) << c.what;
}

TEST(TextEncoding, detect_marksWinThenValidUtf8ThenWindows1252)
{
    EXPECT_EQ(TextEncoding::detect("[Cmd1]\r\n"), Encoding::Utf8);
    EXPECT_EQ(TextEncoding::detect("\xEF\xBB\xBF[Cmd1] \xC3\x84"), Encoding::Utf8);
    EXPECT_EQ(TextEncoding::detect("\xEF\xBB\xBF[Cmd1] \xC4"), Encoding::Windows1252);
    EXPECT_EQ(TextEncoding::detect("[Cmd1] \xC4"), Encoding::Windows1252);
    EXPECT_EQ(TextEncoding::detect(QByteArray("\xFF\xFE[\0", 4)), Encoding::Utf16LE);
    EXPECT_EQ(TextEncoding::detect(QByteArray("\xFE\xFF\0[", 4)), Encoding::Utf16BE);
}

TEST(TextEncoding, detect_utf16WithoutMark_byTheSideOfItsZeroBytes)
{
    const auto utf16 = [](Encoding encoding, const QString &text) {
        TextEncoding::LineWriter writer(encoding);
        writer.append(text);
        return writer.take();
    };
    const QString start = QStringLiteral("\r\n[Contexts]\r\nContextsNb=11");
    // U+4E00 has its zero byte on the other side.
    const QString cjk = QStringLiteral("[Cmd1]\r\nName=\u4E00\u4E8C\r\nCtxt=1");
    struct Case
    {
        const char *what;
        QByteArray bytes;
        Encoding expected;
    };
    const Case cases[] = {
        {"little-endian", utf16(Encoding::Utf16LENoMark, start), Encoding::Utf16LENoMark},
        {"big-endian", utf16(Encoding::Utf16BENoMark, start), Encoding::Utf16BENoMark},
        {"a few zeros on the other side", utf16(Encoding::Utf16LENoMark, cjk),
         Encoding::Utf16LENoMark},
        {"one character", QByteArray("[\0", 2), Encoding::Utf16LENoMark},
        {"a cut last byte", QByteArray("\0[\0C\0", 5), Encoding::Utf16BENoMark},
        {"zero bytes on both sides", QByteArray(8, '\0'), Encoding::Utf8},
        {"one zero byte in UTF-8", QByteArray("[Cmd1]\0\r\n", 9), Encoding::Utf8},
        {"one zero byte in Windows-1252", QByteArray("[Cmd1]\0\xC4\r\n", 10),
         Encoding::Windows1252},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TextEncoding::detect(c.bytes), c.expected) << c.what;

    // The text of a file without a mark starts at its first byte.
    EXPECT_EQ(TextEncoding::toUtf8(utf16(Encoding::Utf16BENoMark, start), Encoding::Utf16BENoMark),
              start.toUtf8() + "\r\n");
}

TEST(TextEncoding, utf16_loneSurrogatesComeBackAsTheyWereRead_andOnlyUtf16CanHoldThem)
{
    // A high and a low surrogate apart, a pair, and a high one at the end.
    const QString text = QStringLiteral("Name=") + QChar(0xD801) + QStringLiteral("x")
        + QChar(0xDC01) + QStringLiteral("\U0001F6A2") + QChar(0xDBFF);
    for (const Encoding encoding :
         {Encoding::Utf16LE, Encoding::Utf16BE, Encoding::Utf16LENoMark, Encoding::Utf16BENoMark}) {
        SCOPED_TRACE(TextEncoding::mark(encoding).size());
        TextEncoding::LineWriter writer(encoding);
        writer.append(text);
        ASSERT_TRUE(writer.ok());
        const QByteArray bytes = writer.take();
        EXPECT_EQ(TextEncoding::detect(bytes), encoding);
        const QByteArray utf8 = TextEncoding::toUtf8(bytes, encoding);
        ASSERT_TRUE(utf8.endsWith("\r\n"));
        EXPECT_EQ(TextEncoding::lineText(QByteArrayView(utf8).chopped(2)), text);
    }

    for (const Encoding encoding : {Encoding::Utf8, Encoding::Windows1252}) {
        TextEncoding::LineWriter writer(encoding);
        writer.append(u"Key0=0x41,,\"A\"");
        writer.append(text);
        EXPECT_FALSE(writer.ok());
        EXPECT_EQ(writer.badLine(), 2);
        EXPECT_EQ(writer.badCharacter(), char32_t(0xD801));
    }
}

TEST(TextEncoding, windows1252_everyByteSurvivesReadingAndWriting)
{
    QByteArray all;
    for (int byte = 1; byte < 256; ++byte)
        all.append(char(byte));
    const QString text = QString::fromUtf8(TextEncoding::toUtf8(all, Encoding::Windows1252));
    ASSERT_EQ(text.size(), all.size());
    EXPECT_EQ(text[0x80 - 1], QChar(0x20AC));
    EXPECT_EQ(text[0x81 - 1], QChar(0x0081));
    EXPECT_EQ(text[0x9D - 1], QChar(0x009D));
    EXPECT_EQ(text[0xC4 - 1], QChar(0x00C4));

    TextEncoding::LineWriter writer(Encoding::Windows1252);
    writer.append(text);
    EXPECT_TRUE(writer.ok());
    EXPECT_EQ(writer.take(), all + "\r\n");
}

TEST(TextEncoding, utf16_readsWithoutMarkAndWritesWithIt)
{
    const QString text = QStringLiteral("Name=\u00C4_\U0001F6A2");
    for (const Encoding encoding : {Encoding::Utf16LE, Encoding::Utf16BE}) {
        TextEncoding::LineWriter writer(encoding);
        writer.append(text);
        writer.append(u"");
        const QByteArray bytes = writer.take();
        const QByteArray expected = encoding == Encoding::Utf16LE ? QByteArray("\xFF\xFEN\0", 4)
                                                                  : QByteArray("\xFE\xFF\0N", 4);
        EXPECT_TRUE(bytes.startsWith(expected));
        EXPECT_EQ(bytes.size(), 2 + (text.size() + 2) * 2 + 4);
        EXPECT_EQ(QString::fromUtf8(TextEncoding::toUtf8(bytes, encoding)), text + "\r\n\r\n");
    }
}

TEST(TextEncoding, windows1252_remembersTheFirstCharacterItCannotHold)
{
    TextEncoding::LineWriter writer(Encoding::Windows1252);
    writer.append(u"Key0=0xDE,,\"\u00C4\"");
    writer.append(u"Name=\u042F\U0001F6A2");
    writer.append(u"Name=\u0080");
    EXPECT_FALSE(writer.ok());
    EXPECT_EQ(writer.badLine(), 2);
    EXPECT_EQ(writer.badCharacter(), U'\u042F');

    TextEncoding::LineWriter emoji(Encoding::Windows1252);
    emoji.append(u"\U0001F6A2");
    EXPECT_EQ(emoji.badCharacter(), U'\U0001F6A2');

    // U+0080 has no byte: 0x80 is the euro sign.
    TextEncoding::LineWriter control(Encoding::Windows1252);
    control.append(u"\u0080");
    EXPECT_FALSE(control.ok());
}
