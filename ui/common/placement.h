#pragma once

#include <QRect>
#include <QString>

class QWidget;

namespace Placement {

// Where a window of the preferred outer size goes the first time it opens
// beside the main window (whose outer frame is mainFrame), a few pixels
// apart, on a screen whose free area is screen: to its right when at least
// minimumWidth fits there,
// else to its left, narrowed to the room; when neither side has the room,
// minimumWidth wide against the screen edge of the roomier side, so that it
// covers as little as it can. Its top is the main window's, moved up where the screen ends first.
QRect beside(const QRect &mainFrame, const QRect &screen, const QSize &preferred, int minimumWidth);

// Moves and sizes window (not yet shown) by beside() next to main's window,
// taking the main window's frame as the measure of its own.
void placeBeside(QWidget *window, const QWidget *main, int minimumWidth);

// The size and place of one of our windows are kept in Tolvane.ini under its
// name ("SharedKeys"). restore() puts a window (not yet shown) back where it
// was and says whether there was anything to restore; keep() is called
// whenever the window is hidden, and by its destructor while it is on screen,
// since closing the main window ends the program without hiding the others.
bool restore(QWidget *window, const QString &name);
void keep(const QWidget *window, const QString &name);

} // namespace Placement
