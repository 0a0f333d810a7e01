#include "ui/main/formbackground.h"

#include <QPainter>
#include <QPaintEvent>

FormBackground::FormBackground(QWidget *parent)
    : QWidget(parent), m_color(0, 46, 96)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FormBackground::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void FormBackground::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    update();
}

void FormBackground::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), m_color);
    if (!m_picture.isNull())
        painter.drawTiledPixmap(rect(), m_picture);
}
