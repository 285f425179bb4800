// The one place where the page commands read the sound setting.
#include "shell/frmmain.h"

// Sounds play while "Turn Sounds Off." of the settings window is unchecked.
// Before the settings window has been loaded nothing can have turned them off.
bool frmMain::soundsOn() const {
    if (OptionsWindow == nullptr)
        return true;
    // To be read from the settings window's "Turn Sounds Off." check box.
    return true;
}
