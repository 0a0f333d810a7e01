#include "ui/main/formbackground.h"

#include "ui/main/picturefile.h"

#include <QPaintEvent>
#include <QPainter>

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

void FormBackground::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), m_color);
    if (hasPicture())
        painter.drawTiledPixmap(rect(), picture());
}
