#include "ui/main/formbackground.h"

#include "ui/main/picturefile.h"

#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>

FormBackground::FormBackground(QWidget *parent)
    : QWidget(parent)
    , m_color(0, 46, 96)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FormBackground::setColor(const QColor &color)
{
    m_color = color;
    update();
}

QPixmap FormBackground::builtInPicture()
{
    return QPixmap::fromImage(PictureFile::read(QStringLiteral(":/pictures/Tolvane.bmp")));
}

const QPixmap &FormBackground::picture() const
{
    if (m_builtIn && m_picture.isNull())
        m_picture = builtInPicture();
    return m_picture;
}

void FormBackground::setPicture(const QPixmap &picture)
{
    m_builtIn = false;
    m_picture = picture;
    update();
}

void FormBackground::showBuiltInPicture()
{
    m_builtIn = true;
    m_picture = QPixmap();
    update();
}

const QPixmap &FormBackground::scaledPicture(qreal ratio)
{
    const QPixmap &source = picture();
    // At 100 % and 200 % a pixel becomes whole pixels; between them (150 %)
    // the painter's own stretch repeats some rows and columns and not
    // others, and a slanted line of the picture turns into steps.
    if (qFuzzyCompare(ratio, std::round(ratio)) || source.isNull())
        return source;
    if (m_scaledFrom != source.cacheKey() || m_scaledRatio != ratio) {
        m_scaled = source.scaled((QSizeF(source.size()) * ratio).toSize(), Qt::IgnoreAspectRatio,
                                 Qt::SmoothTransformation);
        m_scaled.setDevicePixelRatio(ratio);
        m_scaledFrom = source.cacheKey();
        m_scaledRatio = ratio;
    }
    return m_scaled;
}

void FormBackground::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), m_color);
    if (hasPicture()) {
        // The device really painted on: the window's at its screen's scale,
        // or a picture the window is rendered into.
        const qreal ratio =
            qMax(devicePixelRatioF(), painter.paintEngine()->paintDevice()->devicePixelRatioF());
        painter.drawTiledPixmap(rect(), scaledPicture(ratio));
    }
}
