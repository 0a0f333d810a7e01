#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

// The client area of the main window: the "Form Background" colour with an
// optional picture tiled over it from the top-left corner. Labels on it are
// transparent, so both show through them.
class FormBackground : public QWidget
{
    Q_OBJECT
public:
    explicit FormBackground(QWidget *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);

    // A null pixmap means no picture: only the colour shows.
    const QPixmap &picture() const;
    void setPicture(const QPixmap &picture);
    bool hasPicture() const { return m_builtIn || !m_picture.isNull(); }

    // The picture compiled into the program. It is decoded only when it is
    // first drawn or asked for, since the start-up usually replaces it.
    static QPixmap builtInPicture();
    void showBuiltInPicture();
    bool showsBuiltInPicture() const { return m_builtIn; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The picture at the screen's scale, made smooth once per picture and
    // scale rather than stretched pixel by pixel at every paint.
    const QPixmap &scaledPicture(qreal ratio);

    QColor m_color;
    mutable QPixmap m_picture;
    bool m_builtIn = false;
    QPixmap m_scaled;
    qint64 m_scaledFrom = 0;
    qreal m_scaledRatio = 0;
};
