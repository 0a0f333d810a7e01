#include "model/textencoding.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

namespace TextEncoding {

namespace {

// Characters of the bytes 0x80 to 0x9F. Bytes 0xA0 to 0xFF are the Latin-1
// characters of the same value, bytes below 0x80 are ASCII. The five bytes
// the code page leaves undefined keep the C1 control of their own value, so
// they survive a reading and a writing.
constexpr std::array<char16_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, //
};

constexpr char Utf8Mark[] = "\xEF\xBB\xBF";
constexpr char Utf16LEMark[] = "\xFF\xFE";
constexpr char Utf16BEMark[] = "\xFE\xFF";

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

bool isLittleEndian(Encoding encoding)
{
    return encoding == Encoding::Utf16LE || encoding == Encoding::Utf16LENoMark;
}

// The UTF-8 bytes of c at out; a surrogate code unit gets the three bytes it
// would have if it were a character. Returns the end of what was written.
char *appendUtf8(char *out, char32_t c)
{
    if (c < 0x80) {
        *out++ = char(c);
    } else if (c < 0x800) {
        *out++ = char(0xC0 | (c >> 6));
        *out++ = char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        *out++ = char(0xE0 | (c >> 12));
        *out++ = char(0x80 | ((c >> 6) & 0x3F));
        *out++ = char(0x80 | (c & 0x3F));
    } else {
        *out++ = char(0xF0 | (c >> 18));
        *out++ = char(0x80 | ((c >> 12) & 0x3F));
        *out++ = char(0x80 | ((c >> 6) & 0x3F));
        *out++ = char(0x80 | (c & 0x3F));
    }
    return out;
}

// UTF-8 of the text, with every lone surrogate kept as its three bytes.
// QString::toUtf8() would make each of them a "?".
QByteArray utf8KeepingLoneSurrogates(QStringView text)
{
    QByteArray bytes;
    bytes.resize(text.size() * 3);
    char *out = bytes.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        out = appendUtf8(out, c);
    }
    bytes.truncate(out - bytes.constData());
    return bytes;
}

// Where the three bytes of a lone surrogate start, at or after from; -1 when
// there are none. Valid UTF-8 never holds them: ED is followed by 80 to 9F.
qsizetype loneSurrogateAt(QByteArrayView bytes, qsizetype from)
{
    for (qsizetype at = bytes.indexOf('\xED', from); at >= 0; at = bytes.indexOf('\xED', at + 1)) {
        if (at + 2 < bytes.size() && static_cast<unsigned char>(bytes[at + 1]) >= 0xA0
            && isContinuation(static_cast<unsigned char>(bytes[at + 2])))
            return at;
    }
    return -1;
}

// The first surrogate of the text that is not half of a pair, 0 if none.
char16_t firstLoneSurrogate(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            return text[i].unicode();
    }
    return 0;
}

// A command file starts with lines of ASCII ("[Contexts]", comments), so in
// UTF-16 one byte of nearly every pair at its start is zero, while a file in
// UTF-8 or Windows-1252 holds no zero byte at all. The side of the zeros gives
// the byte order. A few characters such as U+4E00, whose zero byte is on the
// other side, do not change the verdict.
constexpr qsizetype Utf16Sample = 512;

std::optional<Encoding> unmarkedUtf16(QByteArrayView bytes)
{
    const qsizetype size = std::min(bytes.size(), Utf16Sample) & ~qsizetype(1);
    std::array<qsizetype, 2> zeros = {0, 0}; // at even and at odd offsets
    for (qsizetype i = 0; i < size; ++i) {
        if (bytes[i] == '\0')
            ++zeros[size_t(i & 1)];
    }
    const qsizetype units = size / 2;
    const auto mostlyOn = [units](qsizetype side, qsizetype other) {
        return side * 2 >= units && other * 4 < side;
    };
    if (mostlyOn(zeros[1], zeros[0]))
        return Encoding::Utf16LENoMark;
    if (mostlyOn(zeros[0], zeros[1]))
        return Encoding::Utf16BENoMark;
    return std::nullopt;
}

// 0 when c has no byte in Windows-1252.
char to1252(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    const auto *found = std::find(HighControls.begin(), HighControls.end(), c);
    if (found == HighControls.end())
        return 0;
    return char(0x80 + (found - HighControls.begin()));
}

QStringEncoder::Encoding qtEncoding(Encoding encoding)
{
    if (!isUtf16(encoding))
        return QStringEncoder::Utf8;
    return isLittleEndian(encoding) ? QStringEncoder::Utf16LE : QStringEncoder::Utf16BE;
}

} // namespace

