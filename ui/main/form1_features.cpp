#include "ui/main/form1.h"

#include <QAction>

void Form1::connectFeatures()
{
    connectFind();
    connectHelp();
    connectSharedKeys();

    // Qt flips a checkable entry's mark before it reports the click; these
    // handlers decide from the mark as the user saw it and set it themselves.
    const std::pair<QAction *, void (Form1::*)()> checkable[] = {
        {menuItem24, &Form1::menuItem24_Click_1}, {menuItem54, &Form1::menuItem54_Click},
        {menuItem31, &Form1::menuItem31_Click},   {menuItem32, &Form1::menuItem32_Click},
        {menuItem35, &Form1::menuItem35_Click},   {menuItem33, &Form1::menuItem33_Click},
    };
    for (const auto &[action, handler] : checkable) {
        connect(action, &QAction::triggered, this, [this, action, handler](bool checked) {
            action->setChecked(!checked);
            (this->*handler)();
        });
    }

    const std::pair<QAction *, void (Form1::*)()> plain[] = {
        {menuItem46, &Form1::menuItem46_Click}, {menuItem37, &Form1::menuItem37_Click},
        {menuItem38, &Form1::menuItem38_Click}, {menuItem39, &Form1::menuItem39_Click},
        {menuItem41, &Form1::menuItem41_Click}, {menuItem40, &Form1::menuItem40_Click},
        {menuItem42, &Form1::menuItem42_Click}, {menuItem43, &Form1::menuItem43_Click},
        {menuItem44, &Form1::menuItem44_Click}, {menuItem45, &Form1::menuItem45_Click},
        {menuItem50, &Form1::menuItem50_Click}, {menuItem51, &Form1::menuItem51_Click},
        {menuItem49, &Form1::menuItem49_Click}, {menuItem52, &Form1::menuItem52_Click},
        {menuItem55, &Form1::menuItem55_Click}, {menuItem4, &Form1::menuItem4_Click},
    };
    for (const auto &[action, handler] : plain)
        connect(action, &QAction::triggered, this, handler);
}
