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

void Form1::applyColorScheme(const FormColors::Scheme &scheme)
{
    // Every colour is drawn opaque whatever alpha the file gives it: a
    // background must hide what lies under it, and a text with alpha 0 (a
    // hand-edited or damaged file) would vanish from the window.
    auto colorOf = [&scheme](ColorRole role) {
        return FormColor::of(scheme, role, FormColor::Alpha::Opaque);
    };
    background->setColor(colorOf(ColorRole::FormBackground));
    setTextColor(label2, colorOf(ColorRole::CommandsKeymaps));
    setTextColor(label3, colorOf(ColorRole::CommandsKeymaps));
    setTextColor(label1, colorOf(ColorRole::CommandListFind));
    setTextColor(lblFind, colorOf(ColorRole::CommandListFind));
    setTextColor(labCurrent, colorOf(ColorRole::KeymapTitle));
    for (QLabel *slot : labKeyDisp)
        setTextColor(slot, colorOf(ColorRole::KeymapText));
    // The selectors inherit the group box's palette, so they share its colour.
    setTextColor(groupBox1, colorOf(ColorRole::EditMapGroup));
    setTextColor(lblHelp01, colorOf(ColorRole::HelpTitle));
    setTextColor(lblHelp02, colorOf(ColorRole::HelpText));
    setRole(listBox1, QPalette::Base, colorOf(ColorRole::CommandListBackground));
    setRole(listBox1, QPalette::Text, colorOf(ColorRole::CommandListText));
    setRole(txtFind, QPalette::Base, colorOf(ColorRole::FindBoxBackground));
    setRole(txtFind, QPalette::Text, colorOf(ColorRole::FindBoxText));
}

void Form1::SetColors() { applyColorScheme(FormColors::colors); }

void Form1::ReadColors()
{
    // What the file cannot give keeps the default colour rather than the 0 of
    // an unread component: a colour file that cannot be created (a program folder
    // without write access) or opened, or a line that is no number, must not
    // leave the texts black on black. The components the file did give are kept.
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

// The dialog starts from the colour the control shows, which is the stored
// one held to 0..255.
void Form1::chooseColor(ColorRole role, const QColor &current)
{
    const std::optional<QColor> chosen = Dialogs::chooseColor(this, current);
    if (!chosen)
        return;
    // The controls always show FormColors, so storing the colour and applying
    // the scheme changes exactly the controls of this colour. The colour file
    // is written at the next write point, not now.
    FormColor::store(role, *chosen);
    SetColors();
}

void Form1::menuItem46_Click() { chooseColor(ColorRole::FormBackground, background->color()); }
void Form1::menuItem37_Click()
{
    chooseColor(ColorRole::CommandsKeymaps, label2->palette().color(QPalette::WindowText));
}
void Form1::menuItem38_Click()
{
    chooseColor(ColorRole::CommandListFind, label1->palette().color(QPalette::WindowText));
}
void Form1::menuItem39_Click()
{
    chooseColor(ColorRole::KeymapTitle, labCurrent->palette().color(QPalette::WindowText));
}
void Form1::menuItem41_Click()
{
    chooseColor(ColorRole::KeymapText, labKeyDisp0->palette().color(QPalette::WindowText));
}
void Form1::menuItem40_Click()
{
    chooseColor(ColorRole::EditMapGroup, groupBox1->palette().color(QPalette::WindowText));
}
void Form1::menuItem42_Click()
{
    chooseColor(ColorRole::HelpTitle, lblHelp01->palette().color(QPalette::WindowText));
}
void Form1::menuItem43_Click()
{
    chooseColor(ColorRole::HelpText, lblHelp02->palette().color(QPalette::WindowText));
}
void Form1::menuItem44_Click()
{
    chooseColor(ColorRole::CommandListBackground, listBox1->palette().color(QPalette::Base));
}
void Form1::menuItem45_Click()
{
    chooseColor(ColorRole::CommandListText, listBox1->palette().color(QPalette::Text));
}
void Form1::menuItem50_Click()
{
    chooseColor(ColorRole::FindBoxBackground, txtFind->palette().color(QPalette::Base));
}
void Form1::menuItem51_Click()
{
    chooseColor(ColorRole::FindBoxText, txtFind->palette().color(QPalette::Text));
}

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
