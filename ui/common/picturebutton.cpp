#include "ui/common/picturebutton.h"

#include <QPainter>
#include <QStyleOptionFocusRect>

PictureButton::PictureButton(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
    setCursor(Qt::PointingHandCursor);
    setAutoDefault(false);
}

void PictureButton::setFace(const QPixmap &face)
{
    m_face = face;
    update();
}

void PictureButton::setFaceTiled(bool tiled)
{
    m_tiled = tiled;
    update();
}

void PictureButton::setTextAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

QRect PictureButton::faceRect() const
{
    if (m_face.isNull() || m_tiled)
        return rect();
    const QSize size = m_face.deviceIndependentSize().toSize();
    return QRect(QPoint(width() - size.width(), height() - size.height()), size)
        .intersected(rect());
}

void PictureButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect area = rect();
    painter.fillRect(area, Qt::black);
    if (!m_face.isNull() && m_tiled)
        painter.drawTiledPixmap(area, m_face);
    else if (!m_face.isNull())
        painter.drawPixmap(faceRect().topLeft(), m_face);
    if (isDown()) {
        painter.fillRect(area, QColor(255, 255, 255, 40));
    }

    QColor textColor =
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText);
    painter.setPen(textColor);
    painter.setFont(font());
    const int shift = isDown() ? 1 : 0;
    painter.drawText(area.adjusted(2 + shift, 1 + shift, -2 + shift, -1 + shift),
                     int(m_alignment) | Qt::TextWordWrap, text());

    if (hasFocus()) {
        // The focused button wears a white frame; the direct-input help text
        // tells the user to look for it.
        painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(area.adjusted(1, 1, -2, -2));
    }
}
