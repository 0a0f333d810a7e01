#pragma once

#include <QProxyStyle>

// The platform's style, unchanged but for one icon. A menu bar asks for its
// extension button's icon when it is built; the style reads it from a picture
// file, and finding a reader for it loads every image-format plugin Qt has
// (each with its libraries) before the window is first shown. Our menu bar
// always fits the fixed window, so the button is never seen: its icon is drawn
// here instead, without any file.
class ApplicationStyle : public QProxyStyle
{
    Q_OBJECT
public:
    ApplicationStyle();

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};
