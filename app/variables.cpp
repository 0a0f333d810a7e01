#include "app/variables.h"

#include <array>

LineList &Variables::KeyLine(int slot)
{
    static const std::array<LineList *, 6> lists = {&KeyLine0, &KeyLine1, &KeyLine2,
                                                    &KeyLine3, &KeyLine4, &KeyLine5};
    Q_ASSERT(slot >= 0 && slot < 6);
    return *lists[static_cast<size_t>(slot)];
}

void Variables::clearTable()
{
    CmdKey.clear();
    NameItem.clear();
    Ctxt.clear();
    MnID.clear();
    for (int slot = 0; slot < 6; ++slot)
        KeyLine(slot).clear();
    PageItem.clear();
    GoBack.clear();
    ExtraKeys.clear();
    FileEncoding = TextEncoding::Encoding::Utf8;
    KeyStates::strItm.clear();
    KeyStates::LBlist.clear();
    // The reader adds to the counts, so a table read after this starts from 0.
    KeyStates::IndexCount = 0;
    KeyStates::KeyCount = 0;
}

void Variables::reset()
{
    filePath.clear();
    junk.clear();
    clearTable();
}
