#include "ui/main/pathpanel.h"

#include "ui/common/tooltipswitch.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

#include <algorithm>

QString PathPanel::shortened(const QString &path, const QFontMetrics &metrics, int width)
{
    if (metrics.horizontalAdvance(path) <= width)
        return path;
    const qsizetype cut =
        std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    if (cut > 0) {
        const QString name = path.mid(cut); // with its separator
        const int left = width - metrics.horizontalAdvance(name);
        const QString folders = metrics.elidedText(path.left(cut), Qt::ElideMiddle, left);
        if (!folders.isEmpty() && metrics.horizontalAdvance(folders) <= left)
            return folders + name;
    }
    // Not even the name fits: its end, which tells the files apart, stays.
    return metrics.elidedText(path, Qt::ElideLeft, width);
}

QString PathPanel::shownText() const
{
    // Half an "x" of room on either side, as a framed label leaves it.
    const int room = contentsRect().width() - fontMetrics().horizontalAdvance(QLatin1Char('x'));
    return shortened(text(), fontMetrics(), room);
}

void PathPanel::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    drawFrame(&painter);
    const QString shown = shownText();
    style()->drawItemText(&painter, contentsRect(), int(alignment()), palette(), isEnabled(), shown,
                          foregroundRole());

    // The text is set from many places; here is where it is known whether it
    // was shortened.
    if (m_tip.isNull())
        m_tip = toolTip();
    const bool cut = shown != text();
    const QString tip = cut ? m_tip + QLatin1Char('\n') + text() : m_tip;
    if (toolTip() != tip)
        setToolTip(tip);
    setProperty(ToolTipSwitch::AlwaysShown, cut);
}
