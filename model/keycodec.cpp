#include "model/keycodec.h"

#include "model/keynames.h"

namespace {

int digitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return 0;
}

} // namespace

quint16 KeyCodec::hexToDec(QStringView hex)
{
    const int high = hex.size() > 0 ? digitValue(hex[0]) : 0;
    const int low = hex.size() > 1 ? digitValue(hex[1]) : 0;
    return static_cast<quint16>(16 * high + low);
}

void KeyCodec::decodeInto(QStringView line, KeyEntry &entry)
{
    // The code and the flags stand at fixed places after "KeyN=". A line
    // numbered 10 or more (past the sixth slot, as our writer numbers them)
    // has them as many places later as its number has more digits.
    qsizetype shift = 0;
    if (line.startsWith(u"Key")) {
        qsizetype equals = 3;
        while (equals < line.size() && line[equals].isDigit())
            ++equals;
        if (equals > 4 && equals < line.size() && line[equals] == u'=')
            shift = equals - 4;
    }
    const qsizetype code = 7 + shift;
    entry.code = hexToDec(line.size() > code ? line.mid(code) : QStringView());
    for (qsizetype i = 10 + shift; i < line.size() && line[i] != u','; ++i) {
        switch (line[i].unicode()) {
        case u'C': entry.crew = true; break;
        case u'R': entry.repeat = true; break;
        case u'c': entry.ctrl = true; break;
        case u's': entry.shift = true; break;
        case u'n': entry.n = true; break;
        case u'm': entry.m = true; break;
        default: break;
        }
    }
}

KeyEntry KeyCodec::decode(QStringView line)
{
    KeyEntry entry;
    decodeInto(line, entry);
    return entry;
}

QString KeyCodec::build(int slot, const KeyEntry &entry, Nationality nationality)
{
    QString flags;
    if (entry.crew)
        flags += u'C';
    if (entry.ctrl)
        flags += u'c';
    if (entry.shift)
        flags += u's';
    if (entry.repeat)
        flags += u'R';
    if (entry.n)
        flags += u'n';
    if (entry.m)
        flags += u'm';
    return QLatin1String("Key") + QString::number(slot) + QLatin1String("=0x")
        + KeyNames::hexCode(entry.code) + u',' + flags + u',' + u'"'
        + KeyNames::entryLabel(entry.code, entry.ctrl, entry.shift, nationality) + u'"';
}
