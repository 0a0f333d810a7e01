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
    const QPixmap &picture() const { return m_picture; }
    void setPicture(const QPixmap &picture);
    bool hasPicture() const { return !m_picture.isNull(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;
    QPixmap m_picture;
};
