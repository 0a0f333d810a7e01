#pragma once

#include <QByteArray>
#include <QString>
#include <QStringEncoder>

// The encodings a command file is met in. Windows tools save German files in
// Windows-1252, some save UTF-16 (mostly with a byte-order mark), the rest is
// UTF-8. A file is written back in the encoding it was read in, so every line
// nobody edited comes back byte for byte.
namespace TextEncoding {

enum class Encoding {
    Utf8,          // read with or without a byte-order mark, written without
    Windows1252,   // any file that is not valid UTF-8 and not UTF-16
    Utf16LE,       // read and written with its byte-order mark
    Utf16BE,       // read and written with its byte-order mark
    Utf16LENoMark, // read and written without a byte-order mark
    Utf16BENoMark, // read and written without a byte-order mark
};

// "UTF-8", "Windows-1252", "UTF-16LE" or "UTF-16BE", for messages; a UTF-16
// file without a mark has the same name.
QString name(Encoding encoding);

bool isUtf16(Encoding encoding);

// True when the bytes are well-formed UTF-8: no overlong forms, no
// surrogates, nothing above U+10FFFF, no sequence cut short.
bool isValidUtf8(QByteArrayView bytes);

// The encoding of a file's bytes: a UTF-16 byte-order mark names UTF-16, and
// so does a start in which one byte of every pair is zero (see the .cpp);
// otherwise UTF-8 when the bytes (after a UTF-8 mark) are valid, else
// Windows-1252.
Encoding detect(QByteArrayView bytes);

// The text of a file in the given encoding as UTF-8 bytes, without a
// byte-order mark. Windows-1252 maps every byte to one character (the five
// bytes the code page leaves undefined to U+0081, U+008D, U+008F, U+0090 and
// U+009D), so writing it back gives the same bytes. A UTF-16 code unit that is
// half of a surrogate pair without its other half becomes the three bytes
// UTF-8 would give it if it were a character (ED A0 80 to ED BF BF); lineText()
// turns them back into that code unit, so it is written back as it was read.
QByteArray toUtf8(QByteArrayView bytes, Encoding encoding);

// One line of a file in the given encoding (no byte-order mark) as text; a
// lone UTF-16 surrogate stays in it.
QString decode(QByteArrayView bytes, Encoding encoding);

// Appends text to out in the given encoding. Returns the first character the
// encoding cannot hold (Windows-1252 lacks many; UTF-8 has no bytes for a lone
// surrogate, which only a line of a UTF-16 file brings), 0 when all of it was
// written. UTF-16 keeps a lone surrogate as it is.
char32_t encodeInto(QStringView text, Encoding encoding, QByteArray &out);
// The text of a line of the bytes toUtf8() gives, lone surrogates included.
QString lineText(QByteArrayView utf8);

// The bytes that start a file in the encoding: the UTF-16 byte-order marks,
// nothing for the others.
QByteArrayView mark(Encoding encoding);

// Encodes text into lines of a file in one encoding, CR LF after every line,
// growing one buffer. Windows-1252 cannot hold every character, and neither it
// nor UTF-8 can hold a lone surrogate: the first character that cannot be held
// is remembered and the rest of the file is still sized but its bytes are of
// no use. UTF-16 writes a lone surrogate as it is.
class LineWriter
{
public:
    explicit LineWriter(Encoding encoding, qsizetype expectedSize = 4096);

    void append(QStringView line);

    // False once a character could not be encoded.
    bool ok() const { return m_badLine < 0; }
    // The first line (counted from 1) holding such a character, and the
    // character (a lone surrogate is given as its code unit).
    qsizetype badLine() const { return m_badLine; }
    char32_t badCharacter() const { return m_badCharacter; }

    // The bytes written so far; the writer is spent afterwards.
    QByteArray take();

private:
    char *reserve(qsizetype bytes);

    Encoding m_encoding;
    QStringEncoder m_encoder; // UTF-8 and UTF-16
    QByteArray m_bytes;
    qsizetype m_used = 0;
    qsizetype m_lines = 0;
    qsizetype m_badLine = -1;
    char32_t m_badCharacter = 0;
};

} // namespace TextEncoding
