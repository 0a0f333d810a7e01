#include "ui/main/form1.h"

#include "app/keystates.h"
#include "ui/common/tooltipswitch.h"

#include <QAction>

void Form1::setNationality(int nationality)
{
    menuItem31->setChecked(nationality == 0);
    menuItem32->setChecked(nationality == 1);
    menuItem35->setChecked(nationality == 2);
    KeyStates::Nationality = nationality;
    // The slots already shown keep their texts until the next refresh.
    if (nationality == 2)
        SetGerman();
    else
        SetEnglish();
}

void Form1::menuItem31_Click() { setNationality(0); }
void Form1::menuItem32_Click() { setNationality(1); }
void Form1::menuItem35_Click() { setNationality(2); }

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
