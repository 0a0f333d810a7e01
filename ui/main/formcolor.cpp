#include "ui/main/formcolor.h"

#include "settings/formcolors.h"

#include <algorithm>

namespace FormColor {

namespace {

int component(int value) { return std::clamp(value, 0, 255); }

int *field(int colour, int component)
{
    return FormColors::fields()[static_cast<size_t>(colour) * 4 + static_cast<size_t>(component)];
}

} // namespace

QColor fromFields(int a, int r, int g, int b, Alpha alpha)
{
    return QColor(component(r), component(g), component(b),
                  alpha == Alpha::Opaque ? 255 : component(a));
}

QColor fromFields(int colour, Alpha alpha)
{
    return fromFields(*field(colour, 0), *field(colour, 1), *field(colour, 2), *field(colour, 3),
                      alpha);
}

QColor fromComponents(const std::array<int, FormColors::ComponentCount> &components, int colour,
                      Alpha alpha)
{
    const auto k = static_cast<size_t>(colour) * 4;
    return fromFields(components[k], components[k + 1], components[k + 2], components[k + 3],
                      alpha);
}

void toFields(int colour, const QColor &value)
{
    *field(colour, 0) = value.alpha();
    *field(colour, 1) = value.red();
    *field(colour, 2) = value.green();
    *field(colour, 3) = value.blue();
}

} // namespace FormColor
