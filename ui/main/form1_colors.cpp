#include "ui/main/form1.h"

#include "app/formcolors.h"
#include "model/colorfile.h"
#include "ui/common/dialogs.h"
#include "ui/common/formcolor.h"
#include "ui/main/formbackground.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace {

const QString RuntimeError = QStringLiteral("Runtime Error:");

// Colour number colour (0 to 11) of the colour file's order.
QColor colorAt(const std::array<int, 48> &c, int colour)
{
    const int k = colour * 4;
    return FormColor::fromFields(c[k], c[k + 1], c[k + 2], c[k + 3]);
}

// Backgrounds are drawn opaque whatever alpha the file gives them.
QColor opaque(QColor color)
{
    color.setAlpha(255);
    return color;
}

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
    background->setColor(opaque(colorAt(c, 0)));
    setTextColor(label2, colorAt(c, 1));
    setTextColor(label3, colorAt(c, 1));
    setTextColor(label1, colorAt(c, 2));
    setTextColor(lblFind, colorAt(c, 2));
    setTextColor(labCurrent, colorAt(c, 3));
    for (QLabel *slot : labKeyDisp)
        setTextColor(slot, colorAt(c, 4));
    // The selectors inherit the group box's palette, so they share its colour.
    setTextColor(groupBox1, colorAt(c, 5));
    setTextColor(lblHelp01, colorAt(c, 6));
    setTextColor(lblHelp02, colorAt(c, 7));
    setRole(listBox1, QPalette::Base, opaque(colorAt(c, 8)));
    setRole(listBox1, QPalette::Text, colorAt(c, 9));
    setRole(txtFind, QPalette::Base, opaque(colorAt(c, 10)));
    setRole(txtFind, QPalette::Text, colorAt(c, 11));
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
    if (const FileResult result = ColorFile::readColors(); !result)
        Dialogs::notice(this, result.error, RuntimeError);
}

void Form1::WriteColors()
{
    if (const FileResult result = ColorFile::writeColors(); !result)
        Dialogs::notice(this, result.error, RuntimeError);
}

void Form1::WriteDefaultColors()
{
    if (const FileResult result = ColorFile::writeDefaultColors(); !result)
        Dialogs::notice(this, result.error, RuntimeError);
}
