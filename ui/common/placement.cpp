#include "ui/common/placement.h"

#include "settings/preferences.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace Placement {

namespace {

// A few pixels between the windows, so that a frame guessed a little too
// narrow does not make them overlap.
constexpr int Gap = 6;

} // namespace

QRect beside(const QRect &mainFrame, const QRect &screen, const QSize &preferred, int minimumWidth)
{
    const int rightRoom = screen.right() - mainFrame.right() - Gap;
    const int leftRoom = mainFrame.left() - screen.left() - Gap;
    const int wanted = std::min(preferred.width(), screen.width());
    const int least = std::min(minimumWidth, wanted);
    int width = wanted;
    int left = 0;
    if (rightRoom >= least) {
        width = std::min(wanted, rightRoom);
        left = mainFrame.right() + 1 + Gap;
    } else if (leftRoom >= least) {
        width = std::min(wanted, leftRoom);
        left = mainFrame.left() - Gap - width;
    } else {
        // Only as wide as it must be, so that it covers as little as it can.
        width = least;
        left = rightRoom >= leftRoom ? screen.right() + 1 - width : screen.left();
    }
    const int height = std::min(preferred.height(), screen.height());
    const int top = std::clamp(mainFrame.top(), screen.top(), screen.bottom() + 1 - height);
    return {left, top, width, height};
}

void placeBeside(QWidget *window, const QWidget *main, int minimumWidth)
{
    const QWidget *mainWindow = main->window();
    const QScreen *screen = mainWindow->screen();
    if (!screen)
        return;
    // The frame this window will get is not known before it is shown; the
    // main window's, drawn by the same window manager, is the best guess.
    const QRect mainFrame = mainWindow->frameGeometry();
    const QRect mainInside = mainWindow->geometry();
    const QMargins frame(mainInside.left() - mainFrame.left(), mainInside.top() - mainFrame.top(),
                         mainFrame.right() - mainInside.right(),
                         mainFrame.bottom() - mainInside.bottom());
    const QRect outer =
        beside(mainFrame, screen->availableGeometry(), window->size().grownBy(frame), minimumWidth);
    const QRect inside = outer.marginsRemoved(frame);
    window->resize(inside.size().expandedTo(window->minimumSizeHint()));
    window->move(outer.topLeft());
}

bool restore(QWidget *window, const QString &name)
{
    const QByteArray kept = Preferences::windowGeometry(name);
    return !kept.isEmpty() && window->restoreGeometry(kept);
}

void keep(const QWidget *window, const QString &name)
{
    Preferences::setWindowGeometry(name, window->saveGeometry());
}

} // namespace Placement
