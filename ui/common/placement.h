#pragma once

#include <QRect>

class QWidget;

namespace Placement {

// Where a window of the preferred outer size goes the first time it opens
// beside the main window (whose outer frame is mainFrame), a few pixels
// apart, on a screen whose free area is screen: to its right when at least
// minimumWidth fits there,
// else to its left, narrowed to the room; when neither side has the room,
// minimumWidth wide against the screen edge of the roomier side, so that it
// covers as little as it can. Its top is the main window's, moved up where the screen ends first.
QRect beside(const QRect &mainFrame, const QRect &screen, const QSize &preferred,
             int minimumWidth);

// Moves and sizes window (not yet shown) by beside() next to main's window,
// taking the main window's frame as the measure of its own.
void placeBeside(QWidget *window, const QWidget *main, int minimumWidth);

} // namespace Placement
