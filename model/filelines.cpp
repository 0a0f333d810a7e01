#include "model/filelines.h"

namespace {

using TextEncoding::Encoding;

qsizetype markSize(QByteArrayView bytes, Encoding encoding)
{
    switch (encoding) {
    case Encoding::Utf16LE: return bytes.startsWith("\xFF\xFE") ? 2 : 0;
    case Encoding::Utf16BE: return bytes.startsWith("\xFE\xFF") ? 2 : 0;
    case Encoding::Utf16LENoMark:
    case Encoding::Utf16BENoMark: return 0;
    default: return bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    }
}

bool littleEndian(Encoding encoding)
{
    return encoding == Encoding::Utf16LE || encoding == Encoding::Utf16LENoMark;
}

// The 16-bit unit at byte offset i of UTF-16 text.
char16_t unitAt(const char *data, qsizetype i, bool littleEndian)
{
    const auto low = static_cast<unsigned char>(data[littleEndian ? i : i + 1]);
    const auto high = static_cast<unsigned char>(data[littleEndian ? i + 1 : i]);
    return char16_t(low | (high << 8));
}

// Calls found(start, end) for every line of the bytes from offset from on:
// where its text starts and where its line end starts.
template<typename Found>
void scanLines(QByteArrayView bytes, qsizetype from, Encoding encoding, Found &&found)
{
    const char *const data = bytes.data();
    const qsizetype size = bytes.size();
    qsizetype start = from;
    if (!TextEncoding::isUtf16(encoding)) {
        for (qsizetype i = start; i < size; ++i) {
            const char c = data[i];
            if (c != '\r' && c != '\n')
                continue;
            found(start, i);
            if (c == '\r' && i + 1 < size && data[i + 1] == '\n')
                ++i;
            start = i + 1;
        }
    } else {
        const bool little = littleEndian(encoding);
        for (qsizetype i = start; i + 1 < size; i += 2) {
            const char16_t c = unitAt(data, i, little);
            if (c != u'\r' && c != u'\n')
                continue;
            found(start, i);
            if (c == u'\r' && i + 3 < size && unitAt(data, i + 2, little) == u'\n')
                i += 2;
            start = i + 2;
        }
    }
    if (start < size)
        found(start, size);
}

} // namespace

FileLines::FileLines(QByteArray bytes, Encoding encoding)
    : m_bytes(std::move(bytes))
    , m_encoding(encoding)
    , m_markSize(markSize(m_bytes, encoding))
{
    // Counted first, so that a file of a million short lines does not cost
    // the spare room of growing lists on top.
    size_t lines = 0;
    scanLines(m_bytes, m_markSize, encoding, [&lines](qsizetype, qsizetype) { ++lines; });
    m_starts.reserve(lines);
    scanLines(m_bytes, m_markSize, encoding,
              [this](qsizetype start, qsizetype) { m_starts.push_back(quint32(start)); });
}

bool FileLines::wide() const { return TextEncoding::isUtf16(m_encoding); }

qsizetype FileLines::next(qsizetype line) const
{
    return line + 1 < count() ? qsizetype(m_starts[size_t(line + 1)]) : m_bytes.size();
}

// A line's text holds no CR or LF, so its line end is what of CR, LF or
// CR LF stands at the end of the bytes up to the next line.
qsizetype FileLines::endOf(qsizetype line) const
{
    const qsizetype from = m_starts[size_t(line)];
    qsizetype to = next(line);
    const char *const data = m_bytes.constData();
    if (!wide()) {
        if (to > from && data[to - 1] == '\n')
            --to;
        if (to > from && data[to - 1] == '\r')
            --to;
        return to;
    }
    // Only the last line can end in half a unit, which is then its text.
    if ((to - from) % 2 != 0)
        return to;
    const bool little = littleEndian(m_encoding);
    if (to > from && unitAt(data, to - 2, little) == u'\n')
        to -= 2;
    if (to > from && unitAt(data, to - 2, little) == u'\r')
        to -= 2;
    return to;
}

QByteArrayView FileLines::content(qsizetype line) const
{
    const qsizetype from = m_starts[size_t(line)];
    return QByteArrayView(m_bytes).sliced(from, endOf(line) - from);
}

QByteArrayView FileLines::lineEnd(qsizetype line) const
{
    const qsizetype from = endOf(line);
    return QByteArrayView(m_bytes).sliced(from, next(line) - from);
}

QString FileLines::text(qsizetype line) const
{
    return TextEncoding::decode(content(line), m_encoding);
}

char FileLines::first(qsizetype line) const
{
    const QByteArrayView bytes = content(line);
    if (!wide())
        return bytes.isEmpty() ? '\0' : bytes.front();
    if (bytes.size() < 2)
        return '\0';
    const char16_t c = unitAt(bytes.data(), 0, littleEndian(m_encoding));
    return c < 0x80 ? char(c) : '\x7F';
}

bool FileLines::startsWith(qsizetype line, QByteArrayView prefix) const
{
    const QByteArrayView bytes = content(line);
    if (!wide())
        return bytes.startsWith(prefix);
    if (bytes.size() < prefix.size() * 2)
        return false;
    const bool little = littleEndian(m_encoding);
    for (qsizetype i = 0; i < prefix.size(); ++i) {
        if (unitAt(bytes.data(), i * 2, little) != char16_t(static_cast<unsigned char>(prefix[i])))
            return false;
    }
    return true;
}

bool FileLines::equals(qsizetype line, QByteArrayView text) const
{
    return content(line).size() == text.size() * (wide() ? 2 : 1) && startsWith(line, text);
}

QByteArray FileLines::firstLineEnd() const
{
    for (qsizetype line = 0; line < count(); ++line) {
        if (const QByteArrayView end = lineEnd(line); !end.isEmpty())
            return end.toByteArray();
    }
    if (!wide())
        return QByteArrayLiteral("\r\n");
    return littleEndian(m_encoding) ? QByteArray("\r\0\n\0", 4) : QByteArray("\0\r\0\n", 4);
}
