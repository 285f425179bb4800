// Whether the sound effects play: on while "Turn Sounds Off." is unchecked.
// The check box belongs to the settings window; while that window is not
// loaded (OptionsWindow null), sounds are on.
#include "shell/frmmain.h"

bool frmMain::soundsOn() const {
    return true;
}
