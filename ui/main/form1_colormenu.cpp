#include "ui/main/form1.h"

#include "ui/common/dialogs.h"
#include "ui/common/formcolor.h"
#include "ui/main/formbackground.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

// Colour numbers follow the colour file: 0 Form Background ... 11 Find Text
// Box Text. The dialog starts from the colour the control shows, which is the
// stored one held to 0..255.
void Form1::chooseColor(int colour, const QColor &current)
{
    const std::optional<QColor> chosen = Dialogs::chooseColor(this, current);
    if (!chosen)
        return;
    // The controls always show FormColors, so storing the colour and applying
    // the scheme changes exactly the controls of this colour. The colour file
    // is written at the next write point, not now.
    FormColor::toFields(colour, *chosen);
    SetColors();
}

void Form1::menuItem46_Click() { chooseColor(0, background->color()); }
void Form1::menuItem37_Click() { chooseColor(1, label2->palette().color(QPalette::WindowText)); }
void Form1::menuItem38_Click() { chooseColor(2, label1->palette().color(QPalette::WindowText)); }
void Form1::menuItem39_Click() { chooseColor(3, labCurrent->palette().color(QPalette::WindowText)); }
void Form1::menuItem41_Click() { chooseColor(4, labKeyDisp0->palette().color(QPalette::WindowText)); }
void Form1::menuItem40_Click() { chooseColor(5, groupBox1->palette().color(QPalette::WindowText)); }
void Form1::menuItem42_Click() { chooseColor(6, lblHelp01->palette().color(QPalette::WindowText)); }
void Form1::menuItem43_Click() { chooseColor(7, lblHelp02->palette().color(QPalette::WindowText)); }
void Form1::menuItem44_Click() { chooseColor(8, listBox1->palette().color(QPalette::Base)); }
void Form1::menuItem45_Click() { chooseColor(9, listBox1->palette().color(QPalette::Text)); }
void Form1::menuItem50_Click() { chooseColor(10, txtFind->palette().color(QPalette::Base)); }
void Form1::menuItem51_Click() { chooseColor(11, txtFind->palette().color(QPalette::Text)); }

void Form1::menuItem49_Click()
{
    if (!Dialogs::ask(this, QStringLiteral("Are you sure you want to restore the default colors?"),
                      QStringLiteral("Reset Default Colors"), Dialogs::Icon::Question))
        return;
    WriteDefaultColors();
    ReadColors();
    SetColors();
}
