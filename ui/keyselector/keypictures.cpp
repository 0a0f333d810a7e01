#include "ui/keyselector/keypictures.h"

#include <QLinearGradient>
#include <QPainter>

namespace KeyPictures {

namespace {

QPixmap drawCap(int width, int height)
{
    QPixmap picture(width, height);
    picture.fill(QColor(24, 24, 24));
    QPainter painter(&picture);

    // The skirt on the right and at the bottom, darker towards the edge.
    const int skirt = 3;
    QLinearGradient right(width - skirt, 0, width, 0);
    right.setColorAt(0, QColor(46, 46, 46));
    right.setColorAt(1, QColor(20, 20, 20));
    painter.fillRect(QRect(width - skirt, 0, skirt, height), right);
    QLinearGradient bottom(0, height - skirt, 0, height);
    bottom.setColorAt(0, QColor(40, 40, 40));
    bottom.setColorAt(1, QColor(14, 14, 14));
    painter.fillRect(QRect(0, height - skirt, width - skirt, skirt), bottom);

    // The top face, lit from above.
    const QRect face(0, 0, width - skirt, height - skirt);
    QLinearGradient shade(0, 0, 0, face.height());
    shade.setColorAt(0, QColor(104, 104, 104));
    shade.setColorAt(0.35, QColor(80, 80, 80));
    shade.setColorAt(1, QColor(56, 56, 56));
    painter.fillRect(face, shade);
    painter.setPen(QColor(136, 136, 136));
    painter.drawLine(face.topLeft(), face.topRight());
    painter.setPen(QColor(34, 34, 34));
    painter.drawPoint(width - 1, 0);
    painter.drawPoint(0, height - 1);
    return picture;
}

} // namespace

const QPixmap &keyCap()
{
    static const QPixmap picture = drawCap(250, 20);
    return picture;
}

const QPixmap &tallKeyCap()
{
    static const QPixmap picture = drawCap(68, 50);
    return picture;
}

const QIcon &icon()
{
    static const QIcon windowIcon = [] {
        QIcon result;
        for (int size : {16, 32, 48}) {
            QPixmap picture(size, size);
            picture.fill(Qt::transparent);
            QPainter painter(&picture);
            painter.setRenderHint(QPainter::Antialiasing);
            const qreal unit = size / 16.0;
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(20, 20, 20));
            painter.drawRoundedRect(QRectF(0.5 * unit, 1.5 * unit, 15 * unit, 14 * unit), 2 * unit,
                                    2 * unit);
            QLinearGradient shade(0, 2 * unit, 0, 12 * unit);
            shade.setColorAt(0, QColor(150, 150, 150));
            shade.setColorAt(1, QColor(70, 70, 70));
            painter.setBrush(shade);
            painter.drawRoundedRect(QRectF(2 * unit, 2 * unit, 12 * unit, 10.5 * unit), 1.5 * unit,
                                    1.5 * unit);
            QFont font(QStringLiteral("Arial"));
            font.setBold(true);
            font.setPixelSize(qRound(8.5 * unit));
            painter.setFont(font);
            painter.setPen(QColor(240, 248, 255));
            painter.drawText(QRectF(2 * unit, 2 * unit, 12 * unit, 10.5 * unit), Qt::AlignCenter,
                             QStringLiteral("K"));
            painter.end();
            result.addPixmap(picture);
        }
        return result;
    }();
    return windowIcon;
}

} // namespace KeyPictures
