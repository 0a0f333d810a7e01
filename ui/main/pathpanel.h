#pragma once

#include <QLabel>

class QFontMetrics;

// The status bar panel that shows the command file's path. A path wider than
// the panel is shortened in the middle, keeping the file name whole, and the
// whole path then goes into its tooltip, which shows even while the window's
// tooltips are switched off: it is the only place the path can be read.
// text() stays the whole path.
class PathPanel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

    // The path as it fits into width: whole when it fits, else the folders
    // shortened in the middle ("C:/Program Files…/data/Cfg/commands_en.cfg").
    static QString shortened(const QString &path, const QFontMetrics &metrics, int width);

    // What the panel shows of its text at its present width.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_tip; // the tooltip as built, before a path was added to it
};
