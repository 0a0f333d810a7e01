#include "settings/options.h"

void Options::reset()
{
    nationality = 0;
    checkKeyCode = false;
    background = true;
    backgroundPath.clear();
    tips = false;
    commandFile.clear();
}
