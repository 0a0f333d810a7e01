#include "app/keystates.h"

void KeyStates::reset()
{
    CtrlState = false;
    ShiftState = false;
    KeyState = 0;
    RepeatState = false;
    CrewState = false;
    ModifiedState = false;
    nState = false;
    mState = false;
    Index = -1;
    KeyCount = 0;
    IndexCount = 0;
    RadioState = 0;
    HelpPage = 0;
    SearchPos = -1;
    Nationality = 0;
    CheckKeyCode = false;
    Background = true;
    BackPath.clear();
    Tips = false;
    strItm.clear();
    LBlist.clear();
}