QString name(Encoding encoding)
{
    switch (encoding) {
    case Encoding::Utf8: return QStringLiteral("UTF-8");
    case Encoding::Windows1252: return QStringLiteral("Windows-1252");
    case Encoding::Utf16LE:
    case Encoding::Utf16LENoMark: return QStringLiteral("UTF-16LE");
    case Encoding::Utf16BE:
    case Encoding::Utf16BENoMark: return QStringLiteral("UTF-16BE");
    }
    return {};
}

bool isUtf16(Encoding encoding)
{
    return encoding != Encoding::Utf8 && encoding != Encoding::Windows1252;
}

bool isValidUtf8(QByteArrayView bytes)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto *const end = p + bytes.size();
    while (p < end) {
        // A command file is nearly all ASCII: pass it eight bytes at a time.
        while (end - p >= 8) {
            quint64 block;
            std::memcpy(&block, p, 8);
            if (block & 0x8080808080808080ULL)
                break;
            p += 8;
        }
        if (p == end)
            break;
        const unsigned char lead = *p;
        if (lead < 0x80) {
            ++p;
            continue;
        }
        // The allowed range of the second byte excludes overlong forms,
        // surrogates and code points above U+10FFFF; further bytes are plain
        // continuation bytes.
        int length = 0;
        unsigned char low = 0x80, high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0)
                low = 0xA0;
            else if (lead == 0xED)
                high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0)
                low = 0x90;
            else if (lead == 0xF4)
                high = 0x8F;
        } else {
            return false; // a continuation byte without a lead, C0, C1, F5 to FF
        }
        if (end - p < length)
            return false;
        if (p[1] < low || p[1] > high)
            return false;
        for (int i = 2; i < length; ++i) {
            if (!isContinuation(p[i]))
                return false;
        }
        p += length;
    }
    return true;
}

Encoding detect(QByteArrayView bytes)
{
    if (bytes.startsWith(Utf16LEMark))
        return Encoding::Utf16LE;
    if (bytes.startsWith(Utf16BEMark))
        return Encoding::Utf16BE;
    if (const std::optional<Encoding> utf16 = unmarkedUtf16(bytes))
        return *utf16;
    if (bytes.startsWith(Utf8Mark))
        bytes = bytes.sliced(3);
    return isValidUtf8(bytes) ? Encoding::Utf8 : Encoding::Windows1252;
}

QByteArray toUtf8(QByteArrayView bytes, Encoding encoding)
{
    switch (encoding) {
    case Encoding::Utf8:
        if (bytes.startsWith(Utf8Mark))
            bytes = bytes.sliced(3);
        return bytes.toByteArray();
    case Encoding::Utf16LE:
    case Encoding::Utf16BE:
    case Encoding::Utf16LENoMark:
    case Encoding::Utf16BENoMark: {
        bytes = bytes.sliced(mark(encoding).size());
        // The decoder keeps a lone surrogate as it is.
        QStringDecoder decoder(isLittleEndian(encoding) ? QStringDecoder::Utf16LE
                                                        : QStringDecoder::Utf16BE,
                               QStringDecoder::Flag::Stateless);
        return utf8KeepingLoneSurrogates(QString(decoder.decode(bytes)));
    }
    case Encoding::Windows1252: break;
    }
    // A mark before bytes that are not UTF-8 after all is dropped, as it is
    // from a UTF-8 file.
    if (bytes.startsWith(Utf8Mark))
        bytes = bytes.sliced(3);
    QByteArray text;
    text.resize(bytes.size() * 3);
    char *out = text.data();
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        if (value < 0x80) {
            *out++ = byte;
            continue;
        }
        out = appendUtf8(out, value < 0xA0 ? HighControls[value - 0x80] : char16_t(value));
    }
    text.truncate(out - text.constData());
    return text;
}

QString decode(QByteArrayView bytes, Encoding encoding)
{
    if (encoding == Encoding::Utf8)
        return QString::fromUtf8(bytes);
    if (isUtf16(encoding)) {
        // Unit by unit, so that a lone surrogate stays what it was.
        const bool little = isLittleEndian(encoding);
        QString text(bytes.size() / 2 + bytes.size() % 2, Qt::Uninitialized);
        char16_t *out = reinterpret_cast<char16_t *>(text.data());
        for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
            const auto first = static_cast<unsigned char>(bytes[i]);
            const auto second = static_cast<unsigned char>(bytes[i + 1]);
            *out++ = little ? char16_t(first | second << 8) : char16_t(first << 8 | second);
        }
        if (bytes.size() % 2 != 0)
            *out = u'\uFFFD'; // half a unit at the end of the file
        return text;
    }
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        *out++ = value >= 0x80 && value < 0xA0 ? HighControls[value - 0x80] : char16_t(value);
    }
    return text;
}

