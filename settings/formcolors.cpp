#include "settings/formcolors.h"

namespace {

template<typename Scheme>
auto &componentOf(Scheme &scheme, int k)
{
    auto &colour = scheme[static_cast<std::size_t>(k / 4)];
    switch (k % 4) {
    case 0: return colour.a;
    case 1: return colour.r;
    case 2: return colour.g;
    default: return colour.b;
    }
}

} // namespace

int &FormColors::component(Scheme &scheme, int k) { return componentOf(scheme, k); }

int FormColors::component(const Scheme &scheme, int k) { return componentOf(scheme, k); }

const FormColors::Scheme &FormColors::defaults()
{
    static const Scheme values = {{
        {255, 0, 46, 96},     // Form Background
        {255, 0, 191, 255},   // Commands/Keymaps
        {255, 255, 255, 255}, // Command List/Find
        {255, 240, 248, 255}, // Keymap Title
        {255, 240, 248, 255}, // Keymap Text
        {255, 173, 216, 230}, // Edit Map Group
        {255, 0, 255, 255},   // Help Title
        {255, 240, 255, 255}, // Help Text
        {255, 45, 0, 90},     // Command List Background
        {255, 248, 248, 255}, // Command List Text
        {255, 45, 0, 90},     // Find Text Box Background
        {255, 255, 255, 255}, // Find Text Box Text
    }};
    return values;
}
