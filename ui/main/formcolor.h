#pragma once

#include "settings/formcolors.h"

#include <QColor>

#include <array>

// Turns the four FormColors fields of one colour into a QColor and back.
// The colour file may be edited by hand and holds any 16-bit number, so the
// components are clamped to 0..255 here, where they meet the widgets.
namespace FormColor {

enum class Alpha { AsStored, Opaque };

// The colour of the fields a, r, g, b. Opaque drops the stored alpha: the
// window, command list and find box backgrounds must hide what lies under
// them, whatever the file says.
QColor fromFields(int a, int r, int g, int b, Alpha alpha = Alpha::AsStored);

// Colour number 0 to 11 in the order of the colour file.
QColor fromFields(int colour, Alpha alpha = Alpha::AsStored);

// Colour number 0 to 11 of a full set of components in the colour file's
// order (FormColors::defaults(), or the fields as they stand).
QColor fromComponents(const std::array<int, FormColors::ComponentCount> &components, int colour,
                      Alpha alpha = Alpha::AsStored);

// Stores the colour's alpha, red, green and blue into colour number 0 to 11.
void toFields(int colour, const QColor &value);

} // namespace FormColor
