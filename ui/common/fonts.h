#pragma once

#include <QFont>

namespace Fonts {

// The face every window asks for. On Linux fonts-liberation answers with a
// face of the same metrics, so texts fit the fixed layouts as they do on Windows.
inline QFont arial(qreal points, bool bold = false, bool italic = false, bool underline = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

} // namespace Fonts
