#include "ui/main/form1.h"

#include "app/keystates.h"
#include "ui/common/tooltipswitch.h"

#include <QAction>

void Form1::menuItem33_Click()
{
    const bool on = !menuItem33->isChecked();
    menuItem33->setChecked(on);
    KeyStates::CheckKeyCode = on;
}

void Form1::menuItem54_Click()
{
    const bool on = !menuItem54->isChecked();
    toolTip1->setActive(on);
    menuItem54->setChecked(on);
    KeyStates::Tips = on;
}