char32_t encodeInto(QStringView text, Encoding encoding, QByteArray &out)
{
    if (isUtf16(encoding)) {
        const bool little = isLittleEndian(encoding);
        for (const QChar c : text) {
            const char16_t unit = c.unicode();
            const char low = char(unit & 0xFF);
            const char high = char(unit >> 8);
            out += little ? low : high;
            out += little ? high : low;
        }
        return 0;
    }
    if (encoding == Encoding::Utf8) {
        // UTF-8 has no bytes for half a surrogate pair.
        if (const char16_t lone = firstLoneSurrogate(text))
            return lone;
        out += text.toUtf8();
        return 0;
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        const char byte = to1252(c);
        if (byte == 0 && c != 0) {
            if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
                return QChar::surrogateToUcs4(c, text[i + 1].unicode());
            return c;
        }
        out += byte;
    }
    return 0;
}

QString lineText(QByteArrayView utf8)
{
    qsizetype at = loneSurrogateAt(utf8, 0);
    if (at < 0)
        return QString::fromUtf8(utf8);
    QString text;
    qsizetype start = 0;
    for (; at >= 0; at = loneSurrogateAt(utf8, start)) {
        text += QString::fromUtf8(utf8.sliced(start, at - start));
        const auto bits = [&utf8](qsizetype i, unsigned mask) {
            return char16_t(static_cast<unsigned char>(utf8[i]) & mask);
        };
        text +=
            QChar(char16_t(bits(at, 0x0F) << 12 | bits(at + 1, 0x3F) << 6 | bits(at + 2, 0x3F)));
        start = at + 3;
    }
    text += QString::fromUtf8(utf8.sliced(start));
    return text;
}

QByteArrayView mark(Encoding encoding)
{
    switch (encoding) {
    case Encoding::Utf16LE: return QByteArrayView(Utf16LEMark, 2);
    case Encoding::Utf16BE: return QByteArrayView(Utf16BEMark, 2);
    default: return {};
    }
}

LineWriter::LineWriter(Encoding encoding, qsizetype expectedSize)
    : m_encoding(encoding)
    , m_encoder(qtEncoding(encoding), QStringEncoder::Flag::Stateless)
{
    m_bytes.resize(std::max<qsizetype>(expectedSize, 64));
    // UTF-8 and Windows-1252 have no mark, and memcpy must not see the null
    // pointer of an empty view even for no bytes.
    const QByteArrayView start = mark(encoding);
    if (!start.isEmpty())
        std::memcpy(m_bytes.data(), start.data(), size_t(start.size()));
    m_used = start.size();
}

char *LineWriter::reserve(qsizetype bytes)
{
    const qsizetype needed = m_used + bytes;
    if (needed > m_bytes.size())
        m_bytes.resize(std::max(needed, m_bytes.size() * 2));
    return m_bytes.data() + m_used;
}

void LineWriter::append(QStringView line)
{
    ++m_lines;
    char *out = nullptr;
    switch (m_encoding) {
    case Encoding::Utf8: {
        out = m_encoder.appendToBuffer(reserve(m_encoder.requiredSpace(line.size()) + 2), line);
        // The encoder puts U+FFFD in place of a lone surrogate and notes an error.
        if (m_encoder.hasError() && ok()) {
            m_badLine = m_lines;
            m_badCharacter = firstLoneSurrogate(line);
        }
        *out++ = '\r';
        *out++ = '\n';
        break;
    }
    case Encoding::Utf16LE:
    case Encoding::Utf16BE:
    case Encoding::Utf16LENoMark:
    case Encoding::Utf16BENoMark: {
        out = m_encoder.appendToBuffer(reserve(m_encoder.requiredSpace(line.size()) + 4), line);
        const char *end = isLittleEndian(m_encoding) ? "\r\0\n\0" : "\0\r\0\n";
        std::memcpy(out, end, 4);
        out += 4;
        break;
    }
    case Encoding::Windows1252: {
        out = reserve(line.size() + 2);
        for (qsizetype i = 0; i < line.size(); ++i) {
            const char16_t c = line[i].unicode();
            const char byte = to1252(c);
            if (byte == 0 && c != 0 && ok()) {
                m_badLine = m_lines;
                m_badCharacter = c;
                if (QChar::isHighSurrogate(c) && i + 1 < line.size()
                    && line[i + 1].isLowSurrogate())
                    m_badCharacter = QChar::surrogateToUcs4(c, line[i + 1].unicode());
            }
            *out++ = byte;
        }
        *out++ = '\r';
        *out++ = '\n';
        break;
    }
    }
    m_used = out - m_bytes.constData();
}

QByteArray LineWriter::take()
{
    m_bytes.truncate(m_used);
    return std::move(m_bytes);
}

} // namespace TextEncoding
