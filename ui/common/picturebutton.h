#pragma once

#include <QPixmap>
#include <QPushButton>

// A button whose face is a picture anchored at its bottom-right corner and cut
// off at its edges, on a black background, with its text drawn over it. A
// tiled face instead repeats the picture from the top-left corner, the way a
// background picture covers a control.
class PictureButton : public QPushButton
{
    Q_OBJECT
public:
    explicit PictureButton(const QString &text, QWidget *parent = nullptr);

    void setFace(const QPixmap &face);
    const QPixmap &face() const { return m_face; }

    // Where the face picture is drawn: the whole button when tiled, else its
    // bottom-right corner at the picture's size, cut to the button.
    QRect faceRect() const;

    void setFaceTiled(bool tiled);
    bool isFaceTiled() const { return m_tiled; }

    void setTextAlignment(Qt::Alignment alignment);
    Qt::Alignment textAlignment() const { return m_alignment; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_face;
    Qt::Alignment m_alignment = Qt::AlignCenter;
    bool m_tiled = false;
};
