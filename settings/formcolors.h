#pragma once

#include <array>

// The twelve colours of the main window, four components each (alpha, red,
// green, blue). All zero until the colour file has been read.
class FormColors
{
public:
    FormColors() = delete;

    static inline int formBackA = 0, formBackR = 0, formBackG = 0, formBackB = 0;
    static inline int CKforeA = 0, CKforeR = 0, CKforeG = 0, CKforeB = 0;
    static inline int CLforeA = 0, CLforeR = 0, CLforeG = 0, CLforeB = 0;
    static inline int KTitleA = 0, KTitleR = 0, KTitleG = 0, KTitleB = 0;
    static inline int KTextA = 0, KTextR = 0, KTextG = 0, KTextB = 0;
    static inline int EMGA = 0, EMGR = 0, EMGG = 0, EMGB = 0;
    static inline int HTitleA = 0, HTitleR = 0, HTitleG = 0, HTitleB = 0;
    static inline int HTextA = 0, HTextR = 0, HTextG = 0, HTextB = 0;
    static inline int CLBackA = 0, CLBackR = 0, CLBackG = 0, CLBackB = 0;
    static inline int CLTextA = 0, CLTextR = 0, CLTextG = 0, CLTextB = 0;
    static inline int FBBackA = 0, FBBackR = 0, FBBackG = 0, FBBackB = 0;
    static inline int FBTextA = 0, FBTextR = 0, FBTextG = 0, FBTextB = 0;

    static constexpr int ColorCount = 12;
    static constexpr int ComponentCount = ColorCount * 4;

    // The 48 fields in the order of the colour file: colour by colour, each as
    // alpha, red, green, blue.
    static const std::array<int *, ComponentCount> &fields();

    // The default components, in the same order.
    static const std::array<int, ComponentCount> &defaults();

    // Puts every field back to zero, as at program start.
    static void reset();

    // Sets every field to its default.
    static void setDefaults();
};
