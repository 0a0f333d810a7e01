#pragma once

#include <QDialog>
#include <QPixmap>

class QPushButton;

// The about box: a borderless 500 x 500 picture that carries everything it
// says, with one transparent button lying over the "Done" drawn into it.
class About : public QDialog
{
    Q_OBJECT
public:
    explicit About(QWidget *parent = nullptr);

    QPushButton *button1 = nullptr;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QPixmap m_picture;
};
