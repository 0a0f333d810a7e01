#include "ui/main/form1.h"

#include "settings/colorfile.h"
#include "settings/formcolors.h"
#include "ui/common/dialogs.h"
#include "ui/main/formbackground.h"
#include "ui/main/formcolor.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace {

void setRole(QWidget *widget, QPalette::ColorRole role, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(role, color);
    widget->setPalette(palette);
}

void setTextColor(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    widget->setPalette(palette);
}

} // namespace

void Form1::applyColorComponents(const std::array<int, 48> &c)
{
    // Every colour is drawn opaque whatever alpha the file gives it: a
    // background must hide what lies under it, and a text with alpha 0 (a
    // hand-edited or damaged file) would vanish from the window.
    auto colorAt = [&c](int colour) {
        return FormColor::fromComponents(c, colour, FormColor::Alpha::Opaque);
    };
    background->setColor(colorAt(0));
    setTextColor(label2, colorAt(1));
    setTextColor(label3, colorAt(1));
    setTextColor(label1, colorAt(2));
    setTextColor(lblFind, colorAt(2));
    setTextColor(labCurrent, colorAt(3));
    for (QLabel *slot : labKeyDisp)
        setTextColor(slot, colorAt(4));
    // The selectors inherit the group box's palette, so they share its colour.
    setTextColor(groupBox1, colorAt(5));
    setTextColor(lblHelp01, colorAt(6));
    setTextColor(lblHelp02, colorAt(7));
    setRole(listBox1, QPalette::Base, colorAt(8));
    setRole(listBox1, QPalette::Text, colorAt(9));
    setRole(txtFind, QPalette::Base, colorAt(10));
    setRole(txtFind, QPalette::Text, colorAt(11));
}

void Form1::SetColors()
{
    std::array<int, 48> components{};
    const auto &fields = FormColors::fields();
    for (int k = 0; k < FormColors::ComponentCount; ++k)
        components[k] = *fields[k];
    applyColorComponents(components);
}

void Form1::ReadColors()
{
    // What the file cannot give keeps the default colour rather than the 0 of
    // an unread field: a colour file that cannot be created (a program folder
    // without write access) or opened, or a line that is no number, must not
    // leave the texts black on black. The fields the file did give are kept.
    FormColors::setDefaults();
    if (const FileResult result = ColorFile::readColors(); !result)
        Dialogs::notice(this, result.error, Dialogs::RuntimeError);
}

void Form1::WriteColors()
{
    if (const FileResult result = ColorFile::writeColors(); !result)
        Dialogs::notice(this, result.error, Dialogs::RuntimeError);
}

void Form1::WriteDefaultColors()
{
    if (const FileResult result = ColorFile::writeDefaultColors(); !result)
        Dialogs::notice(this, result.error, Dialogs::RuntimeError);
}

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
void Form1::menuItem39_Click()
{
    chooseColor(3, labCurrent->palette().color(QPalette::WindowText));
}
void Form1::menuItem41_Click()
{
    chooseColor(4, labKeyDisp0->palette().color(QPalette::WindowText));
}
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
    // Reading back a file that could not be rewritten would bring back the
    // old colours; the defaults the user asked for apply all the same.
    if (const FileResult result = ColorFile::writeDefaultColors(); !result) {
        Dialogs::notice(this, result.error, Dialogs::RuntimeError);
        FormColors::setDefaults();
    } else {
        ReadColors();
    }
    SetColors();
}
