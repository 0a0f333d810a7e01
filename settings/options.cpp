#include "settings/options.h"

void Options::reset()
{
    nationality = Nationality::US;
    checkKeyCode = false;
    background = true;
    backgroundPath.clear();
    tips = false;
    commandFile.clear();
}
