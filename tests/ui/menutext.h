#pragma once

#include <QString>

// The words a menu entry shows: "&" only marks the letter that opens the
// entry with the Alt key, which is drawn underlined; "&&" is a plain "&".
inline QString shownMenuText(const QString &text)
{
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'&' && i + 1 < text.size())
            ++i;
        shown.append(text.at(i));
    }
    return shown;
}
