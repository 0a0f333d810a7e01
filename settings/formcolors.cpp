#include "settings/formcolors.h"

#include <cstddef>

const std::array<int *, FormColors::ComponentCount> &FormColors::fields()
{
    static const std::array<int *, ComponentCount> all = {
        &formBackA, &formBackR, &formBackG, &formBackB, &CKforeA, &CKforeR, &CKforeG, &CKforeB,
        &CLforeA,   &CLforeR,   &CLforeG,   &CLforeB,   &KTitleA, &KTitleR, &KTitleG, &KTitleB,
        &KTextA,    &KTextR,    &KTextG,    &KTextB,    &EMGA,    &EMGR,    &EMGG,    &EMGB,
        &HTitleA,   &HTitleR,   &HTitleG,   &HTitleB,   &HTextA,  &HTextR,  &HTextG,  &HTextB,
        &CLBackA,   &CLBackR,   &CLBackG,   &CLBackB,   &CLTextA, &CLTextR, &CLTextG, &CLTextB,
        &FBBackA,   &FBBackR,   &FBBackG,   &FBBackB,   &FBTextA, &FBTextR, &FBTextG, &FBTextB,
    };
    return all;
}

const std::array<int, FormColors::ComponentCount> &FormColors::defaults()
{
    static const std::array<int, ComponentCount> values = {
        255, 0,   46,  96,  // Form Background
        255, 0,   191, 255, // Commands/Keymaps
        255, 255, 255, 255, // Command List/Find
        255, 240, 248, 255, // Keymap Title
        255, 240, 248, 255, // Keymap Text
        255, 173, 216, 230, // Edit Map Group
        255, 0,   255, 255, // Help Title
        255, 240, 255, 255, // Help Text
        255, 45,  0,   90,  // Command List Background
        255, 248, 248, 255, // Command List Text
        255, 45,  0,   90,  // Find Text Box Background
        255, 255, 255, 255, // Find Text Box Text
    };
    return values;
}

void FormColors::reset()
{
    for (int *field : fields())
        *field = 0;
}

void FormColors::setDefaults()
{
    const auto &values = defaults();
    for (std::size_t k = 0; k < values.size(); ++k)
        *fields()[k] = values[k];
}
