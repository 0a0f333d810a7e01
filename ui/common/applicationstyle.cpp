#include "ui/common/applicationstyle.h"

#include <QPainter>
#include <QPixmap>

ApplicationStyle::ApplicationStyle() = default;

QIcon ApplicationStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                                     const QWidget *widget) const
{
    if (standardIcon != SP_ToolBarHorizontalExtensionButton)
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    // A double chevron, as the style's own picture shows it.
    QPixmap chevrons(16, 16);
    chevrons.fill(Qt::transparent);
    QPainter painter(&chevrons);
    painter.setPen(QPen(Qt::black, 1.5));
    painter.setRenderHint(QPainter::Antialiasing);
    for (const int x : {4, 8}) {
        painter.drawLine(QPointF(x, 4), QPointF(x + 3.5, 8));
        painter.drawLine(QPointF(x + 3.5, 8), QPointF(x, 12));
    }
    return QIcon(chevrons);
}
