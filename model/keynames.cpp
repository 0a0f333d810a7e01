#include "model/keynames.h"

namespace {

// Codes below 91 that have a name of their own; the German keyboard names
// seven of them differently, other nationalities beyond the three know only
// the names common to all.
QString specialName(quint16 code, Nationality nationality)
{
    const bool german = nationality == Nationality::German;
    auto byNationality = [&](const char *english, const QString &germanName) -> QString {
        if (isEnglish(nationality))
            return QString::fromLatin1(english);
        if (german)
            return germanName;
        return {};
    };
    switch (code) {
    case 5: return QStringLiteral("Mouse Wheel");
    case 8: return QStringLiteral("BackSpace");
    case 9: return QStringLiteral("Tab");
    case 12: return QStringLiteral("KeyPad Center");
    case 13: return QStringLiteral("Enter");
    case 19: return QStringLiteral("Pause");
    case 20: return QStringLiteral("Caps Lock");
    case 27: return QStringLiteral("Esc");
    case 32: return QStringLiteral("Space");
    case 33: return byNationality("Page Up", QStringLiteral("Bild ^"));
    case 34: return byNationality("Page Down", QStringLiteral("Bild v"));
    case 35: return byNationality("End", QStringLiteral("Ende"));
    case 36: return byNationality("Home", QStringLiteral("Pos1"));
    case 37: return QStringLiteral("Left Arrow");
    case 38: return QStringLiteral("Up Arrow");
    case 39: return QStringLiteral("Right Arrow");
    case 40: return QStringLiteral("Down Arrow");
    case 44: return byNationality("PrintScreen", QStringLiteral("Druck"));
    case 45: return byNationality("Insert", QStringLiteral("Einfg"));
    case 46: return byNationality("Delete", QStringLiteral("Entf"));
    default: return {};
    }
}

QString tableName(quint16 code, Nationality nationality)
{
    if (code >= 96 && code <= 105)
        return QStringLiteral("NumPad ") + QString::number(code - 96);
    if (code >= 112 && code <= 123)
        return QStringLiteral("F") + QString::number(code - 111);
    switch (code) {
    case 106: return QStringLiteral("NumPad *");
    case 107: return QStringLiteral("NumPad +");
    case 109: return QStringLiteral("NumPad -");
    case 110: return QStringLiteral("NumPad .");
    case 111: return QStringLiteral("NumPad /");
    case 144: return QStringLiteral("Number Lock");
    case 188: return QStringLiteral(",");
    case 189: return QStringLiteral("-");
    case 190: return QStringLiteral(".");
    default: break;
    }

    // Rows that differ per nationality: {US, UK, German}; an empty entry has no row.
    struct Row
    {
        quint16 code;
        const char16_t *names[3];
    };
    static const Row rows[] = {
        {145, {u"Scroll Lock", u"Scroll Lock", u"Rollen"}},
        {186, {u";", u";", u"\u00DC"}},
        {187, {u"=", u"=", u"+"}},
        {191, {u"/", u"/", u"#"}},
        {192, {u"`", u"'", u"\u00D6"}},
        {219, {u"[", u"[", u"\u00DF"}},
        {220, {u"|", u"|", u"^"}},
        {221, {u"]", u"]", u"\u00B4"}},
        {222, {u"'", u"#", u"\u00C4"}},
        {223, {u"<UNKNOWN>", u"`", nullptr}},
        {226, {nullptr, nullptr, u"<"}},
    };
    if (isKnown(nationality)) {
        for (const Row &row : rows) {
            if (row.code == code) {
                const char16_t *name = row.names[tableIndex(nationality)];
                return name ? QString::fromUtf16(name) : KeyNames::Unknown;
            }
        }
    }
    return KeyNames::Unknown;
}

} // namespace

QString KeyNames::keyName(quint16 code, Nationality nationality)
{
    if (code == 0)
        return {};
    if (code <= 90) {
        const QString special = specialName(code, nationality);
        if (!special.isEmpty())
            return special;
        // Codes below the blank name no character (Alt is 0x12, a hand-edited
        // entry may hold 0x0A): their character would put a control
        // character, even a line break, into the command file and the list.
        if (code < 0x20)
            return QStringLiteral("0x") + hexCode(code);
        return QString(QChar(code));
    }
    return tableName(code, nationality);
}

QString KeyNames::hexCode(quint16 code)
{
    QString hex = QString::number(code, 16).toUpper();
    if (hex.size() < 2)
        hex.prepend(u'0');
    return hex;
}

QString KeyNames::ctrlWord(Nationality nationality)
{
    if (isEnglish(nationality))
        return QStringLiteral("CTRL ");
    if (nationality == Nationality::German)
        return QStringLiteral("STRG ");
    return {};
}

QString KeyNames::keyText(quint16 code, bool crew, bool repeat, bool ctrl, bool shift,
                          Nationality nationality)
{
    QString text;
    if (crew)
        text += QLatin1String("(Crew) ");
    if (repeat)
        text += QLatin1String("(Repeat) ");
    if (ctrl)
        text += ctrlWord(nationality);
    if (shift)
        text += QLatin1String("SHIFT ");
    if (code != 0)
        text += keyName(code, nationality) + QLatin1String(" (x") + hexCode(code) + u')';
    return text;
}

QString KeyNames::entryLabel(quint16 code, bool ctrl, bool shift, Nationality nationality)
{
    QString text;
    if (ctrl)
        text += ctrlWord(nationality);
    if (shift)
        text += QLatin1String("SHIFT ");
    text += keyName(code, nationality);
    return text;
}
