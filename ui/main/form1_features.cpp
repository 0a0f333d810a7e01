#include "ui/main/form1.h"

#include <QAction>

void Form1::connectFeatures()
{
    connectSharedKeys();

    // Qt flips a checkable entry's mark before it reports the click; these
    // handlers decide from the mark as the user saw it and set it themselves.
    const std::pair<QAction *, void (Form1::*)()> checkable[] = {
        {menuItem54, &Form1::menuItem54_Click}, {menuItem31, &Form1::menuItem31_Click},
        {menuItem32, &Form1::menuItem32_Click}, {menuItem35, &Form1::menuItem35_Click},
        {menuItem33, &Form1::menuItem33_Click},
    };
    // Captured by name: clang before 16 cannot capture structured bindings.
    for (const auto &entry : checkable) {
        QAction *const action = entry.first;
        void (Form1::*const handler)() = entry.second;
        connect(action, &QAction::triggered, this, [this, action, handler](bool checked) {
            action->setChecked(!checked);
            (this->*handler)();
        });
    }

    const std::pair<QAction *, void (Form1::*)()> plain[] = {
        {menuItem55, &Form1::menuItem55_Click},
        {menuItem4, &Form1::menuItem4_Click},
    };
    for (const auto &[action, handler] : plain)
        connect(action, &QAction::triggered, this, handler);
}
