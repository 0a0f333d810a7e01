#pragma once

#include <QString>

#include <optional>

// Numbers and truth values as the program's own files hold them. Blanks around
// the text and a leading plus sign are accepted, as a hand-edited file may
// have them; the program itself writes neither.
namespace DecimalText {

// A decimal integer from -32768 to 32767, or nothing.
inline std::optional<int> toInt16(const QString &text)
{
    bool ok = false;
    const short value = text.trimmed().toShort(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

// "True" or "False" in any letter case, or nothing.
inline std::optional<bool> toBool(const QString &text)
{
    const QString word = text.trimmed();
    if (word.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (word.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}

inline QString fromBool(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace DecimalText
